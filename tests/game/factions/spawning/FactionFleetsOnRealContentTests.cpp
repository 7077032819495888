#include "game/engine/WorldLifecycle.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/engine/scenarios/UniverseScenarioData.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorExtensions.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/WorldGeneratorSettings.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "platform/content/Resources.h"

namespace gatewake {
namespace {

/// The fleets that a nine-sector open universe of the game's content starts with.
class FactionFleetsOnRealContent : public WorldLifecycle {
protected:
    void SetUp() override {
        WorldLifecycle::SetUp();
        auto data = std::make_shared<UniverseScenarioData>();
        data->scenarioInfo = Resources::Load<ScenarioInfo>("Prefabs/WorldData/ScenarioInfos/Universe");
        data->GameTypeInfo = Resources::Load<UniverseGameTypeInfo>("Prefabs/WorldData/GameTypes/Newcomer");
        data->PilotName = "Player";
        data->SeedSettings = controller->gameSettings->DefaultWorldSeedSettings;
        ASSERT_TRUE(data->scenarioInfo && data->GameTypeInfo && data->SeedSettings);
        data->SeedSettings->worldGeneratorSettings->SetMinNumScenes(9);
        data->SeedSettings->worldGeneratorSettings->SetMaxNumScenes(9);
        WorldBase::LoadData = data;
        Scenes::Load("UniverseWorld");
        world = waitForWorld("UniverseWorld");
        ASSERT_TRUE(world && world->HasInitialised());
        engine = EngineWQD::GetInstance();
    }

    Ref<WorldBase> world;
    Ref<EngineWQD> engine;
};

TEST_F(FactionFleetsOnRealContent, CompaniesFindDealersInReachAndStartWithOverAHundredShips) {
    int ships = 0;
    for (const Ref<Faction>& faction : engine->Factions) {
        if (!faction || !faction->GetFactionAI())
            continue;
        ships += faction->GetCountOfUnitType(UnitType::Ship);
        // A bandit trade station would be its sector's only one, and closed to every other company.
        if (faction->factionType == FactionType::Bandit)
            for (const Ref<Unit>& station : faction->GetUnits())
                if (station && station->GetUnitClass())
                    EXPECT_NE(station->GetUnitClass()->stationPurpose, StationPurpose::TradeStation) << faction->Name;
        // A miner's home must hold asteroids; a station elsewhere would leave it with none to pick.
        if (faction->factionType == FactionType::Miner) {
            const Ref<Sector> home = faction->GetFactionAI()->HomeSector;
            ASSERT_TRUE(home) << faction->Name;
            EXPECT_TRUE(SectorExtensions::HasAsteroidClusters(*home)) << faction->Name;
        }
    }
    EXPECT_GE(ships, 100);
}

} // namespace
} // namespace gatewake
