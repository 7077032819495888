#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class Missile;
class MissileLockButton;
class Unit;

/// The row of buttons for the missiles locked on the player's unit, nearest first, and a main button for the
/// nearest; redrawn every frame.
class MissileLockButtonsController : public Component {
public:
    /// The row, in display order.
    std::vector<Ref<MissileLockButton>> Buttons;
    Ref<MissileLockButton> MainMissileLockButton;

    void Describe(Fields& fields) override;

    /// Rebuilds the locks of the unit and redraws every button.
    void RefreshMissileLocks(Unit* playerUnit);
    /// Rebuilds the locks only.
    void PopulateMissileLockCache(Unit* playerUnit);
    /// This frame's locks, nearest first.
    const std::vector<Ref<Missile>>& GetLocksCache() const { return locksCache; }

private:
    void Awake() override;
    void Update() override;

    std::vector<Ref<Missile>> locksCache;
};

} // namespace gatewake
