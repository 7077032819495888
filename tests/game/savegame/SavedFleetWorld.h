#pragma once

#include "game/worldgen/UniverseTestWorld.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSpawn.h"
#include "game/ai/groups/AIGroupSpawnParams.h"
#include "game/engine/core/EngineWQD.h"
#include "game/savegame/EngineIO.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/host/Host.h"

#include <memory>

namespace gatewake {

/// The fleet commander's start of the small test universe, saved and loaded again through the game's own load.
class SavedFleet : public UniverseTestWorld {
protected:
    static constexpr int WingId = 100001;

    void SetUp() override {
        UniverseTestWorld::SetUp();
        Host::SetDataFolder(MakeTempFolder());
    }

    void saveAndLoad() {
        ASSERT_TRUE(EngineIO::SaveWithValidation(*engine, "Fleet", 1, false));
        load();
    }

    /// A group of `ships` of the wing's class beside the player, as a mission or a spawner makes one.
    Ref<AIGroup> spawnWing(int ships) {
        AIGroupSpawnParams spawn;
        spawn.TargetScene = player()->GetSector();
        spawn.TargetPosition = {400, 0, 400};
        spawn.GroupPrefab = EngineWQD::LoadAIGroup("Group");
        spawn.faction = player()->GetFaction();
        const Ref<UnitClass> shipClass = engine->GetUnitByid(WingId)->GetUnitClass();
        for (int i = 0; i < ships; ++i)
            spawn.Ships.push_back({EngineWQD::LoadPerson("Pilot"), "", shipClass});
        return AIGroupSpawn::SpawnGroupFromParams(spawn);
    }

    /// Loads the save that `saveAndLoad` made, as it stands on disk.
    void load() {
        std::shared_ptr<UniverseScenarioData> data = startOf("Fleet");
        data->FullSaveGamePath = SaveGameUtilities::GetSavePath("Fleet").string();
        const WorldBase* saved = world.Get();
        controller->ScenarioLoader->LoadScenario(data);
        world = waitForWorld(SceneName, saved);
        ASSERT_TRUE(world && world->HasInitialised());
        engine = EngineWQD::GetInstance();
    }
};

} // namespace gatewake
