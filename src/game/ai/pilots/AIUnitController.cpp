/*
 * Steers an AI pilot's unit. Each frame the pilot sees to its group, targets and weapons, then
 * picks one navpoint, with combat ahead of group movement, and turns it into a wanted throttle and
 * heading that are eased into the ship. Units ticked as inactive share the same decisions, but
 * their position is moved directly. The two paths meet in the shared navpoint and its type, which
 * must be set to None before each choice, because choosing leaves the type alone when nothing
 * applies. Arrival is reported to the combat navigator or the group, which may change the pilot's
 * membership during the call.
 */
#include "game/ai/pilots/AIUnitController.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/pilots/AICombatNavigator.h"
#include "game/ai/pilots/AIUnitControllerProfile.h"
#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitShip.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/PerformanceSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/navigation/WorldNavpoint.h"
#include "game/universe/persons/Person.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/maths/Maths.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

#include <cmath>
#include <limits>

namespace gatewake {

GATEWAKE_COMPONENT(AIUnitController);

namespace {

/// Degrees within which a heading counts as reached.
constexpr float BearingArrivalTolerance = 0.1f;
/// Quaternion dot product from which a ship already faces its group's heading.
constexpr double GroupHeadingDotThreshold = 0.98;
/// World units of a gate passage's navpoint.
constexpr float GateArrivalThreshold = 80;
/// World units of a regrouping navpoint while the group has hostiles.
constexpr float RegroupUnderThreatArrivalThreshold = 200;

// Zero counts as positive, so a bearing of exactly 0 still yields a direction.
float signOf(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

} // namespace

// Reserving only sets room aside: the list starts empty and may grow past three.
AIUnitController::AIUnitController() : scanColliderCache(ScanColliderCacheSize) {
    mineDropperTurrets.reserve(3);
}

// Of the fields added by this class only the cloak permission is described; group, targets,
// navpoint and timers are not.
void AIUnitController::Describe(Fields& fields) {
    UnitController::Describe(fields);
    fields("AllowUseCloak", AllowUseCloak);
}

std::string AIUnitController::ToString() const {
    if (const Ref<Unit> unit = GetPilottedUnit())
        return Format("[AIU: {0}]", unit->GetObjectName());
    return Format("[AIU: {0}]", GetObjectName());
}

// A pilot without a target of its own still counts as fighting while its group does, so it also
// gets combat updates and, when offensive, a combat navpoint.
bool AIUnitController::IsInCombat() const {
    if (combatTarget)
        return true;
    return aiGroup && aiGroup->GetInCombat();
}

// ---- Group membership ----

void AIUnitController::SetAIGroup(AIGroup* value) {
    // Ends a repeated call for the same group, including one made from within the group's own
    // joining code, before anything is removed or added twice.
    if (aiGroup == value)
        return;
    // The local reference keeps the old group alive through the removal, even if that call changes
    // the field.
    const Ref<AIGroup> oldGroup = aiGroup;
    if (oldGroup)
        oldGroup->RemovePilot(*this);
    aiGroup = value;
    if (!aiGroup)
        return;
    // The unit is looked up before joining, so that the group is handed a pilot whose unit is
    // already known, if there is one to find. The unit then takes the group's faction.
    if (!GetPilottedUnit())
        FindUnit();
    aiGroup->AddController(*this);
    if (const Ref<Unit> unit = GetPilottedUnit())
        unit->SetFaction(aiGroup->GetFaction().Get());
}

bool AIUnitController::IsGroupLeader() const {
    return aiGroup && aiGroup->GetLeader() == this;
}

// Comes from the person, not from the group, and is null without a person. The group's faction is
// applied to the unit instead.
Ref<Faction> AIUnitController::GetFaction() const {
    const Ref<Person> person = GetPerson();
    return person ? person->GetFaction() : nullptr;
}

// Looks for an existing profile first, so that an object which already carries one does not get a
// second.
void AIUnitController::FindOrCreateControllerProfile() {
    FindControllerProfileIfNull();
    if (!controllerProfile)
        controllerProfile = GetGameObject().AddComponent<AIUnitControllerProfile>();
}

void AIUnitController::FindControllerProfileIfNull() {
    if (!controllerProfile)
        controllerProfile = GetComponent<AIUnitControllerProfile>();
}

// Losing the unit takes the pilot out of its group. A new unit is initialised, has its components
// powered up and takes on the group's faction, as it does when the pilot joins a group while
// already having a unit.
void AIUnitController::OnUnitChanging(Unit* newUnit) {
    UnitController::OnUnitChanging(newUnit);
    if (!newUnit) {
        if (aiGroup)
            aiGroup->RemovePilot(*this);
        return;
    }
    newUnit->Init();
    if (const Ref<UnitComponentHolder> holder = newUnit->GetComponents())
        holder->SetComponentsPowered(true);
    if (aiGroup)
        newUnit->SetFaction(aiGroup->GetFaction().Get());
}

void AIUnitController::OnUnitComponentsChanged(UnitComponentHolder* oldUnitComponents,
                                               UnitComponentHolder* newUnitComponents) {
    UnitController::OnUnitComponentsChanged(oldUnitComponents, newUnitComponents);
    // With no new components the weapon references and the static flag keep their last values.
    if (!newUnitComponents)
        return;
    UpdateWeaponReferences();
    const Ref<Unit> unit = newUnitComponents->GetUnit();
    // Kept as a flag because both movement paths read it: a static unit still targets and fights
    // but is never steered or moved by them.
    hasStaticUnit = unit && unit->IsStatic();
}

void AIUnitController::OnUnitActive() {}

void AIUnitController::OnUnitInactive() {}

// ---- Life cycle ----

void AIUnitController::onInit() {
    UnitController::onInit();
    FindOrCreateControllerProfile();
    const double now = Time::Now();
    nextCombatTargetSearch = now + minTimeBeforeSelectTarget;
    // The random factor scales the first delay, so pilots set up in the same frame do not all scan
    // at once.
    nextTargetScanTime =
        now + GameController::FindGameSettings()->performanceSettings->AIScanActiveFrequency * Random::Shared().Value();
    if (aiGroup) {
        // Leaving and joining again puts the pilot's unit into the group's books.
        const Ref<AIGroup> group = aiGroup;
        group->RemovePilot(*this);
        // Must be emptied before joining again, since SetAIGroup returns at once when the group is
        // unchanged. The local reference keeps the group alive meanwhile.
        aiGroup = nullptr;
        SetAIGroup(group.Get());
    }
    if (GetPilottedUnit())
        UpdateWeaponReferences();
}

void AIUnitController::onDestroy() {
    UnitController::onDestroy();
    // A destroyed pilot must not hear its target's damage any more.
    SetCombatTarget(nullptr);
    if (aiGroup)
        aiGroup->RemovePilot(*this);
}

// Positions and headings from the old sector mean nothing in the new one, so the navpoint, the
// avoided object and the wanted heading are all dropped.
void AIUnitController::OnUnitSceneChanged(Sector* oldScene) {
    UnitController::OnUnitSceneChanged(oldScene);
    navpointType = NavpointType::None;
    SetAvoidTarget(nullptr);
    ClearDesiredBearing();
}

void AIUnitController::update() {
    UnitController::update();
    const Ref<UnitComponentHolder> holder = GetPilottedUnitComponents();
    const Ref<Unit> unit = holder ? holder->GetUnit() : nullptr;
    // Steers only while this pilot's person is the one at the unit's controls; otherwise two
    // controllers could set the same throttle and turn.
    if (!unit || holder->GetPilot() != GetPerson())
        return;
    const float elapsed = Time::Delta();
    UpdateCommon(elapsed);
    if (hasStaticUnit)
        return;
    const bool docked = unit->IsDocked();
    if (docked) {
        const Ref<Unit> dockUnit = holder->GetDockUnit();
        // A group whose leader is docked on something that moves is carried along with it, so
        // formation places stay around the carrier. A static dock needs no such update.
        if (IsGroupLeader() && dockUnit && !dockUnit->IsStatic())
            aiGroup->GetTransform().SetPosition(dockUnit->GetTransform().GetPosition());
    } else {
        UpdateMineAvoidance();
    }
    navpointType = NavpointType::None;
    UpdateNavPoint();
    if (!docked)
        UpdateAvoidTarget();
    if (!unit->IsActiveInEngine())
        return;
    // Stays 0 without a navpoint, so the ship slows down through the usual easing rather than
    // keeping its last throttle.
    float desiredThrottle = 0;
    if (navpointType != NavpointType::None)
        desiredThrottle = MoveToNavpoint();
    UpdateThrottle(desiredThrottle, elapsed);
    UpdateTurn(elapsed);
}

// The part shared by active and inactive updates. Group orders and target selection come before
// the combat check, so a target found in this step is already acted on in it.
void AIUnitController::UpdateCommon(float elapsedTime) {
    CreateRegroupOrderWhenSeparated();
    if (aiGroup) {
        StandDownFromCombatWhenRequired();
        UpdateTargetScan(elapsedTime);
    }
    UpdateCombatTargetting();
    const Ref<Unit> unit = GetPilottedUnit();
    if (!unit)
        return;
    const bool docked = unit->IsDocked();
    if (!docked) {
        UpdateTurretAutoLoad();
        if (IsInCombat())
            UpdateCombat();
        if (GameController::FindGameSettings()->AICloakingUpdateEnabled)
            UpdateCloaking();
    }
    // A docked pilot on the offensive leaves its dock, but not before the cooldown moment has
    // passed. Until it is out it gets no combat navpoint.
    if (docked && combatMode == AIControllerCombatMode::Offensive && Time::Now() > dockCoolDownTime) {
        if (const Ref<UnitComponentHolder> holder = GetPilottedUnitComponents())
            holder->UndockIfDocked();
    }
}

// Makes the same decisions as update but has no easing, turning or obstacle avoidance. Without a
// navpoint the throttle and heading are cleared at once.
void AIUnitController::tickInactive(float elapsedTime) {
    UnitController::tickInactive(elapsedTime);
    UpdateCommon(elapsedTime);
    navpointType = NavpointType::None;
    UpdateNavPoint();
    if (navpointType == NavpointType::None) {
        ClearThrottle();
        ClearDesiredBearing();
        return;
    }
    MoveToNavpointInactive(elapsedTime);
}

// ---- Navpoints ----

void AIUnitController::ClearNavpoint() {
    navpointType = NavpointType::None;
}

void AIUnitController::SetNavpointToArriveAtPosition(const Vec3& position) {
    navpoint.Position = position;
    navpoint.Arrive = true;
    ResetNavpointArrivalDefaults();
}

void AIUnitController::ResetNavpointArrivalDefaults() {
    navpoint.ThrottleDotThreshold = DefaultThrottleDotThreshold;
    navpoint.ArrivalThreshold = DefaultArrivalThreshold;
}

// The formation place is an offset in the group's own frame: it is turned with the group, then
// added to its position. For an unturned group at (100, 0, 50), an offset of (10, 0, 0) gives
// (110, 0, 50). Without a group the offset is used as a world position.
void AIUnitController::SetNavpointToFormationPosition() {
    Vec3 position = FormationPosition;
    if (aiGroup) {
        const Transform& groupTransform = aiGroup->GetTransform();
        position = groupTransform.GetPosition() + groupTransform.GetRotation() * FormationPosition;
    }
    SetNavpointToArriveAtPosition(position);
}

void AIUnitController::ResetNavpointToFormationPosition() {
    SetNavpointToFormationPosition();
}

// Sets the type only when a navpoint was found, so callers reset it to None first. Combat wins
// over the group, but only for an undocked pilot in offensive mode; any other fighting pilot keeps
// following its group.
void AIUnitController::UpdateNavPoint() {
    const Ref<Unit> unit = GetPilottedUnit();
    const bool docked = unit && unit->IsDocked();
    if (!docked && IsInCombat() && combatMode == AIControllerCombatMode::Offensive) {
        navpointType = NavpointType::Combat;
        GetCombatNavigator().SetNavPointFromCombat(navpoint);
        return;
    }
    // A false result can also mean that the pilot has just reported arrival, in which case there
    // is nowhere left to fly.
    if (aiGroup && UpdateGroupNavpoint()) {
        navpointType = NavpointType::Group;
        UndockForGroupNavpointWhenPossible();
    }
}

bool AIUnitController::UpdateGroupNavpoint() {
    switch (aiGroup->GetCurState()) {
    case AIGroupState::MoveToTarget:
        return UpdateMoveToTargetNavpoint();
    case AIGroupState::Regrouping:
        return UpdateRegroupingNavpoint();
    case AIGroupState::EnteringGate:
        return UpdateEnteringGateNavpoint();
    // In any other state the group gives no navpoint, and the pilot comes to rest unless combat
    // moves it.
    default:
        return false;
    }
}

bool AIUnitController::UpdateMoveToTargetNavpoint() {
    const AIObjectiveTarget& target = aiGroup->GetTarget();
    if (!target.IsActive)
        return false;
    // Before the path is computed, or where none is needed, the pilot keeps its formation place.
    if (!target.waypoints.empty() && target.waypoints.front().TargetType == WorldNavpointTargetType::Dock) {
        const Ref<SceneObject> dockTarget = target.waypoints.front().TargetSceneObject;
        if (!dockTarget)
            return false;
        const Ref<Unit> dockUnit = dockTargetUnit.Of(dockTarget);
        const Ref<Unit> unit = GetPilottedUnit();
        // Being at the same root unit as the dock target counts as having arrived, so the pilot
        // reports it and gets no navpoint that would send it out again.
        if (dockUnit && unit && UnitExtensions::AtTheSameRootUnitAs(*unit, *dockUnit)) {
            aiGroup->HandleControllerReachedGroupNavpoint(*this);
            return false;
        }
    }
    SetNavpointToFormationPosition();
    return true;
}

bool AIUnitController::UpdateRegroupingNavpoint() {
    const Ref<Unit> leaderUnit = aiGroup->GetLeaderUnit();
    const Ref<Unit> unit = GetPilottedUnit();
    const bool dockedWithLeader = aiGroup->GetLeader() && leaderUnit && leaderUnit->IsDocked() && unit &&
                                  UnitExtensions::AtTheSameRootUnitAs(*unit, *leaderUnit);
    // When the leader is docked, regrouping means being at the same root unit. Such a pilot
    // reports arrival instead of flying to a formation place.
    if (dockedWithLeader) {
        aiGroup->HandleControllerReachedGroupNavpoint(*this);
        return false;
    }
    SetNavpointToFormationPosition();
    if (aiGroup->HasHostileTargets())
        navpoint.ArrivalThreshold = RegroupUnderThreatArrivalThreshold;
    return true;
}

bool AIUnitController::UpdateEnteringGateNavpoint() {
    const Ref<JumpGate> gate = aiGroup->EnteringGate;
    if (!gate)
        return false;
    const Ref<Sector> sector = GetSector();
    // A pilot already in the gate's target sector has made the passage, so it must not be sent
    // back to the gate.
    if (sector == gate->GetActualTargetSector())
        return false;
    navpoint.Position = gate->GetTransform().GetPosition();
    navpoint.Arrive = true;
    navpoint.ThrottleDotThreshold = DefaultThrottleDotThreshold;
    navpoint.ArrivalThreshold = GateArrivalThreshold;
    return true;
}

// ---- Flying to the navpoint ----

float AIUnitController::MoveToNavpoint() {
    const Ref<Unit> unit = GetPilottedUnit();
    const Vec3 toNavpoint = navpoint.Position - unit->GetTransform().GetPosition();
    const float distance = static_cast<float>(toNavpoint.Length());
    // On arrival the throttle is cut directly, and the returned 0 keeps the easing step from
    // raising it again in the same frame.
    if (distance <= navpoint.ArrivalThreshold) {
        ArrivedAtNavpoint(navpointType);
        return 0;
    }
    return Navigate(distance, toNavpoint);
}

float AIUnitController::Navigate(float distance, const Vec3& toNavpoint) {
    SetDesiredBearing(navpoint.Position);
    const Ref<Unit> unit = GetPilottedUnit();
    const float cosine = static_cast<float>(Dot(unit->GetTransform().GetForward(), toNavpoint.Normalized()));
    float throttle = getPreferredThrottle();
    // Only a navpoint to stop at reduces the throttle. One to fly through keeps the preferred
    // throttle even while the ship is still turning toward it.
    if (navpoint.Arrive)
        throttle = Arrive(throttle, 0, navpoint.ThrottleDotThreshold, distance, cosine);
    return throttle;
}

float AIUnitController::getPreferredThrottle() const {
    switch (navpointType) {
    case NavpointType::Combat:
        return combatNavigator ? combatNavigator->GetPreferredThrottle() : 1.0f;
    case NavpointType::Group: {
        const Ref<UnitComponentHolder> holder = GetPilottedUnitComponents();
        const float maxSpeed = holder ? holder->GetCurrentMaxSpeed() : 0;
        // A ship without a working engine has no top speed to divide by.
        if (!aiGroup || !(maxSpeed > 0))
            return 0;
        // Turns the group's speed into a share of this ship's own top speed, so that unlike ships
        // travel together: at a group speed of 50, a ship with a maximum of 200 flies at 0.25 and
        // one with 100 at 0.5.
        return aiGroup->GetPreferredSpeed() / maxSpeed;
    }
    case NavpointType::Avoid:
        return avoidType == AIAvoidType::Normal ? GameController::FindGameSettings()->AIPreferredThrottleWhenAvoiding
                                                : 1.0f;
    case NavpointType::None:
    default:
        return 1;
    }
}

// Scales the throttle down for poor alignment and for closeness to the point. The unnamed
// parameter is ignored.
float AIUnitController::Arrive(float maxThrottle, float, float threshold, float distance, float cosine) {
    // A ship facing too far away from the point gets no thrust and turns first, since thrust would
    // carry it off course.
    if (cosine <= threshold)
        return 0;
    const Ref<Rigidbody> body = GetUnitRigidBody();
    if (!body) {
        Log::Error("Unit {0} does not have rigidbody when expected", *this);
        return maxThrottle;
    }
    const float speed = static_cast<float>(body->GetVelocity().Length());
    // A ship at rest has no stopping distance to respect and starts with the full allowed
    // throttle, whatever its alignment.
    if (speed == 0)
        return maxThrottle;
    const GameSettings& game = *GameController::FindGameSettings();
    // Under linear drag a coasting body travels about speed divided by drag: at speed 100 and drag
    // 2 that is 50 units, and a multiplier of 1.5 begins the slowdown at 75.
    const float stoppingDistance = game.AIArrive_StoppingDistMultiplier * speed / body->Drag;
    const float turnFactor = std::pow(cosine, game.AIArrive_TurnThrottlePower);
    // Inside the stopping distance the throttle falls with the remaining way. Halfway in, a
    // stopping power of 2 leaves a quarter of it, before the turn factor is applied.
    if (distance < stoppingDistance)
        return std::pow(distance / stoppingDistance, game.AIArrive_StoppingPower) * maxThrottle * turnFactor;
    return turnFactor * maxThrottle;
}

void AIUnitController::ArrivedAtNavpoint(NavpointType type) {
    ClearThrottle();
    if (type == NavpointType::Combat) {
        // Reaching a keep-distance point draws a new offset, so the pilot moves on instead of
        // settling at one place beside its target. Other combat modes only have their throttle
        // cut.
        if (combatNavigator &&
            combatNavigator->GetNavigationMode() == AICombatNavigationMode::MaintainPreferredDistance)
            combatNavigator->AssignNewMaintainDistanceVector();
        return;
    }
    if (type == NavpointType::Group)
        ArrivedAtGroupNavpoint();
}

void AIUnitController::ArrivedAtGroupNavpoint() {
    if (!aiGroup)
        return;
    aiGroup->HandleControllerReachedGroupNavpoint(*this);
    // The report may have taken the pilot out of its group.
    if (!aiGroup)
        return;
    const Ref<Unit> unit = GetPilottedUnit();
    if (!unit)
        return;
    const Transform& groupTransform = aiGroup->GetTransform();
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // 0.98 accepts about 23 degrees. An inactive unit skips this test and has its heading set
    // every time.
    if (unit->IsActiveInEngine() &&
        Dot(unit->GetTransform().GetRotation(), groupTransform.GetRotation()) >= GroupHeadingDotThreshold)
        return;
    // A point one step ahead of the ship along the group's forward direction yields the group's
    // heading, wherever the ship itself stands.
    SetDesiredBearing(unit->GetTransform().GetPosition() + groupTransform.GetForward());
}

void AIUnitController::UpdateThrottle(float desiredThrottle, float elapsedTime) {
    const Ref<UnitComponentHolder> holder = GetPilottedUnitComponents();
    const Ref<Unit> unit = holder ? holder->GetUnit() : nullptr;
    if (!unit)
        return;
    // Outside the active scene there is no motion to smooth, so the wanted throttle applies at
    // once.
    if (!unit->IsInActiveScene()) {
        holder->SetEngineThrottle(desiredThrottle);
        return;
    }
    // Limits the change per frame: at a rate of 2 and a frame of 0.02 seconds the throttle moves
    // by at most 0.04, whatever the frame rate makes of the total.
    const float throttle =
        Maths::ChangeValue(holder->GetEngineThrottle(), desiredThrottle, MoveThrottleRate * elapsedTime);
    holder->SetEngineThrottle(throttle);
}

void AIUnitController::ClearThrottle() {
    if (const Ref<UnitComponentHolder> holder = GetPilottedUnitComponents())
        holder->SetEngineThrottle(0);
}

void AIUnitController::ClearThrottleAndBearing() {
    ClearThrottle();
    ClearDesiredBearing();
}

// ---- Turning ----

void AIUnitController::SetDesiredBearing(const Vec3& worldPosition) {
    const Ref<Unit> unit = GetPilottedUnit();
    if (!unit)
        return;
    SetDesiredBearing(Unit::GetYBearing(unit->GetTransform().GetPosition(), worldPosition));
}

// Stores the absolute heading and derives the signed angle still to turn. A heading within
// tolerance leaves the arrived flag as it was, so a ship already on course does not start turning
// again over tiny changes.
void AIUnitController::SetDesiredBearing(float bearing) {
    desiredAngleY = bearing;
    desiredBearing = CalculateDesiredBearing();
    if (std::abs(desiredBearing) > BearingArrivalTolerance)
        angularArrive = false;
}

float AIUnitController::CalculateDesiredBearing() const {
    const Ref<Unit> unit = GetPilottedUnit();
    const float yaw = unit ? static_cast<float>(unit->GetTransform().GetLocalRotation().ToEuler().y) : 0.0f;
    // Wrapping picks the shorter way round: a wanted heading of 170 at a yaw of -170 differs by
    // 340, which becomes -20.
    return Maths::WrapValue(desiredAngleY - yaw, -180.0f, 180.0f);
}

// Makes the current heading the wanted one before marking the turn as finished, so that a later
// recalculation finds nothing left to turn. Without a unit the turn is still marked as finished.
void AIUnitController::ClearDesiredBearing() {
    if (const Ref<Unit> unit = GetPilottedUnit())
        desiredAngleY = Unit::GetYBearing(unit->GetTransform().GetForward());
    AngularArrive();
}

void AIUnitController::UpdateTurn(float elapsedTime) {
    const Ref<Unit> unit = GetPilottedUnit();
    if (!unit || !unit->IsActiveInEngine())
        return;
    const Ref<ActiveUnit> activeUnit = unit->GetActiveUnit();
    const Ref<ActiveUnitShip> ship = activeUnit ? activeUnit->GetActiveUnitShip() : nullptr;
    if (!ship)
        return;
    if (!angularArrive) {
        // Recomputed each frame because the ship's yaw changes as it turns, while the wanted
        // heading stays fixed.
        desiredBearing = CalculateDesiredBearing();
        if (std::abs(desiredBearing + ship->GetCurrentTurn() * elapsedTime) < BearingArrivalTolerance) {
            AngularArrive();
        } else {
            const Ref<UnitClass> unitClass = unit->GetUnitClass();
            const float acceleration = unitClass ? unitClass->TurnAcceleration : 0.0f;
            newDesiredTurn = ApplyDesiredBearing(desiredBearing, ship->GetCurrentTurn(), acceleration, 0,
                                                 GameController::FindGameSettings()->ActiveUnitTurnArrivalAggression);
        }
    }
    // Runs after arrival too, so the ship's turn input eases back to the 0 set by AngularArrive.
    if (ship->GetDesiredTurn() != newDesiredTurn) {
        const float step = GameController::FindGameSettings()->AIActivePilotTurnChangeRate * elapsedTime;
        ship->SetDesiredTurn(Maths::ChangeValue(ship->GetDesiredTurn(), newDesiredTurn, step));
    }
}

float AIUnitController::ApplyDesiredBearing(float desiredBearing, float spd, float acceleration, float,
                                            float turnAggression) {
    // Already turning the right way, the ship subtracts the angle it needs to stop. For a positive
    // turn with a bearing of 10 and an acceleration of 3, a stopping angle of 4 gives 2, while one
    // of 16 gives -2 and so brakes. At rest or turning the wrong way it gets a full turn of 1 or
    // -1.
    if (spd != 0 && signOf(spd) == signOf(desiredBearing)) {
        const float stopping = Maths::CalculateStoppingDistance(spd, acceleration * turnAggression);
        return (desiredBearing - stopping) / acceleration;
    }
    return signOf(desiredBearing);
}

// Ends the turn: no further input is wanted, leftover forces are removed and the ship is levelled
// to pure yaw. The flag stays set until a heading outside the tolerance is asked for.
void AIUnitController::AngularArrive() {
    newDesiredTurn = 0;
    const Ref<Unit> unit = GetPilottedUnit();
    const Ref<ActiveUnit> activeUnit = unit ? unit->GetActiveUnit() : nullptr;
    if (const Ref<ActiveUnitShip> ship = activeUnit ? activeUnit->GetActiveUnitShip() : nullptr)
        ship->RemoveForces();
    angularArrive = true;
    if (unit)
        UnitExtensions::ClearZAndXRotation(*unit);
}

// ---- Inactive sectors ----

void AIUnitController::MoveToNavpointInactive(float elapsedTime) {
    const Ref<UnitComponentHolder> holder = GetPilottedUnitComponents();
    const Ref<Unit> unit = holder ? holder->GetUnit() : nullptr;
    if (!unit)
        return;
    Transform& transform = unit->GetTransform();
    const Vec3 toNavpoint = navpoint.Position - transform.GetPosition();
    const float distance = static_cast<float>(toNavpoint.Length());
    // Group members move at the group's preferred speed rather than their own maximum, which keeps
    // them together.
    const float speed =
        navpointType == NavpointType::Group && aiGroup ? aiGroup->GetPreferredSpeed() : holder->GetCurrentMaxSpeed();
    const float step = speed * elapsedTime;
    // A static unit (a station or a defence platform) stays where it is built; it still arrives.
    if (navpoint.ArrivalThreshold < distance - step) {
        if (!hasStaticUnit)
            transform.SetPosition(transform.GetPosition() + toNavpoint.Normalized() * step);
        return;
    }
    // Once this step would bring the unit within the threshold it is put exactly on the point, so
    // a long tick cannot overshoot. With a threshold of 10 and a step of 30, a distance of 100
    // moves it 30 closer, while 35 places it on the point.
    if (!hasStaticUnit)
        transform.SetPosition(navpoint.Position);
    ArrivedAtNavpoint(navpointType);
}

// ---- Helpers ----

float AIUnitController::GetDistance2D(const Vec3& a, const Vec3& b) {
    const double dx = a.x - b.x;
    const double dz = a.z - b.z;
    return static_cast<float>(std::sqrt(dx * dx + dz * dz));
}

// Null whenever the unit has no active counterpart, so callers must check the result.
Ref<Rigidbody> AIUnitController::GetUnitRigidBody() const {
    const Ref<Unit> unit = GetPilottedUnit();
    const Ref<ActiveUnit> activeUnit = unit ? unit->GetActiveUnit() : nullptr;
    return activeUnit ? activeUnit->GetUnitRigidBody() : nullptr;
}

} // namespace gatewake
