#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <string>

namespace gatewake {

class AIActiveObjective;
class AIGroup;
class AIObjective;
class AIUnitController;
class Faction;
class SceneTarget;
class Sector;
class Unit;

/// The rules of the player's orders to owned ships: an order is one objective that replaces whatever the ship's AI
/// group had queued, given through an AI pilot seated on the ship.
class OrdersHelper {
public:
    /// A new group's aggression.
    static constexpr float NewGroupAggression = 0.5f;

    // Units and targets.
    static bool CanOrderUnit(const Unit* orderedUnit);
    static bool CanOrderDockAtTarget(const Unit* orderedUnit, const Unit* targetUnit);
    static bool CanOrderAttackTarget(const Faction* localFaction, const Unit* targetUnit);
    static bool DoesUnitHaveOrders(const Unit* unit);
    /// True when someone other than the local player flies the unit.
    static bool IsAutoPilotEnabled(const Unit* playerUnit);

    // Pilots and groups.
    /// The first direct child with an AI pilot that has a person.
    static Ref<AIUnitController> FindController(const Unit& unit);
    /// A new pilot on the ship, not yet flying it.
    static Ref<AIUnitController> CreateController(Unit& unit);
    static Ref<AIUnitController> FindOrCreateController(Unit& unit, bool pilotShip);
    static Ref<AIGroup> CreateGroup(Faction* faction, Sector* scene, const Vec3& position);
    static Ref<AIGroup> CreateGroup(Unit& unit);
    /// The unit's autopilot group, made and cached when it has none.
    static Ref<AIGroup> GetCachedGroupOrCreate(Unit& unit);
    /// The group that takes the unit's orders.
    static Ref<AIGroup> FindOrCreateGroup(Unit& unit, bool pilotShip);
    static Ref<AIGroup> FindGroupFromController(const Unit& unit);
    static Ref<AIGroup> GetGroup(const Unit& unit) { return FindGroupFromController(unit); }
    static Ref<AIActiveObjective> GetGroupCurrentObjective(const Unit& unit);
    static Ref<AIObjective> GetGroupCurrentOrNextObjective(const Unit& unit);
    /// Destroys the pilot and its group at once.
    static void RemoveAutoPilotController(AIUnitController* controller);

    // Orders.
    /// Replaces the group's objectives; the new one is active on return.
    static void SetAiGroupObjective(AIGroup& group, AIObjective& objective);
    static void OrderDockAtTarget(Unit& orderedUnit, Unit& targetUnit);
    static void OrderMoveToSceneTarget(Unit& orderedUnit, const SceneTarget& sceneTarget);
    static void StopGroupOrderFromTimingOut(const Unit& orderedUnit);
    static void StopUnit(Unit& unit);
    static void OrderStop(Unit& unit);
    static void CancelAutoPilot(Unit& unit);
    static std::string GetCurrentOrderText(const Unit& unit);
};

} // namespace gatewake
