/*
 * Gives the AI-run factions their start in a new world: ships, knowledge of one another, bounties,
 * leaders and orders for their groups. Nearly every step collects those factions afresh from the
 * engine and handles them one at a time, with odds taken from the seeder's `settings` and from
 * each AI's type. Fleets have to be built before discovery, because factions meet through the
 * sectors their units stand in.
 */
#include "game/worldgen/seeding/WorldSeeder.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupExtensions.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/objectives/economy/AIActiveAutonomousTradeObjective.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscoverySeedSettings.h"
#include "game/factions/FactionExtensions.h"
#include "game/factions/FactionTypeInfo.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/bounties/FactionBountySeeder.h"
#include "game/factions/diplomacy/FactionValidTradeTargetsController.h"
#include "game/factions/spawning/FactionShipBuilder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/util/collections/CollectionExtensions.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "game/worldgen/seeding/WorldSeederUnitDiscovery.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gatewake {

namespace {

/// Seeding builds one ship per turn of the rotation.
constexpr int SeedingBuildCap = 1;

// Copies the matching factions out of the engine's list, so a caller may drop entries while it
// loops. Null entries and factions without an AI are left out, which lets callers use
// `GetFactionAI()` without a null test.
std::vector<Ref<Faction>> factionsWithAI(const WorldBase&) {
    std::vector<Ref<Faction>> factions;
    for (const Ref<Faction>& faction : EngineWQD::GetInstance()->Factions)
        if (faction && faction->GetFactionAI())
            factions.push_back(faction);
    return factions;
}

// Missing settings stop the seeding with an exception instead of passing as a probability of 0.
// The reference points into the settings object and lasts only as long as that does.
const FactionDiscoverySeedSettings& discoverySettingsOf(const WorldSeedSettings& settings) {
    if (!settings.factionDiscoverySeedSettings)
        throw std::runtime_error("World seed settings have no faction discovery seed settings");
    return *settings.factionDiscoverySeedSettings;
}

} // namespace

// Each turn draws one faction at random and lets it build one ship, so the fleets grow side by
// side. A faction stays in the draw until `BuildShips` returns false, and the loop ends once every
// faction has dropped out.
void WorldSeeder::SeedFactionShips(WorldBase& world) {
    std::vector<Ref<Faction>> rotation = factionsWithAI(world);
    CollectionExtensions::Randomize(rotation);
    while (!rotation.empty()) {
        const int index = Random::Shared().Range(0, static_cast<int>(rotation.size()));
        const Ref<Faction> faction = rotation[index];
        const Ref<FactionAIBase> ai = faction ? faction->GetFactionAI() : nullptr;
        if (!ai) {
            rotation.erase(rotation.begin() + index);
            continue;
        }
        // Drawn anew each turn, so one faction's ships can be built under different multipliers.
        const float rpMultiplier = GetRpMultiplier(*faction);
        if (!ai->GetShipBuilder().BuildShips(true, rpMultiplier, SeedingBuildCap))
            rotation.erase(rotation.begin() + index);
    }
    // Starts only when the rotation is empty, so the figures below are taken with all fleets
    // built. The list is collected again because the rotation has used up its own.
    for (const Ref<Faction>& faction : factionsWithAI(world)) {
        const Ref<FactionAIBase> ai = faction->GetFactionAI();
        ai->ValidateSettings();
        ai->AssignPilotsToIdleShips();
        // The highest net worth compares against the cached figure, so the cache must hold the seeded fleet first.
        faction->CacheNetWorth();
        faction->UpdateHighestEverNetWorth();
        faction->RecordStartingStats();
    }
}

float WorldSeeder::GetRpMultiplier(const Faction& faction) const {
    const Ref<FactionAISettings> aiSettings = faction.AISettings;
    if (aiSettings && aiSettings->PreferSingleShip)
        return 1;
    const float power = faction.factionType == FactionType::Bandit ? settings->BanditsRpUsedOnNewGamePower
                                                                   : settings->FactionsRpUsedOnNewGamePower;
    const float u = Random::Shared().Value();
    return Lerp(settings->FactionsMinRpUsedOnNewGame, settings->FactionsMaxRpUsedOnNewGame, std::pow(u, power));
}

void WorldSeeder::SeedFactionsDiscovery(WorldBase& world) {
    for (const Ref<Faction>& faction : factionsWithAI(world))
        SeedFactionDiscovery(world, *faction);
}

void WorldSeeder::SeedFactionDiscovery(WorldBase& world, Faction& faction) {
    FactionExtensions::DiscoverOwnUnits(faction);
    WorldSeederUnitDiscovery::SeedFactionDiscoveryInScenes(faction, discoverySettingsOf(*settings));
    SeedFactionDiscoveryOfOtherFactions(world, faction);
}

void WorldSeeder::SeedFactionDiscoveryOfOtherFactions(WorldBase& world, Faction& faction) {
    FactionDiscoverOtherFactionsInSameScene(faction);
    const float probability = discoverySettingsOf(*settings).ProbabilityOfDiscoveringOtherFaction;
    // The draw is made per ordered pair: when all factions are seeded, two of them get two chances
    // to meet, one on each one's turn.
    for (const Ref<Faction>& other : factionsWithAI(world))
        if (other.Get() != &faction && Random::Shared().Value() < probability)
            faction.CreateAttitudeIfNone(*other);
}

void WorldSeeder::FactionDiscoverOtherFactionsInSameScene(Faction& faction) {
    if (faction.factionType == FactionType::None || faction.IsPlayerFaction())
        return;
    // Sectors already handled. Five units spread over two sectors lead to two calls, not five; a
    // unit without a sector is passed over.
    std::vector<Ref<Sector>> metSectors;
    const std::vector<Ref<Unit>> units = faction.GetUnits();
    for (const Ref<Unit>& unit : units) {
        const Ref<Sector> sector = unit ? unit->GetSector() : nullptr;
        if (!sector || std::ranges::find(metSectors, sector) != metSectors.end())
            continue;
        metSectors.push_back(sector);
        faction.CreateAttitudesWithFactionsInScene(*sector);
    }
}

// The chance handed to the bounty seeder is a product, so a 0 in any factor makes it 0: a
// preference of 0.5, a type probability of 0.4 and an aggression of 0.5 give 0.1. Without AI
// settings the preference counts as 0 and the seeder is still called; without a type definition
// the faction is skipped.
void WorldSeeder::SeedFactionBounties(WorldBase& world) {
    for (const Ref<Faction>& faction : factionsWithAI(world)) {
        const Ref<FactionAIBase> ai = faction->GetFactionAI();
        const Ref<FactionTypeInfo> typeInfo = ai->GetFactionTypeInfo();
        if (!typeInfo)
            continue;
        const Ref<FactionAISettings> aiSettings = faction->AISettings;
        const float preference = aiSettings ? aiSettings->PreferenceToPlaceBounty : 0;
        FactionBountySeeder::Seed(*faction,
                                  preference * typeInfo->ProbabilityOfBountySeededOnPilots * faction->Agression);
    }
}

void WorldSeeder::RefreshFactionBountySightings(WorldBase& world) {
    for (const Ref<Faction>& faction : factionsWithAI(world))
        FactionBountySeeder::RefreshLastKnownPlaces(*faction);
}

void WorldSeeder::SeedFactionLeaders(WorldBase& world) {
    for (const Ref<Faction>& faction : factionsWithAI(world))
        if (!faction->GetLeaderPerson())
            faction->GetFactionAI()->CreateOrPickLeaderIfNone();
}

void WorldSeeder::SeedFactionGroupRandomness(WorldBase& world, const OrderedSet<int>& groupsToIgnore) {
    for (const Ref<Faction>& faction : factionsWithAI(world)) {
        if (faction->IsPlayerFaction())
            continue;
        const Ref<FactionAIBase> ai = faction->GetFactionAI();
        // A snapshot, so that orders which add or remove groups cannot disturb the loop.
        const std::vector<Ref<AIGroup>> groups = faction->GetGroups().ToVector();
        for (const Ref<AIGroup>& group : groups)
            if (group && !groupsToIgnore.Contains(group->UniqueId) && group->IdleAndNoObjectives() &&
                FactionAIBase::CanOrderGroup(*group))
                ai->ProcessIdleGroup(*group);
        // Comes after the idle orders and reads the groups again, so it works on them as those
        // orders left them.
        RandomizeFactionGroups(world, *faction, groupsToIgnore);
    }
}

void WorldSeeder::RandomizeFactionGroups(WorldBase&, Faction& faction, const OrderedSet<int>& groupsToIgnore) {
    const Ref<FactionAIBase> ai = faction.GetFactionAI();
    if (!ai)
        return;
    // An AI without a type definition moves its groups as if its type asked for no change.
    const Ref<FactionTypeInfo> typeInfo = ai->GetFactionTypeInfo();
    const float multiplier = typeInfo ? typeInfo->ProbabilityOfRandomGroupStartPositionMultiplier : 1;
    const std::vector<Ref<AIGroup>> groups = faction.GetGroups().ToVector();
    for (const Ref<AIGroup>& group : groups) {
        if (!group || groupsToIgnore.Contains(group->UniqueId))
            continue;
        // An objective has to be in place first, since the trade test below looks at the active
        // one.
        group->AssignNextObjectiveIfNull();
        if (const Ref<AIActiveAutonomousTradeObjective> trade =
                group->GetActiveObjective().As<AIActiveAutonomousTradeObjective>())
            trade->FindImmediateTradeRoute();
        // With a multiplier of 0.5 and a configured probability of 0.6, about 30% of the groups
        // are moved; a product of 1 or more moves all of them.
        if (Random::Shared().Value() <= multiplier * settings->ProbabilityOfRandomGroupPositionWhenSeeding)
            ai->RandomizeGroupOnNewGame(*group);
        if (group->Settings && group->Settings->PreferCloak && AIGroupExtensions::CanAllUnitsCloak(*group))
            AIGroupExtensions::CloakAllUnitsImmediate(*group);
    }
}

// Unlike the steps above, this one covers factions without an AI too.
void WorldSeeder::PopulateFactionValidTraderTargets() {
    const std::vector<Ref<Faction>> factions = EngineWQD::GetInstance()->Factions;
    for (const Ref<Faction>& faction : factions)
        if (faction)
            FactionValidTradeTargetsController::Populate(*faction);
}

} // namespace gatewake
