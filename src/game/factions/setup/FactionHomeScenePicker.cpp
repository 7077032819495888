/*
 * Draws a faction's home sector at random, in proportion to weights. Candidates come from the
 * faction's usable stations, or from the engine's sectors when there are none, and are then
 * filtered by what the faction's kind needs. Each remaining sector is scored by its asteroid
 * clusters, the faction's own stations and the major factions already based there. The functions
 * keep no state; the counts of other factions read the running engine, not the one passed to Pick.
 */
#include "game/factions/setup/FactionHomeScenePicker.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorExtensions.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/collections/CollectionExtensions.h"

#include <algorithm>

namespace gatewake {

namespace {

constexpr float baseWeight = 10;
constexpr float traderClusterWeight = 2.5f;
constexpr float scavengerClusterWeight = 20;
constexpr float minerClusterWeight = 30;
constexpr float weightPerOwnedStation = 10;
constexpr float rivalPenalty = 15;
constexpr float weightPerMajorFaction = 2;
constexpr float minWeight = 1;

// Compares sectors by identity. A faction without an AI is based nowhere, and one that prefers a
// single ship does not count as major.
bool isMajorBasedIn(const Faction& faction, const Sector& sector) {
    const Ref<FactionAIBase> ai = faction.GetFactionAI();
    if (!ai || ai->HomeSector != &sector)
        return false;
    return !(faction.AISettings && faction.AISettings->PreferSingleShip);
}

/// The running engine's factions; the picker's callers have no engine to hand for these counts.
std::vector<Ref<Faction>> engineFactions() {
    // Returns a copy, or an empty list without an engine, in which case the counts built on it are
    // 0.
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    return engine ? engine->Factions : std::vector<Ref<Faction>>{};
}

} // namespace

Ref<Sector> FactionHomeScenePicker::Pick(EngineWQD& engine, const Faction& faction) {
    const std::vector<HomeSceneItem> items = GetItems(engine, faction);
    std::vector<float> weights;
    weights.reserve(items.size());
    for (const HomeSceneItem& item : items)
        weights.push_back(item.Weight);
    // The weights stand in the same order as the items, so the drawn index fits both lists. A
    // negative index means that nothing could be drawn.
    const int index = CollectionExtensions::GetRandomWeightedIndex(weights);
    return index < 0 ? nullptr : items[static_cast<std::size_t>(index)].sector;
}

std::vector<FactionHomeScenePicker::HomeSceneItem> FactionHomeScenePicker::GetItems(EngineWQD& engine,
                                                                                    const Faction& faction) {
    std::vector<Ref<Sector>> candidates = GetScenesWithStations(engine, faction);
    // The fallback depends on the stations alone, before the filter below. A miner whose stations
    // all lie in sectors without asteroid clusters therefore gets an empty list, not the other
    // sectors.
    if (candidates.empty())
        candidates = engine.GetSectors();
    std::vector<HomeSceneItem> items;
    for (const Ref<Sector>& sector : candidates)
        if (sector && IsValidSceneForFaction(*sector, faction))
            items.emplace_back(GetSceneWeight(*sector, faction), sector);
    return items;
}

std::vector<Ref<Sector>> FactionHomeScenePicker::GetScenesWithStations(EngineWQD& engine, const Faction& faction) {
    (void)engine;
    std::vector<Ref<Sector>> result;
    const std::vector<Ref<Unit>>* stations = faction.GetUnitsByType(UnitType::Station);
    if (!stations)
        return result;
    for (const Ref<Unit>& station : *stations) {
        if (!station || !IsValidStation(*station) || !station->GetSector())
            continue;
        // Several stations can share a sector; adding it once keeps their number from multiplying
        // its chance here, as GetSceneWeight already rewards each station.
        if (std::find(result.begin(), result.end(), station->GetSector()) == result.end())
            result.push_back(station->GetSector());
    }
    return result;
}

bool FactionHomeScenePicker::IsValidSceneForFaction(const Sector& sector, const Faction& faction) {
    return faction.factionType != FactionType::Miner || SectorExtensions::HasAsteroidClusters(sector);
}

// A miner with 2 stations in a cluster sector where 3 major factions are based gets 30 + 20 - 6 =
// 44.
float FactionHomeScenePicker::GetSceneWeight(const Sector& sector, const Faction& faction) {
    const bool clusters = SectorExtensions::HasAsteroidClusters(sector);
    float weight = baseWeight;
    switch (faction.factionType) {
    case FactionType::Trader:
        weight = clusters ? traderClusterWeight : baseWeight;
        break;
    case FactionType::Scavenger:
        weight = clusters ? scavengerClusterWeight : baseWeight;
        break;
    case FactionType::Miner:
        weight = clusters ? minerClusterWeight : baseWeight;
        break;
    default:
        break;
    }
    weight += weightPerOwnedStation * static_cast<float>(GetOwnedStationCountInScene(sector, faction));
    // The penalty applies once, however many rivals there are. Each rival is also counted among
    // the major factions below, so a single one costs 15 + 2 = 17.
    if ((faction.factionType == FactionType::Navy || faction.factionType == FactionType::Bandit) &&
        GetCountOfMajorBanditsAndNaviesInScene(faction, sector) >= 1)
        weight -= rivalPenalty;
    weight -= weightPerMajorFaction * static_cast<float>(NumMajorFactionsInScene(sector));
    // Penalties can push the sum below zero: a navy without stations beside one rival has 10 - 15
    // - 2 = -7. The floor of 1 keeps such a sector in the draw with a small chance.
    return std::max(weight, minWeight);
}

bool FactionHomeScenePicker::IsValidStation(const Unit& unit) {
    if (!unit.IsValidAndNotDestroyed() || !unit.GetUnitClass())
        return false;
    const StationPurpose purpose = unit.GetUnitClass()->stationPurpose;
    return purpose != StationPurpose::None && purpose != StationPurpose::Defence;
}

int FactionHomeScenePicker::NumMajorFactionsInScene(const Sector& sector) {
    int count = 0;
    for (const Ref<Faction>& faction : engineFactions())
        if (faction && isMajorBasedIn(*faction, sector))
            ++count;
    return count;
}

int FactionHomeScenePicker::GetOwnedStationCountInScene(const Sector& sector, const Faction& faction) {
    const std::vector<Ref<Unit>>* stations = faction.GetUnitsByType(UnitType::Station);
    if (!stations)
        return 0;
    int count = 0;
    // Applies the same station test as the candidate search, so defence stations add no weight
    // either.
    for (const Ref<Unit>& station : *stations)
        if (station && station->GetSector() == &sector && IsValidStation(*station))
            ++count;
    return count;
}

int FactionHomeScenePicker::GetCountOfMajorBanditsAndNaviesInScene(const Faction& ourFaction, const Sector& sector) {
    int count = 0;
    // Compares with our own kind, so a navy counts other navies and a bandit other bandits, never
    // each other.
    for (const Ref<Faction>& faction : engineFactions())
        if (faction && faction != &ourFaction && faction->factionType == ourFaction.factionType &&
            isMajorBasedIn(*faction, sector))
            ++count;
    return count;
}

} // namespace gatewake
