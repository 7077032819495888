/*
 * Records what a faction knows as a set of sector ids and a map of unit ids, plus a list of cargo
 * traders met on the way. The bulk unit methods all end in DiscoverUnit, which also marks the
 * unit's sector, creates an attitude towards its owner and collects its trader. Queries turn the
 * stored ids back into objects through the engine at call time, so an id may outlive what it
 * named. The engine comes from the faction when it has one, otherwise from the global instance,
 * and without either the engine-wide methods do nothing or return empty lists.
 */
#include "game/factions/FactionDiscovery.h"

#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(FactionDiscovery);

namespace {

/// The types a sector is walked by, in ascending order of their values.
constexpr UnitType discoverableTypes[] = {UnitType::Station, UnitType::JumpGate, UnitType::Asteroid};

/// Every valid, living unit of a discoverable type in the sector, stations first, then gates, then asteroids.
template <class Visit>
void forEachDiscoverableUnit(const Sector& sector, Visit visit) {
    // A visitor that returns false ends the whole walk, not just the current type. A type for
    // which the sector has no list is skipped.
    for (const UnitType type : discoverableTypes) {
        const std::vector<Ref<Unit>>* units = sector.GetUnitsByType(type);
        if (!units)
            continue;
        for (const Ref<Unit>& unit : *units)
            if (unit && unit->IsValidAndNotDestroyed() && !visit(*unit))
                return;
    }
}

// May return null, so callers test the result before use.
EngineWQD* runningEngine(const Faction* faction) {
    if (faction && faction->GetEngine())
        return faction->GetEngine().Get();
    return EngineWQD::GetInstance().Get();
}

// A trader that no longer has a unit counts as dead, just like one whose unit is destroyed.
bool isLive(const Ref<CargoTrader>& trader) {
    if (!trader)
        return false;
    const Ref<Unit> unit = trader->GetUnit();
    return unit && !unit->IsDestroyed();
}

} // namespace

void FactionDiscovery::Awake() {
    // A faction assigned through SetFaction beforehand is kept; the sibling component is only the
    // fallback.
    if (!faction)
        faction = GetComponent<Faction>();
}

void FactionDiscovery::SetFaction(Faction* value) {
    faction = value;
}

// ---- Discovering ----

bool FactionDiscovery::DiscoverSector(Sector& sector) {
    return DiscoveredSectorIds.Add(sector.UniqueId);
}

// The first discovery wins. If a bulk method has recorded a unit as Untimed, a later call with
// setTimeOfDiscovery true returns false and leaves it Untimed.
bool FactionDiscovery::DiscoverUnit(Unit* unit, bool setTimeOfDiscovery) {
    if (!unit || discoveredUnits.Contains(unit->UniqueId))
        return false;
    // A unit without a sector is still recorded; only the sector step is left out.
    if (const Ref<Sector> sector = unit->GetSector())
        DiscoverSector(*sector);
    discoveredUnits[unit->UniqueId] =
        DiscoveredUnitData{setTimeOfDiscovery ? static_cast<float>(Time::Now()) : Untimed};
    // Discovering a unit is how a faction comes to know its owner.
    const Ref<Faction> owner = unit->GetFaction();
    // Unowned units and the faction's own units create no attitude.
    if (faction && owner && owner != faction)
        faction->CreateAttitudeIfNone(*owner);
    addTraderOf(*unit);
    return true;
}

void FactionDiscovery::addTraderOf(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    const Ref<CargoTrader> trader = holder ? holder->GetUnitTrader() : nullptr;
    // The search keeps the list free of duplicates, since two discovered units could yield the
    // same trader.
    if (trader && std::ranges::find(discoveredTraders, trader) == discoveredTraders.end())
        discoveredTraders.push_back(trader);
}

void FactionDiscovery::DiscoverUnitsInSector(Sector& sector) {
    // Collected first: discovering a unit may create an attitude, which must not happen while the lists are walked.
    std::vector<Ref<Unit>> found;
    forEachDiscoverableUnit(sector, [&](Unit& unit) {
        found.emplace_back(unit);
        return true;
    });
    for (const Ref<Unit>& unit : found)
        DiscoverUnit(unit.Get(), false);
}

void FactionDiscovery::DiscoverStationsInSector(Sector& sector) {
    const std::vector<Ref<Unit>>* stations = sector.GetUnitsByType(UnitType::Station);
    if (!stations)
        return;
    // Walks a copy for the same reason as DiscoverUnitsInSector: DiscoverUnit can create an
    // attitude during the loop. The filter here is IsDiscoverable, whereas that method tests for
    // valid and not destroyed.
    for (const Ref<Unit>& unit : std::vector<Ref<Unit>>(*stations))
        if (unit && unit->IsDiscoverable())
            DiscoverUnit(unit.Get(), false);
}

void FactionDiscovery::DiscoverAsteroidsInSector(Sector& sector) {
    const std::vector<Ref<Unit>>* asteroids = sector.GetUnitsByType(UnitType::Asteroid);
    if (!asteroids)
        return;
    for (const Ref<Unit>& unit : std::vector<Ref<Unit>>(*asteroids))
        if (unit && unit->IsDiscoverable())
            DiscoverUnit(unit.Get(), false);
}

void FactionDiscovery::DiscoverAllSectors() {
    const EngineWQD* engine = runningEngine(faction.Get());
    if (!engine)
        return;
    // No copy is needed here, because DiscoverSector only adds an id to this component's own set.
    for (const Ref<Sector>& sector : engine->GetSectors())
        if (sector)
            DiscoverSector(*sector);
}

void FactionDiscovery::DiscoverAllUnits(bool staticOnly) {
    const EngineWQD* engine = runningEngine(faction.Get());
    if (!engine)
        return;
    // With staticOnly true, a discoverable unit that is not static is passed over; with false,
    // being discoverable is enough.
    for (const Ref<Unit>& unit : std::vector<Ref<Unit>>(engine->GetUnits()))
        if (unit && unit->IsDiscoverable() && (!staticOnly || unit->IsStatic()))
            DiscoverUnit(unit.Get(), false);
}

void FactionDiscovery::DiscoverAllJumpGates() {
    const EngineWQD* engine = runningEngine(faction.Get());
    if (!engine)
        return;
    for (const Ref<Unit>& unit : std::vector<Ref<Unit>>(engine->GetUnits()))
        if (unit && unit->IsDiscoverable() && unit->GetUnitType() == UnitType::JumpGate)
            DiscoverUnit(unit.Get(), false);
}

void FactionDiscovery::DiscoverAllNormalJumpGates() {
    const EngineWQD* engine = runningEngine(faction.Get());
    if (!engine)
        return;
    for (const Ref<Unit>& unit : std::vector<Ref<Unit>>(engine->GetUnits())) {
        if (!unit || !unit->IsDiscoverable() || unit->GetUnitType() != UnitType::JumpGate)
            continue;
        const Ref<JumpGate> gate = unit->GetJumpGateComponent();
        // Only a gate known to be unstable is skipped. A unit of type JumpGate without a gate
        // component is still discovered.
        if (gate && gate->IsUnstable)
            continue;
        DiscoverUnit(unit.Get(), false);
    }
}

void FactionDiscovery::DiscoverAllOccupiedScenes() {
    if (!faction)
        return;
    for (const Ref<Unit>& unit : faction->GetUnits())
        if (unit && unit->GetSector())
            DiscoverSector(*unit->GetSector());
}

// ---- Queries ----

bool FactionDiscovery::IsSectorDiscovered(const Sector& sector) const {
    return DiscoveredSectorIds.Contains(sector.UniqueId);
}

bool FactionDiscovery::IsUnitDiscovered(const Unit& unit) const {
    return discoveredUnits.Contains(unit.UniqueId);
}

// An empty result means undiscovered, while a discovery without a time returns Untimed, the lowest
// float. Callers need to check for both before calculating an age.
std::optional<float> FactionDiscovery::GetTimeOfDiscovery(const Unit& unit) const {
    const DiscoveredUnitData* data = discoveredUnits.Find(unit.UniqueId);
    if (!data)
        return std::nullopt;
    return data->TimeOfDiscovery;
}

std::vector<Ref<Sector>> FactionDiscovery::GetDiscoveredScenesList() const {
    std::vector<Ref<Sector>> sectors;
    const EngineWQD* engine = runningEngine(faction.Get());
    if (!engine)
        return sectors;
    // The result can be shorter than GetDiscoveredScenesCount, which counts ids: with 4 ids of
    // which one no longer resolves, the count is 4 and the list holds 3.
    for (const int id : DiscoveredSectorIds)
        if (const Ref<Sector> sector = engine->GetSectorById(id))
            sectors.push_back(sector);
    return sectors;
}

// Needs no engine and does not check that the units still exist, so stale ids are included until
// TrimInvalidDiscoveredUnits runs.
std::vector<int> FactionDiscovery::GetDiscoveredUnitIds() const {
    std::vector<int> ids;
    ids.reserve(static_cast<std::size_t>(discoveredUnits.Count()));
    for (const auto& [id, data] : discoveredUnits)
        ids.push_back(id);
    return ids;
}

std::vector<Ref<Unit>> FactionDiscovery::GetDiscoveredUnits() const {
    std::vector<Ref<Unit>> units;
    const EngineWQD* engine = runningEngine(faction.Get());
    if (!engine)
        return units;
    for (const auto& [id, data] : discoveredUnits)
        if (const Ref<Unit> unit = engine->GetUnitByid(id))
            units.push_back(unit);
    return units;
}

const std::vector<Ref<CargoTrader>>& FactionDiscovery::GetDiscoveredTraders() {
    // The traders of destroyed stations stay behind otherwise, and every reader would follow them.
    std::erase_if(discoveredTraders, [](const Ref<CargoTrader>& trader) { return !isLive(trader); });
    // The reference is to the member itself. A later DiscoverUnit may append to it and a later
    // call here may erase from it, so don't hold iterators across either.
    return discoveredTraders;
}

std::vector<Ref<Unit>> FactionDiscovery::GetUndiscoveredUnitsInScene(const Sector& sector) const {
    std::vector<Ref<Unit>> units;
    forEachDiscoverableUnit(sector, [&](Unit& unit) {
        if (!IsUnitDiscovered(unit))
            units.emplace_back(unit);
        return true;
    });
    return units;
}

bool FactionDiscovery::HasUndiscoveredUnitsInScene(const Sector& sector) const {
    bool found = false;
    forEachDiscoverableUnit(sector, [&](Unit& unit) {
        // Stops at the first unknown unit. For known, unknown, known, found goes false, then true,
        // and the third unit is never visited.
        found = !IsUnitDiscovered(unit);
        return !found;
    });
    return found;
}

std::vector<Ref<Unit>> FactionDiscovery::GetDiscoveredUnitsInSceneWhichOtherFactionHasnt(const Sector& sector,
                                                                                         Faction& otherFaction) const {
    std::vector<Ref<Unit>> units;
    const Ref<FactionDiscovery> other = otherFaction.GetDiscovery();
    // A faction without a discovery component gives an empty result, not everything this faction
    // knows.
    if (!other)
        return units;
    // Intersects the other's unknown units with this faction's known ones. If the other lacks A, B
    // and C and this faction knows B and D, only B is returned.
    for (const Ref<Unit>& unit : other->GetUndiscoveredUnitsInScene(sector))
        if (unit && IsUnitDiscovered(*unit))
            units.push_back(unit);
    return units;
}

bool FactionDiscovery::HasDiscoveredUnitsInSceneWhichOtherFactionHasnt(const Sector& sector,
                                                                       Faction& otherFaction) const {
    return !GetDiscoveredUnitsInSceneWhichOtherFactionHasnt(sector, otherFaction).empty();
}

// Uses the same walk as GetUndiscoveredUnitsInScene, so the two can be subtracted: 5 in total with
// 2 undiscovered leaves 3 known.
int FactionDiscovery::TotalDiscoverableUnitsInSector(const Sector& sector) const {
    int count = 0;
    forEachDiscoverableUnit(sector, [&](Unit&) {
        ++count;
        return true;
    });
    return count;
}

void FactionDiscovery::TrimInvalidDiscoveredUnits() {
    const EngineWQD* engine = runningEngine(faction.Get());
    // Returning early matters: without an engine no id could be resolved, and the whole map would
    // be emptied.
    if (!engine)
        return;
    // Sector ids and the trader list are left alone; dead traders are dropped in
    // GetDiscoveredTraders.
    discoveredUnits.RemoveIf([&](int id, const DiscoveredUnitData&) { return !engine->GetUnitByid(id); });
}

} // namespace gatewake
