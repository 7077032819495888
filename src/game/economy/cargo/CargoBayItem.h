#pragma once

#include "platform/core/Ref.h"

#include <utility>

namespace gatewake {

class CargoClass;
class Fields;

/// A cargo class with a whole quantity, as cargo bays, loadouts, courier missions and saves pass cargo around.
class CargoBayItem {
public:
    Ref<CargoClass> cargoClass;
    int Quantity = 0;

    CargoBayItem() = default;
    CargoBayItem(Ref<CargoClass> cargoClass, int quantity) : cargoClass(std::move(cargoClass)), Quantity(quantity) {}

    void Describe(Fields& fields);

    /// Volume: the class's volume times the quantity.
    float GetLoad() const;
    CargoBayItem Clone() const { return *this; }
};

} // namespace gatewake
