#include "FrameTimes.h"
#include "SimCommand.h"
#include "StopSignal.h"
#include "UniverseRecorder.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/SandboxSettings.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/engine/scenarios/UniverseScenarioData.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/WorldGeneratorSettings.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace gatewake {

namespace {

constexpr std::string_view Usage =
    "gatewake-sim universe [--seed N] [--sectors N] [--minutes M] [--start TYPE]: starts an open universe of N "
    "sectors (9 by default) on the game's content as the game does, as start type TYPE (Newcomer by default), parks "
    "the player's ship safely and runs M minutes (10 by default) of scenario time in 60 Hz frames, then prints what "
    "the universe did, one `name value` line each, and for each whole hour its trades, live objects and resident "
    "memory.";

constexpr std::string_view WorldSceneName = "UniverseWorld";
constexpr std::string_view ScenarioPath = "Prefabs/WorldData/ScenarioInfos/Universe";
constexpr std::string_view GameTypesPath = "Prefabs/WorldData/GameTypes/";
constexpr std::string_view GameSettingsPath = "Prefabs/WorldData/Settings/GameSettings";
constexpr std::string_view HeadlessInterfaceScene = "name: ui_controller\n"
                                                    "HeadlessUIController: {}\n"
                                                    "HeadlessScenarioLoader: {}\n"
                                                    "HeadlessScreenScaler: {}\n"
                                                    "HeadlessDockUI: {}\n";
constexpr double FrameSeconds = 1.0 / 60;
/// Game seconds that a world may take to start; seeding a large universe takes one long frame.
constexpr int MaxStartFrames = 1200;
constexpr int FramesPerSample = 60;
constexpr int FramesPerProgress = 600;
/// A soak is read hour by hour: what was traded, how many objects live and how much memory the process holds.
constexpr long FramesPerHour = 60L * 60 * 60;

struct UniverseOptions {
    int sectors = 9;
    double minutes = 10;
    std::string start = "Newcomer";
};

/// The most sectors that the open universe's set-up offers: the generator is made to reach them, and gives up short of
/// a larger count.
int findLargestUniverse() {
    const Ref<GameSettings> settings = Resources::Load<GameSettings>(GameSettingsPath);
    int largest = 1;
    if (settings && settings->sandboxSettings)
        for (const Ref<SandboxSectorCount>& choice : settings->sandboxSettings->SectorCounts)
            if (choice)
                largest = std::max(largest, choice->MaxCount);
    return largest;
}

UniverseOptions parseOptions(std::span<const std::string> arguments) {
    UniverseOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (i + 1 >= arguments.size())
            throw std::invalid_argument("\"" + name + "\" wants a value");
        const std::string& value = arguments[++i];
        if (name == "--sectors")
            options.sectors = ParseWholeOption(name, value, 1, findLargestUniverse());
        else if (name == "--minutes")
            options.minutes = ParseWholeOption(name, value, 0);
        else if (name == "--start")
            options.start = value;
        else
            throw std::invalid_argument("unknown option \"" + name + "\"");
    }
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
            generator->SetMinNumScenes(options.sectors);
            generator->SetMaxNumScenes(options.sectors);
        }
    }
    return data;
}

Ref<WorldBase> startWorld(const UniverseOptions& options) {
    Resources::MountText("Scenes/ui_controller.yaml", std::string(HeadlessInterfaceScene));
    WorldBase::LoadData = makeLoadData(options);
    const std::shared_ptr<const SceneLoad> load = Scenes::Load(std::string(WorldSceneName));
    for (int frame = 0; frame < MaxStartFrames; ++frame) {
        FrameLoop::RunFrame(FrameSeconds);
        const Ref<WorldBase> world = Scenes::FindComponent<WorldBase>();
        if (world && world->HasFailedToStart())
            throw std::runtime_error("the open universe failed to start");
        if (world && world->HasInitialised())
            return world;
    }
    throw std::runtime_error("the open universe did not start within 20 seconds of game time");
}

/// Docks the player's ship at the nearest station with a mission board and keeps it from being destroyed, so that
/// the run watches the universe rather than ending with the player. The run asks again whenever the ship is found
/// undocked, as when its station is destroyed and casts it out: a pilot would dock elsewhere, and the new station's
/// board fills as docking fills it.
void parkPlayer(EngineWQD& engine) {
    const Ref<Unit> ship = engine.GetPlayerUnit();
    if (!ship)
        return;
    if (const Ref<DestructableUnit> hull = ship->GetDestructable())
        hull->AllowDestruction = false;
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
        const bool hasBoard = unit->GetUnitClass() && unit->GetUnitClass()->GenerateMissions;
        if (unit->GetSector() != sector && !hasBoard)
            continue;
        candidates.push_back(
            {unit, hasBoard, Distance(unit->GetTransform().GetPosition(), ship->GetTransform().GetPosition())});
    }
    std::ranges::stable_sort(candidates, [](const Candidate& a, const Candidate& b) {
        return a.hasBoard != b.hasBoard ? a.hasBoard : a.distance < b.distance;
    });
    for (const Candidate& candidate : candidates)
        if (holder->TryDockInUnit(candidate.station.Get()))
            return;
}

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

struct HourSample {
    int trades = 0;
    int objects = 0;
    double residentMegabytes = 0;
};

double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

int RunUniverse(std::span<const std::string> arguments, SimResult& result) {
    StopSignal::Catch();
    UniverseOptions options;
    try {
        options = parseOptions(arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gatewake-sim universe: %s.\n%s\n", error.what(), std::string(Usage).c_str());
        return UsageExitCode;
    }
    const double seedStart = Host::ReadStopwatch();
    const Ref<WorldBase> world = startWorld(options);
    const double seedMilliseconds = (Host::ReadStopwatch() - seedStart) * 1000;
    EngineWQD& engine = *world->GetEngine();
    parkPlayer(engine);

    UniverseRecorder recorder;
    recorder.Attach(engine);
    const int shipsAtStart = UniverseRecorder::CountShips(engine);
    // The progress line goes to whichever stream a person is watching; never into a log or the results.
    std::FILE* progress = isatty(fileno(stderr)) != 0 ? stderr : isatty(fileno(stdout)) != 0 ? stdout : nullptr;
    const auto frames = static_cast<long>(std::llround(options.minutes * 60 / FrameSeconds));
    FrameTimes frameTimes;
    std::vector<HourSample> hours;
    int tradesBefore = 0;
    for (long frame = 1; frame <= frames && !StopSignal::IsRaised(); ++frame) {
        const double start = Host::ReadStopwatch();
        FrameLoop::RunFrame(FrameSeconds);
        frameTimes.Add((Host::ReadStopwatch() - start) * 1000);
        recorder.ReadTransactions();
        if (frame % FramesPerSample == 0) {
            recorder.Sample(engine.ScenarioElapsedTime);
            if (const Ref<Unit> ship = engine.GetPlayerUnit(); ship && !ship->IsDocked())
                parkPlayer(engine);
        }
        if (frame % FramesPerHour == 0) {
            hours.push_back({recorder.GetTrades() - tradesBefore, countLiveObjects(), Host::ReadResidentMegabytes()});
            tradesBefore = recorder.GetTrades();
        }
        if (progress && frame % FramesPerProgress == 0) {
            std::fprintf(progress, "\r%5.1f of %.0f min  ships %d  trades %d  kills %d  wars %d ",
                         static_cast<double>(frame) * FrameSeconds / 60, options.minutes,
                         UniverseRecorder::CountShips(engine), recorder.GetTrades(), recorder.GetKills(),
                         recorder.GetWars());
            std::fflush(progress);
        }
    }
    if (progress)
        std::fprintf(progress, "\n");

    int groups = 0;
    for (const auto& group : engine.AIGroups)
        groups += group != nullptr;
    const std::vector<std::pair<std::string, double>> lines = {
        {"sectors", static_cast<double>(engine.GetSectors().size())},
        {"factions", static_cast<double>(engine.Factions.size())},
        {"stations", UniverseRecorder::CountStations(engine)},
        {"ships_start", shipsAtStart},
        {"ships", UniverseRecorder::CountShips(engine)},
        {"trades", recorder.GetTrades()},
        {"ore_mined", recorder.GetOreMined()},
        {"fares", recorder.GetFares()},
        {"repairs", recorder.GetRepairs()},
        {"ships_built", recorder.GetShipsBuilt()},
        {"stations_built", recorder.GetStationsBuilt()},
        {"kills", recorder.GetKills()},
        {"wars", recorder.GetWars()},
        {"peaces", recorder.GetPeaces()},
        {"mission_offers", static_cast<double>(engine.GetMissionSpecs().size())},
        {"groups", groups},
        {"stuck_groups", recorder.GetStuckGroups()},
        {"errors", Log::CountErrors()},
        {"seed_ms", rounded(seedMilliseconds)},
        {"frame_ms_mean", rounded(frameTimes.GetMean())},
        {"frame_ms_p99", rounded(frameTimes.GetPercentile99())},
        {"rss_mb", rounded(Host::ReadPeakResidentMegabytes())},
    };
    for (const auto& [name, value] : lines) {
        if (value == std::floor(value)) {
            std::printf("%s %lld\n", name.c_str(), static_cast<long long>(value));
            result.Set(name, static_cast<long long>(value));
        } else {
            std::printf("%s %.3f\n", name.c_str(), value);
            result.Set(name, value);
        }
    }
    for (std::size_t hour = 0; hour < hours.size(); ++hour) {
        const HourSample& sample = hours[hour];
        std::printf("hour %zu trades %d objects %d rss_mb %.1f\n", hour + 1, sample.trades, sample.objects,
                    sample.residentMegabytes);
        result.Set("trades_hour_" + std::to_string(hour + 1), static_cast<long long>(sample.trades));
    }
    const std::string checksum = UniverseRecorder::MakeChecksum(engine);
    std::printf("checksum %s\n", checksum.c_str());
    result.Set("checksum", checksum);
    if (!StopSignal::IsRaised())
        return 0;
    std::printf("stopped_by %s\n", std::string(StopSignal::GetName()).c_str());
    result.Set("stopped_by", StopSignal::GetName());
    return StopSignal::GetExitCode();
}

const SimCommand command{
    "universe", "an open universe lives by itself for a while", {"--sectors", "--minutes", "--start"}, &RunUniverse};

} // namespace

} // namespace gatewake
