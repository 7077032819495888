/*
 * Moves a group of ships as one: an anchor, the group's own transform and sector, travels along
 * waypoints, and each member has a place in formation relative to it. Tick refreshes the speeds,
 * lets the active objective run and then calls the handler of the current state. The target
 * setters fill in the shared target without touching the state; the idle handler sees the active
 * target and starts the move, whose handler finds a path and steers for its front waypoint.
 * Regrouping and passing a gate both end in idle, from where a target that is still active starts
 * the move again with a fresh path.
 */
#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupMinMoveSpeedCalculator.h"

#include "game/ai/objectives/AIActiveMoveToObjective.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/economy/EngineEconomySettings.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/DebugSettings.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/drives/UnitEngineClass.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/navigation/PathFinder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/maths/Geometry.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace gatewake {

namespace {

/// The anchor stops this far in front of a gate.
constexpr float GateApproachDistance = 200;
/// A target object slower than this lends the anchor its orientation.
constexpr float MatchOrientationMaxSpeed = 5;
/// The member distance that stands for "not in the group's sector at all".
constexpr float SeparatedPilotDistance = 20000;
// A docked target is approached at an offset of this many display radii of its root unit, in a
// random horizontal direction: a radius of 100 gives an offset 250 long.
constexpr float DockedTargetRadiusMultiplier = 2.5f;

} // namespace

// ---- Tick ----

void AIGroup::Tick() {
    if (!EngineWQD::LoadedAndReady || !engine || !faction)
        return;
    if (EditorPopulateWaypoints)
        populateEditorWaypoints();
    const double now = Time::Now();
    // The time since the last tick that got past the checks above, not since the last call.
    const auto elapsed = static_cast<float>(now - lastUpdate);
    lastUpdate = now;
    // The speeds and the straggler distance are measured before the state handler that reads them
    // in the same tick.
    if (now > nextUpdateMoveSpeedTime) {
        updateSpeeds();
        nextUpdateMoveSpeedTime = now + UpdateMoveSpeedInterval;
    }
    if (now > nextTargetListUpdate) {
        RemoveStaleHostileTargets();
        nextTargetListUpdate = now + timeBetweenTargetListUpdates;
    }
    UpdateCombatState();
    if (activeObjective)
        activeObjective->Tick(elapsed);
    // Comes after the objective's tick, which can change the target, so that the state handlers
    // below don't start on an invalid one.
    ClearTargetIfInvalid();
    // The anchor's sector follows the leader's. A leader without a sector passes null on, and the
    // move handler falls back to idle when the group has no sector.
    if (leader) {
        const Ref<Sector> leaderSector = leader->GetSector();
        if (leaderSector != GetSector())
            SetSector(leaderSector.Get());
    }
    switch (curState) {
    case AIGroupState::Idle:
        updateStateIdle();
        break;
    case AIGroupState::MoveToTarget:
        updateStateMoveToTarget(elapsed);
        break;
    case AIGroupState::Regrouping:
        updateStateRegrouping();
        break;
    case AIGroupState::EnteringGate:
        updateStateEnteringGate();
        break;
    case AIGroupState::CombatInterception:
        updateStateCombatInterception();
        break;
    // Nothing in this switch ends docking: the state lasts until some other caller sets a new one.
    case AIGroupState::Docking:
        break;
    }
}

// Copies the path once per request: the flag is cleared at the end, so the list doesn't follow
// later changes of the path until the flag is set again.
void AIGroup::populateEditorWaypoints() {
    EditorWaypoints.clear();
    for (const WorldNavpoint& waypoint : target.waypoints) {
        AIObjectiveTarget copy;
        copy.Position = waypoint.Position;
        copy.TargetType = waypoint.TargetType;
        copy.TargetSceneObject = waypoint.TargetSceneObject;
        copy.sector = waypoint.GetTargetScene();
        EditorWaypoints.push_back(std::move(copy));
    }
    EditorPopulateWaypoints = false;
}

// ---- State ----

bool AIGroup::IsIdle() const {
    // Both tests are needed: with the state at Idle but a target active, the group is about to set
    // off on its next tick.
    return curState == AIGroupState::Idle && !target.IsActive;
}

void AIGroup::Regroup() {
    // During a regroup this does nothing, as SetCurState ignores the state it is already in; the
    // timeout isn't started afresh.
    SetCurState(AIGroupState::Regrouping);
}

void AIGroup::SetCurState(AIGroupState value) {
    if (value == curState)
        return;
    // The gate and its sector belong to this one state; dropping them on the way out keeps a later
    // entry from being checked against an old destination.
    if (curState == AIGroupState::EnteringGate) {
        EnteringGate = nullptr;
        enteringGateTargetSector = nullptr;
    }
    // A straggler distance measured before a regroup would send the group straight back into regrouping when it
    // moves on, with the anchor put at the leader again each time; the speed update measures it afresh.
    if (curState == AIGroupState::MoveToTarget) {
        target.HasCalculatedPath = false;
        target.SetMaxPilotDistFromNavpoint(std::nullopt);
    }
    curState = value;
    // Idle leaves the anchor where it is. The other states begin at the leader, so that a path is
    // searched from where the ships are and not from where the anchor had run ahead to.
    if (value != AIGroupState::Idle)
        SetGroupPositionAtLeader();
    if (value != AIGroupState::Regrouping)
        return;
    // The timeout bounds the wait: a member that can't reach its place holds the group until this
    // moment at the latest.
    regroupCoolDownTime = Time::Now() + regroupTimeout;
    for (const Ref<AIUnitController>& member : controllers)
        if (member)
            member->SetMovingToFormation(true);
}

void AIGroup::updateStateIdle() {
    if (controllers.empty())
        return;
    // The target is looked at after this step, so an objective that sets one in its Init gets the
    // group moving in the same tick.
    if (!activeObjective && GetSector() && engine->GetDebugSettings().AIGroupAutoObjectiveAssignEnabled)
        AssignNextObjective();
    if (target.IsActive)
        SetCurState(AIGroupState::MoveToTarget);
    else if (activeObjective)
        activeObjective->ResetTargetPosition();
    const double now = Time::Now();
    // Asked afresh because the steps above can have changed the state or set a target. What
    // follows runs just for a group with nothing to do, and at most once per
    // regroupCheckFrequency.
    if (!IsIdle() || now <= nextRegroupCheck)
        return;
    nextRegroupCheck = now + regroupCheckFrequency;
    const Ref<Unit> leaderShip = GetLeaderUnit();
    const Ref<UnitComponentHolder> leaderHolder = leaderShip ? leaderShip->GetComponents() : nullptr;
    if (!leaderHolder || !leaderHolder->IsDocked())
        return;
    const Ref<Unit> leaderDock = leaderHolder->GetDockUnit();
    // Members that aren't at the leader's dock are called in: the dock becomes the target, with no
    // objective behind it, and the next tick starts the move.
    if (!leaderDock || !AllUnitsAtDock(*leaderDock))
        SetTargetToGroupLeader();
}

void AIGroup::updateStateMoveToTarget(float elapsed) {
    if (!target.IsActive || !GetSector()) {
        SetCurState(AIGroupState::Idle);
        return;
    }
    // Without a value nothing has been measured since the move began, or the group has fewer than
    // two members; neither is a reason to regroup. A value is as old as the last speed update.
    const std::optional<float> maxPilotDist = target.GetMaxPilotDistFromNavpoint();
    if (maxPilotDist && RequiresRegroup(*maxPilotDist)) {
        SetCurState(AIGroupState::Regrouping);
        return;
    }
    if (controllers.empty())
        return;
    if (!target.HasCalculatedPath || target.IsMovingTarget()) {
        const bool targetInLeaderSector =
            leader && leader->GetSector() && target.GetTargetScene() == leader->GetSector();
        // A ship that is followed or guarded and goes through a gate takes the path's end into another sector; the
        // escort sets off after it at once, or the ship would meet what waits beyond the gate alone.
        const bool targetLeftPathSector = target.HasCalculatedPath && !target.waypoints.empty() &&
                                          target.waypoints.back().sector != target.GetTargetScene();
        // The timer spares the search across sectors, even for a group that has no path yet: it
        // stands still until the timer has run out. A target in the leader's own sector doesn't
        // wait, so while it moves its path is found anew on each tick.
        if (Time::Now() > nextObjectivePathFind || targetInLeaderSector || targetLeftPathSector) {
            // The group already sits in the dock it was bound for. It counts as having arrived,
            // and no path is searched.
            if (!isPathRequired()) {
                target.waitingForLeaderToReachNavPoint = true;
            } else if (!FindPathToTarget()) {
                logVerbose(Format("Ai group {0} failed to find path to target. Moving to idle state", GetObjectName()));
                // After `SetTargetToGroupLeader` no objective owns the target.
                if (const Ref<AIActiveObjective> source = target.SourceObjective)
                    source->OnGroupFailedToFindPathToTarget();
                // Switched off after the callback, so a target set from within it is dropped too.
                // If it stayed active, the idle state would start the same failed move again.
                target.IsActive = false;
                SetCurState(AIGroupState::Idle);
            }
        }
    }
    if (!target.IsActive) {
        SetCurState(AIGroupState::Idle);
        return;
    }
    if (!target.HasCalculatedPath || target.waypoints.empty())
        return;
    // A copy and not a reference, so that it stays valid if the calls below change the waypoint
    // list.
    const WorldNavpoint first = target.waypoints.front();
    // The flag says that the anchor has arrived, not the ships. The front waypoint stays in the
    // list here, so the next tick steers for it again.
    target.waitingForLeaderToReachNavPoint = NavigateToWaypoint(first, elapsed);
    if (first.TargetSceneObject && first.TargetType == WorldNavpointTargetType::Gate &&
        target.waitingForLeaderToReachNavPoint)
        StartGateEntry(first);
}

void AIGroup::updateStateRegrouping() {
    // With MaxFloat the distance test in RequiresRegroup passes, which leaves its other
    // conditions: the regroup ends early when the group comes under attack, shrinks below two
    // members or is gathered in one dock. Otherwise it ends once no member is still moving to its
    // place.
    if (Time::Now() > regroupCoolDownTime || !RequiresRegroup(MaxFloat) || GetPilotsMovingToFormationCount() == 0)
        SetCurState(AIGroupState::Idle);
}

void AIGroup::updateStateEnteringGate() {
    if (!EnteringGate) {
        Log::Warning("Leaving EnteringGate state because EnteringGate is null");
        SetCurState(AIGroupState::Idle);
        return;
    }
    // A gate that leads nowhere, or that changed its destination since the group began to pass, would keep the
    // group waiting for ever.
    const Ref<Sector> gateTarget = EnteringGate->GetActualTargetSector();
    if (!gateTarget || gateTarget != enteringGateTargetSector) {
        Log::Warning("{0}: Leaving EnteringGate state because the gate's target sector changed", *this);
        SetCurState(AIGroupState::Idle);
        return;
    }
    // One ship that isn't through yet keeps the whole group waiting, while members without a ship
    // don't hold it up.
    for (const Ref<AIUnitController>& member : controllers) {
        const Ref<Unit> ship = member ? member->GetPilottedUnit() : nullptr;
        if (ship && ship->GetSector() != gateTarget)
            return;
    }
    // If the target is still active, idle starts the move again, with the anchor put at the leader
    // and the path searched from the new sector.
    SetCurState(AIGroupState::Idle);
}

void AIGroup::updateStateCombatInterception() {
    if (!controllers.empty() && Time::Now() <= combatInterceptionTimeout && HasPilotsIntercepting())
        return;
    // The state changes before the objective is told, so that a state or target the objective sets
    // in reply isn't overwritten.
    SetCurState(AIGroupState::Idle);
    if (activeObjective)
        activeObjective->OnReturningFromCombatState();
}

// ---- Target ----

void AIGroup::finishTargetSetter(AIActiveObjective* requestor) {
    target.waitingForLeaderToReachNavPoint = false;
    target.waypoints.clear();
    target.SourceObjective = Ref<AIActiveObjective>(requestor);
    target.IsActive = true;
    target.HasCalculatedPath = false;
}

void AIGroup::SetTargetToScenePos(AIActiveObjective* requestor, Sector& scene, const Vec3& position) {
    target.Reset();
    target.sector = Ref<Sector>(scene);
    target.Position = position;
    target.TargetSceneObject = nullptr;
    target.TargetType = WorldNavpointTargetType::None;
    finishTargetSetter(requestor);
}

void AIGroup::SetTargetToSceneObject(AIActiveObjective* requestor, SceneObject& targetObject) {
    target.Reset();
    target.TargetSceneObject = Ref<SceneObject>(targetObject);
    target.TargetType = WorldNavpointTargetType::None;
    finishTargetSetter(requestor);
}

void AIGroup::SetTargetToUnit(AIActiveObjective* requestor, Unit& unit) {
    SetTargetToSceneObject(requestor, unit);
    if (!unit.IsDocked())
        return;
    const Ref<Unit> root = unit.GetRootUnit();
    // Written after SetTargetToSceneObject, which resets the target first. The offset is measured
    // by the root unit, since that is the body the docked unit sits in.
    target.RelativeTargetPosition =
        Geometry::RandomXZUnitVector() * UnitExtensions::GetDisplayRadius(root.Get()) * DockedTargetRadiusMultiplier;
}

void AIGroup::SetTargetToGroup(AIActiveObjective* requestor, AIGroup& group) {
    // The other group is a scene object itself, so the target is its anchor and not one of its
    // ships.
    SetTargetToSceneObject(requestor, group);
}

// A null dock is logged and leaves the earlier target in force.
void AIGroup::SetTargetToDock(AIActiveObjective* requestor, Unit* dockTarget) {
    if (!dockTarget) {
        Log::Error("{0}: Attempting to set group dock target to null dock target", *this);
        return;
    }
    SetTargetToDock(requestor, *dockTarget);
}

void AIGroup::SetTargetToDock(AIActiveObjective* requestor, Unit& dockTarget) {
    // With the whole group already there nothing is set, and an earlier target stays as it was; a
    // caller can't take it for granted that the dock is now the target.
    if (AllUnitsAtDock(dockTarget))
        return;
    target.Reset();
    target.TargetSceneObject = Ref<SceneObject>(dockTarget);
    target.TargetType = WorldNavpointTargetType::Dock;
    finishTargetSetter(requestor);
}

void AIGroup::SetTargetToGroupLeader() {
    if (!leader) {
        Log::Error("Group does not have a leader. Cannot set target");
        return;
    }
    const Ref<Unit> leaderShip = GetLeaderUnit();
    if (!leaderShip)
        return;
    const Ref<UnitComponentHolder> holder = leaderShip->GetComponents();
    if (holder && holder->IsDocked()) {
        SetTargetToDock(nullptr, holder->GetDockUnit().Get());
        return;
    }
    // The leader in flight gives a fixed point, his position at this moment; the target doesn't
    // follow him afterwards.
    if (const Ref<Sector> sector = GetSector())
        SetTargetToScenePos(nullptr, *sector, leaderShip->GetTransform().GetPosition());
}

void AIGroup::ClearTarget() {
    // Lowers the flag and nothing else: the waypoints stay, so GetPath still returns them while
    // GetCurrentWaypoint already returns none. A group on the move goes idle when its handler next
    // runs.
    target.IsActive = false;
}

void AIGroup::ClearTargetIfInvalid() {
    if (target.IsActive && !target.GetIsValid())
        ClearTarget();
}

// Going idle alone wouldn't last, because a target left active would start the move again on the
// next tick.
void AIGroup::ClearStateAndTarget() {
    SetCurState(AIGroupState::Idle);
    ClearTarget();
}

// Refers to the live list, which the next target or path search clears; copy it to keep it.
const std::vector<WorldNavpoint>& AIGroup::GetPath() const {
    return target.waypoints;
}

std::optional<WorldNavpoint> AIGroup::GetCurrentWaypoint() const {
    if (!target.IsActive || target.waypoints.empty())
        return std::nullopt;
    return target.waypoints.front();
}

float AIGroup::GetRequiredDistToTarget(const WorldNavpoint& navpoint) const {
    return navpoint.ArrivalThreshold;
}

bool AIGroup::RequestGateEntry(AIUnitController&) {
    return true;
}

// ---- Path ----

bool AIGroup::isPathRequired() const {
    if (!target.IsActive)
        return false;
    // Sharing a dock isn't enough, since it may be the wrong one. The leader's dock then stands
    // for everybody's and is compared with the target; if it can't be told, a path is searched.
    if (target.TargetType != WorldNavpointTargetType::Dock || !AreUnitsAtSameDock())
        return true;
    const Ref<Unit> leaderShip = GetLeaderUnit();
    const Ref<UnitComponentHolder> holder = leaderShip ? leaderShip->GetComponents() : nullptr;
    const Ref<Unit> leaderDock = holder ? holder->GetDockUnit() : nullptr;
    return !leaderDock || leaderDock != target.TargetSceneObject;
}

bool AIGroup::FindPathToTarget() {
    if (!target.IsActive)
        return false;
    // The flag and the timer are set before the search and hold whatever its result, so a failed
    // search uses up its turn as well.
    target.HasCalculatedPath = true;
    nextObjectivePathFind = Time::Now() + gameSettings().AITimeBetweenPathfinding;
    return CalculateObjectivePath();
}

bool AIGroup::CalculateObjectivePath() {
    // The empty list is the sign of failure: the branches below just log, and the check after them
    // returns false. A group without a leader gets no search and fails the same way.
    target.waypoints.clear();
    if (leader) {
        const Ref<Unit> leaderShip = GetLeaderUnit();
        // The search starts at the anchor, so an anchor left behind in another sector is first
        // brought to the leader's ship.
        if (leaderShip && GetSector() != leaderShip->GetSector())
            SetGroupPositionAtLeader();
        const Ref<Sector> start = GetSector();
        const Ref<Sector> end = target.GetTargetScene();
        if (!start || !end) {
            Log::Warning("Trying to pathfind but don't have start or end scene. Scene: {0} TargetScene: {1}",
                         start.Get(), end.Get());
        } else if (start->GetJumpDistanceTo(*end) < 0) {
            Log::Warning("Pathfind from {0} to {1} has failed as the scenes are not connected.", *start, *end);
        } else if (!engine || !engine->pathFinder ||
                   !engine->pathFinder->GetWaypoints(*start, GetTransform().GetPosition(), *end,
                                                     target.GetTargetPosition(), target.waypoints)) {
            Log::Error("Pathfind from {0} to {1} has failed.", *start, *end);
        }
    }
    if (target.waypoints.empty())
        return false;
    WorldNavpoint& last = target.waypoints.back();
    // An anchor already inside the threshold of a single waypoint keeps that threshold. With a
    // waypoint threshold of 50, a distance of 30 and a target threshold of 10, the group has
    // arrived; taking over the 10 would set it moving again.
    const bool keepOwnThreshold =
        target.waypoints.size() == 1 && (last.Position - GetTransform().GetPosition()).Length() < last.ArrivalThreshold;
    // The last waypoint takes over the target's object and type, by which NavigateToWaypoint
    // steers for the dock itself and the straggler measurement knows which hangar counts.
    last.TargetSceneObject = target.TargetSceneObject;
    last.TargetType = target.TargetType;
    if (keepOwnThreshold)
        return true;
    float threshold = target.ArrivalThreshold;
    // A dock is reached well outside its shield ring: a target threshold of 100 and a ring radius
    // of 150 give 100 + 2 * 150 = 400.
    if (target.TargetType == WorldNavpointTargetType::Dock) {
        const Ref<Unit> dock = target.TargetSceneObject.As<Unit>();
        if (dock && dock->GetUnitClass() && dock->GetUnitClass()->DisplayData)
            threshold += 2 * dock->GetUnitClass()->GetShieldRingRadius();
    }
    last.ArrivalThreshold = threshold;
    return true;
}

// ---- Moving the anchor ----

bool AIGroup::isEscortingPlayersShip() const {
    // The root of the player's unit is compared, so the escort is also recognised while the
    // player's unit is part of a larger one. Just a target set by a move-to objective counts.
    const Ref<Unit> playerShip = engine ? Unit::GetRoot(engine->GetPlayerUnit().Get()) : nullptr;
    return playerShip && target.TargetSceneObject == playerShip && target.SourceObjective.As<AIActiveMoveToObjective>();
}

// Takes the anchor one step towards the waypoint and returns true once it has arrived. In an
// active scene the ships aren't touched here; in an inactive one they are turned along the way and
// put in place on arrival.
bool AIGroup::NavigateToWaypoint(const WorldNavpoint& waypoint, float elapsed) {
    Vec3 goal = waypoint.Position;
    // Docks and gates are read from the object on each call, as they may have moved since the path
    // was found. Other waypoints keep the stored position.
    if (const Ref<SceneObject> object = waypoint.TargetSceneObject) {
        const Transform& transform = object->GetTransform();
        if (waypoint.TargetType == WorldNavpointTargetType::Dock)
            goal = transform.GetPosition();
        else if (waypoint.TargetType == WorldNavpointTargetType::Gate)
            goal = transform.GetPosition() + transform.GetForward() * GateApproachDistance +
                   transform.GetRight() * offsetFromJumpgate;
    }
    // The anchor travels in the plane of height zero, so a goal's own height mustn't count towards
    // the distance.
    goal = goal.WithY(0);
    const Vec3 anchor = GetTransform().GetPosition();
    const auto distance = static_cast<float>((goal - anchor).Length());
    const bool active = IsInActiveScene();
    float step = groupMovementSpeed * elapsed;
    // Out of the player's sight a group crawls, but not one that escorts the player's ship: it would come through a
    // gate long after the ship it guards.
    if (!active && !isEscortingPlayersShip())
        step *= gameSettings().InactiveGroupMoveSpdMultiplier;
    // Arrived if this step would cross the threshold: at distance 120 with threshold 100, a step
    // of 25 exceeds the remaining 20, while a step of 15 is flown and leaves 105. Inside the
    // threshold the right side is negative, so even a group at zero speed arrives.
    if (step > distance - waypoint.ArrivalThreshold) {
        const Ref<SceneObject> targetObject = target.TargetSceneObject;
        // The orientation of a slow target object comes before the fixed rotation, which serves
        // when there is no object, it is too fast or no match is wanted. Either must be set before
        // the members are placed, because their places turn with the anchor.
        if (target.MatchTargetOrienation && targetObject && targetObject->GetSpeed() < MatchOrientationMaxSpeed)
            GetTransform().SetRotation(targetObject->GetTransform().GetRotation());
        else if (target.Rotation)
            GetTransform().SetRotation(*target.Rotation);
        if (!active) {
            GetTransform().SetPosition(waypoint.Position);
            placeMembersOnFormation();
        }
        return true;
    }
    if (step <= 0)
        return false;
    const Vec3 direction = (goal - anchor).WithY(0).Normalized();
    GetTransform().SetPosition((anchor + direction * step).WithY(0));
    // An anchor straight above or below its goal has a distance but no horizontal direction, and
    // so no heading to look along.
    if (direction.SqrLength() > 0)
        GetTransform().SetRotation(Quat::LookRotation(direction, Vec3::Up));
    if (!active)
        turnMembersWithAnchor();
    return false;
}

// Only ships flying in the group's sector are moved: a docked ship stays in its bay, and one elsewhere would land far
// outside its own sector.
void AIGroup::placeMembersOnFormation() {
    const Transform& anchor = GetTransform();
    for (const Ref<AIUnitController>& member : controllers) {
        const Ref<Unit> ship = member ? member->GetPilottedUnit() : nullptr;
        if (!ship || ship->IsDocked() || ship->GetSector() != GetSector())
            continue;
        ship->GetTransform().SetPosition(anchor.TransformPoint(member->FormationPosition));
        ship->GetTransform().SetRotation(anchor.GetRotation());
    }
}

void AIGroup::turnMembersWithAnchor() {
    const Quat rotation = GetTransform().GetRotation();
    for (const Ref<AIUnitController>& member : controllers) {
        const Ref<Unit> ship = member ? member->GetPilottedUnit() : nullptr;
        if (!ship || ship->IsDocked() || ship->GetSector() != GetSector())
            continue;
        ship->GetTransform().SetRotation(rotation);
    }
}

// ---- Speeds ----

float AIGroupMinMoveSpeedCalculator::Calculate(const AIGroup& group) {
    if (group.GetControllers().empty())
        return 0;
    bool any = false;
    float slowest = 0;
    for (const Ref<AIUnitController>& member : group.GetControllers()) {
        const Ref<UnitComponentHolder> holder = member ? member->GetPilottedUnitComponents() : nullptr;
        if (!holder)
            continue;
        const Ref<Unit> ship = holder->GetUnit();
        const Ref<UnitClass> unitClass = ship ? ship->GetUnitClass() : nullptr;
        // A ship that can't move or has no engine counts with zero and brings the whole group to a
        // stop, whereas a member without components is left out.
        float speed = 0;
        if (holder->IsMobile && holder->EngineComponent && holder->EngineComponent->EngineClass && unitClass)
            speed = holder->EngineComponent->EngineClass->GetDefaultMaxSpeed(*unitClass);
        // The first speed is taken as it is; compared with the initial zero, the minimum would
        // stay at zero for every group.
        slowest = any ? std::min(slowest, speed) : speed;
        any = true;
    }
    return slowest;
}

float AIGroup::CalculatePreferredSpeed() const {
    // The multiplier goes in twice, once more than in CalculateMoveSpeed: a slowest ship of 100
    // and a multiplier of 0.9 give 81. A target multiplier of 1.5 raises that to 121.5.
    float speed = AIGroupMinMoveSpeedCalculator::Calculate(*this) * minSpdMultiplier * minSpdMultiplier;
    if (target.IsActive && target.PreferredMoveSpeedMultiplier)
        speed *= *target.PreferredMoveSpeedMultiplier;
    return speed;
}

float AIGroup::CalculateMoveSpeed() const {
    // The first term caps what a target may ask for: with the slowest ship at 100 and a multiplier
    // of 0.9, a preferred speed of 121.5 is cut to 90, while one of 81 stands.
    return std::min(AIGroupMinMoveSpeedCalculator::Calculate(*this) * minSpdMultiplier, CalculatePreferredSpeed());
}

void AIGroup::updateSpeeds() {
    preferredSpeed = CalculatePreferredSpeed();
    // Computed afresh before the straggler check scales it down, so the slowdown of one update
    // doesn't pile up on that of the one before.
    groupMovementSpeed = CalculateMoveSpeed();
    if (curState == AIGroupState::MoveToTarget && !target.waypoints.empty())
        updateMaxPilotDistFromNavpoint();
}

// Finds how far the worst straggler is from its place in formation, stores it for the regroup
// check and slows the anchor so that the straggler can catch up. The path must not be empty, as
// its front is read unchecked.
void AIGroup::updateMaxPilotDistFromNavpoint() {
    target.SetMaxPilotDistFromNavpoint(std::nullopt);
    if (controllers.size() < 2)
        return;
    const WorldNavpoint& first = target.waypoints.front();
    const Ref<Unit> firstRoot =
        first.TargetType == WorldNavpointTargetType::Dock ? first.GetTargetRootSceneObject() : nullptr;
    const Transform& anchor = GetTransform();
    float greatest = 0;
    for (const Ref<AIUnitController>& member : controllers) {
        const Ref<Unit> ship = member ? member->GetPilottedUnit() : nullptr;
        if (!ship)
            continue;
        const bool elsewhere = ship->GetSector() != GetSector();
        const bool inOtherDock =
            first.TargetType == WorldNavpointTargetType::Dock && ship->IsDocked() && ship->GetRootUnit() != firstRoot;
        // One such ship settles the result, since positions in different sectors or hangars can't
        // be compared; the rest needn't be measured.
        if (elsewhere || inOtherDock) {
            greatest = SeparatedPilotDistance;
            break;
        }
        // A ship already in the hangar the group is bound for has got there: its berth lies far from its place in
        // formation, and counting it would stop the anchor short of the dock, so that its partners never dock.
        if (first.TargetType == WorldNavpointTargetType::Dock && ship->IsDocked())
            continue;
        const Vec3 place = anchor.TransformPoint(member->FormationPosition);
        greatest = std::max(greatest, static_cast<float>((ship->GetTransform().GetPosition() - place).Length()));
    }
    target.SetMaxPilotDistFromNavpoint(greatest);
    const GameSettings& settings = gameSettings();
    if (greatest <= settings.RegroupSpdChangeThreshold)
        return;
    const float band = settings.RegroupSpdChangeThresholdUpper - settings.RegroupSpdChangeThreshold;
    // The anchor slows in proportion across the band: with thresholds of 100 and 300, a straggler
    // at 150 gives 0.25 and leaves three quarters of the speed, and one at 300 or beyond stops the
    // anchor. A band without width stops it at once.
    const float slowdown = band > 0 ? (greatest - settings.RegroupSpdChangeThreshold) / band : 1;
    groupMovementSpeed *= std::max(0.0f, 1 - slowdown);
}

float AIGroup::GetDistanceScorePerMetreTravelled(float groupMinSpd) const {
    const Ref<EngineWQD> current = engine ? engine : EngineWQD::GetInstance();
    float score =
        current && current->EconomySettings ? current->EconomySettings->AITradeSearchScorePerMetreTravelled : 0;
    // Slow groups pay up to three times as much per metre: against a reference of 100, a speed of
    // 50 doubles the score and a speed of 0 triples it. From the reference upwards it is
    // unchanged.
    if (groupMinSpd < jumpSpdRefValue)
        score *= 1 + 2 * Clamp01((jumpSpdRefValue - groupMinSpd) / jumpSpdRefValue);
    return score;
}

// ---- Regrouping ----

bool AIGroup::RequiresRegroup(float maxDistanceFromNavpoint) const {
    return !IsUnderAttack() && controllers.size() > 1 && maxDistanceFromNavpoint > gameSettings().AIPilotRegroupDist &&
           !AreUnitsAtSameDock();
}

int AIGroup::GetPilotsMovingToFormationCount() const {
    return static_cast<int>(std::ranges::count_if(
        controllers, [](const Ref<AIUnitController>& member) { return member && member->GetMovingToFormation(); }));
}

// ---- Placing the anchor ----

void AIGroup::SetGroupPositionAtLeader() {
    const Ref<Unit> leaderShip = GetLeaderUnit();
    const Ref<Sector> sector = leaderShip ? leaderShip->GetSector() : nullptr;
    if (sector)
        SetGroupPosition(*sector, leaderShip->GetTransform().GetPosition());
}

void AIGroup::SetGroupPosition(Sector& scene, const Vec3& targetPosition) {
    SetSector(&scene);
    GetTransform().SetPosition(targetPosition);
}

// Sets no position, unlike SetGroupPositionAtLeader.
void AIGroup::SetSceneToLeader() {
    if (!leader)
        return;
    if (const Ref<Sector> sector = leader->GetSector())
        SetSector(sector.Get());
}

} // namespace gatewake
