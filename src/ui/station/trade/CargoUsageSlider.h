#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class CargoBayComponent;
class Label;
class Slider;
class Unit;

/// A cargo bay's usage against its capacity, as a bar and "used / capacity".
class CargoUsageSlider : public Component {
public:
    Ref<CargoBayComponent> CargoBay;
    Ref<Slider> slider;
    Ref<Label> label;

    void Describe(Fields& fields) override;

    /// Without a bay, or with a bay of no capacity, the bar is empty.
    void Refresh();
};

/// A cargo bay's usage beside what it will hold after a pending trade.
class AdvancedCargoUsageSlider : public Component {
public:
    Ref<CargoBayComponent> CargoBay;
    /// The present usage.
    Ref<Slider> slider;
    Ref<Slider> ExpectedUsageSlider;
    Ref<Label> label;
    /// Volume, in the cargo classes' units.
    float ExpectedCargoUsage = 0;

    void Describe(Fields& fields) override;

    /// Takes the unit's bay, none for no unit, and expects the bay to stay as it is.
    void SetUnit(const Unit* unit);
    void SetUnitAndRefresh(const Unit* unit);
    /// Without a bay, or with a bay of no capacity, both bars are empty.
    void Refresh();
};

} // namespace gatewake
