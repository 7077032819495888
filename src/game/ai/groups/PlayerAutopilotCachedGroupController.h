#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class AIGroup;
class Unit;

/// The autopilot group of each player-owned ship that was ordered on its own, by unit id.
class PlayerAutopilotCachedGroupController : public Component {
public:
    /// Logs an error for no unit.
    void SetUnitCachedGroup(Unit* unit, AIGroup* group);
    void SetUnitCachedGroup(int unitId, AIGroup* group);
    Ref<AIGroup> GetUnitCachedGroup(const Unit* unit) const;
    const OrderedMap<int, Ref<AIGroup>>& GetCachedUnitGroups() const { return unitGroups; }
    /// Destroys the group of every ship that is gone or no longer the player's.
    void DestroyInvalidGroups();

private:
    OrderedMap<int, Ref<AIGroup>> unitGroups;
};

} // namespace gatewake
