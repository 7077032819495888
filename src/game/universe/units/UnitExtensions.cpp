/*
 * Answers questions about a unit by following its links to the component holder, class, faction,
 * sector and engine, so that callers need not walk those links themselves. Most functions only
 * read, and many turn a missing link into a neutral answer such as false, zero, null or an empty
 * list; others need the link to be there. A few act on units: they undock ships or level a unit's
 * rotation. Small helpers look up the engine, player, waypoint controller and shield for the
 * public functions. The state kept between calls is a scratch list of docked ships and a store of
 * controller casts, both emptied by static resets.
 */
#include "game/universe/units/UnitExtensions.h"

#include "game/ai/pilots/AIUnitController.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/trade/UnitShipTrader.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/bounties/BountyHelper.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/holder/UnitComponentHolderExtensions.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/components/turrets/TurretClass.h"
#include "game/universe/components/turrets/TurretComponent.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerWaypoint.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/StationPostscriptGenerator.h"
#include "platform/core/Format.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/KeptFinds.h"

#include <algorithm>
#include <limits>

namespace gatewake {

// Working list of UndockAllShipsOfFaction. It is shared by all calls and keeps its last contents
// until the next call or the reset below.
std::vector<Ref<UnitComponentHolder>> UnitExtensions::dockedShipCache;
const StaticReset UnitExtensions::scratchReset{[] { dockedShipCache.clear(); }};

namespace {

// Facings are numbered 0 to 5, with 0 as the front; the loops over the whole shield start from 0
// and compare the remaining five.
constexpr int ShieldFacings = 6;
/// The forward facings in the order they are compared: front left, front, front right.
constexpr int ForwardFacings[] = {-1, 0, 1};

// The unit's own engine goes first and the global instance is the fallback. The result can still
// be null when neither exists.
Ref<EngineWQD> engineOf(const Unit& unit) {
    const Ref<EngineWQD> engine = unit.GetEngine();
    return engine ? engine : EngineWQD::GetInstance();
}

Ref<GamePlayer> localPlayerOf(const Unit& unit) {
    const Ref<EngineWQD> engine = engineOf(unit);
    return engine ? engine->GetLocalPlayer() : nullptr;
}

Ref<PlayerWaypointController> waypointControllerOf(const Unit& unit) {
    const Ref<GamePlayer> player = localPlayerOf(unit);
    return player ? player->GetWaypointController() : nullptr;
}

// Null means either that the unit has no component holder or that its holder has no shield, so
// callers that must tell the two apart have to look at the holder themselves.
Ref<ShieldComponent> shieldOf(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    return holder ? holder->shieldComponent : nullptr;
}

/// The forward facing that `better` prefers over all the others, the earliest on a tie.
template <class Better>
int pickForwardShield(const Unit& unit, float& normalizedValue, Better better) {
    if (!unit.GetComponents()) {
        normalizedValue = 0;
        return 0;
    }
    const Ref<ShieldComponent> shield = shieldOf(unit);
    if (!shield)
        return 0;
    const Ref<EngineWQD> engine = engineOf(unit);
    // Front is the answer when no facing beats the starting value in normalizedValue, which the
    // caller must therefore set to the worst possible value for its comparison.
    int best = 0;
    for (const int facing : ForwardFacings) {
        // The offsets run from -1, which is no facing number, so each is wrapped into the shield's
        // own numbering. The wrapped index is also what the caller gets back.
        const int index = engine->WrapShieldIndex(facing);
        const float value = shield->GetShieldPointNormalized(index);
        // Searching for the weakest with 0.4, 0.4 and 0.9 from left to right, the first 0.4 beats
        // the starting maximum, the second is not smaller, and front left is returned. A
        // comparison that accepted equal values would change which side wins.
        if (better(value, normalizedValue)) {
            normalizedValue = value;
            best = index;
        }
    }
    return best;
}

/// A numbered station carries letters behind its name that tell it from the others of its class: "Refinery B".
std::string getStationFriendlyName(const Unit& unit, bool shortName) {
    std::string name = UnitExtensions::GetDesignationOrClassAndSeries(unit, shortName);
    const UnitComponentHolder* components = unit.GetComponents().Get();
    // A negative number marks a station without letters. The class is tested here as well because
    // StationShouldBeNumbered reads it unchecked.
    if (!components || components->StationUnitClassNumber < 0 || !unit.GetUnitClass())
        return name;
    if (!UnitExtensions::StationShouldBeNumbered(unit))
        return name;
    return name + " " + StationPostscriptGenerator::GetName(components->StationUnitClassNumber);
}

/// Each unit's controller read as a pilot, cast once for each: every hit on a unit asks.
KeptCasts<AIUnitController> pilots;

// The kept casts belong to controllers of the running game, so they are dropped on a static reset
// like the scratch list above.
const StaticReset pilotsReset{[] { pilots.Clear(); }};

} // namespace

// ---- Ownership, pilots and groups ----

bool UnitExtensions::IsOwnedByPlayerOrAllied(const Unit& unit) {
    const Ref<Faction> faction = unit.GetFaction();
    if (!faction)
        return false;
    // The player's own faction is settled before the engine is needed, so this answer holds even
    // without one. An alliance can only be judged against the engine's local faction.
    if (faction->IsPlayerFaction())
        return true;
    const Ref<EngineWQD> engine = engineOf(unit);
    return engine && faction->IsAlliedTo(engine->GetLocalFaction().Get());
}

// Looks at who sits in the pilot's seat, not at who owns the unit; a unit of the player's faction
// flown by somebody else gives false.
bool UnitExtensions::IsPilottedByPlayer(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    const Ref<Person> pilot = holder ? holder->GetPilot() : nullptr;
    return pilot && pilot->IsLocalPlayer();
}

// Goes by the unit's controller, so crew members outside it do not count;
// FindAIGroupFromAnyCrewMember covers them. A controller that is no AIUnitController gives null.
Ref<AIGroup> UnitExtensions::GetGroupFromCurrentPilot(const Unit& unit) {
    const Ref<AIUnitController> pilot = pilots.Of(unit.GetController());
    return pilot ? pilot->GetAIGroup() : nullptr;
}

// Two units without a group are not in the same group, which is why the first group is tested
// before the comparison.
bool UnitExtensions::IsInSameGroupAs(const Unit& unit, const Unit& otherUnit) {
    const Ref<AIGroup> group = GetGroupFromCurrentPilot(unit);
    return group && group == GetGroupFromCurrentPilot(otherUnit);
}

Ref<AIGroup> UnitExtensions::FindAIGroupFromAnyCrewMember(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (!holder)
        return nullptr;
    // The first crew member in list order with an AI controller and a group decides, so the result
    // depends on the crew's order if members belong to different groups.
    for (const Ref<Person>& person : holder->GetCrew()) {
        const Ref<AIUnitController> pilot = person ? person->unitController.As<AIUnitController>() : nullptr;
        if (const Ref<AIGroup> group = pilot ? pilot->GetAIGroup() : nullptr)
            return group;
    }
    return nullptr;
}

bool UnitExtensions::UnitPilotHasBounty(const Unit& unit) {
    return BountyHelper::IsBountyPlacedOnUnitPilot(unit);
}

StationPurpose UnitExtensions::GetStationPurpose(const Unit& unit) {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    return unitClass ? unitClass->stationPurpose : StationPurpose::None;
}

bool UnitExtensions::IsTurret(const Unit& unit) {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    return unitClass && unitClass->IsTurret();
}

// The unit must have a class; unlike the neighbouring queries, this one has no fallback.
float UnitExtensions::GetShieldRingRadius(const Unit& unit) {
    return unit.GetUnitClass()->GetShieldRingRadius();
}

bool UnitExtensions::IsSellerOfUnitClass(const Unit& unit, const UnitClass& unitClass) {
    const Ref<UnitShipTrader> trader = unit.GetShipTrader();
    return trader && trader->Sells(unitClass);
}

// ---- Carriers and docking ----

Ref<UnitHangar> UnitExtensions::GetHangar(const Unit* unit) {
    // Takes a pointer so that a null unit simply has no hangar; the other hangar queries build on
    // this.
    const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
    return holder ? holder->HangarComponent : nullptr;
}

bool UnitExtensions::HasHangar(const Unit& unit) {
    return static_cast<bool>(GetHangar(&unit));
}

Ref<Unit> UnitExtensions::GetDockUnit(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    return holder ? holder->GetDockUnit() : nullptr;
}

Ref<Unit> UnitExtensions::GetDockUnitOrSelf(Unit& unit) {
    const Ref<Unit> carrier = GetDockUnit(unit);
    return carrier ? carrier : Ref<Unit>(unit);
}

// Counts carriers by climbing from dock to dock until a unit is not docked. A fighter in a carrier
// that is itself docked at a station has level 2, an undocked ship level 0. The climb relies on
// the chain of docks never leading back to itself.
int UnitExtensions::GetDockLevel(const Unit& unit) {
    int level = 0;
    for (Ref<Unit> carrier = GetDockUnit(unit); carrier; carrier = GetDockUnit(*carrier))
        ++level;
    return level;
}

// Stops at the first carrier of another faction, even if one further up would match again. A
// fighter and its carrier of one faction at a foreign station give 1, where GetDockLevel gives 2.
int UnitExtensions::GetDockLevelOwnFaction(const Unit& unit) {
    const Ref<Faction> faction = unit.GetFaction();
    int level = 0;
    for (Ref<Unit> carrier = GetDockUnit(unit); carrier && carrier->GetFaction() == faction;
         carrier = GetDockUnit(*carrier))
        ++level;
    return level;
}

// Requires a faction, so a unit and a carrier that both have none do not match here, whereas
// GetDockLevelOwnFaction would count that carrier.
bool UnitExtensions::IsImmediateDockOwnFaction(const Unit& unit) {
    const Ref<Faction> faction = unit.GetFaction();
    const Ref<Unit> carrier = GetDockUnit(unit);
    return faction && carrier && carrier->GetFaction() == faction;
}

bool UnitExtensions::HasSameRootUnitAs(const Unit& unit, const Unit* otherUnit) {
    return otherUnit && unit.GetRootUnit() == otherUnit->GetRootUnit();
}

bool UnitExtensions::HasSameRootUnitAsPlayer(const Unit& unit) {
    const Ref<EngineWQD> engine = engineOf(unit);
    return engine && HasSameRootUnitAs(unit, engine->GetPlayerUnit().Get());
}

// Sharing a root is not enough: at least one of the two must be docked. An undocked unit compared
// with itself therefore gives false, while HasSameRootUnitAs gives true.
bool UnitExtensions::AtTheSameRootUnitAs(const Unit& unit, const Unit& otherUnit) {
    return unit.GetRootUnit() == otherUnit.GetRootUnit() && (unit.IsDocked() || otherUnit.IsDocked());
}

std::vector<Ref<UnitComponentHolder>> UnitExtensions::GetDockedUnits(const Unit& unit) {
    const Ref<UnitHangar> hangar = GetHangar(&unit);
    return hangar ? hangar->GetDockedUnits() : std::vector<Ref<UnitComponentHolder>>{};
}

bool UnitExtensions::CanFitInDockIgnoreOccupancy(const Unit& unit, const Unit& dock) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    const Ref<UnitHangar> hangar = GetHangar(&dock);
    return holder && hangar && hangar->CanUnitFitInHangarIgnoreOccupancy(*holder);
}

void UnitExtensions::UndockIfDocked(Unit& unit) {
    if (const Ref<UnitComponentHolder> holder = unit.GetComponents())
        holder->UndockIfDocked();
}

void UnitExtensions::UndockAllShipsOfFaction(Unit& unit, const Faction& faction) {
    // The loop runs over a copy of the hangar's list, so ships leaving the hangar cannot disturb
    // it. The copy is static, though: nothing that UndockIfDocked sets off may call this function
    // again, as that would empty the list under the running loop.
    dockedShipCache.clear();
    dockedShipCache = GetDockedUnits(unit);
    for (const Ref<UnitComponentHolder>& holder : dockedShipCache) {
        // Empty entries and holders without a unit are passed over.
        const Ref<Unit> docked = holder ? holder->GetUnit() : nullptr;
        if (docked && docked->GetFaction() == &faction)
            holder->UndockIfDocked();
    }
}

// Must be asked while the ship is still docked, because the bay comes from the ship's own holder.
// The engine and the game controller have to exist, as both are read unchecked.
Vec3 UnitExtensions::GetUndockPosition(const Unit& dockUnit, const Unit& undockingUnit, float distanceMultiplier) {
    const float radius = GetDisplayRadius(&undockingUnit);
    const float undockDistance = engineOf(dockUnit)->GetGameSettings().UndockDistance;
    const Ref<UnitComponentHolder> holder = undockingUnit.GetComponents();
    const Ref<UnitHangarBay> bay = holder ? holder->GetDockedInHangarBay() : nullptr;
    Vec3 candidate;
    // From a bay, the multiplier scales only the ship's radius: radius 10, multiplier 2 and undock
    // distance 50 put the ship 10 * 2 + 50 = 70 ahead of the bay.
    if (bay) {
        const Transform& bayTransform = bay->GetTransform();
        candidate =
            bayTransform.GetPosition() + bayTransform.GetForward() * (radius * distanceMultiplier + undockDistance);
    } else {
        // Without a bay the start is the dock's centre, so the dock's radius is added and the
        // multiplier scales the whole sum. With the same ship and a dock of radius 100 that is (10
        // + 100 + 50) * 2 = 320 along the dock's own z axis.
        const float ahead = (radius + GetDisplayRadius(&dockUnit) + undockDistance) * distanceMultiplier;
        candidate = dockUnit.GetTransform().TransformPoint(Vec3{0, 0, ahead});
    }
    const LayerMask mask = GameController::GetInstance()->NonOVerlappingUnitsMask;
    // The candidate is only where the search starts; the ship's radius and the unit mask tell the
    // finder what has to fit and what counts as an obstacle.
    return PhysicsNonOverlappingPositionFinder::Find(candidate, radius, mask, UndockPositionSearchIterations);
}

// The ship leaves facing the way its bay faces. Without a bay it gets no rotation at all, and the
// dock's own rotation is not used in either case.
Quat UnitExtensions::GetUndockRotation(const Unit&, const Unit& undockingUnit) {
    const Ref<UnitComponentHolder> holder = undockingUnit.GetComponents();
    const Ref<UnitHangarBay> bay = holder ? holder->GetDockedInHangarBay() : nullptr;
    return bay ? bay->GetTransform().GetRotation() : Quat::Identity;
}

// ---- Types and distances ----

bool UnitExtensions::IsStation(const Unit& unit) {
    return unit.GetUnitType() == UnitType::Station;
}

bool UnitExtensions::IsStationOrShip(const Unit& unit) {
    const UnitType type = unit.GetUnitType();
    return type == UnitType::Ship || type == UnitType::Station;
}

bool UnitExtensions::CanShowUnitInfo(const Unit& unit) {
    const UnitType type = unit.GetUnitType();
    return type == UnitType::Ship || type == UnitType::Station || type == UnitType::Cargo || type == UnitType::JumpGate;
}

// The unit must have a class. Defence stations are the one purpose that keeps a plain name.
bool UnitExtensions::StationShouldBeNumbered(const Unit& unit) {
    return unit.GetUnitClass()->stationPurpose != StationPurpose::Defence;
}

// A missing class or missing display data gives radius 0, so distance checks then treat the unit
// as a point.
float UnitExtensions::GetDisplayRadius(const UnitClass* unitClass) {
    const UnitClassDisplayData* display = unitClass ? unitClass->DisplayData.Get() : nullptr;
    return display ? display->Radius : 0;
}

float UnitExtensions::GetDisplayRadius(const Unit* unit) {
    return GetDisplayRadius(unit ? unit->GetUnitClass().Get() : nullptr);
}

// Measures the gap between the two display radii, not between the centres. At 500 apart with radii
// 100 and 50 the gap is 350, which is within 351 but not within 350. Overlapping units have a
// negative gap.
bool UnitExtensions::IsWithinDistanceOf(const Unit& unit, const Unit& otherUnit, float requiredDistance) {
    const double distance = Distance(unit.GetTransform().GetPosition(), otherUnit.GetTransform().GetPosition());
    return distance - GetDisplayRadius(&unit) - GetDisplayRadius(&otherUnit) < requiredDistance;
}

std::vector<Ref<Unit>> UnitExtensions::OrderByDistanceFromSector(const std::vector<Ref<Unit>>& units,
                                                                 const Sector& sourceSector) {
    // Unreachable sectors (-1 jumps) and units without a sector sort after every reachable one.
    const auto jumps = [&sourceSector](const Ref<Unit>& unit) {
        const Ref<Sector> sector = unit ? unit->GetSector() : nullptr;
        const int count = sector ? sourceSector.GetJumpDistanceTo(*sector) : -1;
        // Turning -1 into the largest int moves it from the front of an ascending sort to the
        // back; null entries in the list end up there too.
        return count < 0 ? std::numeric_limits<int>::max() : count;
    };
    std::vector<Ref<Unit>> ordered = units;
    // The sort is stable, so units the same number of jumps away keep the order in which the
    // caller listed them. It works on a copy and leaves the caller's list as it was.
    std::ranges::stable_sort(ordered, {}, jumps);
    return ordered;
}

std::vector<Ref<Unit>> UnitExtensions::OrderByDistanceFromUnit(const std::vector<Ref<Unit>>& units,
                                                               const Unit& sourceUnit) {
    const Ref<Sector> sector = sourceUnit.GetSector();
    // Without a starting sector there is nothing to measure from, so the list comes back in its
    // given order.
    return sector ? OrderByDistanceFromSector(units, *sector) : units;
}

// ---- Names and location texts ----

std::string UnitExtensions::GetDesignationOrClassAndSeries(const Unit& unit, bool shortName) {
    // A name given to the unit itself wins over its class, and shortName then has no effect.
    if (!unit.UnitName.empty())
        return unit.UnitName;
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    return unitClass ? unitClass->GetClassAndSeriesName(shortName) : std::string();
}

std::string UnitExtensions::GetFriendlyName(const Unit& unit, bool shortName) {
    switch (unit.GetUnitType()) {
    case UnitType::Ship:
        // A ship must have a component holder, which is read unchecked; the same goes for a jump
        // gate and its gate component below. Cargo alone falls back to the general name when its
        // component is missing.
        return UnitComponentHolderExtensions::GetClassAndName(*unit.GetComponents(), shortName);
    case UnitType::Station:
        return getStationFriendlyName(unit, shortName);
    case UnitType::Cargo:
        if (const Cargo* pod = unit.CargoComponent.Get())
            return pod->GetFriendlyName(shortName);
        return GetDesignationOrClassAndSeries(unit, shortName);
    case UnitType::JumpGate:
        return unit.GetJumpGateComponent()->GetFriendlyName(shortName);
    default:
        return GetDesignationOrClassAndSeries(unit, shortName);
    }
}

std::string UnitExtensions::GetFriendlyNameAndFactionShortName(const Unit& unit) {
    const std::string name = GetFriendlyName(unit, false);
    const Ref<Faction> faction = unit.GetFaction();
    return faction ? Format("{0} ({1})", name, faction->GetShortNameElseLong()) : name;
}

std::string UnitExtensions::CurrentSceneNameOrUnknown(const Unit& unit) {
    const Ref<Sector> sector = unit.GetSector();
    return sector ? sector->Name : std::string("[Unknown]");
}

std::string UnitExtensions::GetSectorAndLocationText(const Unit& unit) {
    const Ref<Sector> sector = unit.GetSector();
    Vec3 position = unit.GetTransform().GetPosition();
    // Makes the position relative to the sector's centre: a unit at x 1250, z 1900 in a sector at
    // x 1000, z 2000 shows X 250 and Y -100. Without a sector the world position is shown.
    if (sector)
        position -= sector->GetTransform().GetPosition();
    const std::string sectorName = sector ? sector->Name : std::string("Unknown");
    // The map is the x-z plane, so the label Y carries z.
    return Format("{0}, {{X:{1:N} Y:{2:N}}}", sectorName, position.x, position.z);
}

std::string UnitExtensions::GetSectorAndLocationTextOrDockName(const Unit& unit) {
    if (unit.IsStatic() || !unit.IsDocked())
        return GetSectorAndLocationText(unit);
    // Names the outermost carrier, not the immediate one, so a fighter inside a carrier docked at
    // a station is reported at the station.
    return Format("{0} - {1}", GetFriendlyName(*unit.GetRootUnit(), false), CurrentSceneNameOrUnknown(unit));
}

// ---- Condition ----

bool UnitExtensions::RequiresRepair(const Unit& unit, bool considerShields, bool considerComponents, float threshold) {
    const Ref<DestructableUnit> hull = unit.GetDestructable();
    if (!hull)
        return false;
    // Every comparison with the threshold is strict: at a threshold of 0.5 a hull at exactly 0.5
    // needs no repair, one at 0.49 does. The hull is tested whatever the two flags say, and a unit
    // without a hull object never needs repair.
    if (hull->GetHealthNormalized() < threshold)
        return true;
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (!holder)
        return false;
    if (considerShields && holder->shieldComponent && holder->shieldComponent->GetNormalizedShieldCharge() < threshold)
        return true;
    if (!considerComponents)
        return false;
    // One worn component is enough; the values are not averaged.
    return std::ranges::any_of(holder->GetUnitComponents(), [threshold](const Ref<ComponentBase>& component) {
        return component && component->GetHealthNormalized() < threshold;
    });
}

// Reads the single front facing. The two functions below also weigh the facings to its left and
// right.
float UnitExtensions::GetForwardShieldNormallized(const Unit& unit) {
    const Ref<ShieldComponent> shield = shieldOf(unit);
    return shield ? shield->GetShieldPointNormalized(0) : 0;
}

int UnitExtensions::GetWeakestOfForwardShield(const Unit& unit, float& normalizedValue) {
    // Starts at the largest float so that the first facing compared always replaces it. The next
    // function starts at the lowest one for the same reason.
    normalizedValue = std::numeric_limits<float>::max();
    return pickForwardShield(unit, normalizedValue, [](float value, float best) { return value < best; });
}

int UnitExtensions::GetStrongestOfForwardShields(const Unit& unit, float& normalizedValue) {
    normalizedValue = -std::numeric_limits<float>::max();
    return pickForwardShield(unit, normalizedValue, [](float value, float best) { return value > best; });
}

float UnitExtensions::GetHighestShieldNormalized(const Unit& unit) {
    // The unit must have a shield, since the reference is taken unchecked; this holds for the next
    // two functions as well.
    const ShieldComponent& shield = *shieldOf(unit);
    float highest = shield.GetShieldPointNormalized(0);
    for (int facing = 1; facing < ShieldFacings; ++facing)
        highest = std::max(highest, shield.GetShieldPointNormalized(facing));
    return highest;
}

float UnitExtensions::GetLowestShieldNormalized(const Unit& unit) {
    const ShieldComponent& shield = *shieldOf(unit);
    float lowest = shield.GetShieldPointNormalized(0);
    for (int facing = 1; facing < ShieldFacings; ++facing)
        lowest = std::min(lowest, shield.GetShieldPointNormalized(facing));
    return lowest;
}

// Compares absolute points, not the normalized values used above, so a facing with a larger
// capacity can win at a lower charge. On a tie the lowest facing number stays.
int UnitExtensions::GetStrongestShield(const Unit& unit) {
    const ShieldComponent& shield = *shieldOf(unit);
    int strongest = 0;
    for (int facing = 1; facing < ShieldFacings; ++facing)
        if (shield.GetShieldPoints(facing) > shield.GetShieldPoints(strongest))
            strongest = facing;
    return strongest;
}

// ---- Equipment and cargo ----

bool UnitExtensions::HasMiningLaser(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (!holder)
        return false;
    return std::ranges::any_of(holder->Turrets, [](const Ref<TurretComponent>& turret) {
        // A turret slot may be empty, and a turret may lack its class or bay type; each such gap
        // just means that this turret is no mining laser.
        const Ref<TurretClass> turretClass = turret ? turret->turretClass : nullptr;
        const Ref<ComponentBayType> bayType = turretClass ? turretClass->componentBayType : nullptr;
        return bayType && bayType->bayType == BayType::Mining;
    });
}

bool UnitExtensions::HasTractorBeam(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    return holder && holder->GetTractorTurret();
}

int UnitExtensions::GetCargoCountOf(const Unit& unit, const CargoClass& cargoClass) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    return holder ? holder->GetCargoCountOf(cargoClass) : 0;
}

// ---- The player's waypoints ----

bool UnitExtensions::IsPlayerCustomPathTarget(const Unit& unit) {
    const Ref<GamePlayer> player = localPlayerOf(unit);
    return player && player->GetCustomUnitWaypoint() == &unit;
}

// Asks about the first stop on the custom path, which can differ from the final target that
// IsPlayerCustomPathTarget checks.
bool UnitExtensions::IsPlayerFirstCustomWaypoint(const Unit& unit) {
    const Ref<PlayerWaypointController> controller = waypointControllerOf(unit);
    const Ref<PlayerWaypointPath> path = controller ? controller->CustomPath : nullptr;
    return path && path->IsFirstNavpoint(unit);
}

bool UnitExtensions::IsPlayerCustomPathTargetOrFirstWaypoint(const Unit& unit) {
    return IsPlayerCustomPathTarget(unit) || IsPlayerFirstCustomWaypoint(unit);
}

bool UnitExtensions::IsPlayerMissionPathTarget(const Unit& unit) {
    const Ref<PlayerWaypointController> controller = waypointControllerOf(unit);
    if (!controller)
        return false;
    return std::ranges::any_of(controller->GetMissionPaths(), [&unit](const Ref<PlayerWaypointPath>& path) {
        // The path must be valid before its waypoint is looked at, and the waypoint may be
        // missing. One matching mission path among several is enough.
        return path && path->HasValidPath() && path->GetWaypoint() && path->GetWaypoint()->TargetUnit == &unit;
    });
}

bool UnitExtensions::IsPlayerFirstMissionWaypoint(const Unit& unit) {
    const Ref<PlayerWaypointController> controller = waypointControllerOf(unit);
    if (!controller)
        return false;
    return std::ranges::any_of(controller->GetMissionPaths(), [&unit](const Ref<PlayerWaypointPath>& path) {
        return path && path->HasValidPath() && path->IsFirstNavpoint(unit);
    });
}

bool UnitExtensions::IsPlayerMissionPathTargetOrFirstWaypoint(const Unit& unit) {
    return IsPlayerMissionPathTarget(unit) || IsPlayerFirstMissionWaypoint(unit);
}

// ---- Orientation ----

void UnitExtensions::ClearZAndXRotation(Unit& unit) {
    // The heading has to be read before the rotation is overwritten. It is the only part put back,
    // so pitch and roll are lost and the unit stands level.
    const float heading = Unit::GetYBearing(unit.GetTransform().GetForward());
    unit.GetTransform().SetLocalRotation(Quat::Euler(0, heading, 0));
}

} // namespace gatewake
