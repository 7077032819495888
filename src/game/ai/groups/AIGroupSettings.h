#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// The settings of one AI group, on its object; designers set them on group templates and orders change some.
class AIGroupSettings : public Component {
public:
    /// Tell the player when an order of this group completes.
    bool NotifyWhenOrderComplete = false;
    bool AllowCombatInterception = true;
    bool AllowAttack = true;
    /// Not saved.
    bool AllowCombatCloak = true;
    /// Least target score worth intercepting or attacking.
    float AttackTargetScoreThreshold = 13;
    /// Saved with the group; nothing reads it.
    bool ControllersCanCollectCargo = true;
    /// Saved with the group; nothing reads it.
    bool ControllersCollectOnlyEquipment = true;
    /// World units, outside combat interception.
    float TargetInterceptionLowerDistance = 1300;
    /// World units, during combat interception.
    float TargetInterceptionUpperDistance = 1500;
    bool PreferCloak = false;
    /// Wait docked where an objective allows it.
    bool PreferToDock = false;
    bool RestrictMaxJumps = false;
    /// Gate jumps.
    int MaxJumpDistance = 99;
    bool DestroyWhenNoPilots = false;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
