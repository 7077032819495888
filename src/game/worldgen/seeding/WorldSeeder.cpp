/*
 * Runs the seeding of a new game as one fixed sequence in `SeedWorld`, where most steps have their
 * own switch and later steps work on what earlier ones left in the engine. Sectors come first,
 * then factions, stations, cargo, passengers and ships, and after those the steps that adjust what
 * now exists. `settings` has to be set before the call, as the steps read their tuning through it.
 * Many draws come from the shared random source, so adding, removing or reordering a draw shifts
 * the results of those after it.
 */
#include "game/worldgen/seeding/WorldSeeder.h"

#include "game/ai/groups/AIGroup.h"
#include "game/economy/passengers/PassengerManager.h"
#include "game/economy/passengers/PasssengerGroupHelper.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/spawning/FactionSpawner.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "game/worldgen/StationBuild.h"
#include "game/worldgen/WorldGenerator.h"
#include "game/worldgen/WorldGeneratorSettings.h"
#include "game/worldgen/WorldPopulatorSettings.h"
#include "game/worldgen/sectors/SectorCreator.h"
#include "game/worldgen/sectors/SpawnPointSeeder.h"
#include "game/worldgen/sectors/WorldPopulator.h"
#include "game/worldgen/seeding/RandomUnitDamageSeeder.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "game/worldgen/seeding/WorldTraderCargoSeeder.h"
#include "game/worldgen/seeding/WorldTraderCargoSeederSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Fields.h"

#include <cmath>
#include <stdexcept>

namespace gatewake {

GATEWAKE_COMPONENT(WorldSeeder);

namespace {

/// A station of these purposes is never seeded half-built: the economy needs them from the first minute.
bool alwaysSeededComplete(StationPurpose purpose) {
    return purpose == StationPurpose::Refinery || purpose == StationPurpose::TradeStation;
}

/// Share of the other seeded stations that start under construction, and the range of their progress.
constexpr float UnderConstructionProbability = 0.1f;
constexpr float MinSeededConstructionProgress = 0.2f;
constexpr float MaxSeededConstructionProgress = 0.75f;
/// Share of a unit's passenger places filled at the start, both ends possible.
constexpr float MinInitialPassengerShare = 0.5f;
constexpr float MaxInitialPassengerShare = 0.75f;

/// Settings that a step cannot do without; a world scene that lacks them cannot start a new game.
template <class T>
const T& required(const Ref<T>& settings, const char* name) {
    // Checked when a step asks, not up front, so a missing object throws in the middle of seeding,
    // with the earlier steps already done. The returned reference is to the object that `settings`
    // holds, so that must stay in place while the step runs.
    if (!settings)
        throw std::runtime_error(std::string("World seed settings have no ") + name);
    return *settings;
}

} // namespace

// The keys are separate from the member names: "Settings" belongs to the private `settings`, and
// "WorldPopulator" to `worldPopulator`. Renaming a member does not rename its key.
void WorldSeeder::Describe(Fields& fields) {
    fields("SeedSpawnPoints", SeedSpawnPoints);
    fields("TraderCargoSeeder", TraderCargoSeeder, Optional);
    fields("SeedFactionsEnabled", SeedFactionsEnabled);
    fields("SeedSectorsEnabled", SeedSectorsEnabled);
    fields("SeedStationsEnabled", SeedStationsEnabled);
    fields("SeedTraderCargoEnabled", SeedTraderCargoEnabled);
    fields("Settings", settings, Optional);
    fields("WorldPopulator", worldPopulator, Optional);
    fields("WorldGenerator", worldGenerator, Optional);
    fields("SeedFactionRandomnessEnabled", SeedFactionRandomnessEnabled);
    fields("SeedFactionBountiesEnabled", SeedFactionBountiesEnabled);
    fields("SeedNewGameUnitsEnabled", SeedNewGameUnitsEnabled);
    fields("SeedPassengersEnabled", SeedPassengersEnabled);
    fields("SeedDamageToShipsEnabled", SeedDamageToShipsEnabled);
}

void WorldSeeder::SetSettings(WorldSeedSettings* value) {
    settings = value;
}

void WorldSeeder::LogMessage(std::string_view message) const {
    if (LogWrapper::LogMsgs())
        Log::Info("WorldSeeder: {0}", message);
}

void WorldSeeder::SeedWorld([[maybe_unused]] WorldBase& world) {
    // Taken before any step can add groups, so the set holds just those already placed in the
    // scene. Taken later, it would also list groups made by the seeding, and the randomness step
    // would be told to ignore them.
    GetWorldGroups(world);
    if (SeedSectorsEnabled)
        SeedSectors(world);
    if (worldPopulator) {
        LogMessage("Populating world");
        worldPopulator->Populate(*EngineWQD::GetInstance(),
                                 required(settings->worldPopulatorSettings, "world populator settings"));
    }
    // Factions come before stations because the station step walks the engine's faction list; a
    // faction added after it would get no seeded stations.
    if (SeedFactionsEnabled)
        SeedFactions(world);
    if (SeedStationsEnabled) {
        LogMessage("Seeding stations...");
        SeedStations(world);
    }
    // Runs whatever the switches say, once the faction and station steps are over and before
    // trader cargo is seeded.
    world.CacheAllFactionValidTraders();
    if (SeedTraderCargoEnabled) {
        LogMessage("Seeding trader cargo...");
        if (TraderCargoSeeder)
            TraderCargoSeeder->Seed(world,
                                    required(settings->worldTraderCargoSeederSettings, "trader cargo seeder settings"));
        else if (LogWrapper::LogMsgs())
            Log::Warning("World is set to seed trader cargo but no seeder specified");
    }
    // This step walks the units registered at this moment. Stations built above are therefore
    // considered, while ships added by the next step are not.
    if (SeedPassengersEnabled) {
        LogMessage("Seeding passsengers...");
        SeedPassengers(world);
    }
    if (SeedNewGameUnitsEnabled) {
        LogMessage("Seeding faction ships...");
        SeedFactionShips(world);
    }
    LogMessage("Seeding faction discovery...");
    SeedFactionsDiscovery(world);
    PopulateFactionValidTraderTargets();
    if (SeedFactionBountiesEnabled) {
        LogMessage("Seeding faction bounties...");
        SeedFactionBounties(world);
    }
    SeedFactionLeaders(world);
    if (SeedFactionRandomnessEnabled) {
        LogMessage("Seeding faction group randomness...");
        SeedFactionGroupRandomness(world, groupsToKeep);
    }
    if (SeedDamageToShipsEnabled)
        RandomUnitDamageSeeder::Seed(world, groupsToKeep, *settings);
    if (SeedSpawnPoints) {
        LogMessage("Seeding spawn points...");
        SpawnPointSeeder::CreateSpawnPoints(*EngineWQD::GetInstance(),
                                            required(settings->worldPopulatorSettings, "world populator settings"));
    }
    for (const Ref<Sector>& sector : EngineWQD::GetInstance()->GetSectors())
        if (sector)
            sector->SeparateOverlappingUnits();
    // Only now do the groups stand where they start the game, so only now is each wanted pilot seen there.
    if (SeedFactionBountiesEnabled)
        RefreshFactionBountySightings(world);
    // The ids matter only during this call. If a step throws, this line is not reached, but the
    // next run starts by clearing the set in `GetWorldGroups`.
    groupsToKeep.Clear();
}

// Looks through the sectors the engine already knows, inactive objects included, so a designer's
// group that is switched off at the start is still kept. With no sectors yet, the set stays empty.
void WorldSeeder::GetWorldGroups([[maybe_unused]] WorldBase& world) {
    groupsToKeep.Clear();
    for (const Ref<Sector>& sector : EngineWQD::GetInstance()->GetSectors())
        if (sector)
            for (const Ref<AIGroup>& group :
                 sector->GetGameObject().GetComponentsInChildren<AIGroup>(Inactive::Include))
                groupsToKeep.Add(group->UniqueId);
}

// Needs both the generator settings and the populator settings, the latter even when no
// `worldPopulator` is set. The generator's nodes feed the creation of sectors and wormholes, and
// sector types are determined after that.
void WorldSeeder::SeedSectors([[maybe_unused]] WorldBase& world) {
    LogMessage("Seeding sectors...");
    LogMessage("Creating world..");
    if (!worldGenerator)
        throw std::runtime_error("World seeder has no world generator");
    const auto& nodes =
        worldGenerator->Generate(world, required(settings->worldGeneratorSettings, "world generator settings"));
    LogMessage("Creating sectors and wormholes...");
    const WorldPopulatorSettings& populatorSettings =
        required(settings->worldPopulatorSettings, "world populator settings");
    SectorCreator::CreateSectorsAndWormholes(nullptr, nodes, *EngineWQD::GetInstance(), populatorSettings);
    SectorCreator::DetermineSectorTypes(populatorSettings);
}

void WorldSeeder::SeedFactions([[maybe_unused]] WorldBase& world) {
    LogMessage("Seeding factions...");
    // Without a spawner, or with its `SeedOnNewGame` off, no factions are added and no error is
    // raised.
    if (world.factionSpawner && world.factionSpawner->SeedOnNewGame)
        world.factionSpawner->Seed(*settings);
}

void WorldSeeder::SeedStations([[maybe_unused]] WorldBase& world) {
    Random& random = Random::Shared();
    // A copy, so the walk does not depend on the engine's list staying unchanged while stations
    // are built.
    const std::vector<Ref<Faction>> factions = EngineWQD::GetInstance()->Factions;
    for (const Ref<Faction>& faction : factions) {
        // One draw for every faction, also for those skipped, so that the draws do not depend on the AIs.
        const float draw = random.Value();
        if (!faction)
            continue;
        const Ref<FactionAIBase> ai = faction->GetFactionAI();
        if (!(draw < settings->InitialStationPopulation) || !ai)
            continue;
        const Ref<FactionAISettings> aiSettings = faction->AISettings;
        if (aiSettings && aiSettings->PreferSingleShip)
            continue;
        // Keeps asking the AI for its next station until it offers none, so one faction may build
        // several. Each offer is built before the next is requested, which lets the plan take the
        // new station into account.
        while (const std::optional<StationBuild> build = ai->GetNextStationBuild(seededStationsRequireCredits)) {
            ai->SetLastBuiltUnitTimeToCurrent();
            const Ref<UnitClass> unitClass = build->unitClass;
            const StationPurpose purpose = unitClass ? unitClass->stationPurpose : StationPurpose::None;
            // The purpose is tested first, so a refinery or trade station uses up no draw. A plan
            // without a unit class counts as purpose `None` and can start unfinished like the
            // rest.
            const bool underConstruction =
                !alwaysSeededComplete(purpose) && random.Value() < UnderConstructionProbability;
            const Ref<Unit> station = ai->BuildStation(*build, true, underConstruction);
            // Asks the station itself rather than trusting `underConstruction`, so progress is set
            // only on one that really is unfinished.
            if (station && station->IsUnderConstruction())
                if (const Ref<UnitComponentHolder> holder = station->GetComponents()) {
                    // The progress has to be stored first: the health call below takes no argument
                    // and relies on what the holder already has.
                    holder->SetConstructionProgress(
                        random.Range(MinSeededConstructionProgress, MaxSeededConstructionProgress));
                    holder->SetHealthForConstructionProgress();
                }
            // Stands before the null check, so it is also called when the build returned nothing.
            ai->SetHomeSceneIfNull();
            // A plan that builds nothing would offer the same station for ever.
            if (!station)
                break;
        }
    }
}

void WorldSeeder::SeedPassengers([[maybe_unused]] WorldBase& world) {
    Random& random = Random::Shared();
    const std::vector<Ref<Unit>> units = EngineWQD::GetInstance()->GetUnits();
    for (const Ref<Unit>& unit : units) {
        if (!unit || !PassengerManager::ShouldCreatePassengersAtUnit(*unit))
            continue;
        const float share = random.Range(MinInitialPassengerShare, MaxInitialPassengerShare);
        // Rounding up gives any unit with room at least one group: with a maximum of 1, a share of
        // 0.5 still yields 1. A maximum of 10 gives 5 to 8 groups, and a maximum of 0 gives none.
        const int count = static_cast<int>(
            std::ceil(share * static_cast<float>(PasssengerGroupHelper::GetMaxPassengerGroupCountAtUnit(*unit))));
        for (int i = 0; i < count; ++i)
            PassengerManager::CreatePassengerGroup(*unit, true);
    }
}

// `SeedWorld` does not call this or `FactionSetSpawnTime` itself; both are separate steps for a
// caller to run, over the units or factions that exist by then.
void WorldSeeder::AutoNameAllEngineUnits([[maybe_unused]] WorldBase& world) {
    for (const Ref<Unit>& unit : EngineWQD::GetInstance()->GetUnits())
        if (unit)
            unit->AutoNameGameObject();
}

void WorldSeeder::FactionSetSpawnTime([[maybe_unused]] WorldBase& world) {
    for (const Ref<Faction>& faction : EngineWQD::GetInstance()->Factions)
        if (faction)
            faction->SetSpawnTimeToCurrent();
}

} // namespace gatewake
