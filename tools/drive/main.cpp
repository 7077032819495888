// gatewake-drive [--data-dir DIR] [--seed N] [--size WxH] [--touch] [--tolerate TEXT] [--shot-dir DIR]
//                [--scene-list FILE] FILE|-
// Plays the game from a script; exits non-zero at the first command that fails or error that is logged, and names
// the game's seed, drawn at random unless --seed gives it, so that the same world can be played again. --tolerate
// lets errors that contain TEXT (or one of several between bars) pass, to go on past a fault that is known: no
// play-through in tests/ uses it. The script's pictures go to --shot-dir, else to the current folder. --scene-list
// writes the name of each scene that shows something, once, to FILE, so that one can tell which screens a script
// reaches.

#include "Driver.h"

#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/host/Program.h"
#include "platform/host/Window.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>

namespace {

constexpr std::string_view Usage = "usage: gatewake-drive [--data-dir DIR] [--seed N] [--size WxH] [--touch] "
                                   "[--tolerate TEXT] [--shot-dir DIR] [--scene-list FILE] FILE|-";
constexpr std::string_view TolerateFlag = "--tolerate";
constexpr std::string_view ShotFolderFlag = "--shot-dir";
constexpr std::string_view SceneListFlag = "--scene-list";
constexpr std::array OwnFlags{TolerateFlag, ShotFolderFlag, SceneListFlag};

bool wantsPictures(const std::vector<gatewake::ScriptLine>& lines) {
    return std::ranges::any_of(
        lines, [](const gatewake::ScriptLine& line) { return line.command == "shot" || line.command == "timing"; });
}

std::uint64_t drawSeed() {
    std::random_device device;
    return (std::uint64_t(device()) << 32) | device();
}

} // namespace

int main(int argumentCount, char** arguments) {
    using namespace gatewake;
    const double startedAt = Host::ReadStopwatch();
    // The game's seed, drawn here when none is given, so that a run that fails by the world it drew names the seed
    // that repeats it.
    std::optional<std::uint64_t> gameSeed;
    try {
        ProgramOptions options = ProgramOptions::Parse({arguments, static_cast<std::size_t>(argumentCount)}, OwnFlags);
        const std::uint64_t driverSeed = options.seed.value_or(0);
        if (!options.seed)
            options.seed = drawSeed();
        gameSeed = options.seed;
        // Each own flag comes with its value; what is left is the script.
        std::string tolerated;
        std::string shotFolder;
        std::string sceneList;
        std::vector<std::string> scripts;
        for (std::size_t i = 0; i < options.rest.size(); ++i) {
            if (options.rest[i] == TolerateFlag)
                tolerated = options.rest[++i];
            else if (options.rest[i] == ShotFolderFlag)
                shotFolder = options.rest[++i];
            else if (options.rest[i] == SceneListFlag)
                sceneList = options.rest[++i];
            else
                scripts.push_back(options.rest[i]);
        }
        if (scripts.size() != 1 || (!tolerated.empty() && tolerated.find_first_not_of(' ') == std::string::npos)) {
            fmt::print(stderr, "{}\n", Usage);
            return 2;
        }
        if (!shotFolder.empty() && !std::filesystem::is_directory(shotFolder)) {
            fmt::print(stderr, "gatewake-drive: {} is not a folder\n", shotFolder);
            return 2;
        }
        const std::vector<ScriptLine> lines = Script::Read(scripts.front());
        // Only a script that takes pictures needs a renderer.
        Program program(options, wantsPictures(lines) ? Presentation::Offscreen : Presentation::Headless);
        program.Start();
        Driver driver(program, options.isTouch, driverSeed, startedAt);
        driver.SetShotFolder(shotFolder.empty() ? std::filesystem::current_path() : std::filesystem::path(shotFolder));
        if (!tolerated.empty())
            driver.Tolerate(tolerated);
        if (!sceneList.empty())
            driver.ListScenesIn(sceneList);
        driver.Run(lines);
        return 0;
    } catch (const HostError& failure) {
        fmt::print(stderr, "gatewake-drive: {}\n", failure.what());
    } catch (const DriveError& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        if (gameSeed)
            fmt::print(stderr, "the game's seed was {0}: --seed {0} plays the same world again\n", *gameSeed);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "gatewake-drive: {}\n", failure.what());
    }
    return 1;
}
