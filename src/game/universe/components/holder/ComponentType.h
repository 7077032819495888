#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

/// A kind of ship component (generator, shield, turret and so on): how many of it a unit carries, where it stands in
/// the recharge order and what the player may do with it. Content keeps these under "Prefabs/WorldData/ComponentTypes".
/// Named apart from the platform's `ComponentType`, which is a class of scene component.
class ComponentType : public Component {
public:
    std::string FriendlyName;
    std::string Description;
    /// The least a unit should carry.
    int MinCount = 0;
    int MaxCount = 100;
    /// Higher values recharge first.
    int RechargePriority = 0;
    bool RequiresRecharge = false;
    /// What a new component's automatic charging starts as.
    bool InitialAutoChargeValue = true;
    /// Hull damage can reach components of this kind.
    bool CanBeDamaged = true;
    /// The player may switch components of this kind on and off.
    bool CanSetUserPower = true;
    /// The component trade lets the player sell components of this kind.
    bool AllowSell = true;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
