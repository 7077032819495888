/*
 * Works out what an AI faction should build next by filtering the engine's unit classes and
 * drawing one survivor by weight. GetPossibleStationsToBuild adds at most one proposal per class,
 * once the class passes the purpose, count and faction tests and gets a sector and a position away
 * from hostile stations. The sector comes from a weighted draw of its own. Limits compare counts
 * over a whole faction type, while credits, virtue and ships are the single faction's.
 */
#include "game/worldgen/WorldStationSeeder.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorExtensions.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/collections/CollectionExtensions.h"
#include "platform/core/Scalar.h"
#include "platform/core/StaticReset.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

std::vector<StationBuild> WorldStationSeeder::stationBuildCache;
// Separate from the build list because GetSectorForNewStation clears and refills it for one class
// after another while the builds are still being gathered.
std::vector<WorldStationSeeder::StationSpawnSector> WorldStationSeeder::spawnSectorCache;

namespace {

const StaticReset staticReset([] { WorldStationSeeder::ResetCaches(); });

/// Hostile stations closer than this keep a new station away.
constexpr float HostileStationClearance = 1500;
/// Above this virtue a faction builds no lab.
constexpr float LabMaxVirtue = 0.275f;
/// Credits beyond its price that a bandit faction without a station needs for a shipyard.
constexpr std::int64_t BanditFirstShipyardCreditsReserve = 1000000;

bool isBandit(const Faction& faction) {
    return faction.factionType == FactionType::Bandit;
}

// Hands out a shared empty list when the faction has no list for stations, so callers can loop
// over the result without a null test.
const std::vector<Ref<Unit>>& stationsOf(const Faction& faction) {
    static const std::vector<Ref<Unit>> none;
    const std::vector<Ref<Unit>>* stations = faction.GetUnitsByType(UnitType::Station);
    return stations ? *stations : none;
}

const std::vector<Ref<Unit>>& stationsOf(const Sector& sector) {
    static const std::vector<Ref<Unit>> none;
    const std::vector<Ref<Unit>>* stations = sector.GetUnitsByType(UnitType::Station);
    return stations ? *stations : none;
}

bool isLiveNonDefenceStation(const Ref<Unit>& unit) {
    return unit && unit->IsValidAndNotDestroyed() &&
           UnitExtensions::GetStationPurpose(*unit) != StationPurpose::Defence;
}

bool hasLiveShipyard(const Faction& faction) {
    return std::ranges::any_of(stationsOf(faction), [](const Ref<Unit>& unit) {
        return isLiveNonDefenceStation(unit) && UnitExtensions::GetStationPurpose(*unit) == StationPurpose::Shipyard;
    });
}

int sectorCount(const EngineWQD& engine) {
    return static_cast<int>(engine.GetSectors().size());
}

int countSectors(const EngineWQD& engine, bool (*matches)(const Sector&)) {
    return static_cast<int>(std::ranges::count_if(
        engine.GetSectors(), [&](const Ref<Sector>& sector) { return sector && matches(*sector); }));
}

// Rounds up, so a positive product gives at least 1: 1.5 times 3 sectors is 4.5 and gives 5, while
// no sectors give 0.
int ceilTimes(float factor, int count) {
    return static_cast<int>(std::ceil(factor * static_cast<float>(count)));
}

/// Owned by a faction of exactly the type.
bool ownedByType(const Ref<Unit>& unit, FactionType type) {
    if (!unit)
        return false;
    const Ref<Faction> owner = unit->GetFaction();
    return owner && owner->factionType == type;
}

} // namespace

void WorldStationSeeder::ResetCaches() {
    stationBuildCache.clear();
    spawnSectorCache.clear();
}

// ---- Choosing a build ----

std::optional<StationBuild> WorldStationSeeder::GetNewStationBuild(EngineWQD& engine, Faction& faction,
                                                                   bool considerCredits,
                                                                   std::optional<StationPurpose> stationPurposeFilter) {
    stationBuildCache.clear();
    stationBuildCache.reserve(cacheCapacity);
    GetPossibleStationsToBuild(engine, faction, stationPurposeFilter, considerCredits, stationBuildCache);
    if (stationBuildCache.empty())
        return std::nullopt;
    // The draw takes pointers into the cache, which must not grow or be cleared before the chosen
    // entry has been copied into the result.
    std::vector<const StationBuild*> builds;
    builds.reserve(stationBuildCache.size());
    for (const StationBuild& build : stationBuildCache)
        builds.push_back(&build);
    const StationBuild* picked = CollectionExtensions::GetRandomWeighted(builds, -1);
    return picked ? std::optional<StationBuild>(*picked) : std::nullopt;
}

// The steps depend on each other: the position needs the sector, and the hostile check needs the
// position. A class that fails a step is dropped for this call, without another sector being drawn
// for it.
void WorldStationSeeder::GetPossibleStationsToBuild(EngineWQD& engine, Faction& faction,
                                                    std::optional<StationPurpose> stationPurposeFilter,
                                                    bool considerCredits, std::vector<StationBuild>& builds) {
    for (const Ref<UnitClass>& unitClass : engine.GetUnitClasses()) {
        if (!unitClass || !CanBuildStation(engine, stationPurposeFilter, *unitClass))
            continue;
        // The limit covers the faction type as a whole, so one faction can use up the room of
        // another of its type. With 10 sectors the limit for repair stations is 5, and a sixth is
        // refused.
        if (GetFactionTypeCountOfUnitClass(engine, *unitClass, faction.factionType) >=
            GetFactionTypeMaxCountOfUnitClass(engine, *unitClass, faction.factionType))
            continue;
        if (!CanFactionHaveStation(faction, *unitClass, considerCredits))
            continue;
        const Ref<Sector> sector = GetSectorForNewStation(engine, faction, *unitClass);
        if (!sector)
            continue;
        const std::optional<Vec3> position = GetNewStationPosition(*unitClass, *sector, faction);
        if (!position)
            continue;
        if (HostileStationsWithinDistanceOfPosition(faction, *sector, *position, HostileStationClearance))
            continue;
        StationBuild build;
        build.faction = &faction;
        build.Position = *position;
        build.sector = sector;
        build.unitClass = unitClass;
        build.Weight = GetFactionStationPriority(faction, *unitClass, *sector);
        builds.push_back(std::move(build));
    }
}

// Rejects classes that are not usable stations marked for seeding, and those without a purpose.
// The filter may combine several purposes, and sharing one of them is enough to pass.
bool WorldStationSeeder::CanBuildStation(EngineWQD& /*engine*/, std::optional<StationPurpose> stationPurposeFilter,
                                         const UnitClass& unitClass) {
    if (!unitClass.IsUsable || !unitClass.SeedInSandbox || unitClass.unitType != UnitType::Station ||
        unitClass.stationPurpose == StationPurpose::None)
        return false;
    return !stationPurposeFilter || HasAny(*stationPurposeFilter, unitClass.stationPurpose);
}

// ---- Counts per faction type ----

int WorldStationSeeder::GetFactionTypeCountOfUnitClass(EngineWQD& engine, const UnitClass& unitClass,
                                                       FactionType type) {
    // Only factories are counted per class, so two factory classes have separate counts while two
    // refinery classes share one.
    if (unitClass.stationPurpose != StationPurpose::Factory)
        return GetFactionTypeCountOfStationPurpose(unitClass.stationPurpose, type);
    const std::vector<Ref<Unit>>* units = engine.GetUnitsByClass(&unitClass);
    if (!units)
        return 0;
    return static_cast<int>(std::ranges::count_if(*units, [&](const Ref<Unit>& unit) {
        return ownedByType(unit, type) && unit->GetUnitType() == UnitType::Station;
    }));
}

int WorldStationSeeder::GetFactionTypeCountOfStationPurpose(StationPurpose purpose, FactionType type) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const std::vector<Ref<Unit>>* units = engine ? engine->GetUnitsbyStationPurpose(purpose) : nullptr;
    if (!units)
        return 0;
    return static_cast<int>(std::ranges::count_if(*units, [&](const Ref<Unit>& unit) {
        return ownedByType(unit, type) && unit->GetUnitType() == UnitType::Station;
    }));
}

int WorldStationSeeder::GetFactionSameStationPurposeCount(const Faction& faction, StationPurpose purpose) {
    return static_cast<int>(std::ranges::count_if(stationsOf(faction), [&](const Ref<Unit>& unit) {
        return unit && UnitExtensions::GetStationPurpose(*unit) == purpose;
    }));
}

int WorldStationSeeder::GetSectorCountOfStationClass(const Sector& sector, const UnitClass& unitClass) {
    return static_cast<int>(std::ranges::count_if(
        stationsOf(sector), [&](const Ref<Unit>& unit) { return unit && unit->GetUnitClass() == &unitClass; }));
}

// Derives the limit from the size of the universe. With 10 sectors, 4 of them with asteroid
// clusters, it allows 6 refineries, 18 of each factory class and 10 labs. A limit of 0 rules the
// class out, because the caller compares with >=.
int WorldStationSeeder::GetFactionTypeMaxCountOfUnitClass(EngineWQD& engine, const UnitClass& unitClass,
                                                          FactionType /*type*/) {
    const int sectors = sectorCount(engine);
    switch (unitClass.stationPurpose) {
    case StationPurpose::Refinery:
        return ceilTimes(1.5f, countSectors(engine, &SectorExtensions::HasAsteroidClusters));
    case StationPurpose::TradeStation:
        return ceilTimes(1.5f, countSectors(engine, &SectorExtensions::HasPlanets));
    case StationPurpose::Factory:
        return ceilTimes(1.75f, sectors);
    case StationPurpose::Shipyard:
    case StationPurpose::Lab:
        return sectors;
    case StationPurpose::Equipment:
    case StationPurpose::Repair:
        return ceilTimes(0.5f, sectors);
    case StationPurpose::Defence:
        // Scales with the stations to protect, whoever owns them: 4 stations of other purposes
        // allow 20 defence stations per faction type.
        return 5 * static_cast<int>(std::ranges::count_if(engine.GetStations(), [](const Ref<Unit>& unit) {
                   return unit && UnitExtensions::GetStationPurpose(*unit) != StationPurpose::Defence;
               }));
    default:
        return static_cast<int>(std::ceil(static_cast<float>(sectors) / 3));
    }
}

// Gives a target, not a guarantee: GetFactionStationPriority raises the weight of a class below
// it, but no build is forced. With 10 sectors the target is 2 refineries, 5 equipment stations and
// 4 trade stations.
int WorldStationSeeder::GetMinCountOfUnitClass(EngineWQD& engine, const UnitClass& unitClass) {
    const int sectors = sectorCount(engine);
    switch (unitClass.stationPurpose) {
    case StationPurpose::Refinery:
        return ceilTimes(0.125f, sectors);
    case StationPurpose::Factory:
    case StationPurpose::Defence:
    case StationPurpose::Lab:
        return 0;
    case StationPurpose::Equipment:
        return ceilTimes(0.5f, sectors);
    default:
        return static_cast<int>(std::ceil(static_cast<float>(sectors) / 3));
    }
}

// ---- May the faction build it ----

bool WorldStationSeeder::CanFactionHaveStation(const Faction& faction, const UnitClass& unitClass,
                                               bool considerCredits) {
    if (faction.IsPlayerFaction() || !faction.GetFactionAI() || !faction.AISettings ||
        faction.AISettings->PreferSingleShip)
        return false;
    // The reserve must remain after paying: with 500000 credits and a reserve of 100000, a price
    // of 400000 still passes and 400001 does not.
    if (considerCredits && faction.GetCredits() - unitClass.AICreditsReserve < unitClass.SaleCost)
        return false;
    return CanFactionHaveStationType(faction, unitClass);
}

bool WorldStationSeeder::CanFactionHaveStationType(const Faction& faction, const UnitClass& unitClass) {
    const StationPurpose purpose = unitClass.stationPurpose;
    const Ref<FactionAIBase> ai = faction.GetFactionAI();
    const Ref<FactionTypeInfo> typeInfo = ai ? ai->GetFactionTypeInfo() : nullptr;
    // Without type info every purpose is allowed, whereas an empty list in existing type info
    // allows none.
    if (typeInfo &&
        std::ranges::find(typeInfo->AllowableStationPurposes, purpose) == typeInfo->AllowableStationPurposes.end())
        return false;
    if (purpose == StationPurpose::Lab && faction.Virtue > LabMaxVirtue)
        return false;
    // Returns before the bandit and ship rules below, so turrets are not held back by a lack of
    // ships. Without a live station to protect there is nothing to build.
    if (purpose == StationPurpose::Defence) {
        const Ref<Unit> station = GetBestStationToDefend(faction);
        return station && GetDefensiveTurretCountAroundUnit(*station, DefendedStationRadius) <=
                              GetPreferredDefensiveTurretsCount(faction, unitClass);
    }
    const int stations = faction.GetValidNonDefensiveStationCount();
    if (isBandit(faction)) {
        // Applies even when considerCredits is false. A price of 600000 needs 1600000 credits,
        // since the reserve must be left after paying.
        if (stations == 0 && purpose == StationPurpose::Shipyard &&
            faction.GetCredits() - unitClass.SaleCost < BanditFirstShipyardCreditsReserve)
            return false;
        // The second station must differ in purpose from the first. Together with the next test
        // this means that a bandit faction whose only station is no shipyard can add nothing but a
        // shipyard, turrets aside.
        const Ref<Unit> single = GetSingleFactionValidNonDefensiveStationOrNull(faction);
        if (single && UnitExtensions::GetStationPurpose(*single) == purpose)
            return false;
        if (stations > 0 && !hasLiveShipyard(faction) && purpose != StationPurpose::Shipyard)
            return false;
    }
    // Ties growth to fleet size. A preference of 0.5 gives a ratio of 6, so with 2 stations the
    // faction needs at least 13 ships. Preference 0 asks for more than 10 ships per station,
    // preference 1 for more than 2. The first station needs no ships.
    const int ships = faction.GetCountOfUnitType(UnitType::Ship);
    const int ratio = static_cast<int>(
        std::nearbyint(Lerp(10.0f, 2.0f, faction.AISettings ? faction.AISettings->PreferenceToBuildStations : 0.5f)));
    return stations == 0 || ships > stations * ratio;
}

// A null result means either no such station or more than one, so callers cannot read it as the
// faction having none.
Ref<Unit> WorldStationSeeder::GetSingleFactionValidNonDefensiveStationOrNull(const Faction& faction) {
    Ref<Unit> single;
    for (const Ref<Unit>& unit : stationsOf(faction)) {
        if (!unit || UnitExtensions::GetStationPurpose(*unit) == StationPurpose::Defence)
            continue;
        if (single)
            return nullptr;
        single = unit;
    }
    return single;
}

// ---- Defence ----

int WorldStationSeeder::GetPreferredDefensiveTurretsCount(const Faction& faction, const UnitClass& /*unitClass*/) {
    if (!faction.AISettings)
        return 0;
    const FactionAISettings& settings = *faction.AISettings;
    // A stance of 0.25 and a turret preference of 0.8 give 0.75 * 0.8 * 5 = 3, while a stance of 1
    // gives 0.
    return static_cast<int>(std::nearbyint((1 - settings.OffensiveStance) * settings.PreferenceToBuildTurrets * 5));
}

Ref<Unit> WorldStationSeeder::GetBestStationToDefend(const Faction& faction) {
    Ref<Unit> best;
    int fewest = 0;
    for (const Ref<Unit>& unit : stationsOf(faction)) {
        if (!isLiveNonDefenceStation(unit))
            continue;
        const int count = GetDefensiveTurretCountAroundUnit(*unit, DefendedStationRadius);
        // The first candidate is taken whatever its count, as fewest has no meaning until best is
        // set. The strict comparison then keeps the earlier station on a tie.
        if (!best || count < fewest) {
            best = unit;
            fewest = count;
        }
    }
    return best;
}

Ref<Unit> WorldStationSeeder::GetBestStationToDefendInSector(const Faction& faction, const Sector& sector) {
    Ref<Unit> best;
    int fewest = 0;
    for (const Ref<Unit>& unit : stationsOf(faction)) {
        if (!isLiveNonDefenceStation(unit) || unit->GetSector() != &sector)
            continue;
        const int count = GetDefensiveTurretCountAroundUnit(*unit, DefendedStationRadius);
        if (!best || count < fewest) {
            best = unit;
            fewest = count;
        }
    }
    return best;
}

// ---- Weights ----

float WorldStationSeeder::GetFactionStationPriority(Faction& faction, const UnitClass& unitClass, Sector& sector) {
    const StationPurpose purpose = unitClass.stationPurpose;
    if (purpose == StationPurpose::Defence) {
        // Weighs a defence station by the turrets still missing: 3 wanted and 1 present give 2,
        // and once enough stand there the weight is 0. Without a station to defend in this sector,
        // the general rule below applies.
        if (const Ref<Unit> station = GetBestStationToDefendInSector(faction, sector)) {
            const int wanted = GetPreferredDefensiveTurretsCount(faction, unitClass) -
                               GetDefensiveTurretCountAroundUnit(*station, DefendedStationRadius);
            return static_cast<float>(std::max(0, wanted));
        }
    }
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // A first trade station, with 10 sectors and none yet in the faction type, gets 2, plus 5 for
    // being below the minimum of 4, plus 600, so 607. A first factory gets 2 plus 30.
    int weight = GetFactionSameStationPurposeCount(faction, purpose) == 0 ? 2 : 1;
    if (!engine)
        return static_cast<float>(weight);
    const int count = GetFactionTypeCountOfUnitClass(*engine, unitClass, faction.factionType);
    const int min = GetMinCountOfUnitClass(*engine, unitClass);
    if (count < min)
        weight += 5;
    if (count == 0 && (purpose == StationPurpose::Factory || purpose == StationPurpose::Lab))
        weight += 30;
    else if (count < min && purpose == StationPurpose::TradeStation)
        weight += 600;
    return static_cast<float>(weight);
}

// Prefers sectors near home with few similar stations. For a faction that is not a bandit, a
// sector two jumps from home whose only station of this purpose is of the same class scores 10 - 1
// - 2 - 4 = 3 plus a random part. For bandits two jumps cost 14, more than the starting 10.
float WorldStationSeeder::GetSectorSpawnPriority(const Sector& sector, const Faction& faction,
                                                 const UnitClass& unitClass) {
    const bool bandit = isBandit(faction);
    float priority = 10;
    if (unitClass.stationPurpose != StationPurpose::Defence && !bandit)
        priority = 10.0f - static_cast<float>(sector.GetCountOfStationPurpose(unitClass.stationPurpose)) -
                   2.0f * static_cast<float>(GetSectorCountOfStationClass(sector, unitClass));
    const Ref<FactionAIBase> ai = faction.GetFactionAI();
    if (ai && ai->HomeSector) {
        const int jumps = sector.GetJumpDistanceTo(*ai->HomeSector);
        // A sector from which home cannot be reached is the least wanted, not (by a negative distance) the most.
        if (jumps < 0)
            return 1;
        priority -= static_cast<float>(jumps) * (bandit ? 7.0f : 2.0f);
    }
    // The floor keeps the weight positive, so a distant sector stays in the draw instead of
    // getting a negative weight.
    return std::max(1.0f, priority + Random::Shared().Value());
}

Ref<Sector> WorldStationSeeder::GetSectorForNewStation(EngineWQD& engine, Faction& faction,
                                                       const UnitClass& unitClass) {
    spawnSectorCache.clear();
    spawnSectorCache.reserve(cacheCapacity);
    for (const Ref<Sector>& sector : engine.GetSectors())
        if (sector && CanSpawnStationInSector(unitClass, faction, *sector))
            spawnSectorCache.emplace_back(sector, GetSectorSpawnPriority(*sector, faction, unitClass));
    if (spawnSectorCache.empty())
        return nullptr;
    std::vector<const StationSpawnSector*> sectors;
    sectors.reserve(spawnSectorCache.size());
    for (const StationSpawnSector& entry : spawnSectorCache)
        sectors.push_back(&entry);
    const StationSpawnSector* picked = CollectionExtensions::GetRandomWeighted(sectors, -1);
    return picked ? picked->sector : nullptr;
}

bool WorldStationSeeder::CanSpawnStationInSector(const UnitClass& unitClass, Faction& faction, const Sector& sector) {
    switch (unitClass.stationPurpose) {
    case StationPurpose::Refinery:
        return SectorExtensions::HasAsteroidClusters(sector);
    case StationPurpose::TradeStation:
        return SectorExtensions::HasPlanets(sector) &&
               sector.GetCountOfStationPurpose(StationPurpose::TradeStation) == 0;
    case StationPurpose::Defence: {
        // Ties the turret to the sector of the faction's least defended station, where
        // GetNewDefensiveStationPosition later finds the same station to build beside.
        const Ref<Unit> station = GetBestStationToDefend(faction);
        return station && station->GetSector() == &sector;
    }
    default:
        return true;
    }
}

} // namespace gatewake
