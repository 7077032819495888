/*
 * Builds whole programs, headless or drawing offscreen, and checks what they set up and leave
 * behind: the data folder, the shared random numbers, scenes found by name, errors for a bad first
 * scene, and screenshots. A Program sets process-wide state that the static calls of Host, Random,
 * Time and Preferences then show, so the tests end one program's scope before they build the next.
 */
#include "support/TestSupport.h"

#include "platform/content/Resources.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/host/Preferences.h"
#include "platform/host/Program.h"
#include "platform/scene/Scenes.h"

#include <fstream>

namespace gatewake {
namespace {

TEST(ProgramTest, AHeadlessRunStoresOnlyWhereItIsTold) {
    {
        const Program program(ProgramOptions{}, Presentation::Headless);
        EXPECT_TRUE(Host::GetDataFolder().empty());
        EXPECT_FALSE(program.CanDraw());
    }

    // The test does not create "pilot" itself, so the folder has to come into being during the run
    // for the preferences to be stored there.
    const std::filesystem::path folder = MakeTempFolder() / "pilot";
    {
        const Program program(ProgramOptions{.dataFolder = folder}, Presentation::Headless);
        EXPECT_EQ(Host::GetDataFolder(), folder);
        Preferences::SetInt("first_run", 0);
    }
    // The program writes what was never flushed as it ends.
    Preferences::Open(folder / "other.txt");
    // The detour through other.txt above makes this a fresh read from disk.
    Preferences::Open(folder / "preferences.txt");
    EXPECT_TRUE(Preferences::HasKey("first_run"));
}

TEST(ProgramTest, ASeedGivesOneGame) {
    const auto draw = [](std::uint64_t seed) {
        const Program program(ProgramOptions{.seed = seed}, Presentation::Headless);
        // The number is drawn while the program still exists, and each call builds a new one, so
        // that only the seed can make two draws agree.
        return Random::Shared().Bits();
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

// The game loads its screens and worlds by the scene's name alone, wherever under Scenes/ its file lies.
TEST(ProgramTest, FindsASceneByItsNameOrItsPath) {
    Program program(ProgramOptions{}, Presentation::Headless);
    Resources::MountText("Scenes/Menus/pause_scene.yaml", "name: pause_scene\n");
    for (const std::string_view name : {"pause_scene", "Scenes/Menus/pause_scene"}) {
        SCOPED_TRACE(name);
        const std::shared_ptr<const SceneLoad> load = Scenes::Load(std::string(name));
        // Load only hands out a handle; the scene is there after the next frame, so isDone is
        // checked before root is.
        program.RunFrame(TestFrameSeconds, false);
        ASSERT_TRUE(load->isDone);
        EXPECT_TRUE(load->root);
    }
}

TEST(ProgramTest, AMissingOrBrokenFirstSceneIsOneClearLine) {
    Program program(ProgramOptions{}, Presentation::Headless);
    // The unknown component stands on the second line, which is why the message must say
    // "Scenes/Broken.yaml:2".
    Resources::MountText("Scenes/Broken.yaml", "name: Broken\nNoSuchComponent: {}\n");
    const struct {
        std::string_view scene;
        std::string named;
    } cases[] = {
        {"Scenes/NoSuchScene", "Scenes/NoSuchScene"},
        {"Scenes/Broken", "Scenes/Broken.yaml:2"},
    };
    for (const auto& [scene, named] : cases) {
        SCOPED_TRACE(scene);
        try {
            program.Start(scene);
            ADD_FAILURE() << "started";
        } catch (const HostError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(named));
            EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("\n")));
        }
    }
}

TEST(ProgramTest, AnOffscreenProgramDrawsScreenshotsOfTheDisplaysSize) {
    Program program(ProgramOptions{.width = 320, .height = 200}, Presentation::Offscreen);
    ASSERT_TRUE(program.CanDraw());
    program.RunFrame(TestFrameSeconds);
    EXPECT_EQ(Time::FrameCount(), 1);

    const std::filesystem::path file = MakeTempFolder() / "shot.png";
    ASSERT_TRUE(program.SaveScreenshot(file));
    std::ifstream png(file, std::ios::binary);
    // A PNG opens with an 8-byte signature, whose bytes 1 to 3 are "PNG", then 8 bytes of chunk
    // length and type, then width and height: 24 bytes in all.
    char header[24] = {};
    png.read(header, sizeof header);
    EXPECT_EQ(std::string_view(header + 1, 3), "PNG");
    // The width and height are big-endian words at 16 and 20.
    const auto readWord = [&](int at) {
        // Read as unsigned because a plain char may be signed: the height's last byte is 200,
        // which would come out as -56. The width's bytes 0, 0, 1, 64 give 256 + 64 = 320.
        const auto* bytes = reinterpret_cast<const unsigned char*>(header + at);
        return bytes[0] << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
    };
    EXPECT_EQ(readWord(16), 320);
    EXPECT_EQ(readWord(20), 200);
}

} // namespace
} // namespace gatewake
