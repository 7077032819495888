/*
 * Keeps a unit's identity, its membership in the lists of engine and faction, and its ticking, and
 * answers questions about its state, bearings and names. Init finds the parts and joins the lists
 * in an order that its later steps depend on. After that Tick, called from Update in the active
 * scene and by the engine elsewhere, steps the parts by the time since its last run. The engine
 * and faction setters leave the old lists before joining the new ones. Many queries answer a
 * missing part, class or engine with false, null, zero or -1 instead of an error.
 */
#include "game/universe/units/Unit.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/damage/AutoRepairUnit.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/damage/GroupRecentAttacksLog.h"
#include "game/combat/damage/RecentAttacksLog.h"
#include "game/combat/projectiles/MissileLockController.h"
#include "game/combat/turrets/ActiveTractorTurret.h"
#include "game/economy/asteroids/Asteroid.h"
#include "game/economy/asteroids/AsteroidCluster.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/trade/UnitShipTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/holder/UnitComponentTrader.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "game/universe/units/UnitController.h"
#include "game/universe/units/UnitDebris.h"
#include "game/util/LogWrapper.h"
#include "game/util/maths/Geometry.h"
#include "game/util/maths/Maths.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Fields.h"
#include "platform/scene/KeptFinds.h"
#include "platform/scene/Resting.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gatewake {

GATEWAKE_COMPONENT(Unit);

int Unit::idCounter = Unit::FirstUniqueId;
const StaticReset Unit::idCounterReset{[] { idCounter = FirstUniqueId; }};

namespace {

constexpr float DegreesPerRadian = 57.29578f;
// Facings times degrees per facing must make a full turn (6 * 60 = 360), or GetShieldIndex would
// leave a gap or fold bearings into the last facing.
constexpr int ShieldFacings = 6;
constexpr float DegreesPerFacing = 60;
/// A facing's sector starts half a facing before its centre bearing.
constexpr float FacingHalfWidth = 30;

/// A unit's component trader, looked for again only when the unit's components or children change: the dock's
/// screens ask for the station's every frame.
KeptFinds<Ref<UnitComponentTrader>> keptTraders;

const StaticReset keptTradersReset{[] { keptTraders.Clear(); }};

std::string textOf(const Faction* faction) {
    return faction ? faction->ToString() : std::string("NULL");
}

} // namespace

// Faction, class and id are described as bare fields, not through their setters, so the work those
// setters do is still open when a described unit reaches Init.
void Unit::Describe(Fields& fields) {
    fields("Faction", faction, Optional);
    fields("RpProvision", RpProvision);
    fields("UniqueId", UniqueId);
    fields("UnitClass", unitClass, Optional);
    fields("UnitName", UnitName);
}

void Unit::logVerbose(std::string_view message, int level) const {
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(message, &GetGameObject(), level);
}

// ---- Identity, registration and class ----

void Unit::AssignUniqueId() {
    // The counter stays on the id just taken: the unit registers right after, and the next call moves past it.
    while (engine && engine->GetUnitByid(idCounter))
        ++idCounter;
    UniqueId = idCounter;
}

// The new engine is stored before the old one is told, so during deregistration GetEngine already
// answers with the new engine, or null. Setting the same engine again does nothing, which keeps
// the unit from being registered twice.
void Unit::SetEngine(EngineWQD* value) {
    if (engine == value)
        return;
    const Ref<EngineWQD> oldEngine = engine;
    engine = value;
    if (oldEngine) {
        // No missile keeps aiming at a unit that has left the game.
        if (oldEngine->missileLockController)
            oldEngine->missileLockController->RemoveMissileLocks(*this);
        oldEngine->DeregisterUnit(*this);
    }
    if (!engine)
        return;
    // An id from content or a save is kept. This comes after the engine is stored, because
    // AssignUniqueId asks that engine which ids are taken, and before RegisterUnit, which needs
    // the final id.
    if (UniqueId < 0)
        AssignUniqueId();
    // A clash is only logged: the unit keeps its id and is registered all the same.
    if (const Ref<Unit> existing = engine->GetUnitByid(UniqueId); existing && existing != this)
        Log::Error("Unit {0} has non-unique id. Existing: {1}", *this, *existing);
    engine->RegisterUnit(*this);
}

// With no running engine this passes null, which takes the unit out of the engine it had.
void Unit::FindEngine() {
    SetEngine(EngineWQD::GetInstance().Get());
}

void Unit::SetUnitClass(UnitClass* value) {
    if (unitClass == value)
        return;
    applyUnitClass(value);
}

// Holds the work without the equality test, so that Init can run it for a class that is already in
// the field.
void Unit::applyUnitClass(UnitClass* value) {
    logVerbose(Format("{0}: Setting unit class", *this), 2);
    unitClass = value;
    // A hull whose health was never set starts at the class's full health.
    if (unitClass && destructable && destructable->GetCurrentHealth() < 0)
        destructable->RestoreHealth();
    ResetMass();
}

UnitType Unit::GetUnitType() const {
    return unitClass ? unitClass->unitType : UnitType::None;
}

void Unit::SetFaction(Faction* value) {
    if (faction == value)
        return;
    const Ref<Faction> oldFaction = faction;
    logVerbose(Format("{0}: I'm Changing faction from {1} to {2}", *this, textOf(oldFaction.Get()), textOf(value)), 2);
    // Done while the unit still carries its old faction, since the engine's list is kept by
    // faction; OnFactionChanged adds the unit again under the new one.
    if (engine)
        engine->RemoveUnitFromShipsByFactionType(*this);
    faction = value;
    OnFactionChanged(oldFaction.Get());
}

// Expects the faction field to hold the new value already. Null for the old faction means the unit
// was in no list yet, and a unit left without a faction joins none.
void Unit::OnFactionChanged(Faction* oldFaction) {
    if (oldFaction)
        oldFaction->RemoveUnit(*this);
    if (!faction)
        return;
    faction->AddUnit(*this);
    if (engine)
        engine->AddUnitToShipsByFactionType(*this);
}

void Unit::Init() {
    if (hasInit)
        return;
    // Set before any work, so a part that calls Init on its unit during the steps below returns at
    // once.
    hasInit = true;
    // The holder (step 5) and the search for parents (step 8) may give the unit a faction, and that setter joins the
    // faction's lists; joining again below would list a ship twice.
    const Ref<Faction> factionBeforeParts = faction;
    FindEngine();
    // The hull comes before the class, because applyUnitClass reaches it through this field to
    // fill a health that was never set.
    destructable = GetComponent<DestructableUnit>();
    if (destructable)
        destructable->Init();
    // SetUnitClass would see the same class and return, so the shared part is called directly.
    if (unitClass)
        applyUnitClass(unitClass.Get());
    jumpGateComponent = GetComponent<JumpGate>();
    if (jumpGateComponent)
        jumpGateComponent->Init();
    components = GetComponent<UnitComponentHolder>();
    if (components)
        components->Init();
    FindShipTrader();
    initTypeParts();
    FindParents();
    // A unit described with faction A that still has A has joined no list, so it joins here. If a
    // step above turned A into B, or none into B, SetFaction has already done it.
    if (faction && faction == factionBeforeParts)
        OnFactionChanged(nullptr);
    // Controllers on inactive children are included, and they start after the parts, faction and
    // parents are settled.
    for (const Ref<UnitController>& controller : GetComponentsInChildren<UnitController>(Inactive::Include))
        controller->Init();
    if (engine)
        engine->OnUnitInitialised(*this);
}

void Unit::FindShipTrader() {
    shipTrader = GetComponent<UnitShipTrader>();
    if (!shipTrader && unitClass)
        shipTrader = unitClass->GetComponent<UnitShipTrader>();
}

// The finds serve only to start the parts; tickParts works from the unit's own fields, such as
// CargoComponent and DebrisComponent.
void Unit::initTypeParts() {
    if (const Ref<Cargo> pod = GetComponent<Cargo>())
        pod->Init();
    if (const Ref<AsteroidCluster> cluster = GetComponent<AsteroidCluster>())
        cluster->Init();
    if (const Ref<Asteroid> rock = GetComponent<Asteroid>())
        rock->Init();
    if (const Ref<UnitDebris> debris = GetComponent<UnitDebris>())
        debris->Init();
}

// Each call covers the time since the previous one: calls at 10.0 and 12.5 seconds give a second
// step of 2.5.
void Unit::Tick() {
    const double now = Time::Now();
    // Zero marks a clock that has not started, so a first tick before Start has a step of 0
    // instead of the whole game time.
    if (lastUpdate == 0)
        lastUpdate = now;
    // The difference is taken in double and narrowed afterwards, so short steps stay exact late in
    // a long game.
    const auto elapsed = static_cast<float>(now - lastUpdate);
    lastUpdate = now;
    // A destroyed unit does nothing but wait for its cleanup; none of its parts tick any more.
    if (IsDestroyed()) {
        CleanupWhenDestroyed();
        return;
    }
    // The holder ticks even during construction. The flag is read after it, so a change made in
    // that tick counts at once.
    if (components)
        components->Tick(elapsed);
    if (IsUnderConstruction())
        return;
    tickParts(elapsed);
}

void Unit::tickParts(float elapsed) {
    if (autoRepairComponent)
        autoRepairComponent->Tick();
    if (asteroid)
        asteroid->Tick();
    // How pods in sectors without in-sector objects expire.
    if (CargoComponent)
        CargoComponent->Tick();
    if (DebrisComponent)
        DebrisComponent->Tick();
    // Looked up on each tick, because it depends on who is the pilot at that moment.
    if (const Ref<UnitController> controller = GetController())
        controller->Tick(elapsed);
    if (jumpGateComponent)
        jumpGateComponent->Tick();
}

void Unit::Start() {
    // Restarts the clock, so time that passed before the unit started is not added to its next
    // step.
    lastUpdate = Time::Now();
    logVerbose(Format("{0}: Hello, I'm now active", *this), 2);
}

void Unit::Update() {
    // Units in the other sectors are ticked by the engine's round robin, and rest here until their sector becomes the
    // active one.
    if (IsInActiveScene())
        Tick();
    else
        RestInHook(*this, FrameHook::Update);
}

void Unit::OnDestroy() {
    logVerbose(Format("{0}: OnDestroy", *this), 2);
    CleanupUnit();
}

// ---- Parts and links ----

void Unit::SetComponents(UnitComponentHolder* value) {
    components = value;
}

void Unit::SetAsteroid(Asteroid* value) {
    asteroid = value;
}

void Unit::SetAutoRepairComponent(AutoRepairUnit* value) {
    autoRepairComponent = value;
}

void Unit::SetActiveUnit(ActiveUnit* value) {
    activeUnit = value;
}

void Unit::SetTractorer(ActiveTractorTurret* value) {
    if (tractorer != value)
        tractorer = value;
}

Ref<CargoBayComponent> Unit::GetCargoBayComponent() const {
    return components ? components->cargoBayComponent : nullptr;
}

// Goes from holder to pilot to controller, and a gap at either of the first two steps gives null.
Ref<UnitController> Unit::GetController() const {
    if (!components)
        return nullptr;
    const Ref<Person> pilot = components->GetPilot();
    return pilot ? pilot->unitController : nullptr;
}

Ref<UnitComponentTrader> Unit::GetComponentTrader() const {
    return keptTraders.Of(GetGameObject(), [&] { return GetComponent<UnitComponentTrader>(); });
}

bool Unit::HasComponentTrader() const {
    return static_cast<bool>(GetComponentTrader());
}

// ---- State ----

bool Unit::IsValid() const {
    return engine && GetGameObject().IsActiveInHierarchy() && GetSector();
}

// A unit without a hull part never counts as destroyed.
bool Unit::IsDestroyed() const {
    return destructable && destructable->IsDestroyed();
}

bool Unit::IsValidAndNotDestroyed() const {
    return IsValid() && !IsDestroyed();
}

bool Unit::IsDocked() const {
    return components && components->IsDocked();
}

bool Unit::IsDockable() const {
    return components && components->IsDockable();
}

bool Unit::CanDock() const {
    // The type test also guards the class: GetUnitType answers None without one, so unitClass is
    // set once the type is Ship.
    return IsValidAndNotDestroyed() && GetUnitType() == UnitType::Ship && unitClass->shipType == ShipType::Normal;
}

bool Unit::IsUnderConstruction() const {
    return components && components->IsUnderConstruction;
}

bool Unit::IsArmed() const {
    return unitClass && unitClass->IsArmed && !IsUnderConstruction();
}

bool Unit::IsCloaked() const {
    return components && components->IsCloaked();
}

CloakState Unit::GetCloakState() const {
    return components ? components->GetCloakState() : CloakState::Decloaked;
}

// False without a holder, although GetCloakState then answers Decloaked; the two are not
// interchangeable for such units.
bool Unit::IsFullyDecloaked() const {
    return components && components->IsFullyDecloaked();
}

bool Unit::GetShieldEnabled() const {
    return components && components->GetShieldEnabled();
}

bool Unit::IsDiscoverable() const {
    return UnitTypeIsDiscoverable(GetUnitType());
}

bool Unit::UnitTypeIsDiscoverable(UnitType type) {
    return type == UnitType::Station || type == UnitType::JumpGate || type == UnitType::Asteroid;
}

// Stations, jump gates and asteroids are static through IsDiscoverable, so they report 0 even if
// they have a moving body.
float Unit::GetCurrentSpeed() const {
    if (IsStatic() || !rBody)
        return 0;
    return static_cast<float>(rBody->GetVelocity().Length());
}

float Unit::GetMass() const {
    return rBody ? rBody->Mass : 0;
}

bool Unit::IsPlayerCurrentUnit() const {
    const Ref<Unit> playerUnit = engine ? engine->GetPlayerUnit() : nullptr;
    return playerUnit && playerUnit == this;
}

bool Unit::IsPlayerCurrentUnitOrRoot() const {
    const Ref<Unit> playerUnit = engine ? engine->GetPlayerUnit() : nullptr;
    // Only the two ends of a docking chain match. For a player's ship in a carrier that is docked
    // at a station, the ship and the station answer true and the carrier false.
    return playerUnit && (playerUnit == this || playerUnit->GetRootUnit() == this);
}

bool Unit::IsOwnedByPlayer() const {
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    return player && faction && player->GetFaction() == faction;
}

bool Unit::IsPlayerOrAllied() const {
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    if (!player)
        return false;
    const Ref<Faction> playerFaction = player->GetFaction();
    if (faction && playerFaction && (faction == playerFaction || faction->IsAlliedTo(playerFaction.Get())))
        return true;
    // The unit the player's person is in counts whatever its faction, and also when it has none.
    const Ref<Person> person = player->GetPerson();
    return person && person->GetCurrentUnit() == this;
}

bool Unit::IsHostileTo(const Faction* other) const {
    return faction && other && faction->IsHostileTo(other);
}

bool Unit::IsHostileTo(const Unit* other) const {
    return other && IsHostileTo(other->faction.Get());
}

bool Unit::IsTargettable(const Faction* sourceFaction) const {
    if (!IsValidAndNotDestroyed() || IsDocked())
        return false;
    if (!IsCloaked())
        return true;
    // The source faction matters only for a cloaked unit; an uncloaked one passes even with a null
    // source.
    return faction && sourceFaction && (faction == sourceFaction || faction->IsAlliedTo(sourceFaction));
}

// Climbs from dock to dock until a unit has no holder or is not docked. The chain must not loop
// back, or the climb would not end. The cast is needed because a const query hands out a unit that
// callers may change.
Ref<Unit> Unit::GetRootUnit() const {
    const Unit* root = this;
    while (const Ref<Unit> carrier = root->components ? root->components->GetDockUnit() : nullptr)
        root = carrier.Get();
    return const_cast<Unit*>(root);
}

Ref<Unit> Unit::GetRoot(const Unit* unit) {
    return unit ? unit->GetRootUnit() : nullptr;
}

// Also -1 when the unit has no sector. Callers must test for it before comparing, as -1 would pass
// for nearer than the same sector.
int Unit::GetJumpDistTo(const Sector& target) const {
    const Ref<Sector> own = GetSector();
    return own ? own->CalculateSceneJumpDistance(target) : -1;
}

int Unit::GetJumpDistTo(const Unit& other) const {
    const Ref<Sector> otherSector = other.GetSector();
    return otherSector ? GetJumpDistTo(*otherSector) : -1;
}

bool Unit::IsScannedByPlayer() const {
    const Ref<HudScreen> hud = engine ? engine->GetHud() : nullptr;
    return hud && hud->IsUnitInScanCache(*this);
}

bool Unit::HasMissileLock() const {
    return engine && engine->missileLockController && engine->missileLockController->HasMissileLock(*this);
}

Ref<Missile> Unit::GetNearestMissileLock(float& nearestDist) const {
    nearestDist = std::numeric_limits<float>::max();
    if (!engine || !engine->missileLockController)
        return nullptr;
    return engine->missileLockController->GetNearestMissileLock(*this, nearestDist);
}

Ref<Missile> Unit::GetNearestNonDisruptedMissileLock(float& nearestDist) const {
    // Set before the early return, so the caller's variable has a defined value on every path.
    nearestDist = std::numeric_limits<float>::max();
    if (!engine || !engine->missileLockController)
        return nullptr;
    return engine->missileLockController->GetNearestNonDisruptedMissileLock(*this, nearestDist);
}

bool Unit::IsAttackingUnit(const Unit& other) const {
    return engine && engine->recentAttacksLog && engine->recentAttacksLog->IsUnitAttackingUnit(*this, other);
}

bool Unit::IsAttackingGroup(const AIGroup& group) const {
    // The group log takes the victim first and the attacker second, the reverse of the unit log
    // above.
    return engine && engine->groupRecentAttacksLog &&
           engine->groupRecentAttacksLog->GroupRecentlyAttackedBy(group, *this);
}

// ---- Geometry ----

float Unit::GetYBearing(const Vec3& from, const Vec3& to) {
    return GetYBearing(to - from);
}

float Unit::GetYBearing(const Vec3& movement) {
    // x comes before z because the angle is measured from +z: (1, 0, 1) gives 45 and (-1, 0, 0)
    // gives -90. Height and length play no part, and a zero vector gives 0.
    return static_cast<float>(std::atan2(movement.x, movement.z)) * DegreesPerRadian;
}

float Unit::GetLocalYBearingTo(const Vec3& position) const {
    const float heading = static_cast<float>(GetTransform().GetEulerAngles().y);
    // The plain difference can run past half a turn: a point at bearing 10 seen with heading 350
    // gives -340, though it lies 20 degrees to the right. Wrapping brings it back into range.
    return Geometry::WrapDegreesForBearing(GetYBearing(GetTransform().GetPosition(), position) - heading);
}

// Works in the unit's own space, so its heading is already taken out. The half-facing shift puts
// the front facing at -30 to 30 degrees: bearing 0 becomes 30 and index 0, 45 becomes 75 and index
// 1, and -45 becomes -15, wraps to 345 and gives index 5.
int Unit::GetShieldIndex(const Vec3& worldPosition) const {
    const Vec3 local = GetTransform().InverseTransformPoint(worldPosition);
    const float bearing = GetYBearing(local);
    const float fromFacingStart = Maths::WrapValue(bearing + FacingHalfWidth, 0.0f, 360.0f);
    const auto index = static_cast<int>(fromFacingStart / DegreesPerFacing);
    // Keeps a wrapped value of exactly 360, which would give 6, within the last facing.
    return std::clamp(index, 0, ShieldFacings - 1);
}

// Needs a class with display data. A point exactly on the edge is outside: radius 50 with
// multiplier 1.5 reaches 75, and a distance of 75 fails.
bool Unit::OverlapsPosition(const Vec3& position, float radiusMultiplier) const {
    const float radius = unitClass->DisplayData->Radius * radiusMultiplier;
    return Distance(GetTransform().GetPosition(), position) < radius;
}

// ---- Names ----

std::string Unit::GetClassAndSeriesName(bool shortName) const {
    // The holder, when there is one, decides the name; the class is the fallback, and without
    // either the name is empty.
    if (components)
        return components->GetClassAndSeriesName(shortName, true);
    return unitClass ? unitClass->GetClassAndSeriesName(shortName) : std::string();
}

std::string Unit::ToString() const {
    return Format("[Unit \"{0}\" ID:{1}]", GetObjectName(), UniqueId);
}

// Uses the values of the moment. A unit with id 100003 and neither class nor faction becomes
// "unit_100003_No_class_No-faction", with "player_" after the id while the player flies it.
void Unit::AutoNameGameObject() {
    if (jumpGateComponent) {
        jumpGateComponent->AutoNameGameObject();
        return;
    }
    const std::string player = engine && IsPlayerCurrentUnit() ? "player_" : "";
    const std::string className = unitClass ? unitClass->GetClassAndSeriesName(true) : "No_class";
    const std::string factionName = faction ? faction->GetShortNameElseLong() : "No-faction";
    GetGameObject().SetName(Format("unit_{0}_{1}{2}_{3}", UniqueId, player, className, factionName));
}

// ---- SceneObject ----

bool Unit::IsStatic() const {
    return GetGameObject().IsStatic() || IsDiscoverable();
}

float Unit::GetSpeed() const {
    return GetCurrentSpeed();
}

} // namespace gatewake
