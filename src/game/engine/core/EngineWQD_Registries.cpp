/*
 * Keeps the engine's registries of units, sectors, factions, AI groups, objectives, persons,
 * missions, mission offers, passenger groups and patrol paths. An object enters its id map first,
 * and the derived lists, events and notices follow only if the map accepted it, so a refused
 * duplicate leaves no trace. Deregistering runs the same gate in reverse. Units are also indexed
 * by class, type and station purpose, while the index by faction type is filled and emptied
 * through its own pair of methods. Look-ups, counts and the AI ship caps at the end read from
 * these maps and lists.
 */
#include "game/engine/core/EngineWQD.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/patrols/AIPatrolPath.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionSpec.h"
#include "game/economy/passengers/PassengerGroup.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "game/util/collections/CollectionExtensions.h"
#include "platform/core/Scalar.h"

#include <algorithm>

namespace gatewake {

namespace {

/// Verbose level of the register and deregister lines.
constexpr int RegistryLogLevel = 3;

// The message arrives already formatted, so callers build the string even while logging is off.
// The context's game object goes with the line.
void logRegistry(const std::string& message, const Component& context) {
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(message, &context.GetGameObject(), RegistryLogLevel);
}

/// Adds under the id unless it is taken; the first holder keeps it.
template <class T>
bool addById(OrderedMap<int, Ref<T>>& map, int id, T& object) {
    // The result tells the caller whether to go on: false means that the id was taken and that no
    // list, event or log line may follow.
    return map.Add(id, Ref<T>(object));
}

/// Removes the entry only when it holds this very object (or a holder that has gone), so that a duplicate that was
/// refused registration cannot evict the first holder.
template <class T>
bool removeById(OrderedMap<int, Ref<T>>& map, int id, const T& object) {
    const Ref<T>* held = map.Find(id);
    // An entry whose object has gone counts as removable, so a stale entry cannot hold its id for
    // ever. With A registered under 7, removing B, which also has id 7, returns false and A stays.
    if (!held || (*held && held->Get() != &object))
        return false;
    map.Remove(id);
    return true;
}

// Matches by address, not by id, and takes out each entry of the object while the others keep
// their order.
template <class T>
void removeFrom(std::vector<Ref<T>>& list, const T& object) {
    std::erase_if(list, [&object](const Ref<T>& entry) { return entry.Get() == &object; });
}

// Uses Find rather than the index operator, so removing under an unknown key adds no empty list. A
// list that becomes empty stays in the index, and its look-up then gives an empty list instead of
// null.
template <class Key>
void removeFromIndex(OrderedMap<Key, std::vector<Ref<Unit>>>& index, const Key& key, const Unit& unit) {
    if (std::vector<Ref<Unit>>* list = index.Find(key))
        removeFrom(*list, unit);
}

// Returns the list for a key and makes it on first use. The capacity matters only at that moment:
// it saves regrowth and is no limit. Callers use the reference at once and do not keep it across
// other changes to the index.
template <class Key>
std::vector<Ref<Unit>>& indexList(OrderedMap<Key, std::vector<Ref<Unit>>>& index, const Key& key, int capacity) {
    if (std::vector<Ref<Unit>>* list = index.Find(key))
        return *list;
    std::vector<Ref<Unit>>& created = index[key];
    created.reserve(capacity);
    return created;
}

// Gives the caller a list of its own, so objects may register or deregister while it is walked.
// Entries are not tested here, so callers should check each reference before using it.
template <class T>
std::vector<Ref<T>> valuesOf(const OrderedMap<int, Ref<T>>& map) {
    std::vector<Ref<T>> values;
    values.reserve(map.Count());
    for (const auto& [id, value] : map)
        values.push_back(value);
    return values;
}

/// Only ordinary ships of a faction that has a type are counted by faction type.
bool isRecordedByFactionType(const Unit& unit) {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    const Ref<Faction> faction = unit.GetFaction();
    return unit.GetUnitType() == UnitType::Ship && unitClass && unitClass->shipType == ShipType::Normal && faction &&
           faction->factionType != FactionType::None;
}

} // namespace

// ---- Units ----

void EngineWQD::RegisterUnit(Unit& unit) {
    // A second call for the same unit also stops here, because its id is taken by then. That is
    // what keeps the unit from appearing twice in the lists below.
    if (!addById(unitIdMap, unit.UniqueId, unit))
        return;
    logRegistry(Format("Engine registering unit: {0} ID: {1}", unit, unit.UniqueId), unit);
    units.push_back(unit);
    // A station whose class has a purpose ends up in the id map, the list of all units, the three
    // indexes and the station list. A unit without a class skips the purpose and class indexes but
    // is still found by type.
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    if (unitClass) {
        if (unitClass->stationPurpose != StationPurpose::None)
            indexList(unitsByStationPurpose, unitClass->stationPurpose, UnitIndexCapacity).push_back(unit);
        indexList(unitsByClass, unitClass->UniqueID, UnitIndexCapacity).push_back(unit);
    }
    indexList(unitsByType, unit.GetUnitType(), UnitIndexCapacity).push_back(unit);
    if (unit.GetUnitType() == UnitType::Station)
        stations.push_back(unit);
}

// The index keys are read from the unit as it is now, so its class, station purpose, type and id
// must still be those it was registered with. The index by faction type is not touched;
// RemoveUnitFromShipsByFactionType does that.
void EngineWQD::DeregisterUnit(Unit& unit) {
    if (!removeById(unitIdMap, unit.UniqueId, unit))
        return;
    removeFrom(units, unit);
    const UnitType type = unit.GetUnitType();
    if (type == UnitType::Station)
        removeFrom(stations, unit);
    if (const Ref<UnitClass> unitClass = unit.GetUnitClass()) {
        // No test for a purpose of None is needed: registration makes no list for it, and a key
        // without a list is passed over.
        removeFromIndex(unitsByStationPurpose, unitClass->stationPurpose, unit);
        removeFromIndex(unitsByClass, unitClass->UniqueID, unit);
    }
    removeFromIndex(unitsByType, type, unit);
    logRegistry(Format("Engine deregistering unit: {0}", unit), unit);
}

// May be called repeatedly for one ship: units that do not qualify are ignored, and a ship already
// listed is not added again.
void EngineWQD::AddUnitToShipsByFactionType(Unit& unit) {
    if (!isRecordedByFactionType(unit))
        return;
    // The faction can be dereferenced without a test because isRecordedByFactionType has just
    // required one.
    std::vector<Ref<Unit>>& ships =
        indexList(shipsByFactionType, unit.GetFaction()->factionType, ShipsByFactionTypeCapacity);
    // A ship that got its faction before its own initialisation is offered again then.
    if (std::ranges::none_of(ships, [&unit](const Ref<Unit>& entry) { return entry.Get() == &unit; }))
        ships.push_back(unit);
}

// Looks in the list of the faction type that the unit has now, so call it before the unit changes
// faction. A unit that was never recorded is simply not found.
void EngineWQD::RemoveUnitFromShipsByFactionType(Unit& unit) {
    if (const Ref<Faction> faction = unit.GetFaction())
        removeFromIndex(shipsByFactionType, faction->factionType, unit);
}

// ---- Sectors, factions, groups, objectives, persons ----

void EngineWQD::RegisterSector(Sector& sector) {
    if (!addById(sectorIdMap, sector.UniqueId, sector))
        return;
    // Logged only after the id was accepted, so each such line stands for a sector that really
    // joined.
    logRegistry(Format("Engine registering sector: {0} ID: {1}", sector, sector.UniqueId), sector);
    sectors.push_back(sector);
}

void EngineWQD::DeregisterSector(Sector& sector) {
    if (!removeById(sectorIdMap, sector.UniqueId, sector))
        return;
    removeFrom(sectors, sector);
    logRegistry(Format("Engine deregistering sector: {0}", sector), sector);
}

// The new faction is in both the id map and the list before the others hear of it, so a handler
// can already look it up. With A and B known, registering C notifies A and B but not C itself.
void EngineWQD::RegisterFaction(Faction& faction) {
    if (factionIdMap.Contains(faction.UniqueId))
        return;
    logRegistry(Format("Engine registering faction: {0}", faction), faction);
    addById(factionIdMap, faction.UniqueId, faction);
    Factions.push_back(faction);
    // A copy, as a faction that hears of the new one may change the list.
    const std::vector<Ref<Faction>> known = Factions;
    for (const Ref<Faction>& other : known)
        if (other && other.Get() != &faction)
            other->OnNewGameFaction(faction);
}

void EngineWQD::DeregisterFaction(Faction& faction) {
    if (!removeById(factionIdMap, faction.UniqueId, faction))
        return;
    logRegistry(Format("Engine deregistering faction: {0}", faction), faction);
    removeFrom(Factions, faction);
    // Copied for the same reason as on registration. The leaving faction is already off the list,
    // so it is not asked to drop an attitude to itself.
    const std::vector<Ref<Faction>> remaining = Factions;
    for (const Ref<Faction>& other : remaining)
        if (other)
            other->RemoveAttitude(faction);
}

void EngineWQD::RegisterAIGroup(AIGroup& group) {
    if (!addById(aiGroupIdMap, group.UniqueId, group))
        return;
    logRegistry(Format("Engine registering AIGroup: {0}", group), group);
    AIGroups.push_back(group);
}

void EngineWQD::DeregisterAIGroup(AIGroup& group) {
    if (!removeById(aiGroupIdMap, group.UniqueId, group))
        return;
    removeFrom(AIGroups, group);
    logRegistry(Format("Engine deregistering AIGroup: {0}", group), group);
}

// Objectives have an id map but no separate list, so the map's answer decides only whether a line
// is logged.
void EngineWQD::RegisterAIObjective(AIObjective& objective) {
    if (addById(aiObjectiveIdMap, objective.UniqueId, objective))
        logRegistry(Format("Engine registering AIObjective: {0}", objective), objective);
}

void EngineWQD::DeregisterAIObjective(AIObjective& objective) {
    if (removeById(aiObjectiveIdMap, objective.UniqueId, objective))
        logRegistry(Format("Engine deregistering AIObjective: {0}", objective), objective);
}

void EngineWQD::RegisterPerson(Person& person) {
    if (addById(personIdMap, person.UniqueId, person))
        logRegistry(Format("Engine registering pilot: {0} ID: {1}", person, person.UniqueId), person);
}

void EngineWQD::DeregisterPerson(Person& person) {
    if (removeById(personIdMap, person.UniqueId, person))
        logRegistry(Format("Engine deregistering pilot: {0}", person), person);
}

// ---- Missions, offers, passengers, paths ----

void EngineWQD::RegisterMission(Mission& mission) {
    if (!addById(missionMap, mission.GetUniqueId(), mission))
        return;
    logRegistry(Format("Engine registering Mission: {0}", mission), mission);
    // Raised after the map has changed, so a subscriber that calls GetMissions sees the new
    // mission. A refused duplicate raises nothing.
    MissionsChanged.Raise(*this);
}

void EngineWQD::DeregisterMission(Mission& mission) {
    if (!removeById(missionMap, mission.GetUniqueId(), mission))
        return;
    logRegistry(Format("Engine deregistering Mission: {0}", mission), mission);
    // The mission is already out of the map here, so subscribers that read the missions again no
    // longer find it.
    MissionsChanged.Raise(*this);
}

void EngineWQD::RegisterMissionSpec(MissionSpec& spec) {
    if (addById(missionSpecMap, spec.GetUniqueId(), spec))
        logRegistry(Format("Engine registering MissionSpec: {0}", spec), spec);
}

void EngineWQD::DeregisterMissionSpec(MissionSpec& spec) {
    if (removeById(missionSpecMap, spec.GetUniqueId(), spec))
        logRegistry(Format("Engine deregistering MissionSpec: {0}", spec), spec);
}

// Offers are filed under the unit's id, apart from the map of all specs: neither registration
// implies the other. There is no test for duplicates, so a spec offered twice is listed twice.
void EngineWQD::RegisterMissionSpecAtUnit(Unit& unit, MissionSpec& spec) {
    std::vector<Ref<MissionSpec>>* offers = missionSpecsByUnit.Find(unit.UniqueId);
    if (!offers) {
        offers = &missionSpecsByUnit[unit.UniqueId];
        offers->reserve(MissionSpecsAtUnitCapacity);
    }
    offers->push_back(spec);
}

void EngineWQD::DeregisterMissionSpecFromUnit(Unit& unit, MissionSpec& spec) {
    std::vector<Ref<MissionSpec>>* offers = missionSpecsByUnit.Find(unit.UniqueId);
    if (!offers)
        return;
    // Takes out the first match only, so each call undoes one registration and the other offers
    // keep their order.
    const auto place =
        std::ranges::find_if(*offers, [&spec](const Ref<MissionSpec>& entry) { return entry.Get() == &spec; });
    if (place != offers->end())
        offers->erase(place);
    // Dropping the emptied list lets GetMissionSpecsAtUnit answer null for a unit without offers.
    // It comes last because `offers` points into the map entry that is removed.
    if (offers->empty())
        missionSpecsByUnit.Remove(unit.UniqueId);
}

void EngineWQD::RegisterPassengerGroup(PassengerGroup& group) {
    if (addById(passengerGroupMap, group.GetUniqueId(), group))
        logRegistry(Format("Engine registering PassengerGroup: {0}", group), group);
}

void EngineWQD::DeregisterPassengerGroup(PassengerGroup& group) {
    if (removeById(passengerGroupMap, group.GetUniqueId(), group))
        logRegistry(Format("Engine deregistering PassengerGroup: {0}", group), group);
}

void EngineWQD::RegisterPath(AIPatrolPath& path) {
    if (addById(pathMap, path.UniqueId, path))
        logRegistry(Format("Engine registering Path: {0}", path), path);
}

void EngineWQD::DeregisterPath(AIPatrolPath& path) {
    if (removeById(pathMap, path.UniqueId, path))
        logRegistry(Format("Engine deregistering Path: {0}", path), path);
}

// ---- Look-ups ----

Ref<Unit> EngineWQD::GetUnitByid(int id) const {
    // Where two units share an id, this finds the one that registered first, as the second was
    // refused.
    return unitIdMap.GetOr(id);
}

Ref<Sector> EngineWQD::GetSectorById(int id) const {
    return sectorIdMap.GetOr(id);
}

Ref<Faction> EngineWQD::GetFactionByid(int id) const {
    return factionIdMap.GetOr(id);
}

Ref<AIGroup> EngineWQD::GetAIGroupByid(int id) const {
    return aiGroupIdMap.GetOr(id);
}

Ref<AIObjective> EngineWQD::GetAIObjectiveById(int id) const {
    return aiObjectiveIdMap.GetOr(id);
}

Ref<Person> EngineWQD::GetPersonById(int id) const {
    return personIdMap.GetOr(id);
}

Ref<Mission> EngineWQD::GetMissionByid(int id) const {
    return missionMap.GetOr(id);
}

Ref<MissionSpec> EngineWQD::GetMissionSpecByid(int id) const {
    return missionSpecMap.GetOr(id);
}

Ref<PassengerGroup> EngineWQD::GetPassengerGroupByid(int id) const {
    return passengerGroupMap.GetOr(id);
}

Ref<AIPatrolPath> EngineWQD::GetPatrolPathByid(int id) const {
    return pathMap.GetOr(id);
}

std::vector<Ref<Person>> EngineWQD::GetPeople() const {
    return valuesOf(personIdMap);
}

std::vector<Ref<Mission>> EngineWQD::GetMissions() const {
    return valuesOf(missionMap);
}

std::vector<Ref<MissionSpec>> EngineWQD::GetMissionSpecs() const {
    return valuesOf(missionSpecMap);
}

std::vector<Ref<PassengerGroup>> EngineWQD::GetPassengerGroups() const {
    return valuesOf(passengerGroupMap);
}

std::vector<Ref<AIPatrolPath>> EngineWQD::GetPatrolPaths() const {
    return valuesOf(pathMap);
}

// ---- Counts ----

const std::vector<Ref<MissionSpec>>* EngineWQD::GetMissionSpecsAtUnit(const Unit* unit) const {
    // The pointer leads into the registry, not to a copy. It must not be kept across changes to
    // the offers, since withdrawing the last one removes the list. Null stands for no unit or no
    // offers.
    return unit ? missionSpecsByUnit.Find(unit->UniqueId) : nullptr;
}

int EngineWQD::GetCountOfUnitType(UnitType type) const {
    const std::vector<Ref<Unit>>* list = unitsByType.Find(type);
    return list ? static_cast<int>(list->size()) : 0;
}

// With 120 ships registered and 15 counted by the local faction, the result is 105. Without a
// local faction, all ships count.
int EngineWQD::GetNonPlayerShipCount() const {
    const int ships = GetCountOfUnitType(UnitType::Ship);
    const Ref<Faction> localFaction = GetLocalFaction();
    return localFaction ? ships - localFaction->GetCountOfUnitType(UnitType::Ship) : ships;
}

const std::vector<Ref<Unit>>* EngineWQD::GetUnitsByClass(const UnitClass* unitClass) const {
    return unitClass ? unitsByClass.Find(unitClass->UniqueID) : nullptr;
}

// Not const, unlike the other counts, because it first trims entries whose unit has gone: a list
// of 5 with 2 such entries is cut to 3 and gives 3.
int EngineWQD::GetCountOfUnitClass(const UnitClass* unitClass) {
    std::vector<Ref<Unit>>* list = unitClass ? unitsByClass.Find(unitClass->UniqueID) : nullptr;
    if (!list)
        return 0;
    CollectionExtensions::TrimNulls(*list);
    return static_cast<int>(list->size());
}

const std::vector<Ref<Unit>>* EngineWQD::GetUnitsbyStationPurpose(StationPurpose purpose) const {
    return unitsByStationPurpose.Find(purpose);
}

const std::vector<Ref<Unit>>* EngineWQD::GetShipsByFactionType(FactionType type) const {
    return shipsByFactionType.Find(type);
}

int EngineWQD::GetShipCountByFactionType(FactionType type) const {
    const std::vector<Ref<Unit>>* ships = GetShipsByFactionType(type);
    return ships ? static_cast<int>(ships->size()) : 0;
}

// The cap grows with the map: 10 registered sectors at 8 ships per scene allow 80.
int EngineWQD::GetAIShipCap() const {
    return sectorIdMap.Count() * GetGameSettings().AIShipCapPerScene;
}

// Splits the AI ship cap among faction types by weighting. The sum runs over the engine's own list
// of types, so `info` should be one of them for the shares to add up to one.
int EngineWQD::GetFactionTypeShipCap(const FactionTypeInfo& info) const {
    float sum = 0;
    for (const Ref<FactionTypeInfo>& type : factionTypes)
        if (type)
            sum += type->ShipCapWeighting;
    // Without any weighting no faction type has a share of the cap, so none builds.
    if (!(sum > 0))
        return 0;
    const float share = info.ShipCapWeighting / sum;
    // Rounding up gives a type with a small positive weighting at least one ship while the cap is
    // positive. The parts may therefore exceed the whole: weightings 1, 1 and 2 with a cap of 50
    // give 13, 13 and 25, which is 51.
    return CeilToInt(static_cast<float>(GetAIShipCap()) * share);
}

// Walks all registered units on each call, so its cost grows with their number.
int EngineWQD::GetCargoCount(const CargoClass& cargoClass) const {
    // Summed in 64 bits because the total may outgrow an int: two holds of 2,000,000,000 make
    // 4,000,000,000. The sum is brought into int range only on return.
    std::int64_t count = 0;
    for (const Ref<Unit>& entry : units) {
        const Unit* unit = entry.Get();
        if (!unit)
            continue;
        if (const Ref<CargoBayComponent> bay = unit->GetCargoBayComponent())
            count += bay->GetCountOf(cargoClass);
        // A unit can itself carry cargo outside a bay, and that quantity is added too. Classes are
        // compared by address, so it must be the same class object.
        if (const Cargo* pod = unit->CargoComponent.Get(); pod && pod->GetCargoClass().Get() == &cargoClass)
            count += pod->Quantity;
    }
    return SaturateToInt(count);
}

} // namespace gatewake
