#include "game/engine/RunningWorld.h"

#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/savegame/EngineIO.h"
#include "game/savegame/ISaveGameWriter.h"
#include "game/savegame/SaveGameTrailer.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/universe/sectors/Sector.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/host/FileLayer.h"
#include "platform/scene/Scenes.h"

#include <cstring>

namespace gatewake {
namespace {

/// A save of the first flight, spoilt in the ways a file on disk is: cut short, or with a byte changed.
class BadSaveFiles : public RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        const int objectsInMenu = countAllObjects();
        ASSERT_NO_FATAL_FAILURE(startFirstFlightWorld());
        BinaryWriter writer;
        EngineIO::GetWriter()->Write(writer, *engine, {});
        save = writer.TakeBytes();
        BinaryWriter header;
        SaveGameUtilities::WriteHeader(header, *engine, -1, false);
        // The elapsed time stands between the header and the sectors.
        sectorsStart = header.GetBytes().size() + sizeof(double);
        ASSERT_TRUE(leaveToMainMenu());
        menuObjects = countAllObjects();
        EXPECT_GE(menuObjects, objectsInMenu);
    }

    /// Starts the first flight from the bytes, as the load screen does.
    Ref<WorldBase> load(const std::vector<std::uint8_t>& bytes) {
        const std::filesystem::path file = MakeTempFolder() / "game.dat";
        EXPECT_FALSE(AtomicFile::Replace(file, bytes));
        auto loadData = std::make_shared<ScenarioLoadData>();
        loadData->scenarioInfo = controller->GetScenarioInfoById(FirstFlightId);
        loadData->FullSaveGamePath = file.string();
        loadData->SaveVersion = EngineIO::SaveVersion;
        controller->ScenarioLoader->LoadScenario(loadData);
        return waitForWorld("FirstFlightWorld");
    }

    /// The file does not start the game: the player is told, the half-read world goes with the message, and the
    /// menu is as it was.
    void expectRefused(const std::vector<std::uint8_t>& bytes, const std::string& what) {
        Ref<WorldBase> refused;
        {
            const ExpectedError failure("Failed to start game");
            refused = load(bytes);
        }
        ASSERT_TRUE(refused) << what;
        EXPECT_TRUE(refused->HasFailedToStart()) << what;
        ASSERT_EQ(ui->MessageBoxes.size(), 1u) << what;
        EXPECT_TRUE(ui->MessageBoxes[0].Message.starts_with("Failed to start game")) << what;
        ui->DismissMessageBox(MessageBoxResult::Ok);
        ui->MessageBoxes.clear();
        const Ref<WorldBase> menu = waitForWorld("menu_scene");
        ASSERT_TRUE(menu && menu->HasInitialised()) << what;
        EXPECT_TRUE(Scenes::FindComponents<Sector>(Inactive::Include).empty()) << what;
        EXPECT_EQ(countAllObjects(), menuObjects) << what;
    }

    static constexpr std::int32_t HugeCount = 0x7fffffff;

    std::vector<std::uint8_t> save;
    std::size_t sectorsStart = 0;
    int menuObjects = 0;
};

TEST_F(BadSaveFiles, ACutOrSpoiltFileFailsToStartAndLeavesTheMenuAsItWasForTheWholeFile) {
    struct Case {
        std::string what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases;
    // A cut inside the trailer, just after the sections, inside its first block or before its last byte, would lose
    // what the trailer keeps, and fails as a cut inside the sections does.
    BinaryReader whole(save);
    const std::size_t trailerStart = SaveGameTrailer::Find(whole);
    const auto firstBytes = [this](std::size_t count) {
        return std::vector<std::uint8_t>(save.begin(), save.begin() + static_cast<std::ptrdiff_t>(count));
    };
    for (const std::size_t cut : {std::size_t{30}, save.size() / 3, save.size() * 2 / 3, trailerStart - 1,
                                  trailerStart + 1, trailerStart + 8, save.size() - 1})
        cases.push_back({"cut at " + std::to_string(cut), firstBytes(cut)});
    // The first block's tag, a string of fewer than 128 bytes behind its one-byte length, then its byte count.
    cases.push_back({"a trailer block that runs past the end of the file", save});
    const std::size_t blockSize = trailerStart + 1 + save[trailerStart];
    std::memcpy(cases.back().bytes.data() + blockSize, &HugeCount, sizeof HugeCount);
    cases.push_back({"a version that no reader reads", save});
    cases.back().bytes[0] = 9;
    // Without the trailer, whose check would refuse the change first.
    cases.push_back({"a count of sectors far beyond the bytes left", firstBytes(trailerStart)});
    std::memcpy(cases.back().bytes.data() + sectorsStart, &HugeCount, sizeof HugeCount);

    for (const Case& spoilt : cases)
        ASSERT_NO_FATAL_FAILURE(expectRefused(spoilt.bytes, spoilt.what));

    const Ref<WorldBase> withoutTrailer = load(firstBytes(trailerStart));
    ASSERT_TRUE(withoutTrailer);
    EXPECT_TRUE(withoutTrailer->HasInitialised()) << "a file that ends with its sections, without a trailer, loads";
    ASSERT_TRUE(leaveToMainMenu());
    const Ref<WorldBase> loaded = load(save);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->HasInitialised()) << "the whole file still loads";
}

} // namespace
} // namespace gatewake
