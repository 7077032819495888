#include "game/engine/WorldLifecycle.h"

#include "game/ai/OrdersHelper.h"
#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSpawn.h"
#include "game/ai/groups/AIGroupSpawnParams.h"
#include "game/ai/groups/PlayerFleetController.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/definitions/economy/CollectCargoObjective.h"
#include "game/ai/objectives/economy/AIActiveCollectCargoObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/combat/turrets/ActiveProjectileTurret.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionManager.h"
#include "game/economy/missions/MissionSpec.h"
#include "game/economy/passengers/PassengerGroup.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/engine/scenarios/UniverseScenarioData.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/diplomacy/TruceHelper.h"
#include "game/savegame/EngineIO.h"
#include "game/savegame/ISaveGameWriter.h"
#include "game/savegame/SaveGameTrailer.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/savegame/WorldDump.h"
#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "game/worldgen/WorldGeneratorSettings.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "platform/content/Resources.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/host/FileLayer.h"
#include "platform/host/Host.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

namespace gatewake {
namespace {

/// The world as a load gave it, taken once it has started and before it lives a frame: its description and what it
/// saves as.
struct LoadedWorld {
    bool isWanted = false;
    std::string description;
    std::vector<std::uint8_t> savedAgain;
};
LoadedWorld loadedWorld;

std::string describe(EngineWQD& engine);
std::vector<std::uint8_t> saveToBytes(EngineWQD& engine);

void writeNothing(BinaryWriter&, EngineWQD&) {}

void takeLoadedWorld(BinaryReader&, EngineWQD& engine, SaveGameReader160& gameReader) {
    gameReader.Defer(SaveGameReader160::ReadPoint::Body, [&engine] {
        if (!std::exchange(loadedWorld.isWanted, false) || !engine.world)
            return;
        engine.world->Initialised.Subscribe(*engine.world, [&engine](WorldBase&) {
            loadedWorld.description = describe(engine);
            loadedWorld.savedAgain = saveToBytes(engine);
        });
    });
}

// Last among the blocks, so that it reads once every other block has been applied.
const SaveGameTrailer::Block loadedWorldBlock{"~LoadedWorld", &writeNothing, &takeLoadedWorld};

std::vector<std::uint8_t> saveToBytes(EngineWQD& engine) {
    BinaryWriter writer;
    SaveGameWriterParams params;
    params.SaveGameCount = 1;
    EngineIO::GetWriter()->Write(writer, engine, params);
    return writer.TakeBytes();
}

/// Every registry as the dump writes it, and what it leaves out of the states that a save must keep: where each
/// docked ship is carried, the player's fleets and what every faction thinks of the player.
std::string describe(EngineWQD& engine) {
    std::ostringstream text;
    text << WorldDump::ToJson(engine) << "\ndocked:";
    for (const Ref<Unit>& unit : engine.GetUnits())
        if (unit && !unit->IsDestroyed() && unit->IsDocked())
            text << ' ' << unit->UniqueId << '>' << unit->GetRootUnit()->UniqueId;
    text << "\nfleets:";
    if (engine.FleetController)
        for (const Ref<AIGroup>& group : engine.FleetController->GetGroups())
            text << ' ' << (group ? group->UniqueId : -1);
    text << "\nbounties:";
    for (const Ref<Faction>& faction : engine.Factions)
        if (const Ref<FactionBountyBoard> board = faction ? faction->GetBountyBoard() : nullptr)
            for (const std::unique_ptr<FactionBountyItem>& item : board->GetBountyItems())
                text << ' ' << faction->UniqueId << ':' << item->Bounty;
    return text.str();
}

/// The states that a round trip must carry, as counted in a running world.
struct Census {
    int missions = 0;
    int passengersAboard = 0;
    /// The game's content has no ship that carries ships: its hangars are the stations'.
    int shipsDocked = 0;
    int fleetsUnderOrders = 0;
    int towedCargo = 0;
    int shotsInFlight = 0;
    int bounties = 0;
    int wars = 0;
    int truces = 0;

    std::string ToString() const {
        return Format("missions {0}, passengers aboard {1}, ships docked {2}, fleets under orders {3}, towed "
                      "cargo {4}, shots in flight {5}, bounties {6}, wars {7}, truces {8}",
                      missions, passengersAboard, shipsDocked, fleetsUnderOrders, towedCargo, shotsInFlight, bounties,
                      wars, truces);
    }
};

bool isShip(const Unit* unit) {
    return unit && unit->GetUnitType() == UnitType::Ship;
}

Census countStates(EngineWQD& engine, const std::vector<std::pair<int, int>>& truces) {
    Census census;
    census.missions = static_cast<int>(engine.GetMissions().size());
    for (const Ref<PassengerGroup>& group : engine.GetPassengerGroups())
        census.passengersAboard += group && isShip(group->GetCurrentUnit().Get());
    for (const Ref<Unit>& unit : engine.GetUnits()) {
        if (!unit || unit->IsDestroyed())
            continue;
        census.shipsDocked += isShip(unit.Get()) && unit->IsDocked() && unit->GetRootUnit() != unit;
        census.shotsInFlight += unit->GetUnitType() == UnitType::Projectile;
    }
    const Ref<Faction> playerFaction = engine.GetLocalFaction();
    for (const Ref<AIGroup>& group : engine.AIGroups) {
        if (!group)
            continue;
        const Ref<AIActiveObjective> running = group->GetActiveObjective();
        census.fleetsUnderOrders += group->GetFaction() == playerFaction && running;
        if (const auto collecting = running.As<AIActiveCollectCargoObjective>())
            census.towedCargo += static_cast<bool>(collecting->GetTractorTarget());
    }
    for (const Ref<Faction>& faction : engine.Factions) {
        if (!faction)
            continue;
        if (const Ref<FactionBountyBoard> board = faction->GetBountyBoard())
            census.bounties += static_cast<int>(board->GetBountyItems().size());
        for (const Ref<FactionAttitude>& attitude : faction->GetAttitudes())
            census.wars += attitude && attitude->TargetFaction && attitude->neutrality == Neutrality::Hostile;
    }
    for (const auto& [one, other] : truces) {
        const Ref<Faction> a = engine.GetFactionByid(one);
        const Ref<Faction> b = engine.GetFactionByid(other);
        census.truces += a && b && !a->IsHostileTo(b.Get());
    }
    return census;
}

/// The text split into numbers and what stands between them.
std::vector<std::string> splitNumbers(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t i = 0;
    while (i < text.size()) {
        const bool isNumber =
            std::isdigit(static_cast<unsigned char>(text[i])) ||
            (text[i] == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])));
        std::size_t end = i + 1;
        while (end < text.size() &&
               (isNumber ? std::strchr("0123456789.eE+-", text[end]) != nullptr
                         : !std::isdigit(static_cast<unsigned char>(text[end])) && text[end] != '-'))
            ++end;
        parts.push_back(text.substr(i, end - i));
        i = end;
    }
    return parts;
}

/// A docked ship's place is worked out again from its carrier's, and a unit's from its sector's, a float's last bits
/// apart, which rounding to the hundredth can show as a hundredth.
constexpr double PositionTolerance = 0.02;

/// The two descriptions hold the same objects with the same fields, their numbers equal up to the tolerance.
void expectSameWorld(const std::string& saved, const std::string& loaded) {
    const std::vector<std::string> was = splitNumbers(saved);
    const std::vector<std::string> is = splitNumbers(loaded);
    std::size_t shown = 0;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < std::min(was.size(), is.size()) && shown < 5; offset += was[i].size(), ++i) {
        if (was[i] == is[i])
            continue;
        char* wasEnd = nullptr;
        char* isEnd = nullptr;
        const double wasNumber = std::strtod(was[i].c_str(), &wasEnd);
        const double isNumber = std::strtod(is[i].c_str(), &isEnd);
        if (*wasEnd == '\0' && *isEnd == '\0' && !was[i].empty() && !is[i].empty() &&
            std::abs(wasNumber - isNumber) <= PositionTolerance)
            continue;
        ADD_FAILURE() << "the loaded world has " << is[i] << " where the saved had " << was[i] << " in "
                      << saved.substr(offset > 300 ? offset - 300 : 0, 400);
        ++shown;
    }
    EXPECT_EQ(is.size(), was.size()) << "the loaded world's description is of another length";
}

/// Where a section of the file starts, by the name of its writer.
struct Section {
    std::string name;
    std::size_t start = 0;
};

/// The sections of the file that the game saves as, in their order, each written on its own to learn its length.
std::vector<Section> mapSections(EngineWQD& engine) {
    using Writer = void (*)(BinaryWriter&, EngineWQD&);
    using W = SaveGameWriter160;
    const std::vector<std::pair<std::string, Writer>> body = {
        {"sectors", &W::WriteAllSectors},
        {"factions", &W::WriteFactions},
        {"patrol paths", &W::WriteAllPatrolPaths},
        {"faction attitudes", &W::WriteFactionAttitudesAll},
        {"faction opinions", &W::WriteFactionOpinions},
        {"units", &W::WriteUnits},
        {"named units", &W::WriteNamedUnits},
        {"unit components", &W::WriteAllUnitComponents},
        {"modded components", &W::WriteModdedComponents},
        {"capacitor charges", &W::WriteUnitCapactorCharges},
        {"cloak states", &W::WriteUnitCloakStates},
        {"powered-down components", &W::WritePoweredDownComponents},
        {"engine throttles", &W::WriteUnitEngineThrottles},
        {"unit cargos", &W::WriteUnitCargos},
        {"damaged shields", &W::WriteDamagedUnitShields},
        {"damaged components", &W::WriteDamagedComponents},
        {"active units", &W::WriteActiveUnits},
        {"destructable units", &W::WriteDestructableUnits},
        {"faction discoveries", &W::WriteAllFactionDiscoveries},
        {"passenger groups", &W::WritePassengerGroups},
        {"jump gates", &W::WriteJumpGates},
        {"hangars", &W::WriteHangars},
        {"traders", &W::WriteTraders},
        {"AI groups", &W::WriteAllAIGroups},
        {"people", &W::WritePeople},
        {"AI unit controllers", &W::WriteAIUnitControllers},
        {"faction leaders", &W::WriteFactionLeaders},
        {"mission offers", &W::WriteMissionSpecs},
        {"faction AIs", &W::WriteAllFactionAIs},
        {"faction AI excluded units", &W::WriteFactionAIExcludedUnits},
        {"mercenary hire data", &W::WriteFactionMercenaryData},
        {"AI group spawners", &W::WriteAllAIGroupSpawners},
        {"missions", &W::WriteMissions},
    };
    std::vector<Section> sections;
    BinaryWriter header;
    SaveGameUtilities::WriteHeader(header, engine, 1, false);
    header.WriteFloat64(engine.ScenarioElapsedTime);
    std::size_t position = header.GetBytes().size();
    auto add = [&](std::string name, const std::function<void(BinaryWriter&)>& write) {
        BinaryWriter section;
        write(section);
        sections.push_back({std::move(name), position});
        position += section.GetBytes().size();
    };
    for (const auto& [name, write] : body)
        add(name, [&](BinaryWriter& writer) { write(writer, engine); });
    add("player", [&](BinaryWriter& writer) {
        writer.WriteBool(static_cast<bool>(engine.GetLocalPlayer()));
        if (engine.GetLocalPlayer())
            W::WriteGamePlayer(writer, engine, *engine.GetLocalPlayer());
    });
    add("HUD target", [&](BinaryWriter& writer) { W::WriteHudData(writer, engine); });
    add("transactions", [&](BinaryWriter& writer) { W::WriteAllFactionTransactions(writer, engine); });
    add("world", [&](BinaryWriter& writer) { W::WriteWorld(writer, engine, *engine.world); });
    add("player fleets", [&](BinaryWriter& writer) { W::WritePlayerFleetGroups(writer, engine); });
    add("autopilot groups", [&](BinaryWriter& writer) { W::WriteAutoPilotGenericGroups(writer, engine); });
    add("moons", [&](BinaryWriter& writer) { W::WriteMoons(writer, engine); });
    add("trailer", [&](BinaryWriter& writer) { SaveGameTrailer::Write(writer, engine); });
    return sections;
}

std::string sectionAt(const std::vector<Section>& sections, std::size_t position) {
    std::string name = "header";
    for (const Section& section : sections)
        if (section.start <= position)
            name = section.name;
    return name;
}

/// The header's time stamp, after the version and the autosave flag.
constexpr std::size_t TimeStampPosition = 13;
/// The file's check, a CRC-32 before the trailer's length and "TRLR", counted from the end of the file.
constexpr std::size_t FileCheckFromEnd = 12;

template <class T>
T readField(const std::vector<std::uint8_t>& file, std::size_t position) {
    T value{};
    std::memcpy(&value, file.data() + position, sizeof value);
    return value;
}

/// A float32 field around the run of differing bytes holds nearly the same value in both files: a position or an
/// angle that the load worked out again from others, a float's last bits apart.
bool isFloatNoise(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after, std::size_t first,
                  std::size_t last) {
    if (last - first > 3)
        return false;
    for (std::size_t start = last >= 3 ? last - 3 : 0; start <= first && start + 4 <= after.size(); ++start) {
        const float was = readField<float>(before, start);
        const float is = readField<float>(after, start);
        if (std::isfinite(was) && std::isfinite(is) &&
            std::abs(was - is) <= 1e-5F * std::max({1.0F, std::abs(was), std::abs(is)}))
            return true;
    }
    return false;
}

/// The field of 8 or 4 bytes around a run of differing bytes that holds, in the second file, the moment of the load:
/// a time that loading restamped. Its position, or none when no field around the run does.
std::optional<std::size_t> findRestampedTime(const std::vector<std::uint8_t>& after, std::size_t first,
                                             std::size_t last, double loadedAt) {
    for (std::size_t start = last >= 7 ? last - 7 : 0; start <= first && start + 8 <= after.size(); ++start)
        if (std::abs(readField<double>(after, start) - loadedAt) < 1e-6)
            return start + 7;
    for (std::size_t start = last >= 3 ? last - 3 : 0; start <= first && start + 4 <= after.size(); ++start)
        if (std::abs(readField<float>(after, start) - loadedAt) <= loadedAt * 1e-6)
            return start + 3;
    return std::nullopt;
}

/// A minute of frames, for the player's fleet to reach its pod.
constexpr int MaxFramesToBringAbout = 3600;

/// An open universe on the game's content, started as the set-up screens start one and lived in 60 Hz frames.
class SaveRoundTrip : public WorldLifecycle, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        if (!std::getenv("GATEWAKE_LONG_TESTS"))
            GTEST_SKIP() << "a long run, which ctest -L long runs in a build configured with GATEWAKE_LONG_TESTS";
        WorldLifecycle::SetUp();
        Host::SetDataFolder(MakeTempFolder());
        auto data = std::make_shared<UniverseScenarioData>();
        data->scenarioInfo = Resources::Load<ScenarioInfo>("Prefabs/WorldData/ScenarioInfos/Universe");
        data->GameTypeInfo = Resources::Load<UniverseGameTypeInfo>("Prefabs/WorldData/GameTypes/Newcomer");
        data->PilotName = "Player";
        data->SeedSettings = controller->gameSettings->DefaultWorldSeedSettings;
        ASSERT_TRUE(data->scenarioInfo && data->GameTypeInfo && data->SeedSettings);
        data->SeedSettings->worldGeneratorSettings->SetMinNumScenes(GetParam());
        data->SeedSettings->worldGeneratorSettings->SetMaxNumScenes(GetParam());
        startData = data;
        WorldBase::LoadData = data;
        Scenes::Load("UniverseWorld");
        world = waitForWorld("UniverseWorld");
        ASSERT_TRUE(world && world->HasInitialised());
        engine = EngineWQD::GetInstance();
    }

    void liveUntil(double minutes) {
        const double start = Host::ReadStopwatch();
        while (engine->ScenarioElapsedTime < minutes * 60)
            FrameLoop::RunFrame(TestFrameSeconds);
        std::cout << Format("lived until minute {0} in {1} s\n", minutes, Host::ReadStopwatch() - start);
    }

    /// Adds what the universe did not bring about by itself: a war between two factions that are at peace, a truce
    /// between two that are at war, a bounty on a person, a mission from an offer and the player's fleet at work.
    void bringAboutWhatIsMissing() {
        Census census = countStates(*engine, truces);
        std::vector<Ref<Faction>> factions;
        for (const Ref<Faction>& faction : engine->Factions)
            if (faction && faction != engine->GetLocalFaction())
                factions.push_back(faction);
        ASSERT_GE(factions.size(), 3U);
        if (census.truces == 0) {
            const Ref<Faction> local = engine->GetLocalFaction();
            const auto hostile = std::ranges::find_if(
                factions, [&](const Ref<Faction>& faction) { return faction->IsHostileTo(local.Get()); });
            const Ref<Faction> enemy = hostile != factions.end() ? *hostile : factions.back();
            local->SetNeutralityWith(*enemy, Neutrality::Hostile);
            enemy->SetNeutralityWith(*local, Neutrality::Hostile);
            TruceHelper::PlayerMakeTruce(*local, engine->GetLocalPlayer()->GetPerson().Get(), *enemy);
            truces.emplace_back(local->UniqueId, enemy->UniqueId);
        }
        if (census.wars == 0)
            factions[0]->SetNeutralityWith(*factions[1], Neutrality::Hostile);
        if (census.bounties == 0)
            for (const Ref<Person>& person : engine->GetPeople())
                if (person && person->GetFaction() == factions[2] && factions[0]->GetBountyBoard()) {
                    factions[0]->GetBountyBoard()->AddBounty(*factions[0], *person, 5000);
                    break;
                }
        if (census.missions == 0)
            acceptAMission();
        if (census.fleetsUnderOrders == 0 || census.towedCargo == 0 || census.shotsInFlight == 0)
            ASSERT_NO_FATAL_FAILURE(putTheFleetToWork());
    }

    /// Takes an offer as the station's mission board does: the offer leaves the board and the mission becomes the
    /// player's active one. Stations make their offers as the player arrives, which the test's player does not.
    void acceptAMission() {
        const Ref<MissionManager> manager = engine->GetMissionManager();
        if (manager && engine->GetMissionSpecs().empty())
            for (const Ref<Unit>& station : engine->GetStations())
                if (station)
                    manager->ReplenishUnitMissions(*station);
        for (const Ref<MissionSpec>& spec : engine->GetMissionSpecs()) {
            const Ref<Mission> mission =
                spec && spec->CanAcceptMission() ? spec->CreateMission(*engine->GetLocalFaction()) : nullptr;
            if (!mission)
                continue;
            spec->SafeDestroy();
            if (!engine->GetLocalPlayer()->GetActiveMission())
                mission->MakeActiveMission();
            return;
        }
    }

    /// A fleet of the player's beside the player, as a fleet captain starts with: a miner ordered to collect a pod
    /// that it tows in with its tractor beam, and a freighter whose autocannon fires at the player's ship, so that its
    /// shells are in flight when the game is saved.
    void putTheFleetToWork() {
        const Ref<Unit> playerShip = engine->GetPlayerUnit();
        ASSERT_TRUE(playerShip && playerShip->GetSector());
        const Ref<Faction> local = engine->GetLocalFaction();
        AIGroupSpawnParams spawn;
        spawn.TargetScene = playerShip->GetSector();
        spawn.TargetPosition = playerShip->GetTransform().GetPosition() + Vec3{800, 0, 800};
        spawn.GroupPrefab = EngineWQD::LoadAIGroup("Group");
        spawn.faction = local;
        spawn.Ships = {{EngineWQD::LoadPerson("Pilot"), "", EngineWQD::LoadUnitClass("Pick")},
                       {EngineWQD::LoadPerson("Pilot"), "", EngineWQD::LoadUnitClass("Drover")}};
        const Ref<AIGroup> spawned = AIGroupSpawn::SpawnGroupFromParams(spawn);
        ASSERT_TRUE(spawned && spawned->GetControllers().size() == 2);
        const Ref<Unit> miner = spawned->GetControllers()[0]->GetPilottedUnit();
        const Ref<Unit> freighter = spawned->GetControllers()[1]->GetPilottedUnit();
        ASSERT_TRUE(miner && freighter);
        ASSERT_TRUE(engine->FleetController);
        engine->FleetController->CreateAIGroupsAsNeeded();
        const Ref<AIGroup> fleet = engine->FleetController->GetGroup(0);
        ASSERT_TRUE(fleet);
        OrdersHelper::FindController(*miner)->SetAIGroup(fleet.Get());
        const Ref<CargoClass> ore = engine->GetCargoClasses().front();
        ASSERT_TRUE(miner->CreateLootItem(*ore, 5));
        const Ref<CollectCargoObjective> collect = VarnObjectHelper::NewGameObject<CollectCargoObjective>();
        collect->AllowTimeout = false;
        OrdersHelper::SetAiGroupObjective(*fleet, *collect);

        const std::vector<Ref<ActiveProjectileTurret>> turrets =
            freighter->GetGameObject().GetComponentsInChildren<ActiveProjectileTurret>(Inactive::Include);
        ASSERT_FALSE(turrets.empty()) << "the freighter's guns are fitted in the player's sector";
        for (int frame = 0; frame < MaxFramesToBringAbout; ++frame) {
            const Census census = countStates(*engine, truces);
            if (census.towedCargo > 0 && census.shotsInFlight > 0)
                return;
            // Only a gun that is loaded fires.
            for (const Ref<ActiveProjectileTurret>& turret : turrets)
                if (turret->GetCurProjectileClass())
                    turret->Fire(playerShip.Get());
            RunFrames(1);
        }
        FAIL() << "the fleet never towed the pod in with shells in flight: " << countStates(*engine, truces).ToString();
    }

    /// Saves the world, loads the file as the load screen does and compares the two.
    void saveLoadAndSaveAgain() {
        const Census census = countStates(*engine, truces);
        std::cout << "saved with " << census.ToString() << '\n';
        // What an open universe of the game's content holds after half an hour, with the war, truce, bounty,
        // mission and working fleet that the test adds where it does not.
        EXPECT_GT(census.missions, 0);
        EXPECT_GT(census.passengersAboard, 0);
        EXPECT_GT(census.shipsDocked, 0);
        EXPECT_GT(census.fleetsUnderOrders, 0);
        EXPECT_GT(census.towedCargo, 0);
        EXPECT_GT(census.shotsInFlight, 0);
        EXPECT_GT(census.bounties, 0);
        EXPECT_GT(census.wars, 0);
        EXPECT_GT(census.truces, 0);

        const double savedAt = engine->ScenarioElapsedTime;
        const std::string described = describe(*engine);
        const std::vector<Section> sections = mapSections(*engine);
        const double saveStart = Host::ReadStopwatch();
        const std::vector<std::uint8_t> saved = saveToBytes(*engine);
        std::cout << Format("saved {0} bytes in {1} ms\n", saved.size(), (Host::ReadStopwatch() - saveStart) * 1000);
        const std::filesystem::path file = std::filesystem::path(Host::GetDataFolder()) / "round-trip.dat";
        ASSERT_FALSE(AtomicFile::Replace(file, saved));

        loadedWorld = {};
        loadedWorld.isWanted = true;
        auto data = std::make_shared<UniverseScenarioData>(*startData);
        data->FullSaveGamePath = file.string();
        data->SaveVersion = EngineIO::SaveVersion;
        WorldBase::LoadData = data;
        const WorldBase* saving = world.Get();
        const double loadStart = Host::ReadStopwatch();
        Scenes::Load("UniverseWorld");
        world = waitForWorld("UniverseWorld", saving);
        ASSERT_TRUE(world && world->HasInitialised());
        std::cout << Format("loaded in {0} ms\n", (Host::ReadStopwatch() - loadStart) * 1000);
        engine = EngineWQD::GetInstance();
        ASSERT_FALSE(loadedWorld.savedAgain.empty()) << "the load never reached the end of its read";

        expectSameWorld(described, loadedWorld.description);
        expectOnlyTimesRestamped(saved, loadedWorld.savedAgain, savedAt, sections);
    }

    /// Lists every run of bytes that differs, by section; only restamped times pass unremarked. What else differs is
    /// a failure, unless the section is one whose values the Parts have the load draw anew.
    static void expectOnlyTimesRestamped(const std::vector<std::uint8_t>& before,
                                         const std::vector<std::uint8_t>& after, double loadedAt,
                                         const std::vector<Section>& sections) {
        ASSERT_EQ(after.size(), before.size());
        std::map<std::string, int> restamped;
        std::map<std::string, int> noise;
        std::map<std::string, int> redrawn;
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i] == after[i])
                continue;
            std::size_t last = i;
            while (last + 1 < before.size() && before[last + 1] != after[last + 1])
                ++last;
            const std::string section = sectionAt(sections, i);
            if (i >= TimeStampPosition && last < TimeStampPosition + 8) {
                ++restamped["header's time stamp"];
            } else if (i >= before.size() - FileCheckFromEnd && last < before.size() - FileCheckFromEnd + 4) {
                // The file's check follows every byte before it.
                ++restamped["file check"];
            } else if (const std::optional<std::size_t> end = findRestampedTime(after, i, last, loadedAt)) {
                ++restamped[section];
                last = std::max(last, *end);
            } else if (isFloatNoise(before, after, i, last)) {
                ++noise[section];
            } else {
                ++redrawn[section];
                const std::size_t field = i & ~std::size_t{3};
                std::cout << Format("{0} differs at {1}: {2} became {3}\n", section, i, readField<float>(before, field),
                                    readField<float>(after, field));
            }
            i = last;
        }
        for (const auto& [section, count] : restamped)
            std::cout << Format("restamped times in {0}: {1}\n", section, count);
        for (const auto& [section, count] : noise)
            std::cout << Format("a float's last bits in {0}: {1}\n", section, count);
        for (const auto& [section, count] : redrawn)
            std::cout << Format("values drawn anew in {0}: {1}\n", section, count);
        // A running objective's navigation target is drawn anew on loading; nothing else may change.
        for (const auto& [section, count] : redrawn)
            EXPECT_EQ(section, "AI groups") << count << " differences";
    }

    std::shared_ptr<UniverseScenarioData> startData;
    std::vector<std::pair<int, int>> truces;
    Ref<WorldBase> world;
    Ref<EngineWQD> engine;
};

TEST_P(SaveRoundTrip, AUniverseComesBackAsItWasSavedAfterHalfAnHourAndAfterTwoHours) {
    liveUntil(30);
    ASSERT_NO_FATAL_FAILURE(bringAboutWhatIsMissing());
    RunFrames(1);
    ASSERT_NO_FATAL_FAILURE(saveLoadAndSaveAgain());
    liveUntil(120);
    ASSERT_NO_FATAL_FAILURE(bringAboutWhatIsMissing());
    RunFrames(1);
    saveLoadAndSaveAgain();
}

INSTANTIATE_TEST_SUITE_P(Sectors, SaveRoundTrip, testing::Values(9, 60));

} // namespace
} // namespace gatewake
