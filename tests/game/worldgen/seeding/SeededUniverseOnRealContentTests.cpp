#include "game/engine/NineSectorUniverse.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/engine/scenarios/UniverseScenarioData.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/WorldGeneratorSettings.h"
#include "game/worldgen/WorldPopulatorSettings.h"
#include "game/worldgen/WorldStationSeeder.h"
#include "game/worldgen/modes/UniverseWorldSpawnData.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "platform/content/Resources.h"
#include "platform/core/Random.h"

#include <set>

namespace gatewake {

namespace {

/// An open universe of nine sectors started on the game's content as the set-up starts one.
using SeededUniverseOnRealContent = NineSectorUniverse;

TEST_F(SeededUniverseOnRealContent, StationsFactionsAndStartsAreSeededAsANewGameNeedsThem) {
    ASSERT_EQ(engine->GetSectors().size(), 9u);
    std::set<std::string> names;
    for (const Ref<Sector>& sector : engine->GetSectors())
        EXPECT_TRUE(names.insert(sector->Name).second) << sector->Name;

    int stations = 0;
    for (const Ref<Unit>& station : engine->GetStations()) {
        const Ref<UnitClass> unitClass = station->GetUnitClass();
        if (!station->GetFaction() || !unitClass)
            continue;
        ++stations;
        if (!station->IsUnderConstruction())
            continue;
        // The economy needs its refineries and trade stations whole from the first minute.
        EXPECT_NE(unitClass->stationPurpose, StationPurpose::Refinery);
        EXPECT_NE(unitClass->stationPurpose, StationPurpose::TradeStation);
        const float progress = station->GetComponents()->GetConstructionProgress();
        EXPECT_GE(progress, 0.2f);
        EXPECT_LE(progress, 0.75f + 1e-3f);
    }
    EXPECT_GT(stations, 0);

    int factionsWithFleets = 0;
    for (const Ref<Faction>& faction : engine->Factions) {
        if (!faction || !faction->GetFactionAI() || faction->GetUnits().empty())
            continue;
        ++factionsWithFleets;
        EXPECT_GT(faction->GetHighestEverNetWorth(), 0) << faction->Name;
    }
    EXPECT_GT(factionsWithFleets, 0);

    // Every start type the set-up offers has its place to start.
    std::set<const UniverseGameTypeInfo*> starts;
    for (const Ref<Sector>& sector : engine->GetSectors())
        for (const Ref<UniverseWorldSpawnData>& marker :
             sector->GetGameObject().GetComponentsInChildren<UniverseWorldSpawnData>(Inactive::Include))
            starts.insert(marker->GameTypeInfo.Get());
    for (const Ref<UniverseGameTypeInfo>& type : controller->gameSettings->worldPopulatorSettings->GameTypeInfos)
        EXPECT_TRUE(starts.contains(type.Get())) << type->GetGameObject().GetName();
}

// Seeding sees the stations of every sector, not only of the active one, so that a station gets the turrets its
// faction prefers and no more: a turret is placed only while the station has at most the preferred count.
TEST_F(SeededUniverseOnRealContent, EachStationHasNoMoreTurretsThanItsFactionPrefers) {
    int turrets = 0;
    for (const Ref<Unit>& station : engine->GetStations()) {
        const Ref<Faction> faction = station->GetFaction();
        const Ref<UnitClass> unitClass = station->GetUnitClass();
        if (!faction || !unitClass || unitClass->IsTurret())
            continue;
        int around = 0;
        Ref<UnitClass> turretClass;
        for (const Ref<Unit>& other : engine->GetStations()) {
            if (other == station || other->GetFaction() != faction || other->GetSector() != station->GetSector() ||
                !other->GetUnitClass() || !other->GetUnitClass()->IsTurret())
                continue;
            if (Distance(other->GetTransform().GetPosition(), station->GetTransform().GetPosition()) <=
                WorldStationSeeder::DefendedStationRadius) {
                ++around;
                turretClass = other->GetUnitClass();
            }
        }
        turrets += around;
        if (turretClass)
            EXPECT_LE(around, WorldStationSeeder::GetPreferredDefensiveTurretsCount(*faction, *turretClass) + 1)
                << station->GetGameObject().GetName() << " of " << faction->Name;
    }
    EXPECT_GT(turrets, 0) << "no station was defended at all";
}

/// A universe as the set-up screens start it: a prepared one with the seed settings of its own scene, or a generated
/// one with the screens' choices laid over the default settings. Every error logged while it seeds fails the test.
struct UniverseStart {
    const char* scene;
    const char* scenario;
    int seed;
    int maxConnections = 0;
};

class UniverseStartsWithoutSeedingErrors : public WorldLifecycle,
                                           public ::testing::WithParamInterface<UniverseStart> {};

// Seed 123 plans a station beside the centre of the sector at the world's origin, where the new station itself first
// stands.
TEST_P(UniverseStartsWithoutSeedingErrors, NoStationIsPlacedOnAnother) {
    const UniverseStart& start = GetParam();
    auto data = std::make_shared<UniverseScenarioData>();
    data->scenarioInfo =
        Resources::Load<ScenarioInfo>(std::string("Prefabs/WorldData/ScenarioInfos/") + start.scenario);
    data->GameTypeInfo = Resources::Load<UniverseGameTypeInfo>("Prefabs/WorldData/GameTypes/Newcomer");
    data->PilotName = "Player";
    ASSERT_TRUE(data->scenarioInfo && data->GameTypeInfo);
    if (start.maxConnections > 0) {
        data->SeedSettings = controller->gameSettings->DefaultWorldSeedSettings;
        data->SeedSettings->worldGeneratorSettings->SetMaxConnections(start.maxConnections);
    }
    WorldBase::LoadData = data;
    Random::Shared().Seed(start.seed);
    Scenes::Load(start.scene);
    const Ref<WorldBase> world = waitForWorld(start.scene);
    ASSERT_TRUE(world && world->HasInitialised());
    EXPECT_GT(EngineWQD::GetInstance()->GetStations().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(PreparedAndGenerated, UniverseStartsWithoutSeedingErrors,
                         ::testing::Values(UniverseStart{"MeridianWorld", "Meridian", 5000},
                                           UniverseStart{"MeridianWorld", "Meridian", 123},
                                           UniverseStart{"ShatteredWorld", "Shattered", 5000},
                                           UniverseStart{"UniverseWorld", "Universe", 5000, 5}));

} // namespace

} // namespace gatewake
