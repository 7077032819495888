/*
 * Decides what happens when a pilot reaches the point its group sent it to, and holds the docking
 * calls that this relies on. HandleControllerReachedGroupNavpoint picks a handler by the group's
 * state: regrouping, moving along waypoints or passing a gate. While moving, each pilot may dock
 * for itself, but only the leader's report removes a waypoint or ends the move. Dock cooldowns tie
 * the steps together: successful docking and undocking here restart them, and the arrival handlers
 * do not let a pilot dock before its own has passed.
 */
#include "game/ai/groups/AIGroup.h"

#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/combat/active/ActiveUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/KeptFinds.h"

namespace gatewake {

namespace {

/// Ships leave a gate spread across its mouth, this many of its radii to either side.
constexpr float GateExitSpreadRadiusMultiplier = 1.5f;

/// Each waypoint's target read as a unit, cast once for each target: a moving group asks whether its waypoint is done
/// in every frame.
KeptCasts<Unit> targetUnits;

// Empties the cache on a static reset, so that cached casts do not carry over.
const StaticReset targetUnitsReset{[] { targetUnits.Clear(); }};

} // namespace

// ---- Pilot arrival ----

void AIGroup::HandleControllerReachedGroupNavpoint(AIUnitController& controller) {
    switch (curState) {
    case AIGroupState::Regrouping:
        handlePilotRegrouped(controller);
        break;
    case AIGroupState::MoveToTarget:
        handlePilotReachedMoveNavpoint(controller);
        break;
    case AIGroupState::EnteringGate:
        handlePilotAtGate(controller);
        break;
    default:
        break;
    }
}

// Ends the pilot's move to formation. If the leader is docked, the pilot must first be in the same
// hangar; until then it keeps its moving flag and tries again at its next report.
void AIGroup::handlePilotRegrouped(AIUnitController& controller) {
    const Ref<Unit> leaderShip = GetLeaderUnit();
    const Ref<UnitComponentHolder> leaderHolder = leaderShip ? leaderShip->GetComponents() : nullptr;
    if (leaderHolder && leaderHolder->IsDocked()) {
        const Ref<UnitHangar> hangar = leaderHolder->GetDockedInHangar();
        const Ref<UnitComponentHolder> holder = controller.GetPilottedUnitComponents();
        if (!holder)
            return;
        if (holder->GetDockedInHangar() != hangar) {
            if (!controller.DockCooldownElapsed())
                return;
            if (!holder->TryDockInHangar(hangar.Get()))
                return;
            controller.SetDockCooldownTime();
        }
    }
    controller.SetMovingToFormation(false);
}

// Handles one pilot's arrival at the first waypoint. Followers dock if the waypoint asks for it
// and then stop; the leader goes on to test whether the whole group is done.
void AIGroup::handlePilotReachedMoveNavpoint(AIUnitController& controller) {
    // Before the path is known, or when none is needed, the pilot just keeps its formation place.
    if (target.waypoints.empty())
        return;
    // Held by value, so it stays usable if the calls below change the waypoint list.
    const WorldNavpoint first = target.waypoints.front();
    if (first.TargetType == WorldNavpointTargetType::Dock) {
        // No pilot docks before the anchor has arrived, and a dock that no longer exists cannot be
        // docked at.
        if (!anchorArrived() || !first.TargetSceneObject)
            return;
        const Ref<UnitComponentHolder> holder = controller.GetPilottedUnitComponents();
        // A pilot already docked here must get past this step, since the leader has to report
        // again until the last member is in.
        const bool dockedThere = holder && holder->GetDockUnit() == first.TargetSceneObject;
        if (!dockedThere && !tryDockPilotAtWaypoint(controller, first))
            return;
    }
    if (leader != &controller || !anchorArrived())
        return;
    // The list is tested again because IsWaypointDone runs other code, and erasing from an empty
    // vector is undefined.
    if (IsWaypointDone(first) && !target.waypoints.empty()) {
        target.waypoints.erase(target.waypoints.begin());
        target.waitingForLeaderToReachNavPoint = false;
    }
    if (!target.waypoints.empty())
        return;
    target.waitingForLeaderToReachNavPoint = false;
    // Cleared before the objective is told, so a new target it sets from the callback is not
    // switched off afterwards.
    target.IsActive = false;
    // After `SetTargetToGroupLeader` no objective owns the target.
    const Ref<AIActiveObjective> source = target.SourceObjective;
    if (!source)
        return;
    source->ResetTargetPosition();
    source->OnGroupReachedTarget();
}

// Goes through controlledUnits, so a docked ship counts whatever its controller is doing.
bool AIGroup::anyMemberDocked() const {
    for (const Ref<UnitComponentHolder>& holder : controlledUnits)
        if (holder && holder->IsDocked())
            return true;
    return false;
}

// During the cooldown it fails quietly. A real attempt that fails is reported to the active
// objective, which can then react.
bool AIGroup::tryDockPilotAtWaypoint(AIUnitController& controller, const WorldNavpoint& waypoint) {
    if (!controller.DockCooldownElapsed())
        return false;
    const Ref<Unit> dock = waypoint.TargetSceneObject.As<Unit>();
    const Ref<UnitComponentHolder> holder = controller.GetPilottedUnitComponents();
    if (dock && holder && holder->TryDockInUnit(dock.Get())) {
        controller.SetDockCooldownTime();
        return true;
    }
    if (activeObjective && dock)
        activeObjective->OnControllerUnableToDockAtNavpoint(controller, *dock);
    return false;
}

// More than a query: when the group should follow its target into a dock, this call docks the
// whole group.
bool AIGroup::IsWaypointDone(const WorldNavpoint& waypoint) {
    if (waypoint.TargetType == WorldNavpointTargetType::Gate)
        return true;
    // Members still in a hangar leave it once their dock cooldown has passed; arriving without them would leave them
    // there for good, as an idle group calls back only a docked leader's wing.
    if (!waypoint.TargetSceneObject)
        return !anyMemberDocked();
    const Ref<Unit> unit = targetUnits.Of(waypoint.TargetSceneObject);
    // AllUnitsAtDock skips members without a ship, so those do not hold the group up.
    if (waypoint.TargetType == WorldNavpointTargetType::Dock)
        return unit && AllUnitsAtDock(*unit);
    if (!target.DockIfTargetUnitDocks || !unit || !unit->IsDocked())
        return !anyMemberDocked();
    const Ref<Unit> root = unit->GetRootUnit();
    // Room for the whole group is checked before anyone docks. Without it the waypoint stays open
    // and is tested again at the leader's next report.
    if (!root || !CanDockAllAtUnit(*root))
        return false;
    DockAll(*root);
    // Covers the members whose docking failed as well; DockAll restarts the cooldown only for
    // those that got in.
    for (const Ref<AIUnitController>& member : controllers)
        if (member)
            member->SetDockCooldownTime();
    return true;
}

// ---- Gates ----

void AIGroup::StartGateEntry(const WorldNavpoint& waypoint) {
    EnteringGate = waypoint.TargetSceneObject ? waypoint.TargetSceneObject->GetComponent<JumpGate>() : nullptr;
    if (!EnteringGate)
        Log::Error("Group is entering gate but TargetUnit does not have a JumpGate component");
    SetCurState(AIGroupState::EnteringGate);
    enteringGateTargetSector = EnteringGate ? EnteringGate->GetActualTargetSector() : nullptr;
}

// Sends one ship through the gate. Each pilot passes on its own report, so members can be on
// different sides for a while.
void AIGroup::handlePilotAtGate(AIUnitController& controller) {
    if (!EnteringGate) {
        logVerbose(Format("{0}: Entering gate but no gate reference", *this));
        return;
    }
    // A pilot in another sector than the gate, such as one already through, has nothing to do
    // here.
    if (controller.GetSector() != EnteringGate->GetSector())
        return;
    const Ref<Unit> ship = controller.GetPilottedUnit();
    if (!ship)
        return;
    const Ref<Unit> playerUnit = engine ? engine->GetPlayerUnit() : nullptr;
    // The root of the player's unit is compared, not the unit itself. The player's ship goes
    // through the engine's scene transition instead of a direct jump.
    if (playerUnit && Unit::GetRoot(playerUnit.Get()) == ship) {
        // The player's ship is asked for every frame until it is through; the wormhole it plays stops time meanwhile.
        if (engine->IsShowingJumpGateAnimation())
            return;
        if (const Ref<Sector> destination = EnteringGate->GetActualTargetSector())
            engine->StartJumpgateSceneTransition(*ship, *EnteringGate, *destination);
        return;
    }
    // A local reference keeps the gate for the spread below, even if the calls in between change
    // EnteringGate.
    const Ref<JumpGate> gate = EnteringGate;
    ship->EnterJumpGate(*gate);
    // Called before the sideways shift, so the group's position does not take on the leader's
    // random offset.
    if (leader == &controller)
        SetGroupPositionAtLeader();
    // A gate with a display radius of 100 gives a spread of 150, so a ship comes out up to 150 to
    // either side.
    const float spread = GateExitSpreadRadiusMultiplier * UnitExtensions::GetDisplayRadius(gate->GetUnit().Get());
    Transform& shipTransform = ship->GetTransform();
    shipTransform.Translate(shipTransform.GetRight() * Random::Shared().Range(-spread, spread));
    if (const Ref<ActiveUnit> activeUnit = ship->GetActiveUnit())
        activeUnit->PropelFromJumpGate();
}

// ---- Docking the whole group ----

void AIGroup::DockAll(Unit& dock) {
    // One failure does not stop the loop: it is logged, and the remaining members still try.
    for (const Ref<AIUnitController>& member : controllers) {
        const Ref<UnitComponentHolder> holder = member ? member->GetPilottedUnitComponents() : nullptr;
        if (holder && holder->TryDockInUnit(&dock))
            member->SetDockCooldownTime();
        else
            Log::Error("{0}: pilot failed to dock", *this);
    }
}

// Does nothing without a home base. Members that cannot dock are passed over without a log entry,
// unlike in DockAll.
void AIGroup::DockAllAtHomeBase() {
    if (!HomeBaseUnit)
        return;
    for (const Ref<AIUnitController>& member : controllers) {
        const Ref<UnitComponentHolder> holder = member ? member->GetPilottedUnitComponents() : nullptr;
        if (holder && holder->TryDockInUnit(HomeBaseUnit.Get()))
            member->SetDockCooldownTime();
    }
}

void AIGroup::UndockAll() {
    for (const Ref<AIUnitController>& member : controllers) {
        const Ref<UnitComponentHolder> holder = member ? member->GetPilottedUnitComponents() : nullptr;
        // Members in space keep their cooldown as it is; only those that really leave a dock
        // restart it.
        if (!holder || !holder->IsDocked())
            continue;
        holder->UndockIfDocked();
        member->SetDockCooldownTime();
    }
}

// False when the unit has no hangar. The whole group is tested at once, since room for each ship
// alone does not mean room for all.
bool AIGroup::CanDockAllAtUnit(const Unit& dock) const {
    const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(&dock);
    return hangar && hangar->CanUnitsFitInHangar(controlledUnits);
}

bool AIGroup::CanDockAllAtUnitIgnoreOccupancy(const Unit& dock) const {
    const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(&dock);
    return hangar && hangar->CanUnitsFitInHangarIgnoreOccupancy(controlledUnits);
}

// A ship in space or at another dock makes this false. Members without a ship are skipped, so a
// group without ships gives true.
bool AIGroup::AllUnitsAtDock(const Unit& unit) const {
    for (const Ref<AIUnitController>& member : controllers) {
        const Ref<UnitComponentHolder> holder = member ? member->GetPilottedUnitComponents() : nullptr;
        if (holder && holder->GetUnit() && holder->GetDockUnit() != &unit)
            return false;
    }
    return true;
}

// Every member must sit in the one dock: a member still in space means the group is not all in one hangar.
bool AIGroup::AreUnitsAtSameDock() const {
    Ref<Unit> sharedDock;
    for (const Ref<AIUnitController>& member : controllers) {
        const Ref<UnitComponentHolder> holder = member ? member->GetPilottedUnitComponents() : nullptr;
        if (!holder || !holder->GetUnit())
            continue;
        const Ref<Unit> dock = holder->GetDockUnit();
        if (!dock || (sharedDock && dock != sharedDock))
            return false;
        sharedDock = dock;
    }
    // False when no member had a ship, where AllUnitsAtDock would say true.
    return static_cast<bool>(sharedDock);
}

// Looks only at docked members, so a cooldown still running on a ship in space does not count.
bool AIGroup::AllControllersDockCooldownElapsed() const {
    for (const Ref<AIUnitController>& member : controllers) {
        const Ref<UnitComponentHolder> holder = member ? member->GetPilottedUnitComponents() : nullptr;
        if (holder && holder->IsDocked() && !member->DockCooldownElapsed())
            return false;
    }
    return true;
}

} // namespace gatewake
