// Games of every format that the game reads, spoilt so that the load stops part-way through the units: the player is
// told why, and the half-read universe goes without living a frame, so that nothing of it logs besides.

#include "game/engine/WorldLifecycle.h"
#include "game/savegame/legacy/writers/OlderSaveGames.h"
#include "game/savegame/legacy/writers/OlderSaveWriter.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/savegame/EngineIO.h"
#include "game/savegame/EngineSaveGameHeader.h"
#include "game/savegame/ISaveGameWriter.h"
#include "game/savegame/SaveGameTrailer.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/universe/sectors/Sector.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/host/FileLayer.h"
#include "platform/host/Host.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

namespace gatewake::oldsaves {
namespace {

constexpr int UnknownClass = 9999;

OldUnit& unitOf(OldSave& save, int id) {
    return *std::ranges::find(save.units, id, &OldUnit::id);
}

/// A change to the small game that stops its load among the units, the formats in which it does, and what the reader
/// logs on its way to the read error, if anything.
struct Spoiling {
    const char* what;
    std::function<void(OldSave&)> change;
    std::vector<OldFormat> refusedBy;
    std::string logged;
};

constexpr const char* UnknownClassError = "EngineIO: Unknown unitclass UniqueID";

const Spoiling Spoilings[] = {
    {"a unit of a class that the game does not have",
     [](OldSave& save) { unitOf(save, ids::FleetShip).classId = UnknownClass; },
     {OldFormat::V139, OldFormat::V145, OldFormat::V146, OldFormat::V155},
     UnknownClassError},
    {"a ship's bay list that misses a bay of its class",
     [](OldSave& save) {
         std::erase_if(unitOf(save, ids::FleetShip).components->bays, [](const OldBay& bay) { return bay.id == 5; });
     },
     {OldFormat::V139, OldFormat::V145},
     "Change in ship BayCount is not supported"},
    {"a ship name beyond the game's list of names",
     [](OldSave& save) { unitOf(save, ids::FleetShip).components->shipNameIndex = 100000; },
     {OldFormat::V139, OldFormat::V145, OldFormat::V146},
     ""},
};

class RefusedSaveFiles : public WorldLifecycle {
protected:
    void SetUp() override {
        WorldLifecycle::SetUp();
        Host::SetDataFolder(MakeTempFolder());
        ASSERT_TRUE(leaveToMainMenu());
        menuObjects = countAllObjects();
    }

    std::filesystem::path writeFile(const std::vector<std::uint8_t>& bytes) {
        const std::filesystem::path path = SaveGameUtilities::GetSavePath("spoilt");
        std::filesystem::create_directories(path.parent_path());
        EXPECT_FALSE(AtomicFile::Replace(path, bytes));
        return path;
    }

    /// Starts the file's scenario with the file, as the load screen does with its header.
    Ref<WorldBase> start(const std::filesystem::path& path) {
        const std::optional<EngineSaveGameHeader> header = SaveGameUtilities::LoadHeader(path);
        EXPECT_TRUE(header && header->CanBeLoaded());
        if (!header)
            return nullptr;
        auto data = std::make_shared<ScenarioLoadData>();
        data->scenarioInfo = controller->GetScenarioInfoById(header->ScenarioInfoId);
        data->FullSaveGamePath = path.string();
        data->SaveVersion = header->SaveVersion;
        controller->ScenarioLoader->LoadScenario(data);
        return waitForWorld(data->scenarioInfo->TargetSceneName, Scenes::FindComponent<WorldBase>().Get());
    }

    /// The start fails with "Failed to start game" and nothing else is logged but what the reader logs on its way
    /// there, while the message is up or after; dismissing it brings the menu back as it was.
    void expectRefused(const std::vector<std::uint8_t>& bytes, const std::string& logged) {
        const std::filesystem::path path = writeFile(bytes);
        {
            const ExpectedError failure("Failed to start game");
            const ExpectedError onTheWay(logged, !logged.empty());
            const Ref<WorldBase> refused = start(path);
            ASSERT_TRUE(refused && refused->HasFailedToStart());
            RunFrames(60);
        }
        ASSERT_EQ(ui->MessageBoxes.size(), 1u);
        ui->DismissMessageBox(MessageBoxResult::Ok);
        ui->MessageBoxes.clear();
        const Ref<WorldBase> menu = waitForWorld("menu_scene");
        ASSERT_TRUE(menu && menu->HasInitialised());
        EXPECT_TRUE(Scenes::FindComponents<Sector>(Inactive::Include).empty());
        EXPECT_EQ(countAllObjects(), menuObjects);
    }

    int menuObjects = 0;
};

TEST_F(RefusedSaveFiles, AnOlderGameSpoiltAmongItsUnitsFailsAloneAndGoesWhole) {
    for (const OldFormat format : {OldFormat::V139, OldFormat::V145, OldFormat::V146, OldFormat::V155})
        for (const Spoiling& spoiling : Spoilings) {
            if (std::ranges::find(spoiling.refusedBy, format) == spoiling.refusedBy.end())
                continue;
            SCOPED_TRACE(std::string(NameOf(format)) + ": " + spoiling.what);
            OldSave save = SmallGame(format);
            spoiling.change(save);
            ASSERT_NO_FATAL_FAILURE(expectRefused(OldSaveWriter(format).Write(save), spoiling.logged));
        }
}

TEST_F(RefusedSaveFiles, ACurrentGameWithAUnitOfAnUnknownClassFailsAloneAndGoesWhole) {
    const OldSave small = SmallGame(OldFormat::V155);
    const Ref<WorldBase> loaded = start(writeFile(OldSaveWriter(OldFormat::V155).Write(small)));
    ASSERT_TRUE(loaded && loaded->HasInitialised());
    BinaryWriter writer;
    EngineIO::GetWriter()->Write(writer, *EngineWQD::GetInstance(), {});
    std::vector<std::uint8_t> bytes = writer.TakeBytes();
    // Without the trailer, whose check would refuse any change first.
    BinaryReader whole(bytes);
    bytes.resize(SaveGameTrailer::Find(whole));
    ASSERT_TRUE(leaveToMainMenu());

    // A unit record opens with the unit's id, its class and its sector.
    const OldUnit& ship = *std::ranges::find(small.units, ids::FleetShip, &OldUnit::id);
    const std::array<std::int32_t, 3> opening{ship.id, ship.classId, ship.sectorId};
    std::array<std::uint8_t, sizeof opening> pattern{};
    std::memcpy(pattern.data(), opening.data(), sizeof opening);
    const auto found = std::ranges::search(bytes, pattern);
    ASSERT_FALSE(found.empty());
    std::memcpy(&*found.begin() + sizeof(std::int32_t), &UnknownClass, sizeof UnknownClass);
    expectRefused(bytes, UnknownClassError);
}

} // namespace
} // namespace gatewake::oldsaves
