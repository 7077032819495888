#pragma once

#include "game/worldgen/UniverseTestWorld.h"

#include "game/engine/core/EngineWQD.h"
#include "game/savegame/EngineIO.h"
#include "game/savegame/SaveGameUtilities.h"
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
