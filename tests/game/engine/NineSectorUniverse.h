/*
 * Boots the game through the base fixture, fills the load data by hand and loads the universe
 * scene directly, so that a test begins with an initialised world of nine generated sectors.
 */
#pragma once

#include "game/engine/WorldLifecycle.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/engine/scenarios/UniverseScenarioData.h"
#include "game/engine/settings/GameSettings.h"
#include "game/worldgen/WorldGeneratorSettings.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "platform/content/Resources.h"

#include <memory>

namespace gatewake {

/// An open universe of nine sectors started on the game's content as the set-up starts one, for a newcomer.
class NineSectorUniverse : public WorldLifecycle {
protected:
    void SetUp() override {
        WorldLifecycle::SetUp();
        auto data = std::make_shared<UniverseScenarioData>();
        data->scenarioInfo = Resources::Load<ScenarioInfo>("Prefabs/WorldData/ScenarioInfos/Universe");
        data->GameTypeInfo = Resources::Load<UniverseGameTypeInfo>("Prefabs/WorldData/GameTypes/Newcomer");
        data->PilotName = "Player";
        data->SeedSettings = controller->gameSettings->DefaultWorldSeedSettings;
        ASSERT_TRUE(data->scenarioInfo && data->GameTypeInfo && data->SeedSettings);
        // Minimum and maximum are both 9, which leaves the generator no choice of sector count.
        data->SeedSettings->worldGeneratorSettings->SetMinNumScenes(9);
        data->SeedSettings->worldGeneratorSettings->SetMaxNumScenes(9);
        // The world takes its load data from this static, so it has to be filled before the scene
        // is loaded.
        WorldBase::LoadData = data;
        Scenes::Load("UniverseWorld");
        world = waitForWorld("UniverseWorld");
        // A failure here leaves SetUp at once, and engine stays null.
        ASSERT_TRUE(world && world->HasInitialised());
        engine = EngineWQD::GetInstance();
    }

    Ref<WorldBase> world;
    Ref<EngineWQD> engine;
};

} // namespace gatewake
