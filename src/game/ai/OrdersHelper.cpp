/*
 * Turns a player's order into an objective on an AI group. An order finds or makes a pilot under
 * the ship, seats it, finds or makes that pilot's group, and then swaps the group's objectives for
 * the new one. The lookups follow the same path from unit to pilot to group to objective but
 * create nothing, and give none where a link is absent. New pilots and groups are instantiated
 * from templates on the running engine, so an engine must exist before an order is given. Groups
 * are remembered by unit in the engine's cache controller; the only state held here is the kept
 * child searches.
 */
#include "game/ai/OrdersHelper.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/PlayerAutopilotCachedGroupController.h"
#include "game/ai/groups/PlayerFleetController.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/objectives/definitions/movement/DockObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/ai/pilots/AIUnitControllerProfile.h"
#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitShip.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Format.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/KeptSearch.h"
#include "platform/scene/Lifetime.h"

#include <vector>

namespace gatewake {

namespace {

EngineWQD& runningEngine() {
    return *EngineWQD::GetInstance();
}

bool isLiving(const Unit* unit) {
    return unit && unit->IsValidAndNotDestroyed();
}

/// The pilots on each child of a unit, kept with the child's own components: a shot or an effect put under the ship
/// is searched once, when it first comes, and a pooled copy that comes back is not searched again. Whether each has a
/// person is asked each time.
KeptFinds<std::vector<Ref<AIUnitController>>> keptControllers;

// The kept searches have static lifetime and hold references to pilots, so they are dropped on a
// static reset instead of carrying over.
const StaticReset reset{[] { keptControllers.Clear(); }};

} // namespace

// ---- Units and targets ----

bool OrdersHelper::CanOrderUnit(const Unit* orderedUnit) {
    // The living test comes first because it also covers null, which lets the tests after it
    // dereference the pointer.
    if (!isLiving(orderedUnit) || !orderedUnit->IsOwnedByPlayer() || orderedUnit->IsStatic())
        return false;
    if (orderedUnit->GetUnitType() != UnitType::Ship)
        return false;
    const UnitClass* unitClass = orderedUnit->GetUnitClass().Get();
    return unitClass && unitClass->shipType == ShipType::Normal;
}

// The ordered unit must pass all of CanOrderUnit, while the target only has to be living, dockable
// and a different unit. No faction is compared here.
bool OrdersHelper::CanOrderDockAtTarget(const Unit* orderedUnit, const Unit* targetUnit) {
    if (!CanOrderUnit(orderedUnit) || !isLiving(targetUnit) || orderedUnit == targetUnit)
        return false;
    return targetUnit->IsDockable();
}

bool OrdersHelper::CanOrderAttackTarget(const Faction* localFaction, const Unit* targetUnit) {
    if (!isLiving(targetUnit))
        return false;
    const UnitClass* unitClass = targetUnit->GetUnitClass().Get();
    // The faction test is identity, not hostility: a unit of any other faction passes. With a null
    // `localFaction`, a target that has no faction is refused, since the two compare equal.
    return unitClass && unitClass->CanFireAt && targetUnit->GetFaction().Get() != localFaction;
}

bool OrdersHelper::DoesUnitHaveOrders(const Unit* unit) {
    if (!unit)
        return false;
    // Asks the unit for its own controller instead of searching its children as FindController
    // does. An objective that is queued but not yet active does not count as an order.
    const Ref<AIUnitController> controller = unit->GetController().As<AIUnitController>();
    const Ref<AIGroup> group = controller ? controller->GetAIGroup() : nullptr;
    return group && group->GetActiveObjective();
}

bool OrdersHelper::IsAutoPilotEnabled(const Unit* playerUnit) {
    const Ref<UnitComponentHolder> holder = playerUnit ? playerUnit->GetComponents() : nullptr;
    const Ref<Person> pilot = holder ? holder->GetPilot() : nullptr;
    if (!pilot)
        return false;
    const Ref<GamePlayer> player = runningEngine().GetLocalPlayer();
    // Without a local player, whoever is in the pilot's seat counts as an autopilot. An empty seat
    // has already given false.
    return !player || pilot != player->GetPerson();
}

// ---- Pilots and groups ----

Ref<AIUnitController> OrdersHelper::FindController(const Unit& unit) {
    // A unit without a component holder counts as having no AI pilot, whatever its children carry.
    if (!unit.GetComponents())
        return nullptr;
    // The HUD asks for the target's and the flown ship's every frame.
    const GameObject& object = unit.GetGameObject();
    for (int i = 0; i < object.GetChildCount(); ++i) {
        const GameObject& child = *object.GetChild(i);
        const auto& controllers = keptControllers.Of(child, [&] { return child.GetComponents<AIUnitController>(); });
        for (const Ref<AIUnitController>& controller : controllers)
            if (controller && controller->GetPerson())
                return controller;
    }
    return nullptr;
}

// The template must carry a Person on the same object as the pilot, because it is used without a
// check. The person is initialised, put under the ship and given the ship's faction before the
// pilot's own Init runs. No unit is assigned here; FindOrCreateController does that when asked to
// seat the pilot.
Ref<AIUnitController> OrdersHelper::CreateController(Unit& unit) {
    const Ref<AIUnitController> controller = Instantiate(runningEngine().WingmenPilotTemplate);
    const Ref<Person> person = controller->GetGameObject().GetComponent<Person>();
    person->Init();
    person->GetGameObject().SetParent(Ref<GameObject>(&unit.GetGameObject()));
    // Zeroed after parenting, so that it means the ship's origin and not the world's.
    person->GetTransform().SetLocalPosition(Vec3());
    person->SetFaction(unit.GetFaction().Get());
    person->Name.clear();
    controller->Init();
    // The profile may be none until Init has run, so this step has to follow it.
    if (const Ref<AIUnitControllerProfile> profile = controller->GetProfile())
        profile->AICheatAmmo = false;
    if (Faction* faction = unit.GetFaction().Get())
        controller->SetCombatEfficiencyFromFactionRange(*faction);
    return controller;
}

Ref<AIUnitController> OrdersHelper::FindOrCreateController(Unit& unit, bool pilotShip) {
    Ref<AIUnitController> controller = FindController(unit);
    if (!controller)
        controller = CreateController(unit);
    if (!pilotShip)
        return controller;
    // Runs for a pilot that was already there too, so one that CancelAutoPilot took out of the
    // seat flies again on the next order.
    controller->SetPilottedUnit(&unit);
    controller->GetPerson()->SetIsPilot(true);
    return controller;
}

Ref<AIGroup> OrdersHelper::CreateGroup(Faction* faction, Sector* scene, const Vec3& position) {
    const Ref<AIGroup> group = Instantiate(runningEngine().WingmenGroupTemplate);
    group->SetFaction(faction);
    group->Init();
    // Init sets the sector from the group's parents, so the caller's sector has to be set
    // afterwards or it would be overwritten.
    group->SetSector(scene);
    group->GetTransform().SetPosition(position);
    group->SetAggression(NewGroupAggression);
    return group;
}

Ref<AIGroup> OrdersHelper::CreateGroup(Unit& unit) {
    return CreateGroup(unit.GetFaction().Get(), unit.GetSector().Get(), unit.GetTransform().GetPosition());
}

// Looks only in the cache and not at the group the unit's pilot may already be in;
// FindOrCreateGroup checks that first.
Ref<AIGroup> OrdersHelper::GetCachedGroupOrCreate(Unit& unit) {
    PlayerAutopilotCachedGroupController& cache = *runningEngine().playerAutopilotCachedGroupController;
    if (const Ref<AIGroup> cached = cache.GetUnitCachedGroup(&unit))
        return cached;
    const Ref<AIGroup> group = CreateGroup(unit);
    cache.SetUnitCachedGroup(&unit, group.Get());
    return group;
}

Ref<AIGroup> OrdersHelper::FindOrCreateGroup(Unit& unit, bool pilotShip) {
    // AIGroup::AddController refuses a pilot that has no ship, and with `pilotShip` true the pilot
    // is given its ship here, before it joins a group below.
    const Ref<AIUnitController> controller = FindOrCreateController(unit, pilotShip);
    EngineWQD& engine = runningEngine();
    if (const Ref<AIGroup> group = controller->GetAIGroup()) {
        // An order to a ship of a fleet goes to the whole fleet, which is never cached.
        if (!engine.FleetController->IsPlayerFleet(*group))
            engine.playerAutopilotCachedGroupController->SetUnitCachedGroup(&unit, group.Get());
        return group;
    }
    controller->SetAIGroup(GetCachedGroupOrCreate(unit).Get());
    // Read back from the pilot, so the caller gets the group the pilot really belongs to.
    return controller->GetAIGroup();
}

Ref<AIGroup> OrdersHelper::FindGroupFromController(const Unit& unit) {
    const Ref<AIUnitController> controller = FindController(unit);
    return controller ? controller->GetAIGroup() : nullptr;
}

Ref<AIActiveObjective> OrdersHelper::GetGroupCurrentObjective(const Unit& unit) {
    const Ref<AIGroup> group = FindGroupFromController(unit);
    return group ? group->GetActiveObjective() : nullptr;
}

Ref<AIObjective> OrdersHelper::GetGroupCurrentOrNextObjective(const Unit& unit) {
    const Ref<AIGroup> group = FindGroupFromController(unit);
    return group ? group->GetCurrentOrNextObjective() : nullptr;
}

void OrdersHelper::RemoveAutoPilotController(AIUnitController* controller) {
    if (!controller)
        return;
    // The group goes first: its OnDestroy detaches its pilots while this one still exists. Other
    // pilots of the same group are not destroyed, but are left without a group.
    if (const Ref<AIGroup> group = controller->GetAIGroup())
        DestroyImmediate(Ref<GameObject>(&group->GetGameObject()));
    DestroyImmediate(Ref<GameObject>(&controller->GetGameObject()));
}

// ---- Orders ----

void OrdersHelper::SetAiGroupObjective(AIGroup& group, AIObjective& objective) {
    // Clearing first leaves the new objective alone in the queue, so the assignment below cannot
    // pick an older one.
    group.RemoveAllObjectives();
    group.EnqueueObjective(objective);
    group.AssignNextObjective();
}

void OrdersHelper::OrderDockAtTarget(Unit& orderedUnit, Unit& targetUnit) {
    const Ref<AIGroup> group = FindOrCreateGroup(orderedUnit, true);
    const Ref<DockObjective> objective = VarnObjectHelper::NewGameObject<DockObjective>();
    objective->AllowTimeout = false;
    objective->TargetDock = &targetUnit;
    objective->SetCompletionMode(ObjectiveCompleteMode::Destroy);
    SetAiGroupObjective(*group, *objective);
    // Has to follow the assignment, because it works on what is active or queued in the group at
    // that moment.
    StopGroupOrderFromTimingOut(orderedUnit);
}

void OrdersHelper::OrderMoveToSceneTarget(Unit& orderedUnit, const SceneTarget& sceneTarget) {
    const Ref<AIGroup> group = FindOrCreateGroup(orderedUnit, true);
    const Ref<MoveToObjective> objective = VarnObjectHelper::NewGameObject<MoveToObjective>();
    objective->AllowTimeout = false;
    // The order keeps its own copy under shared ownership, so it does not depend on how long the
    // caller's target lives.
    objective->Target = std::make_shared<SceneTarget>(sceneTarget);
    objective->MatchTargetOrientation = true;
    // A moving target is followed rather than reached.
    objective->CompleteOnReachTarget = !sceneTarget.IsMovingTarget();
    SetAiGroupObjective(*group, *objective);
}

// Covers the active objective and those queued now; an objective queued later keeps its own
// setting.
void OrdersHelper::StopGroupOrderFromTimingOut(const Unit& orderedUnit) {
    const Ref<AIGroup> group = FindGroupFromController(orderedUnit);
    if (!group)
        return;
    if (const Ref<AIActiveObjective> active = group->GetActiveObjective())
        if (const Ref<AIObjective> definition = active->GetObjectiveData())
            definition->AllowTimeout = false;
    for (const Ref<AIObjective>& queued : group->ObjectiveQueue)
        if (queued)
            queued->AllowTimeout = false;
}

// Works on whichever parts the unit has: the holder for turrets and throttle, the active ship for
// the turn. The group's objectives stay, so a pilot with orders may steer the ship again;
// OrderStop removes those as well.
void OrdersHelper::StopUnit(Unit& unit) {
    if (const Ref<UnitComponentHolder> holder = unit.GetComponents()) {
        holder->ClearTurretTargetsAndAutoFire();
        holder->SetEngineThrottle(0);
    }
    const Ref<ActiveUnit> active = unit.GetActiveUnit();
    if (const Ref<ActiveUnitShip> ship = active ? active->GetActiveUnitShip() : nullptr)
        ship->SetDesiredTurn(0);
}

void OrdersHelper::OrderStop(Unit& unit) {
    // Done before the group is looked up, so that a ship without an AI group is stopped too. When
    // there is a group, all its ships stop, not just this one.
    StopUnit(unit);
    const Ref<AIGroup> group = FindGroupFromController(unit);
    if (!group)
        return;
    // Stopping may change the group's lists.
    const std::vector<Ref<UnitComponentHolder>> ships = group->GetControlledUnitComponents();
    for (const Ref<UnitComponentHolder>& ship : ships)
        if (const Ref<Unit> shipUnit = ship ? ship->GetUnit() : nullptr)
            StopUnit(*shipUnit);
    group->RemoveAllObjectives();
}

void OrdersHelper::CancelAutoPilot(Unit& unit) {
    OrderStop(unit);
    const Ref<AIUnitController> controller = FindController(unit);
    if (!controller)
        return;
    // The person needs no check, because FindController returns only pilots that have one. The
    // pilot object stays under the ship, ready for a later order.
    controller->GetPerson()->SetIsPilot(false);
    // A pilot in a fleet also leaves its group; if it stayed, the next order to this ship would go
    // to the whole fleet. Any other pilot keeps its group, and FindOrCreateGroup finds it again.
    if (runningEngine().FleetController->GetControllerFleetIndex(*controller))
        controller->SetAIGroup(nullptr);
}

std::string OrdersHelper::GetCurrentOrderText(const Unit& unit) {
    const Ref<AIGroup> group = FindGroupFromController(unit);
    if (!group)
        return "Idle";
    if (const Ref<AIActiveObjective> active = group->GetActiveObjective()) {
        const Ref<AIObjective> definition = active->GetObjectiveData();
        const std::string description = definition ? definition->GetDescription() : std::string();
        const std::string status = active->GetStatusText();
        // For example, the description "Dock" with the status "Waiting" reads "Dock - Waiting",
        // and with an empty status just "Dock".
        return status.empty() ? description : Format("{0} - {1}", description, status);
    }
    // Reached only without an active objective, so the text comes from the group's own state;
    // objectives that are merely queued are not mentioned.
    switch (group->GetCurState()) {
    case AIGroupState::MoveToTarget:
        return "Repositioning";
    case AIGroupState::Regrouping:
        return "Regrouping";
    default:
        return "Idle";
    }
}

} // namespace gatewake
