#pragma once

#include "game/universe/support/RunningGame.h"

#include "game/engine/world/WorldBase.h"
#include "game/universe/sectors/Sector.h"
#include "game/worldgen/SectorNamer.h"
#include "game/worldgen/WorldGenerator.h"
#include "game/worldgen/WorldGeneratorSettings.h"
#include "game/worldgen/WorldPopulatorSettings.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "platform/content/Resources.h"
#include "platform/content/TextAsset.h"

namespace gatewake {

/// An engine without sectors, a world with the game's gate distance, and the game's own seed settings, on which a
/// test grows, builds and fills a universe as a new game does.
class NewUniverse : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        world = GameObject::Create("World")->AddComponent<WorldBase>();
        world->GateDistance = 3000;
        engine->world = world;
        // The namer reads its lists as it wakes, so it wakes only once it has them.
        const Ref<GameObject> names = GameObject::Create("Names", Ref<GameObject>(&engine->GetGameObject()));
        names->SetActive(false);
        const Ref<SectorNamer> namer = names->AddComponent<SectorNamer>();
        namer->FirstPartsFile = Resources::Load<TextAsset>("Names/SectorFirstParts");
        namer->LastPartsFile = Resources::Load<TextAsset>("Names/SectorLastParts");
        namer->PrefixesFile = Resources::Load<TextAsset>("Names/SectorPrefixes");
        names->SetActive(true);
        engine->UniverseSceneNamer = namer;
        seedSettings = Resources::Load<WorldSeedSettings>("Prefabs/WorldData/Settings/WorldSeedSettings");
        ASSERT_TRUE(seedSettings && seedSettings->worldPopulatorSettings && seedSettings->worldGeneratorSettings);
        generator = GameObject::Create("Generator")->AddComponent<WorldGenerator>();
    }

    WorldPopulatorSettings& populatorSettings() const { return *seedSettings->worldPopulatorSettings; }
    WorldGeneratorSettings& generatorSettings() const { return *seedSettings->worldGeneratorSettings; }

    /// A graph of exactly `count` nodes where the settings allow it.
    const std::vector<std::unique_ptr<SceneNode>>& growGraph(int count) {
        generatorSettings().SetMinNumScenes(count);
        generatorSettings().SetMaxNumScenes(count);
        return generator->Generate(*world, generatorSettings());
    }

    Ref<WorldBase> world;
    Ref<WorldSeedSettings> seedSettings;
    Ref<WorldGenerator> generator;
};

} // namespace gatewake
