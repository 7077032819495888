#pragma once

// The main menu over a data folder of its own, with save files written header by header as a test wants them, and a
// save format in place that reads the current version, so that the menus can offer what they find.

#include "ui/menus/MenuWorld.h"

#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "platform/core/DateTime.h"
#include "platform/host/FileLayer.h"
#include "platform/host/Host.h"
#include "ui/menus/saves/HeaderOnlySaveFormat.h"

#include <chrono>
#include <string>
#include <thread>

namespace gatewake {

/// The header fields of one hand-made save file.
struct SaveFileSpec {
    std::string fileName;
    double timeStamp = DateTime(2026, 12, 30, 10, 0).GetDaysSince1899();
    Version version = EngineIO::SaveVersion;
    bool isAutoSave = false;
    /// The open universe's.
    int scenarioId = 3;
    int globalSaveNumber = 1;
    int saveNumber = 1;
    std::string sceneName = "Tarn";
    std::string pilotName = "Ann";
    int credits = 12500;
};

class SavedGamesMenu : public MenuWorld {
protected:
    static constexpr std::string_view ScenarioTitle = "Open Universe";

    void SetUp() override {
        MenuWorld::SetUp();
        Host::SetDataFolder(MakeTempFolder());
        std::string error;
        ASSERT_TRUE(FileLayer::Get().CreateFolders(SaveGameUtilities::GetSaveDirectory(), error)) << error;
    }

    /// Each file is newer than the one before by more than the coarsest clock that file systems stamp with.
    static std::string writeSave(const SaveFileSpec& spec) {
        BinaryWriter writer;
        BinaryWriterExtensions::WriteVersion(writer, spec.version);
        writer.WriteBool(spec.isAutoSave);
        writer.WriteFloat64(spec.timeStamp);
        writer.WriteInt32(spec.scenarioId);
        writer.WriteInt32(spec.globalSaveNumber);
        writer.WriteInt32(spec.saveNumber);
        writer.WriteBool(true);
        writer.WriteString(spec.sceneName);
        writer.WriteString(spec.pilotName);
        writer.WriteInt32(spec.credits);
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        const std::filesystem::path path = SaveGameUtilities::GetSaveDirectory() / spec.fileName;
        EXPECT_EQ(AtomicFile::Replace(path, writer.TakeBytes()), std::nullopt);
        return path.string();
    }

    static double at(int hour, int minute = 0) { return DateTime(2026, 12, 30, hour, minute).GetDaysSince1899(); }

    HeaderOnlySaveFormat format;
};

} // namespace gatewake
