#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace gatewake {

class ComponentBay;
class Unit;

/// Which bays of a unit the station and dock screens show, and in which order.
class ShipComponentsHelper {
public:
    /// The bays on the unit's immediate children, without those whose type hides them, by the type's order and then
    /// by object name; equal ones keep their child order.
    static std::vector<Ref<ComponentBay>> GetUnitVisibleBays(const Unit& unit);
};

} // namespace gatewake
