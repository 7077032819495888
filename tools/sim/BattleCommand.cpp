/*
 * Runs one battle from its command line to its result. Options become line-ups, the arena spawns
 * them at war, and a loop of fixed time steps plays the fight while a recorder counts and an
 * optional view draws. The loop ends when at most one team is left, the game time is up or a stop
 * signal is raised. The figures are set in all three cases, and the exit code is chosen after
 * them.
 */
#include "BattleArena.h"
#include "BattleLineup.h"
#include "BattleRecorder.h"
#include "BattleView.h"
#include "FrameTimes.h"
#include "SimCommand.h"
#include "StopSignal.h"

#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/render/Renderer.h"
#include "platform/scene/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace gatewake {

namespace {

constexpr std::string_view Usage =
    "gatewake-sim battle [--seed N] [--ships N] [--fleets LINEUP] [--draw] [--shot FILE.png]: four teams of N ships in "
    "all (24 by default), "
    "drawn from the warships by the seed, fight in one sector until one team is left or 20 game minutes have "
    "passed. --fleets sets the teams by hand instead, for balance runs: \"Kestrel*3,Raider/Kestrel*4\" is two teams, "
    "apart by '/', of classes apart by ',', each with an optional count after '*'. --draw draws every frame through "
    "the game's camera and adds draw_ms_median; --shot FILE.png draws too and keeps the frame with the most shots "
    "and blasts in view.";

// Game time advances by this step however long a frame really takes, so the full 20 minutes come
// to about 72000 frames.
constexpr double FrameSeconds = 1.0 / 60;
constexpr double BattleSeconds = 20 * 60;
constexpr int DefaultShips = 24;
/// Orders, new turrets and the progress line are looked at once a game second.
constexpr int FramesPerCheck = 60;

// `fleets`, when set, takes the place of `ships`. A `shotFile` always comes with `draws` on,
// because the picture is taken from the drawn frames.
struct BattleOptions {
    int ships = DefaultShips;
    std::optional<std::string> fleets;
    bool draws = false;
    std::optional<std::filesystem::path> shotFile;
};

/// The picture's file, once its folder is found to take it: a battle that could not keep its picture would be
/// found out only after it was fought.
std::filesystem::path checkShotFolder(const std::filesystem::path& file) {
    // A bare "fight.png" has an empty parent path, which stands for the current folder, so "." is
    // checked in its place.
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    // With an error code passed in, is_directory returns false on a failed lookup instead of
    // throwing, so such a path gets the message below too.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw std::invalid_argument("--shot names a folder that is not there: \"" + folder.string() + "\"");
    if (::access(folder.c_str(), W_OK) != 0)
        throw std::invalid_argument("--shot names a folder that cannot be written to: \"" + folder.string() + "\"");
    return file;
}

// `--draw` stands alone; every other name takes the next argument as its value, whatever that
// looks like. The value is fetched before the name is compared, so an unknown option at the very
// end is reported as wanting a value. When an option is repeated, the last one counts.
BattleOptions parseOptions(std::span<const std::string> arguments) {
    BattleOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--draw") {
            options.draws = true;
            continue;
        }
        if (i + 1 >= arguments.size())
            throw std::invalid_argument("\"" + name + "\" wants a value");
        const std::string& value = arguments[++i];
        if (name == "--ships") {
            options.ships = ParseWholeOption(name, value, 2, BattleLineup::MaxShips);
        } else if (name == "--fleets") {
            options.fleets = value;
        } else if (name == "--shot") {
            options.shotFile = checkShotFolder(value);
            options.draws = true;
        } else {
            throw std::invalid_argument("unknown option \"" + name + "\"");
        }
    }
    return options;
}

// The carriage return brings each report back over the one before it. No newline is written here,
// so the caller ends the line once the loop is over.
void showProgress(double seconds, const BattleArena& arena, const BattleRecorder& recorder) {
    std::fprintf(stderr, "\r%6.0f s  teams %d  shots %d  hits %d  kills %d ", seconds, arena.CountTeamsLeft(),
                 recorder.GetShots(), recorder.GetHits(), recorder.GetKills());
    std::fflush(stderr);
}

int RunBattle(std::span<const std::string> arguments, SimResult& result) {
    StopSignal::Catch();
    BattleOptions options;
    std::vector<BattleTeamLineup> lineups;
    BattleArena arena;
    // Bad options, a world that does not start and a bad line-up all end in the one handler, which
    // prints the reason with the usage text. Options are parsed first, so a mistyped one is
    // reported before the world is loaded.
    try {
        options = parseOptions(arguments);
        arena.Open();
        // Drawn line-ups get no more teams than ships: 3 ships make 3 teams, 24 make 4.
        lineups = options.fleets ? BattleLineup::Parse(*options.fleets)
                                 : BattleLineup::Draw(options.ships, std::min(options.ships, BattleArena::MaxTeams));
        // A line-up given by hand can name more teams than there are navies. DeclareWars indexes
        // the navies by team number without a check of its own, so this must come before it.
        if (static_cast<int>(lineups.size()) > BattleArena::MaxTeams)
            throw std::invalid_argument("a battle has at most 4 teams");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gatewake-sim battle: %s.\n%s\n", error.what(), std::string(Usage).c_str());
        return UsageExitCode;
    }
    arena.DeclareWars(static_cast<int>(lineups.size()));
    arena.Spawn(lineups);
    BattleRecorder recorder;
    recorder.Attach(arena);
    // Only a run that draws has a view: one that does not runs exactly as it always has.
    std::optional<BattleView> view;
    if (options.draws) {
        if (!Renderer::IsOpen()) {
            std::fprintf(stderr, "gatewake-sim battle: there is no renderer to draw with.\n");
            return 1;
        }
        view.emplace(options.shotFile);
        view->Start(arena);
    }

    const bool onTerminal = isatty(fileno(stderr)) != 0;
    FrameTimes frameTimes;
    double seconds = 0;
    for (int frame = 0; seconds < BattleSeconds && !StopSignal::IsRaised(); ++frame) {
        // Frame 0 passes this test as well, so the groups have their orders before the first frame
        // runs.
        if (frame % FramesPerCheck == 0) {
            arena.GiveOrders();
            recorder.ListenToNewTurrets();
            if (onTerminal)
                showProgress(seconds, arena, recorder);
        }
        // The stopwatch is read again before the view draws, so the frame times leave drawing out
        // and stay comparable between runs with and without `--draw`.
        const double start = Host::ReadStopwatch();
        FrameLoop::RunFrame(FrameSeconds);
        frameTimes.Add((Host::ReadStopwatch() - start) * 1000);
        if (view)
            view->Draw(arena);
        // Time is added before the teams are counted, so the frame that decides the battle is part
        // of `seconds`.
        seconds += FrameSeconds;
        // Zero teams end the battle too, as when the last two lose their final ships in the same
        // frame; GetWinner then returns an empty name.
        if (arena.CountTeamsLeft() <= 1)
            break;
    }
    if (onTerminal)
        std::fprintf(stderr, "\n");

    // Scaling, rounding and scaling back keeps two decimals here and three for the milliseconds
    // below: 12.3456 becomes 1234.56, then 1235, then 12.35.
    result.Set("seconds", std::round(seconds * 100) / 100);
    result.Set("teams", static_cast<int>(lineups.size()));
    result.Set("teams_left", arena.CountTeamsLeft());
    result.Set("winner", arena.GetWinner());
    result.Set("shots", recorder.GetShots());
    result.Set("hits", recorder.GetHits());
    result.Set("kills", recorder.GetKills());
    result.Set("errors", Log::CountErrors());
    result.Set("frame_ms_mean", std::round(frameTimes.GetMean() * 1000) / 1000);
    result.Set("frame_ms_p99", std::round(frameTimes.GetPercentile99() * 1000) / 1000);
    result.Set("checksum", BattleRecorder::MakeChecksum(arena));
    if (view)
        result.Set("draw_ms_median", std::round(view->GetDrawMedian() * 1000) / 1000);
    // A stopped battle still reports the figures reached so far, but it returns here, before any
    // picture is saved.
    if (StopSignal::IsRaised()) {
        result.Set("stopped_by", StopSignal::GetName());
        return StopSignal::GetExitCode();
    }
    // A run with `--draw` alone has a view but no file to write, so it is finished at this point.
    if (!view || !options.shotFile)
        return 0;
    if (!view->SaveShot()) {
        std::fprintf(stderr, "gatewake-sim battle: %s was not written.\n", options.shotFile->c_str());
        return 1;
    }
    result.Set("shot", options.shotFile->string());
    result.Set("shot_action", view->GetShotScore());
    return 0;
}

// The option lists mirror parseOptions: first those that take a value, then the one that stands
// alone, and last the two that turn drawing on.
const SimCommand command{"battle",
                         "AI teams fight in one sector until one is left",
                         {"--ships", "--fleets", "--shot"},
                         &RunBattle,
                         false,
                         {"--draw"},
                         {"--draw", "--shot"}};

} // namespace

} // namespace gatewake
