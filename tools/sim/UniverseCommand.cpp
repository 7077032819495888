/*
 * Runs an open universe with nobody at the controls and reports what happened in it. RunUniverse
 * reads the options, starts a new world or loads a save, parks the player's ship and then steps
 * the frame loop by a fixed 1/60 s, while a UniverseRecorder counts events and SaveCosts gathers
 * what saves and loads took. New games and saves both go through startWorld, which replaces the
 * current world, so a reload has to detach the recorder first and then fetch the new engine. The
 * figures go to standard output and into the SimResult alike.
 */
#include "FrameTimes.h"
#include "SimCommand.h"
#include "StopSignal.h"
#include "UniverseRecorder.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/SandboxSettings.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/engine/scenarios/UniverseScenarioData.h"
#include "game/engine/settings/AutoSaveSettings.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/savegame/EngineIO.h"
#include "game/savegame/EngineSaveGameHeader.h"
#include "game/savegame/ISaveGameWriter.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/savegame/WorldDump.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/WorldGeneratorSettings.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "platform/content/Resources.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Log.h"
#include "platform/host/FileLayer.h"
#include "platform/host/Host.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace gatewake {

namespace {

constexpr std::string_view Usage =
    "gatewake-sim universe [--seed N] [--sectors N] [--minutes M] [--start TYPE] [--reload-every MINUTES] "
    "[--autosave-every MINUTES] [--save FILE] [--load FILE] [--dump FILE]: starts an open universe of N sectors (9 by "
    "default) on the game's content as the game does, as start type TYPE (Newcomer by default), or from the save "
    "FILE, parks the player's ship safely and runs M minutes (10 by default) of scenario time in 60 Hz frames, then "
    "prints what the universe did, one `name value` line each, and for each whole hour its trades, live objects and "
    "resident memory. Every MINUTES of --reload-every it saves the game, tears the world down and loads it again; "
    "with --autosave-every the player's ship stays in flight, kept from harm, and the game's own timed autosave "
    "writes into a save folder of the run's own every MINUTES, each in the frame that it falls in; at the end it "
    "saves to --save and writes every registry as JSON to --dump.";

constexpr std::string_view WorldSceneName = "UniverseWorld";
constexpr std::string_view ScenarioPath = "Prefabs/WorldData/ScenarioInfos/Universe";
constexpr std::string_view GameTypesPath = "Prefabs/WorldData/GameTypes/";
constexpr std::string_view GameSettingsPath = "Prefabs/WorldData/Settings/GameSettings";
constexpr std::string_view HeadlessInterfaceScene = "name: ui_controller\n"
                                                    "HeadlessUIController: {}\n"
                                                    "HeadlessScenarioLoader: {}\n"
                                                    "HeadlessScreenScaler: {}\n"
                                                    "HeadlessDockUI: {}\n";
// The step handed to each frame, however long that frame takes to compute, so the number of frames
// and not the clock decides how far a run gets.
constexpr double FrameSeconds = 1.0 / 60;
/// Game seconds that a world may take to start; seeding a large universe takes one long frame.
constexpr int MaxStartFrames = 1200;
// Counted in frames of 1/60 s: a sample falls once in each game second and a progress line once in
// ten. Both change their meaning if FrameSeconds changes.
constexpr int FramesPerSample = 60;
constexpr int FramesPerProgress = 600;
/// A soak is read hour by hour: what was traded, how many objects live and how much memory the process holds.
constexpr long FramesPerHour = 60L * 60 * 60;

// The command line once parsed. The defaults for sectors, minutes and start type are also spelled
// out in the usage text, so change them together.
struct UniverseOptions {
    int sectors = 9;
    double minutes = 10;
    std::string start = "Newcomer";
    /// Minutes of the run between two reloads; 0 for none.
    int reloadEveryMinutes = 0;
    /// Minutes of playing time between the game's timed autosaves, with the ship in flight; 0 for none.
    int autosaveEveryMinutes = 0;
    /// Each empty for none.
    std::filesystem::path saveFile;
    std::filesystem::path loadFile;
    std::filesystem::path dumpFile;
};

/// What saving and loading the run's world cost.
struct SaveCosts {
    // Counted by timedSave and timedLoad, so a start from --load and the final --save are included
    // along with the reloads.
    int saves = 0;
    int loads = 0;
    double saveMillisecondsMax = 0;
    double loadMillisecondsMax = 0;
    /// The last save's.
    std::size_t saveBytes = 0;
    /// The game's own autosaves, and the longest frame that wrote one.
    int autosaves = 0;
    double autosaveFrameMillisecondsMax = 0;
};

/// The most sectors that the open universe's set-up offers: the generator is made to reach them, and gives up short of
/// a larger count.
int findLargestUniverse() {
    const Ref<GameSettings> settings = Resources::Load<GameSettings>(GameSettingsPath);
    // Stands when the settings or their sandbox part do not load; --sectors then takes no number
    // but 1.
    int largest = 1;
    if (settings && settings->sandboxSettings)
        for (const Ref<SandboxSectorCount>& choice : settings->sandboxSettings->SectorCounts)
            if (choice)
                largest = std::max(largest, choice->MaxCount);
    return largest;
}

// Reads the arguments as pairs of name and value, a repeated option overwriting the earlier one.
// Whatever it finds wrong it throws, and RunUniverse prints the message with the usage text.
UniverseOptions parseOptions(std::span<const std::string> arguments) {
    UniverseOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (i + 1 >= arguments.size())
            throw std::invalid_argument("\"" + name + "\" wants a value");
        // This step and the loop's own make two for each round: name at 0, value at 1, next name
        // at 2.
        const std::string& value = arguments[++i];
        // Minutes may be 0, which runs no frame and reports the world as it started. The two
        // intervals begin at 1, because 0 is their mark for being off.
        if (name == "--sectors")
            options.sectors = ParseWholeOption(name, value, 1, findLargestUniverse());
        else if (name == "--minutes")
            options.minutes = ParseWholeOption(name, value, 0);
        else if (name == "--start")
            options.start = value;
        else if (name == "--reload-every")
            options.reloadEveryMinutes = ParseWholeOption(name, value, 1);
        else if (name == "--autosave-every")
            options.autosaveEveryMinutes = ParseWholeOption(name, value, 1);
        else if (name == "--save")
            options.saveFile = value;
        else if (name == "--load")
            options.loadFile = value;
        else if (name == "--dump")
            options.dumpFile = value;
        else
            throw std::invalid_argument("unknown option \"" + name + "\"");
    }
    // Checked here so that a mistyped path ends as a usage error before a world is started.
    if (!options.loadFile.empty() && !std::filesystem::is_regular_file(options.loadFile))
        throw std::invalid_argument("there is no save " + options.loadFile.string());
    return options;
}

/// The start type and the universe size, as the open-universe set-up hands them over.
std::shared_ptr<UniverseScenarioData> makeLoadData(const UniverseOptions& options) {
    auto data = std::make_shared<UniverseScenarioData>();
    data->scenarioInfo = Resources::Load<ScenarioInfo>(ScenarioPath);
    data->GameTypeInfo = Resources::Load<UniverseGameTypeInfo>(std::string(GameTypesPath) + options.start);
    if (!data->GameTypeInfo)
        throw std::invalid_argument("there is no start type \"" + options.start + "\"");
    data->PilotName = "Player";
    const Ref<GameSettings> settings = Resources::Load<GameSettings>(GameSettingsPath);
    if (settings && settings->DefaultWorldSeedSettings) {
        data->SeedSettings = settings->DefaultWorldSeedSettings;
        if (const Ref<WorldGeneratorSettings> generator = data->SeedSettings->worldGeneratorSettings) {
            // Minimum and maximum get the same number, so that the generator is left no range to
            // choose from: --sectors 12 asks for 12 to 12.
            generator->SetMinNumScenes(options.sectors);
            generator->SetMaxNumScenes(options.sectors);
        }
    }
    return data;
}

/// Loads the world scene, which replaces any world before it, and runs frames until the world has started.
Ref<WorldBase> startWorld(std::shared_ptr<ScenarioLoadData> loadData) {
    // The interface text and the load data are put in place before the scene is asked for, since
    // the frames below carry out the world's start. LoadData is static, and the failure message
    // reads the save's path back from it.
    Resources::MountText("Scenes/ui_controller.yaml", std::string(HeadlessInterfaceScene));
    WorldBase::LoadData = std::move(loadData);
    const std::shared_ptr<const SceneLoad> load = Scenes::Load(std::string(WorldSceneName));
    for (int frame = 0; frame < MaxStartFrames; ++frame) {
        FrameLoop::RunFrame(FrameSeconds);
        // Looked up again after each frame, because there may be no world yet in the first ones. A
        // failed start throws at once instead of using up the remaining frames.
        const Ref<WorldBase> world = Scenes::FindComponent<WorldBase>();
        if (world && world->HasFailedToStart())
            throw std::runtime_error(WorldBase::LoadData->FullSaveGamePath.empty()
                                         ? "the open universe failed to start"
                                         : "the save " + WorldBase::LoadData->FullSaveGamePath + " did not load");
        if (world && world->HasInitialised())
            return world;
    }
    // The 20 seconds are MaxStartFrames times FrameSeconds, 1200 / 60; the text does not follow if
    // either changes.
    throw std::runtime_error("the open universe did not start within 20 seconds of game time");
}

/// The open universe of the save, as the load screen starts it.
Ref<WorldBase> loadWorld(const UniverseOptions& options, const std::filesystem::path& file) {
    // The header and its scenario are checked before startWorld is called, so a save that is
    // refused here leaves the current world standing.
    const std::optional<EngineSaveGameHeader> header = SaveGameUtilities::LoadHeader(file);
    if (!header)
        throw std::runtime_error("the save " + file.string() + " has no header that reads");
    // The same data as for a new game, with the save's path and version added. startWorld words
    // its failure by whether that path is empty.
    std::shared_ptr<UniverseScenarioData> data = makeLoadData(options);
    if (!data->scenarioInfo || header->ScenarioInfoId != data->scenarioInfo->UniqueId)
        throw std::runtime_error("the save " + file.string() + " is not of an open universe");
    data->FullSaveGamePath = file.string();
    data->SaveVersion = header->SaveVersion;
    return startWorld(std::move(data));
}

/// Writes the game as a manual save would, to any file; the file's size.
std::size_t saveWorld(EngineWQD& engine, const std::filesystem::path& file) {
    const std::unique_ptr<ISaveGameWriter> writer = EngineIO::GetWriter();
    if (!writer)
        throw std::runtime_error("this game has no writer of saves");
    // The whole save is built in memory before the file is touched, so if the writer throws, an
    // earlier save at that path stays as it was.
    BinaryWriter bytes;
    SaveGameWriterParams params;
    params.SaveGameCount = 1;
    writer->Write(bytes, engine, params);
    const std::vector<std::uint8_t> saved = bytes.TakeBytes();
    if (const std::optional<std::string> error = AtomicFile::Replace(file, saved))
        throw std::runtime_error("the save " + file.string() + " was not written: " + *error);
    return saved.size();
}

// `start` is an earlier reading of the same stopwatch, which counts in seconds: a difference of
// 0.25 gives 250.
double millisecondsSince(double start) {
    return (Host::ReadStopwatch() - start) * 1000;
}

// The time covers both building the save and replacing the file. The size is that of the latest
// save while the time is the longest so far; if saveWorld throws, neither changes and nothing is
// counted.
void timedSave(EngineWQD& engine, const std::filesystem::path& file, SaveCosts& costs) {
    const double start = Host::ReadStopwatch();
    costs.saveBytes = saveWorld(engine, file);
    costs.saveMillisecondsMax = std::max(costs.saveMillisecondsMax, millisecondsSince(start));
    ++costs.saves;
}

// Measures from the reading of the header until the new world has initialised, so the frames that
// startWorld runs are part of the cost.
Ref<WorldBase> timedLoad(const UniverseOptions& options, const std::filesystem::path& file, SaveCosts& costs) {
    const double start = Host::ReadStopwatch();
    const Ref<WorldBase> world = loadWorld(options, file);
    costs.loadMillisecondsMax = std::max(costs.loadMillisecondsMax, millisecondsSince(start));
    ++costs.loads;
    return world;
}

void writeDump(EngineWQD& engine, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << WorldDump::ToJson(engine) << '\n';
    // Closing flushes what is still buffered, so a disk that fills up at the end shows in the
    // check below. A file that could not be opened shows there too, as the stream stays in its
    // failed state.
    out.close();
    if (!out)
        throw std::runtime_error("the dump " + file.string() + " was not written");
}

/// A folder of the run's own for the saves that it reloads or the game autosaves, removed with it.
class RunFolder {
public:
    RunFolder() {
        // mkdtemp makes the name unique in place of the six letters at its end.
        const std::string unique(6, 'X');
        std::string pattern = (std::filesystem::temp_directory_path() / ("gatewake-sim-" + unique)).string();
        // mkdtemp creates the folder and writes its final name into `pattern` itself, which is why
        // `folder` is set only afterwards.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no folder for the reloads' saves");
        folder = pattern;
    }
    // The destructor deletes the folder, so a copy would remove it while the other object still
    // uses it.
    RunFolder(const RunFolder&) = delete;
    ~RunFolder() {
        // This form of remove_all reports through the error code instead of throwing, as an
        // exception leaving a destructor would end the program. A folder that cannot be removed is
        // left behind silently.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::filesystem::path& GetPath() const { return folder; }
    std::filesystem::path GetSavePath() const { return folder / "reload.dat"; }

private:
    std::filesystem::path folder;
};

/// Has the game autosave after every `minutes` of playing time, into `folder`, and by no other rule; none for 0.
void startAutosaves(int minutes, const std::filesystem::path& folder) {
    // Without a controller or its settings nothing is changed and no error is raised; the run then
    // goes on without this timer.
    const Ref<GameController> controller = GameController::GetInstance();
    const Ref<AutoSaveSettings> settings = controller ? controller->GetAutoSaveSettings() : nullptr;
    if (minutes == 0 || !settings)
        return;
    // Comes after the check above, so a run without autosaves keeps the data folder that the host
    // already had.
    Host::SetDataFolder(folder);
    settings->AutoSaveOnDocking = false;
    settings->AutoSaveOnWormholeExit = false;
    settings->AutoSaveAfterDuration = true;
    settings->AutoSaveAfterDurationMinutes = minutes;
}

/// Docks the player's ship at the nearest station with a mission board and keeps it from being destroyed, so that
/// the run watches the universe rather than ending with the player. The run asks again whenever the ship is found
/// undocked, as when its station is destroyed and casts it out: a pilot would dock elsewhere, and the new station's
/// board fills as docking fills it. A ship that is to stay in flight is only kept from harm.
void parkPlayer(EngineWQD& engine, bool inFlight) {
    const Ref<Unit> ship = engine.GetPlayerUnit();
    if (!ship)
        return;
    // Done before the test of `inFlight`, so that parked and flying ships are both protected.
    // RunUniverse calls again after each reload, which sets it on the loaded ship.
    if (const Ref<DestructableUnit> hull = ship->GetDestructable())
        hull->AllowDestruction = false;
    if (inFlight)
        return;
    // A start docked the ship before the world ran, when docking could not yet fill the station's board; ask for
    // its offers as docking does.
    if (ship->IsDocked()) {
        engine.TryReplenishRootUnitMissions();
        return;
    }
    const Ref<Sector> sector = ship->GetSector();
    const Ref<UnitComponentHolder> holder = ship->GetComponents();
    if (!sector || !holder)
        return;
    // The nearest station with a mission board, as a pilot looking for work would choose, in another sector when
    // the ship's own has none; a station of its own sector otherwise. The next one whenever a station has no bay
    // for the ship.
    struct Candidate {
        Ref<Unit> station;
        bool hasBoard;
        double distance;
    };
    std::vector<Candidate> candidates;
    for (const Ref<Unit>& unit : engine.GetUnits()) {
        if (!unit || unit->GetUnitType() != UnitType::Station || !unit->IsDockable())
            continue;
        // Whether a station has a mission board is read from its unit class, not from the offers
        // that it holds at the moment.
        const bool hasBoard = unit->GetUnitClass() && unit->GetUnitClass()->GenerateMissions;
        // The ship's own sector gives every dockable station, other sectors only those with a
        // board.
        if (unit->GetSector() != sector && !hasBoard)
            continue;
        candidates.push_back(
            {unit, hasBoard, Distance(unit->GetTransform().GetPosition(), ship->GetTransform().GetPosition())});
    }
    // A board outweighs any distance: a station with one at 900 comes before a station without at
    // 100. Within each group the nearer comes first, and the stable sort leaves equal distances in
    // the engine's order, so that the choice repeats.
    std::ranges::stable_sort(candidates, [](const Candidate& a, const Candidate& b) {
        return a.hasBoard != b.hasBoard ? a.hasBoard : a.distance < b.distance;
    });
    // The first station that takes the ship ends the search. If none does, the ship stays undocked
    // and the check once a game second in RunUniverse tries again.
    for (const Candidate& candidate : candidates)
        if (holder->TryDockInUnit(candidate.station.Get()))
            return;
}

// Counts the object itself and, by recursion, everything below it, passing over null children: a
// root with two childless children gives 3.
int countObjects(const GameObject& object) {
    int count = 1;
    for (int i = 0; i < object.GetChildCount(); ++i)
        if (const Ref<GameObject> child = object.GetChild(i))
            count += countObjects(*child);
    return count;
}

/// Every object in the scene, templates aside.
int countLiveObjects() {
    int count = 0;
    for (const Ref<GameObject>& root : Scenes::GetRoots())
        if (root)
            count += countObjects(*root);
    return count;
}

// The trades are those of one hour alone; objects and memory are as they stand at its end.
struct HourSample {
    int trades = 0;
    int objects = 0;
    double residentMegabytes = 0;
};

// Keeps three decimals, 16.66667 becoming 16.667, so that timings stay short in the JSON as well.
double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

int RunUniverse(std::span<const std::string> arguments, SimResult& result) {
    // Caught before anything else, so a signal during a long start is remembered: the start
    // completes, the loop then runs no frame, and the results are still printed.
    StopSignal::Catch();
    UniverseOptions options;
    try {
        options = parseOptions(arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gatewake-sim universe: %s.\n%s\n", error.what(), std::string(Usage).c_str());
        return UsageExitCode;
    }
    SaveCosts costs;
    const double seedStart = Host::ReadStopwatch();
    // A start from a save goes through timedLoad, so it counts as a load and its time also appears
    // as seed_ms.
    Ref<WorldBase> world =
        options.loadFile.empty() ? startWorld(makeLoadData(options)) : timedLoad(options, options.loadFile, costs);
    const double seedMilliseconds = millisecondsSince(seedStart);
    Ref<EngineWQD> engine = world->GetEngine();
    // Asking for autosaves is what keeps the ship in flight; the same flag decides below whether
    // their folder is made.
    const bool inFlight = options.autosaveEveryMinutes > 0;
    parkPlayer(*engine, inFlight);

    UniverseRecorder recorder;
    recorder.Attach(*engine);
    const int shipsAtStart = UniverseRecorder::CountShips(*engine);
    // Made only when reloads are asked for. As a local it lasts until RunUniverse returns or
    // throws, and its saves go with it.
    std::optional<RunFolder> reloads;
    if (options.reloadEveryMinutes > 0)
        reloads.emplace();
    std::optional<RunFolder> autosaves;
    if (inFlight)
        autosaves.emplace();
    startAutosaves(options.autosaveEveryMinutes, autosaves ? autosaves->GetPath() : std::filesystem::path());
    // Reloading every 5 minutes gives 300 s / (1/60 s) = 18000 frames; rounding removes what the
    // inexact 1/60 may leave. Without reloads this is 0, so the loop must test `reloads` before it
    // divides by it.
    const long framesPerReload = std::lround(options.reloadEveryMinutes * 60 / FrameSeconds);
    // The progress line goes to whichever stream a person is watching; never into a log or the results.
    std::FILE* progress = isatty(fileno(stderr)) != 0 ? stderr : isatty(fileno(stdout)) != 0 ? stdout : nullptr;
    const auto frames = static_cast<long>(std::llround(options.minutes * 60 / FrameSeconds));
    FrameTimes frameTimes;
    std::vector<HourSample> hours;
    int tradesBefore = 0;
    // Counts from 1, so that a remainder of 0 falls at the end of a full interval: frame 60
    // completes the first second.
    for (long frame = 1; frame <= frames && !StopSignal::IsRaised(); ++frame) {
        const double start = Host::ReadStopwatch();
        // Read before the frame and compared after it, so a change means that this frame
        // autosaved. A reload comes later in the round, and the next round reads the new engine's
        // value first, so loading is not taken for an autosave.
        const std::optional<double> lastAutosave = engine->TimeOfLastAutoSave;
        FrameLoop::RunFrame(FrameSeconds);
        // Taken straight after the frame, which keeps the recorder's work, the reloads and the
        // progress line out of the frame times.
        const double frameMilliseconds = millisecondsSince(start);
        frameTimes.Add(frameMilliseconds);
        if (autosaves && engine->TimeOfLastAutoSave != lastAutosave) {
            ++costs.autosaves;
            costs.autosaveFrameMillisecondsMax = std::max(costs.autosaveFrameMillisecondsMax, frameMilliseconds);
        }
        recorder.ReadTransactions();
        if (frame % FramesPerSample == 0) {
            recorder.Sample(engine->ScenarioElapsedTime);
            // When the ship is in flight this call only renews its protection; otherwise it looks
            // for a station to dock at.
            if (const Ref<Unit> ship = engine->GetPlayerUnit(); ship && !ship->IsDocked())
                parkPlayer(*engine, inFlight);
        }
        // The last frame does not reload, as nothing would run afterwards: 10 minutes with a
        // reload every 5 reload at frame 18000 but not at 36000.
        if (reloads && frame % framesPerReload == 0 && frame < frames) {
            timedSave(*engine, reloads->GetSavePath(), costs);
            // The order matters: the save needs the old engine, the recorder must let go of it
            // before the load replaces the world, and `engine` must point to the new one before
            // parking and attaching. The later frames and the report use these same variables.
            recorder.Detach();
            world = timedLoad(options, reloads->GetSavePath(), costs);
            engine = world->GetEngine();
            parkPlayer(*engine, inFlight);
            recorder.Attach(*engine);
        }
        // Only whole hours are sampled, so a run of 90 minutes yields one entry. The recorder's
        // count runs on, and the difference from the previous hour's gives the trades of this one.
        if (frame % FramesPerHour == 0) {
            hours.push_back({recorder.GetTrades() - tradesBefore, countLiveObjects(), Host::ReadResidentMegabytes()});
            tradesBefore = recorder.GetTrades();
        }
        if (progress && frame % FramesPerProgress == 0) {
            // The carriage return goes back to the start of the line, so each update overwrites
            // the one before.
            std::fprintf(progress, "\r%5.1f of %.0f min  ships %d  trades %d  kills %d  wars %d ",
                         static_cast<double>(frame) * FrameSeconds / 60, options.minutes,
                         UniverseRecorder::CountShips(*engine), recorder.GetTrades(), recorder.GetKills(),
                         recorder.GetWars());
            // Without a newline the text could sit in the stream's buffer, so it is pushed out
            // here.
            std::fflush(progress);
        }
    }
    if (progress)
        std::fprintf(progress, "\n");
    // Reached by a run that a signal stopped, too. It comes before the figures are gathered, so
    // that this save is part of saves, save_ms_max and save_bytes.
    if (!options.saveFile.empty())
        timedSave(*engine, options.saveFile, costs);
    if (!options.dumpFile.empty())
        writeDump(*engine, options.dumpFile);

    // Counts the groups that exist, passing over null entries in the list.
    int groups = 0;
    for (const auto& group : engine->AIGroups)
        groups += group != nullptr;
    // Each name serves both as the printed label and as the JSON key. Counts and timings share the
    // type double, which holds whole numbers exactly up to 2^53.
    const std::vector<std::pair<std::string, double>> lines = {
        {"sectors", static_cast<double>(engine->GetSectors().size())},
        {"factions", static_cast<double>(engine->Factions.size())},
        {"stations", UniverseRecorder::CountStations(*engine)},
        {"ships_start", shipsAtStart},
        {"ships", UniverseRecorder::CountShips(*engine)},
        {"trades", recorder.GetTrades()},
        {"ore_mined", recorder.GetOreMined()},
        {"cargo_collected", recorder.GetCargoCollected()},
        {"scavenged", recorder.GetScavenged()},
        {"fares", recorder.GetFares()},
        {"repairs", recorder.GetRepairs()},
        {"ships_built", recorder.GetShipsBuilt()},
        {"stations_built", recorder.GetStationsBuilt()},
        {"kills", recorder.GetKills()},
        {"wars", recorder.GetWars()},
        {"peaces", recorder.GetPeaces()},
        {"mission_offers", static_cast<double>(engine->GetMissionSpecs().size())},
        {"groups", groups},
        {"stuck_groups", recorder.GetStuckGroups()},
        {"errors", Log::CountErrors()},
        {"seed_ms", rounded(seedMilliseconds)},
        {"frame_ms_mean", rounded(frameTimes.GetMean())},
        {"frame_ms_p99", rounded(frameTimes.GetPercentile99())},
        {"rss_mb", rounded(Host::ReadPeakResidentMegabytes())},
        {"saves", costs.saves},
        {"loads", costs.loads},
        {"save_ms_max", rounded(costs.saveMillisecondsMax)},
        {"load_ms_max", rounded(costs.loadMillisecondsMax)},
        {"save_bytes", static_cast<double>(costs.saveBytes)},
        {"autosaves", costs.autosaves},
        {"autosave_frame_ms_max", rounded(costs.autosaveFrameMillisecondsMax)},
    };
    for (const auto& [name, value] : lines) {
        // Whole values are written without decimals: 9 sectors print as 9 and a mean of 16.667 as
        // 16.667. A timing that happens to be whole is therefore written as an integer as well.
        if (value == std::floor(value)) {
            std::printf("%s %lld\n", name.c_str(), static_cast<long long>(value));
            result.Set(name, static_cast<long long>(value));
        } else {
            std::printf("%s %.3f\n", name.c_str(), value);
            result.Set(name, value);
        }
    }
    // Hours are numbered from 1. Just the trades go into the JSON; objects and memory appear in
    // the printed line alone.
    for (std::size_t hour = 0; hour < hours.size(); ++hour) {
        const HourSample& sample = hours[hour];
        std::printf("hour %zu trades %d objects %d rss_mb %.1f\n", hour + 1, sample.trades, sample.objects,
                    sample.residentMegabytes);
        result.Set("trades_hour_" + std::to_string(hour + 1), static_cast<long long>(sample.trades));
    }
    const std::string checksum = UniverseRecorder::MakeChecksum(*engine);
    std::printf("checksum %s\n", checksum.c_str());
    result.Set("checksum", checksum);
    // Decided last, so a stopped run has printed its figures and checksum by now. It returns 130
    // after SIGINT and 143 after SIGTERM.
    if (!StopSignal::IsRaised())
        return 0;
    std::printf("stopped_by %s\n", std::string(StopSignal::GetName()).c_str());
    result.Set("stopped_by", StopSignal::GetName());
    return StopSignal::GetExitCode();
}

// Constructing this constant is what registers the subcommand. Its option names repeat those that
// parseOptions compares with, so a new option has to be added in both places and in the usage
// text.
const SimCommand command{
    "universe",
    "an open universe lives by itself for a while",
    {"--sectors", "--minutes", "--start", "--reload-every", "--autosave-every", "--save", "--load", "--dump"},
    &RunUniverse};

} // namespace

} // namespace gatewake
