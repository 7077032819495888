#include "game/savegame/SavedGameWorld.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/objectives/definitions/economy/ManualRepairGroupObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/ai/pilots/AIUnitControllerProfile.h"
#include "game/economy/missions/MissionSpec.h"
#include "game/economy/missions/recovery/BreakdownMissionSpec.h"
#include "game/economy/passengers/PassengerGroup.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/FactionStats.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/ai/FactionAIType.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/spawning/FactionStationRebuilder.h"
#include "game/savegame/EngineIO.h"
#include "game/savegame/EngineSaveGameHeader.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/legacy/SaveGameReader145.h"
#include "game/savegame/legacy/SaveGameReader155.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"

#include <functional>
#include <optional>
#include <string>
#include <typeindex>

namespace gatewake {
namespace {

constexpr int NearId = 501;
constexpr int FarId = 502;
constexpr int GuildId = 601;
constexpr int RivalId = 602;
constexpr int PassengersId = 701;
constexpr int GroupId = 801;
constexpr int RepairId = 901;
constexpr int RepairNearestId = 902;
constexpr int WaitId = 903;
constexpr int PilotId = 1001;
/// A unit and a sector that the file names and the game does not have.
constexpr int GoneId = 31337;

const Version V155{1, 5, 5};

/// Writes an int32 over the bytes at `position` of a file that has no trailer.
void patch(std::vector<std::uint8_t>& file, std::size_t position, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        file[position + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
}

/// A small game of an older format, every section written field by field from
/// its layout: two sectors, a miner and a navy at war, passengers, a group with
/// a manual repair and a wait queued while it repairs at the nearest station,
/// its pilot who is the player, a breakdown offer, the factions' AIs, a bounty
/// whose source's board comes later, the player's inbox and waypoints, a
/// transaction and a fleet. Before 1.5.5 a faction may have several AIs, of
/// which the last stays, and a station waits to be rebuilt; the fields
/// that 1.4.5 and 1.3.9 lack are left out for those versions.
class OlderGameFile {
public:
    explicit OlderGameFile(Version version) : version(version) {
        bytes.WriteInt32(version.Major);
        bytes.WriteInt32(version.Minor);
        bytes.WriteInt32(version.Build);
        bytes.WriteBool(false);
        bytes.WriteFloat64(45000.5);
        bytes.WriteInt32(4100);
        bytes.WriteInt32(3);
        bytes.WriteInt32(9);
        bytes.WriteBool(false);
        bytes.WriteFloat64(1000);
        // 1.5.5 creates its sectors before the factions that own them.
        if (is155()) {
            writeSectors();
            writeFactions();
        } else {
            writeFactions();
            writeSectors();
        }
        bytes.WriteInt32(0); // patrol paths
        writeAttitudes();
        bytes.WriteInt32(0); // units
        if (!is155())
            writeRebuilders();
        writePassengers();
        for (int section = 0; section < 3; ++section) // gates, hangars, traders
            bytes.WriteInt32(0);
        writeGroups();
        writePilots();
        writeOffers();
        writeFactionAIs();
        bytes.WriteInt32(0); // spawners
        bytes.WriteInt32(0); // missions
        writePlayer();
        bytes.WriteInt32(-1); // the HUD's target
        writeTransactions();
        // A plain world has no record of its own. The fleets follow.
        worldEnd = bytes.GetPosition();
        bytes.WriteInt32(1);
        bytes.WriteInt32(GroupId);
    }

    Version version;
    BinaryWriter bytes;
    /// Where the sector section starts.
    std::size_t sectorsAt = 0;
    /// Where the attitude section starts.
    std::size_t attitudesAt = 0;
    /// Where the group's first objective definition starts.
    std::size_t objectivesAt = 0;
    /// Where the group's running objective names its definition.
    std::size_t runningIndexAt = 0;
    /// Where the pilot says whether it is the local player.
    std::size_t localPlayerAt = 0;
    /// Where the offer section starts.
    std::size_t offersAt = 0;
    /// Where the faction AI section starts.
    std::size_t factionAIsAt = 0;
    /// Where the transaction section starts.
    std::size_t transactionsAt = 0;
    /// Where the world record ends.
    std::size_t worldEnd = 0;

private:
    bool isAtLeast(int minor, int build) const { return version >= Version{1, minor, build}; }
    bool is155() const { return version >= V155; }

    void writeVector(float x, float y, float z) {
        bytes.WriteFloat32(x);
        bytes.WriteFloat32(y);
        bytes.WriteFloat32(z);
    }

    void writeIdentity() {
        for (const float part : {0.0f, 0.0f, 0.0f, 1.0f})
            bytes.WriteFloat32(part);
    }

    /// `oldType` is the kind that the formats before 1.5.5 knew, `flags` the kind
    /// of 1.5.5.
    void writeFaction(int id, const std::string& name, int oldType, int flags, int credits, bool withSettings) {
        bytes.WriteInt32(id);
        if (is155())
            bytes.WriteBool(false); // a stored name
        bytes.WriteString(name);
        bytes.WriteString(name.substr(0, 3));
        bytes.WriteInt32(credits);
        bytes.WriteString("Of old");
        bytes.WriteBool(true);
        if (!is155())
            bytes.WriteBool(true); // no longer kept
        bytes.WriteInt32(is155() ? flags : oldType);
        for (const float trait : {0.1f, 0.2f, 0.3f, 0.4f})
            bytes.WriteFloat32(trait);
        bytes.WriteBool(true);
        bytes.WriteBool(false);
        bytes.WriteBool(true);
        bytes.WriteFloat32(1.5f);
        bytes.WriteBool(false);
        if (is155()) {
            bytes.WriteFloat32(0.2f);
            bytes.WriteFloat32(0.8f);
            bytes.WriteInt32(0);
            bytes.WriteBool(false);
            bytes.WriteFloat64(10); // SpawnTime
            bytes.WriteInt32(9000);
        }
        bytes.WriteBool(withSettings);
        if (withSettings)
            writeFactionAISettings();
        bytes.WriteBool(withSettings); // statistics
        if (withSettings) {
            bytes.WriteInt32(4);
            bytes.WriteInt32(0); // destroyed counts
            bytes.WriteInt32(0); // lost counts
            if (isAtLeast(4, 6)) {
                bytes.WriteInt32(6);
                bytes.WriteInt32(250);
            }
        }
        bytes.WriteInt32(2);
        bytes.WriteInt32(NearId);
        bytes.WriteInt32(77);
    }

    void writeFactionAISettings() {
        bytes.WriteBool(false);
        bytes.WriteBool(true);
        bytes.WriteBool(true);
        bytes.WriteFloat32(0.25f);
        bytes.WriteInt32(500);
        bytes.WriteFloat32(0.5f);
        bytes.WriteFloat32(0.75f);
        bytes.WriteInt32(120);
        if (isAtLeast(4, 5))
            bytes.WriteBool(true); // HostileWithAll
        if (!is155())
            return;
        bytes.WriteInt32(2); // MinGroupUnitCount
        bytes.WriteInt32(5); // MaxGroupUnitCount
        bytes.WriteFloat32(0.5f);
        bytes.WriteBool(true);
        bytes.WriteFloat32(0.1f);
        bytes.WriteFloat32(0.2f);
        bytes.WriteBool(false);
    }

    void writeFactions() {
        bytes.WriteInt32(2);
        writeFaction(GuildId, "Guild", 3, 4, -50, true); // a Miner
        writeFaction(RivalId, "Rival", 6, 32, 7000,
                     false); // a Pirate of old, a navy now
    }

    void writeSector(int id, const std::string& name) {
        bytes.WriteInt32(id);
        bytes.WriteString(name);
        if (!is155())
            bytes.WriteInt32(4242); // an owner that no faction is, which is not used
        writeVector(1, 2, 3);
        bytes.WriteString("");
        bytes.WriteString("Cold and quiet");
        if (!is155())
            bytes.WriteFloat32(0.4f); // security
        bytes.WriteFloat32(1.5f);
        if (is155())
            bytes.WriteInt32(77); // seed
    }

    void writeSectors() {
        sectorsAt = bytes.GetPosition();
        bytes.WriteInt32(2);
        writeSector(NearId, "Near");
        writeSector(FarId, "Far");
    }

    void writeAttitude(int targetId) {
        bytes.WriteInt32(targetId);
        bytes.WriteFloat32(2.5f);
        bytes.WriteBool(false);
        bytes.WriteBool(true);
        bytes.WriteInt32(-1);   // Hostile
        bytes.WriteFloat64(99); // no longer kept
        bytes.WriteFloat64(2000);
        bytes.WriteFloat32(-3);
    }

    void writeAttitudes() {
        attitudesAt = bytes.GetPosition();
        bytes.WriteInt32(1);
        bytes.WriteInt32(GuildId);
        bytes.WriteInt32(2);
        // One toward a faction that is gone, which is read past.
        writeAttitude(999);
        writeAttitude(RivalId);
    }

    void writeRebuilders() {
        bytes.WriteInt32(1);
        bytes.WriteInt32(GuildId);
        bytes.WriteInt32(1);
        bytes.WriteFloat64(50);
        bytes.WriteInt32(-1);
        bytes.WriteInt32(FarId);
        writeVector(100, 0, 20);
        writeIdentity();
        bytes.WriteString("Old Yard");
    }

    void writePassengers() {
        bytes.WriteInt32(1);
        bytes.WriteInt32(PassengersId);
        for (int unit = 0; unit < 3; ++unit)
            bytes.WriteInt32(-1);
        bytes.WriteInt32(4);
        bytes.WriteFloat64(500);
    }

    void writeObjectiveCommon(int kind, int id) {
        bytes.WriteInt32(kind);
        bytes.WriteInt32(id);
        bytes.WriteInt32(0);
        bytes.WriteBool(false);
        bytes.WriteInt32(0);
        bytes.WriteInt32(-1);
        bytes.WriteBool(false);
        bytes.WriteFloat32(0);
    }

    void writeGroups() {
        bytes.WriteInt32(1);
        bytes.WriteBool(true);
        bytes.WriteInt32(GroupId);
        writeVector(5, 6, 7);
        writeIdentity();
        bytes.WriteInt32(FarId);
        bytes.WriteInt32(GuildId);
        bytes.WriteInt32(-1);
        if (isAtLeast(4, 6))
            bytes.WriteBool(true); // ExcludeFromFactionAI
        bytes.WriteBool(true);     // settings
        bytes.WriteBool(true);
        bytes.WriteBool(false);
        bytes.WriteBool(true); // PreferCloak
        if (isAtLeast(4, 6)) {
            bytes.WriteBool(true); // PreferToDock
            bytes.WriteBool(true); // NotifyWhenOrderComplete
        }
        bytes.WriteFloat32(0.3f);
        bytes.WriteBool(true);
        bytes.WriteFloat32(100);
        bytes.WriteFloat32(900);
        bytes.WriteBool(true);
        bytes.WriteInt32(4); // MaxJumpDistance
        bytes.WriteBool(false);
        bytes.WriteBool(true);
        bytes.WriteInt32(3);
        objectivesAt = bytes.GetPosition();
        writeObjectiveCommon(22, RepairId); // ManualRepairGroup, with two flags no longer kept
        bytes.WriteInt32(1);                // Abort
        bytes.WriteBool(true);
        bytes.WriteInt32(-1);
        bytes.WriteBool(true);
        writeObjectiveCommon(24, RepairNearestId); // RepairAtNearest, which had no fields
        writeObjectiveCommon(7, WaitId);           // Wait
        bytes.WriteFloat32(30);
        bytes.WriteInt32(2);
        bytes.WriteInt32(0);
        bytes.WriteInt32(2);
        bytes.WriteBool(true);
        runningIndexAt = bytes.GetPosition();
        bytes.WriteInt32(1);
        bytes.WriteFloat64(100);
        bytes.WriteFloat64(200);
    }

    void writePilots() {
        bytes.WriteInt32(1);
        bytes.WriteInt32(PilotId);
        bytes.WriteBool(false);
        bytes.WriteString("Ada Quill");
        bytes.WriteInt32(-1);
        bytes.WriteBool(false);
        bytes.WriteInt32(GuildId);
        bytes.WriteBool(false);
        bytes.WriteInt32(-1);
        bytes.WriteBool(false);
        bytes.WriteInt32(3);
        localPlayerAt = bytes.GetPosition();
        bytes.WriteBool(true); // the local player
        bytes.WriteBool(true); // a profile, with its combat efficiency from 1.5.5
        bytes.WriteBool(true);
        for (const float value : {0.1f, 0.2f, 0.3f})
            bytes.WriteFloat32(value);
        if (is155())
            bytes.WriteFloat32(0.9f);
        bytes.WriteBool(true); // an AI pilot, with the ammunition rule first
        bytes.WriteBool(true);
        bytes.WriteBool(true);
        bytes.WriteBool(false);
        bytes.WriteBool(false);
        bytes.WriteInt32(-1);
    }

    void writeOffers() {
        offersAt = bytes.GetPosition();
        bytes.WriteInt32(1);
        bytes.WriteInt32(4); // Breakdown, which ends with its credits
        bytes.WriteInt32(1101);
        bytes.WriteInt32(-1);
        bytes.WriteInt32(-1);
        bytes.WriteInt32(RivalId);
        bytes.WriteFloat64(900);
        bytes.WriteInt32(100);
        bytes.WriteInt32(50);
    }

    /// The record of an AI up to the tail of its kind.
    void writeFactionAI(int type) {
        bytes.WriteInt32(type);
        bytes.WriteInt32(3);
        if (is155()) {
            bytes.WriteFloat64(150);
            bytes.WriteInt32(6);
            bytes.WriteInt32(11);
            bytes.WriteInt32(0);
            bytes.WriteInt32(0);
            bytes.WriteInt32(NearId);
            bytes.WriteBool(true);
            bytes.WriteFloat64(50);
            bytes.WriteFloat64(60);
        } else {
            bytes.WriteFloat32(1); // three fields no longer kept
            bytes.WriteInt32(2);
            bytes.WriteInt32(2); // MinGroupUnitCount
            bytes.WriteInt32(5); // MaxGroupUnitCount
            bytes.WriteFloat64(150);
            bytes.WriteInt32(6);
            bytes.WriteInt32(11);
            bytes.WriteInt32(0);
            bytes.WriteInt32(0);
            bytes.WriteInt32(1); // units no longer kept, one of them gone
            bytes.WriteInt32(GoneId);
            bytes.WriteInt32(1); // texts no longer kept
            bytes.WriteString("unused");
        }
        bytes.WriteInt32(0); // SpecificSectors
        bytes.WriteInt32(2);
        bytes.WriteInt32(NearId);
        bytes.WriteInt32(GoneId);
        if (is155()) {
            bytes.WriteString("unused");
        } else {
            bytes.WriteString("a");
            bytes.WriteString("b");
        }
    }

    void writeTraderAI() {
        writeFactionAI(0); // a flag no longer kept, then its own
        bytes.WriteBool(false);
        bytes.WriteBool(true);
        bytes.WriteInt32(0);
    }

    void writePatrollerAI() {
        writeFactionAI(2); // its tail is read past
        bytes.WriteFloat32(1);
        bytes.WriteInt32(2);
        bytes.WriteInt32(3);
        bytes.WriteBool(true);
        bytes.WriteInt32(0);
    }

    /// A bounty that the rival placed, whose own board comes later.
    void writeBountyBoard() {
        bytes.WriteBool(true);
        bytes.WriteInt32(1);
        bytes.WriteInt32(PilotId);
        bytes.WriteInt32(700);
        bytes.WriteInt32(-1);
        bytes.WriteInt32(FarId);
        if (is155()) {
            bytes.WriteBool(true);
            writeVector(8, 9, 10);
        }
        bytes.WriteInt32(RivalId);
    }

    void writeFactionAIs() {
        factionAIsAt = bytes.GetPosition();
        bytes.WriteInt32(2);
        bytes.WriteInt32(GuildId);
        if (is155()) {
            bytes.WriteBool(true);
            writeTraderAI();
        } else {
            bytes.WriteInt32(2);
            writeTraderAI();
            writeFactionAI(5);      // Navy, which ends as the faction's AI
            bytes.WriteBool(false); // no longer kept
        }
        writeBountyBoard();

        bytes.WriteInt32(RivalId);
        if (is155())
            bytes.WriteBool(true);
        else
            bytes.WriteInt32(1);
        writePatrollerAI();
        if (!is155())
            bytes.WriteBool(false); // no longer kept
        bytes.WriteBool(false);
    }

    void writeWaypoint(float x, float y, float z) {
        bytes.WriteBool(true);
        writeVector(x, y, z);
        bytes.WriteInt32(FarId);
        bytes.WriteInt32(-1);
        bytes.WriteBool(false);
    }

    void writePlayer() {
        bytes.WriteBool(true);
        bytes.WriteInt32(1);
        bytes.WriteInt32(FarId); // discovered sectors
        bytes.WriteInt32(0);     // visited units
        bytes.WriteInt32(0);     // discovered units
        bytes.WriteInt32(1);
        bytes.WriteInt32(5);
        bytes.WriteFloat64(10);
        bytes.WriteBool(true);
        bytes.WriteBool(false);
        bytes.WriteInt32(-1);
        bytes.WriteInt32(-1);
        bytes.WriteBool(false);
        for (const char* text : {"Ada", "Guild", "Welcome aboard", "Hello"})
            bytes.WriteString(text);
        bytes.WriteInt32(0); // delayed messages
        writeWaypoint(1, 1,
                      1);           // the mission path's, which this world has no path for
        writeWaypoint(300, 0, -40); // the custom one, in the far sector
        bytes.WriteInt32(-1);
    }

    void writeTransactions() {
        transactionsAt = bytes.GetPosition();
        bytes.WriteInt32(1);
        bytes.WriteInt32(GuildId);
        bytes.WriteInt32(1);
        bytes.WriteInt32(4); // Trade
        bytes.WriteInt32(10);
        bytes.WriteInt32(20);
        for (int id = 0; id < 4; ++id)
            bytes.WriteInt32(-1);
        bytes.WriteFloat64(5);
    }
};

/// What a format keeps of the small game otherwise than the others.
struct OlderFormat {
    Version version;
    /// The faction's last AI of the file.
    FactionAIType guildAI;
    /// The pilot's, which the profile of the formats before 1.5.5 did not have.
    float combatEfficiency;
};

void PrintTo(const OlderFormat& format, std::ostream* out) {
    *out << format.version.ToString();
}

std::string nameOf(const Version& version) {
    return "V" + std::to_string(version.Major) + std::to_string(version.Minor) + std::to_string(version.Build);
}

class OlderGameFileTest : public SavedGameWorld {
protected:
    void SetUp() override {
        SavedGameWorld::SetUp();
        // The scene's waypoints, without a mission path.
        waypoints = GameObject::Create("Waypoints")->AddComponent<PlayerWaypointController>();
        waypoints->CustomPath = GameObject::Create("Custom")->AddComponent<PlayerWaypointPath>();
        engine->WaypointController = waypoints;
    }

    void read(const std::vector<std::uint8_t>& file) {
        BinaryReader reader(file);
        const std::unique_ptr<ISaveGameReader> gameReader =
            EngineIO::GetReader(BinaryReaderExtensions::ReadVersion(reader));
        ASSERT_TRUE(gameReader);
        reader.SetPosition(0);
        gameReader->Read(reader, *engine);
    }

    /// A file that reads whole, with the errors that it makes the reader log: a
    /// kind of objective without fields, and the sector that the faction AIs name
    /// and the game no longer has, with a unit before 1.5.5.
    void readGood(const OlderGameFile& file) { readGood(file.bytes.GetBytes(), file.version); }

    void readGood(const std::vector<std::uint8_t>& bytes, const Version& version) {
        const ExpectedError repair("Unable to read data for objective of type RepairAtNearest");
        const ExpectedError goneUnit("Unit ID 31337 does not exist", version < V155);
        const ExpectedError goneSector("Scene ID 31337 does not exist");
        ASSERT_NO_FATAL_FAILURE(read(bytes));
    }

    Ref<PlayerWaypointController> waypoints;
};

TEST_F(OlderGameFileTest, EachVersionGoesToTheReaderOfItsFormatAndOthersToNone) {
    const std::vector<std::pair<Version, std::optional<std::type_index>>> readers{
        {{1, 3, 9}, typeid(SaveGameReader139)},
        {{1, 4, 0}, typeid(SaveGameReader139)},
        {{1, 4, 4}, typeid(SaveGameReader139)},
        {{1, 4, 5}, typeid(SaveGameReader145)},
        {{1, 4, 6}, typeid(SaveGameReader146)},
        {{1, 5, 0}, typeid(SaveGameReader146)},
        {{1, 5, 4}, typeid(SaveGameReader146)},
        {{1, 5, 5}, typeid(SaveGameReader155)},
        {{1, 5, 9}, typeid(SaveGameReader155)},
        {{1, 5, 200}, typeid(SaveGameReader155)},
        {{1, 6, 0}, typeid(SaveGameReader160)},
        {{1, 3, 8}, std::nullopt},
        {{1, 2, 20}, std::nullopt},
        {{1, 6, 1}, std::nullopt},
        {{2, 0, 0}, std::nullopt},
    };
    for (const auto& [version, expected] : readers) {
        const std::unique_ptr<ISaveGameReader> reader = EngineIO::GetReader(version);
        // The menus offer exactly the files that a reader exists for.
        EngineSaveGameHeader header;
        header.SaveVersion = version;
        EXPECT_EQ(header.CanBeLoaded(), expected.has_value()) << version.ToString();
        if (!expected) {
            EXPECT_FALSE(reader) << version.ToString();
            continue;
        }
        ASSERT_TRUE(reader) << version.ToString();
        const ISaveGameReader& chosen = *reader;
        EXPECT_EQ(std::type_index(typeid(chosen)), *expected) << version.ToString();
    }
}

class OlderGameFormatTest : public OlderGameFileTest, public testing::WithParamInterface<OlderFormat> {};

TEST_P(OlderGameFormatTest, AGameComesBackWholeAndMigrated) {
    const OlderFormat format = GetParam();
    const bool of155 = format.version >= V155;
    ASSERT_NO_FATAL_FAILURE(readGood(OlderGameFile(format.version)));

    EXPECT_EQ(engine->ScenarioElapsedTime, 1000);
    EXPECT_EQ(world->SaveGameCount, 9);
    const Ref<Sector> near = engine->GetSectorById(NearId);
    const Ref<Sector> far = engine->GetSectorById(FarId);
    ASSERT_TRUE(near && far);
    EXPECT_EQ(far->Name, "Far");
    EXPECT_EQ(far->MapPosition, Vec3(1, 2, 3));
    EXPECT_EQ(far->GateDistanceMultiplier, 1.5f);
    if (of155)
        EXPECT_EQ(far->RandomSeed, 77);
    else
        EXPECT_FLOAT_EQ(far->SecurityLevel, 0.4f);

    const Ref<Faction> guild = engine->GetFactionByid(GuildId);
    const Ref<Faction> rival = engine->GetFactionByid(RivalId);
    ASSERT_TRUE(guild && rival);
    EXPECT_EQ(guild->Name, "Guild");
    EXPECT_EQ(guild->ShortName, "Gui");
    EXPECT_FALSE(guild->HasGeneratedName());
    EXPECT_EQ(guild->GetCredits(), 0) << "negative credits are stored as none";
    EXPECT_EQ(guild->factionType, FactionType::Miner);
    EXPECT_EQ(rival->factionType, FactionType::Navy);
    EXPECT_EQ(guild->RequisitionPointMultiplier, 1.5f);
    if (of155)
        EXPECT_EQ(guild->GetSpawnTime(), 10);
    EXPECT_TRUE(guild->GetAutopilotExcludedSectors().Contains(77));
    ASSERT_TRUE(guild->AISettings && guild->Stats);
    EXPECT_EQ(guild->AISettings->DailyIncome, 120);
    EXPECT_TRUE(guild->AISettings->HostileWithAll);
    EXPECT_EQ(guild->AISettings->MinGroupUnitCount, 2) << "from the faction AI record before 1.5.5";
    EXPECT_EQ(guild->AISettings->MaxGroupUnitCount, 5);
    EXPECT_EQ(guild->Stats->GetTotalShipsClaimed(), 4);
    EXPECT_EQ(guild->Stats->GetScratchcardsScratched(), 6);
    EXPECT_FALSE(rival->AISettings && rival->AISettings->HostileWithAll);

    const Ref<FactionAttitude> war = guild->GetAttitude(*rival);
    ASSERT_TRUE(war);
    EXPECT_EQ(war->GetOpinion(), 1) << "an opinion is kept within -1 and 1";
    EXPECT_EQ(war->GetRecentDamageReceived(), 0);
    EXPECT_EQ(war->neutrality, Neutrality::Hostile);
    EXPECT_EQ(war->HostilityEndTime, 2000);
    EXPECT_TRUE(war->RestrictHostilityTimeout);

    const Ref<PassengerGroup> passengers = engine->GetPassengerGroupByid(PassengersId);
    ASSERT_TRUE(passengers);
    EXPECT_EQ(passengers->GetPassengerCount(), 4);
    EXPECT_FALSE(passengers->GetCachedRevenue());

    const Ref<AIGroup> group = engine->GetAIGroupByid(GroupId);
    ASSERT_TRUE(group && group->Settings);
    EXPECT_TRUE(group->ExcludeFromFactionAI);
    EXPECT_TRUE(group->Settings->PreferToDock);
    EXPECT_EQ(group->Settings->MaxJumpDistance, 4);
    const Ref<AIActiveObjective> running = group->GetActiveObjective();
    ASSERT_TRUE(running);
    EXPECT_EQ(running->GetObjectiveData()->UniqueId, RepairNearestId);
    ASSERT_EQ(group->ObjectiveQueue.size(), 2u);
    EXPECT_EQ(group->ObjectiveQueue[1]->UniqueId, WaitId);
    const auto repair = group->ObjectiveQueue[0].As<ManualRepairGroupObjective>();
    ASSERT_TRUE(repair);
    EXPECT_EQ(repair->InsufficientCreditsMode, RepairGroupInsufficientCreditsMode::Abort);

    const Ref<Person> pilot = engine->GetPersonById(PilotId);
    ASSERT_TRUE(pilot);
    EXPECT_EQ(pilot->Name, "Ada Quill");
    EXPECT_EQ(pilot->Kills, 3);
    const Ref<AIUnitController> ai = pilot->GetGameObject().GetComponent<AIUnitController>();
    ASSERT_TRUE(ai && ai->GetProfile());
    EXPECT_EQ(ai->GetProfile()->CombatEfficiency, format.combatEfficiency);
    EXPECT_EQ(ai->GetProfile()->RestrictedWeaponPreference, 0.3f);
    EXPECT_TRUE(ai->GetProfile()->AICheatAmmo);
    EXPECT_TRUE(ai->AllowUseCloak);

    ASSERT_EQ(engine->GetMissionSpecs().size(), 1u);
    EXPECT_TRUE(engine->GetMissionSpecs()[0].As<BreakdownMissionSpec>());
    EXPECT_EQ(engine->GetMissionSpecs()[0]->GetProfitCredits(), 50);

    ASSERT_TRUE(guild->GetFactionAI() && rival->GetFactionAI());
    EXPECT_EQ(guild->GetFactionAI()->GetAIType(), format.guildAI);
    EXPECT_EQ(guild->GetFactionAI()->GetNumUnitsSpawned(), 11);
    EXPECT_EQ(guild->GetFactionAI()->SpawnScenes, (std::vector<Ref<Sector>>{near}));
    EXPECT_EQ(rival->GetFactionAI()->GetAIType(), FactionAIType::Patroller);
    EXPECT_EQ(rival->GetFactionAI()->SpawnScenes, (std::vector<Ref<Sector>>{near}));
    ASSERT_TRUE(rival->GetBountyBoard());
    const Ref<FactionBountyItem> bounty = rival->GetBountyBoard()->GetExistingBounty(*pilot);
    ASSERT_TRUE(bounty) << "a bounty is placed again on its source's board, which stands later";
    EXPECT_EQ(bounty->Bounty, 700);
    EXPECT_EQ(bounty->LastKnownScene, far);

    ASSERT_EQ(engine->GetLocalPlayer(), pilot->GetGameObject().GetComponent<GamePlayer>());
    const Ref<GamePlayer> loadedPlayer = engine->GetLocalPlayer();
    EXPECT_TRUE(guild->GetDiscovery()->IsSectorDiscovered(*far));
    ASSERT_EQ(loadedPlayer->GetMessages().size(), 1u);
    EXPECT_EQ(loadedPlayer->GetMessages()[0]->MessageText, "Welcome aboard");
    EXPECT_EQ(guild->GetRecentTransactions().size(), 1u);

    // The migration gave the sectors places of their own and moved what belongs
    // to the far one with it.
    const Vec3 farPosition = far->GetTransform().GetPosition();
    EXPECT_NE(farPosition, near->GetTransform().GetPosition());
    ASSERT_TRUE(waypoints->CustomPath->HasWaypoint());
    EXPECT_EQ(waypoints->CustomPath->GetWaypoint()->Position, Vec3(300, 0, -40) + farPosition);
    if (of155)
        EXPECT_EQ(bounty->LastKnownPosition, Vec3(8, 9, 10) + farPosition);
    else
        EXPECT_FALSE(bounty->LastKnownPosition) << "a bounty had no place before 1.5.5";
    const std::vector<Ref<FactionStationRebuilder>> rebuilders =
        guild->GetGameObject().GetComponentsInChildren<FactionStationRebuilder>(Inactive::Include);
    if (of155) {
        EXPECT_TRUE(rebuilders.empty()) << "1.5.5 kept no stations to rebuild";
        return;
    }
    ASSERT_EQ(rebuilders.size(), 1u);
    ASSERT_EQ(rebuilders[0]->StationsToRebuild().size(), 1u);
    EXPECT_EQ(rebuilders[0]->StationsToRebuild()[0].Position, Vec3(100, 0, 20) + farPosition);
    EXPECT_EQ(rebuilders[0]->StationsToRebuild()[0].UnitName, "Old Yard");
}

TEST_P(OlderGameFormatTest, AFileThatEndsWithTheWorldKeepsTheFleetsOfTheScene) {
    OlderGameFile file(GetParam().version);
    std::vector<std::uint8_t> bytes = file.bytes.GetBytes();
    bytes.resize(file.worldEnd);
    ASSERT_NO_FATAL_FAILURE(readGood(bytes, file.version));
    EXPECT_TRUE(engine->GetAIGroupByid(GroupId));
    EXPECT_EQ(engine->GetFactionByid(GuildId)->GetFactionAI()->GetAIType(), GetParam().guildAI);
}

INSTANTIATE_TEST_SUITE_P(Formats, OlderGameFormatTest,
                         testing::Values(OlderFormat{{1, 4, 6}, FactionAIType::Navy, 0.5f},
                                         OlderFormat{V155, FactionAIType::Trader, 0.9f}),
                         [](const testing::TestParamInfo<OlderFormat>& info) { return nameOf(info.param.version); });

class OldestGameFileTest : public OlderGameFileTest, public testing::WithParamInterface<Version> {};

TEST_P(OldestGameFileTest, LacksTheFieldsThatCameLater) {
    const Version version = GetParam();
    ASSERT_NO_FATAL_FAILURE(readGood(OlderGameFile(version)));
    const Ref<Faction> guild = engine->GetFactionByid(GuildId);
    ASSERT_TRUE(guild && guild->AISettings && guild->Stats);
    EXPECT_EQ(guild->Stats->GetTotalShipsClaimed(), 4);
    EXPECT_EQ(guild->Stats->GetScratchcardsScratched(), 0);
    EXPECT_EQ(guild->AISettings->DailyIncome, 120);
    EXPECT_EQ(guild->AISettings->HostileWithAll, (version >= Version{1, 4, 5}));
    const Ref<AIGroup> group = engine->GetAIGroupByid(GroupId);
    ASSERT_TRUE(group && group->Settings);
    EXPECT_FALSE(group->ExcludeFromFactionAI);
    EXPECT_FALSE(group->Settings->PreferToDock);
    EXPECT_FALSE(group->Settings->NotifyWhenOrderComplete);
    EXPECT_TRUE(group->Settings->PreferCloak);
    EXPECT_EQ(group->Settings->MaxJumpDistance, 4);
    EXPECT_EQ(group->ObjectiveQueue.size(), 2u);
    EXPECT_TRUE(engine->GetPersonById(PilotId));
}

INSTANTIATE_TEST_SUITE_P(Versions, OldestGameFileTest, testing::Values((Version{1, 4, 5}), (Version{1, 3, 9})),
                         [](const testing::TestParamInfo<Version>& info) { return nameOf(info.param); });

TEST_F(OlderGameFileTest, AMissionWaypointThatNoPathCanTakeIsReadAndDropped) {
    ASSERT_TRUE(waypoints->GetMissionPaths().empty());
    BinaryWriter bytes;
    for (const float x : {1.0f, 2.0f}) {
        bytes.WriteBool(true);
        for (const float coordinate : {x, 0.0f, 0.0f})
            bytes.WriteFloat32(coordinate);
        bytes.WriteInt32(-1);
        bytes.WriteInt32(-1);
        bytes.WriteBool(false);
    }
    BinaryReader reader(bytes.GetBytes());
    SaveGameReader155().ReadPlayerWaypointController(reader, *engine, *waypoints);
    EXPECT_TRUE(reader.IsAtEnd());
    ASSERT_TRUE(waypoints->CustomPath->HasWaypoint());
    EXPECT_EQ(waypoints->CustomPath->GetWaypoint()->Position, Vec3(2, 0, 0));
}

using Spoil = std::function<void(const OlderGameFile&, std::vector<std::uint8_t>&)>;

/// A way to spoil a file of a format so that it no longer reads, and what the
/// reader logs on its way to the read error.
struct SpoiltFile {
    std::string what;
    Version version;
    Spoil spoil;
    std::string logged;
    /// What the read error says.
    std::string refusal;
    /// The file reads as far as the groups, whose objective of a kind without
    /// fields is logged.
    bool pastGroups = true;
    /// The file reads past the faction AIs, whose unit and sector that are gone
    /// are logged.
    bool pastFactionAIs = false;
};

void PrintTo(const SpoiltFile& test, std::ostream* out) {
    *out << test.version.ToString() << ": " << test.what;
}

/// Each in a world of its own, as a player's load is.
class OlderSpoiltFileTest : public OlderGameFileTest, public testing::WithParamInterface<SpoiltFile> {};

TEST_P(OlderSpoiltFileTest, DoesNotRead) {
    const SpoiltFile& test = GetParam();
    const OlderGameFile file(test.version);
    std::vector<std::uint8_t> bytes = file.bytes.GetBytes();
    test.spoil(file, bytes);
    const ExpectedError logged(test.logged, !test.logged.empty());
    const ExpectedError repair("Unable to read data for objective of type RepairAtNearest", test.pastGroups);
    const ExpectedError goneUnit("Unit ID 31337 does not exist", test.pastFactionAIs && test.version < V155);
    const ExpectedError goneSector("Scene ID 31337 does not exist", test.pastFactionAIs);
    EXPECT_THAT([&] { read(bytes); }, testing::ThrowsMessage<BinaryReadError>(testing::HasSubstr(test.refusal)));
}

Spoil patchAt(std::size_t OlderGameFile::* at, std::size_t offset, std::int32_t to) {
    return [=](const OlderGameFile& file, std::vector<std::uint8_t>& bytes) { patch(bytes, file.*at + offset, to); };
}

/// The first attitude list's owner is not there, and it counts more attitudes than the file holds.
void unknownOwnerWithTooManyAttitudes(const OlderGameFile& file, std::vector<std::uint8_t>& bytes) {
    patch(bytes, file.attitudesAt + 4, 4242);
    patch(bytes, file.attitudesAt + 4 + 4, 1 << 30);
}

Spoil cutAt(std::size_t OlderGameFile::* at, std::ptrdiff_t offset) {
    return [=](const OlderGameFile& file, std::vector<std::uint8_t>& bytes) {
        bytes.resize(static_cast<std::size_t>(static_cast<std::ptrdiff_t>(file.*at) + offset));
    };
}

const Version V146{1, 4, 6};

INSTANTIATE_TEST_SUITE_P(
    Cases, OlderSpoiltFileTest,
    testing::Values(
        // The header and the elapsed time take 42 bytes, the count of factions
        // 4 more.
        SpoiltFile{"cut inside the first faction", V146,
                   [](const OlderGameFile&, std::vector<std::uint8_t>& bytes) { bytes.resize(50); }, "", "", false},
        SpoiltFile{"a count of factions far beyond the bytes left", V146,
                   [](const OlderGameFile&, std::vector<std::uint8_t>& bytes) { patch(bytes, 42, 1 << 30); }, "", "",
                   false},
        // The upper half of the time stamp: a double that is not a number, and
        // so no date.
        SpoiltFile{"a header that does not read", V155,
                   [](const OlderGameFile&, std::vector<std::uint8_t>& bytes) { patch(bytes, 12 + 1 + 4, -1); }, "",
                   "a header that does not read", false},
        // A 7-bit length of four bytes that the file cannot hold.
        SpoiltFile{"a sector name longer than the file", V155, patchAt(&OlderGameFile::sectorsAt, 4 + 4, 0x7fffffff),
                   "", "string", false},
        SpoiltFile{"attitudes of a faction that is not there", V146, patchAt(&OlderGameFile::attitudesAt, 4, 4242), "",
                   "Unknown faction. ID: 4242", false},
        SpoiltFile{"attitudes of a faction that is not there", V155, patchAt(&OlderGameFile::attitudesAt, 4, 4242), "",
                   "Unknown faction. ID: 4242", false},
        // The list's count is read before its owner is looked for.
        SpoiltFile{"attitudes of a faction that is not there, more than the file holds", V146,
                   unknownOwnerWithTooManyAttitudes, "", "a count of 1073741824 records", false},
        SpoiltFile{"attitudes of a faction that is not there, more than the file holds", V155,
                   unknownOwnerWithTooManyAttitudes, "", "a count of 1073741824 records", false},
        // The first attitude's opinion, after the counts, its owner and its target: a float that is not a number.
        SpoiltFile{"an opinion that is not a number", V146,
                   patchAt(&OlderGameFile::attitudesAt, 4 + 4 + 4 + 4, 0x7fc00000), "", "not finite", false},
        SpoiltFile{"an opinion that is not a number", V155,
                   patchAt(&OlderGameFile::attitudesAt, 4 + 4 + 4 + 4, 0x7fc00000), "", "not finite", false},
        SpoiltFile{"a running objective beyond the definitions", V146, patchAt(&OlderGameFile::runningIndexAt, 0, 3),
                   "", ""},
        SpoiltFile{"a running objective beyond the definitions", V155, patchAt(&OlderGameFile::runningIndexAt, 0, 3),
                   "", "Invalid Current objective index 3"},
        SpoiltFile{"an objective of no kind", V155, patchAt(&OlderGameFile::objectivesAt, 0, 0), "",
                   "Could not read objective of type: None", false},
        SpoiltFile{"an offer of no kind", V155, patchAt(&OlderGameFile::offersAt, 4, 5), "",
                   "Failed to create mission spec for type: "},
        // The flag off and the profile's flag still on, before a float that
        // keeps its upper bytes.
        SpoiltFile{"a player record while no pilot is the player", V155,
                   patchAt(&OlderGameFile::localPlayerAt, 0, 0x100), "", "no pilot is the local player", true, true},
        SpoiltFile{"the AIs of a faction that is not there", V146, patchAt(&OlderGameFile::factionAIsAt, 4, 4242), "",
                   ""},
        SpoiltFile{"the AI of a faction that is not there", V155, patchAt(&OlderGameFile::factionAIsAt, 4, 4242), "",
                   "faction 4242, which the game does not have"},
        SpoiltFile{"an AI of no kind", V146, patchAt(&OlderGameFile::factionAIsAt, 4 + 4 + 4, 6),
                   "Unknown faction ai type loaded: 6", ""},
        SpoiltFile{"an AI of no kind", V155, patchAt(&OlderGameFile::factionAIsAt, 4 + 4 + 1, 6), "",
                   "Unknown faction ai type loaded: 6"},
        SpoiltFile{"transactions of a faction that is not there", V155,
                   patchAt(&OlderGameFile::transactionsAt, 4, 4242), "",
                   "transactions of faction 4242, which the game does not have", true, true},
        SpoiltFile{"cut inside the world's fleets", V146, cutAt(&OlderGameFile::worldEnd, 6), "", "", true, true}),
    [](const testing::TestParamInfo<SpoiltFile>& info) { return "Case" + std::to_string(info.index); });

} // namespace
} // namespace gatewake
