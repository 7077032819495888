#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class Unit;

/// What the orders screen knows of an order button: the ship it gives its order to.
class IOrderButton {
public:
    virtual ~IOrderButton() = default;

    /// The ship being ordered; none until the screen sets it.
    virtual Ref<Unit> GetOrderedUnit() const = 0;
    /// Re-targets the button at another ship, or none.
    virtual void SetOrderedUnit(Unit* unit) = 0;
};

} // namespace gatewake
