/*
 * Checks that a save on disk is enough for the game controller not to report a first run, even
 * when the preferences are empty.
 */
#include "support/TestSupport.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/controller/PreferenceKeys.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "platform/core/BinaryWriter.h"
#include "platform/host/FileLayer.h"
#include "platform/host/Host.h"
#include "platform/host/Preferences.h"

namespace gatewake {
namespace {

TEST(SaveGameHooksTest, APlayerWithASaveButNoPreferencesIsNoNewcomer) {
    MountContent();
    MountTestContent("World");
    Preferences::DeleteAll();
    // Both traces of an earlier player are under control here: the preferences are wiped, and the
    // fresh data folder will hold a single save made of a bare header.
    Host::SetDataFolder(MakeTempFolder());
    BinaryWriter writer;
    BinaryWriterExtensions::WriteVersion(writer, Version{1, 6, 0});
    writer.WriteBool(false);
    writer.WriteFloat64(45000);
    for (const int number : {100, 1, 1})
        writer.WriteInt32(number);
    writer.WriteBool(false);
    std::string error;
    ASSERT_TRUE(FileLayer::Get().CreateFolders(SaveGameUtilities::GetSaveDirectory(), error));
    ASSERT_EQ(AtomicFile::Replace(SaveGameUtilities::GetSavePath("001_Ann_001"), writer.GetBytes()), std::nullopt);

    // Spawned last, so that the controller starts with the save already in place; the frames let
    // the instantiator create it.
    SpawnYaml("GameControllerInstantiator: {GameContollerPrefab: /Prefabs/GameController}");
    RunFrames(2);
    ASSERT_TRUE(GameController::GetInstance());
    EXPECT_FALSE(GameController::GetInstance()->IsFirstRun());
}

} // namespace
} // namespace gatewake
