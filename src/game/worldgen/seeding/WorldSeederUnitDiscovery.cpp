/*
 * Gives a faction its starting knowledge of units around its home sector. Each sector in range
 * gets a chance from the faction's type and its jump distance, each unit there scales it by its
 * kind, and one random draw per discoverable unit decides. What passes is recorded in the
 * faction's `FactionDiscovery`. The faction's AI must have its home sector before this runs.
 */
#include "game/worldgen/seeding/WorldSeederUnitDiscovery.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/FactionDiscoverySeedSettings.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <cmath>

namespace gatewake {

void WorldSeederUnitDiscovery::SeedFactionDiscoveryInScenes(Faction& faction,
                                                            const FactionDiscoverySeedSettings& discoverySettings) {
    const Ref<FactionAIBase> ai = faction.GetFactionAI();
    // A faction without an AI ends up here with a null home as well, and gets the same warning.
    const Ref<Sector> home = ai ? ai->HomeSector : nullptr;
    if (!home) {
        Log::Warning("Faction {0} does not have a home sector. Cannot seed discovery",
                     faction.GetGameObject().GetName());
        return;
    }
    const float typeMultiplier = faction.factionType == FactionType::Explorer
                                     ? discoverySettings.ExplorerProbabilityMultiplier
                                     : discoverySettings.DefaultProbabilityMultiplier;
    const std::vector<Ref<Sector>> sectors = EngineWQD::GetInstance()->GetSectors();
    for (const Ref<Sector>& sector : sectors) {
        if (!sector)
            continue;
        const int distance = sector->GetJumpDistanceTo(*home);
        // A sector from which home cannot be reached (-1) is no neighbour of it, however the distance compares.
        if (distance < 0 || distance > discoverySettings.MaxDiscoveryDistance)
            continue;
        // One chance serves all three unit types; the differences between them come in later, from
        // `GetUnitDiscoveryBaseProbability`. The product is not clamped to 1.
        const float prob = typeMultiplier * GetSectorDistanceProbabilityMultiplier(distance, discoverySettings);
        TryDiscoverUnitsOfType(faction, *sector, prob, UnitType::Station);
        TryDiscoverUnitsOfType(faction, *sector, prob, UnitType::JumpGate);
        TryDiscoverUnitsOfType(faction, *sector, prob, UnitType::Asteroid);
    }
}

void WorldSeederUnitDiscovery::TryDiscoverUnitsOfType(Faction& faction, Sector& sector, float prob, UnitType unitType) {
    const std::vector<Ref<Unit>>* units = sector.GetUnitsByType(unitType);
    if (!units)
        return;
    // Discovery does not move units between sectors, but a copy keeps the walk safe all the same.
    const std::vector<Ref<Unit>> snapshot = *units;
    for (const Ref<Unit>& unit : snapshot)
        if (unit)
            TryDiscoverUnitRandomly(faction, sector, prob * GetUnitDiscoveryBaseProbability(*unit), unit.Get());
}

float WorldSeederUnitDiscovery::GetSectorDistanceProbabilityMultiplier(
    int sectorDistance, const FactionDiscoverySeedSettings& discoverySettings) {
    // The home sector (0) and its direct neighbours (1) take this exit, leaving the faction's type
    // and the unit's kind to set the chance. A distance of -1 would take it too and get the full
    // value, which is why the caller has to drop unreachable sectors first.
    if (sectorDistance < 2)
        return 1;
    const float minValue = discoverySettings.MinSectorDistanceProbabilityValue;
    const float scaled =
        1 - static_cast<float>(sectorDistance) / static_cast<float>(discoverySettings.SectorDistanceReferenceValue);
    return 1 - std::pow(minValue + scaled * (1 - minValue), discoverySettings.SectorDistanceProbabilityPower);
}

float WorldSeederUnitDiscovery::GetUnitDiscoveryBaseProbability(const Unit& unit) {
    const UnitType type = unit.GetUnitType();
    // Tested before the owner is read, so it makes no difference who owns a gate or an asteroid. A
    // station without an owner falls through to 0.75.
    if (type == UnitType::Asteroid || type == UnitType::JumpGate)
        return 1;
    const Ref<Faction> owner = unit.GetFaction();
    if (type == UnitType::Station && owner && owner->factionType == FactionType::Bandit)
        return BanditStationProbability;
    return OtherUnitProbability;
}

void WorldSeederUnitDiscovery::TryDiscoverUnitRandomly(Faction& faction, Sector&, float probabilityOfDiscovery,
                                                       Unit* unit) {
    if (!unit || !unit->IsDiscoverable())
        return;
    // The draw comes after the discoverable check, so hidden units use none. For example, a type
    // multiplier of 1 in the home sector gives a bandit station 1 * 1 * 0.2, so a draw of 0.15
    // reveals it and a draw of 0.2 does not.
    if (!(probabilityOfDiscovery > Random::Shared().Value()))
        return;
    if (const Ref<FactionDiscovery> discovery = faction.GetDiscovery())
        discovery->DiscoverUnit(unit, false);
}

} // namespace gatewake
