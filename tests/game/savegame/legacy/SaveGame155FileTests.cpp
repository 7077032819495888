/*
 * Builds a complete saved game in memory, field by field, and checks what the reader for that
 * format makes of it. SaveGame155File writes the sections in reading order and notes where some of
 * them start. The fixture picks a reader by the version at the front, rewinds and reads into the
 * engine of the inherited world. One test then looks up the objects by id, while the spoilt cases
 * overwrite bytes at a noted position and expect a read error with a given text. Ids, indexes and
 * byte offsets tie these parts together, so a changed field has to be followed through the tests.
 */
#include "game/savegame/SavedGameWorld.h"

#include "game/ai/groups/AIGroup.h"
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
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAIType.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/savegame/EngineIO.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/legacy/SaveGameReader155.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"

#include <functional>
#include <string>

namespace gatewake {
namespace {

// Ids link the sections, so a reference written below must match the object that it names. They
// differ between kinds, and 999 and 4242 must stay free, because the tests use them for factions
// that do not exist.
constexpr int SectorId = 501;
constexpr int GuildId = 601;
constexpr int RivalId = 602;
constexpr int PassengersId = 701;
constexpr int GroupId = 801;
constexpr int RepairId = 901;
constexpr int ExploreId = 902;
constexpr int WaitId = 903;
constexpr int PilotId = 1001;
constexpr int MessageId = 5;

/// A small game of the older format, every section written field by field from its layout: one sector, two factions
/// at war, passengers, a group that explores with a repair and a wait queued, its pilot who is the player, a breakdown
/// offer, a trader and a patroller, the player's inbox, a transaction and a fleet.
class SaveGame155File {
public:
    // The sections carry no names and no byte lengths, so the order of these calls is itself the
    // format: one field added, dropped or moved shifts the meaning of what follows. Sectors,
    // factions, the group and the pilot are written before the records that refer to them. This
    // body runs after the positions below have got their zeros, so what the helpers note there
    // stays.
    explicit SaveGame155File(Version version) {
        bytes.WriteInt32(version.Major);
        bytes.WriteInt32(version.Minor);
        bytes.WriteInt32(version.Build);
        bytes.WriteBool(false);
        // The time stamp starts at byte 13, after 12 bytes of version and one flag. Its upper half
        // is therefore at byte 17, where the spoilt header case writes.
        bytes.WriteFloat64(45000.5);
        bytes.WriteInt32(4100);
        bytes.WriteInt32(3);
        // Comes back as SaveGameCount. The two integers before it hold other values, so a reader
        // that is one field off fails the check.
        bytes.WriteInt32(9);
        bytes.WriteBool(false);
        bytes.WriteFloat64(1000);
        writeSectors();
        writeFactions();
        bytes.WriteInt32(0); // patrol paths
        writeAttitudes();
        bytes.WriteInt32(0); // units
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
        // One fleet, given by the id of its group. These eight bytes are what a file cut at
        // worldEnd loses.
        bytes.WriteInt32(1);
        bytes.WriteInt32(GroupId);
    }

    // The positions below index into this buffer. Tests cut or patch a copy of its bytes, not the
    // buffer itself.
    BinaryWriter bytes;
    /// Where the header starts.
    std::size_t headerAt = 0;
    /// Where the sector section starts.
    std::size_t sectorsAt = 0;
    /// Where the attitude section starts.
    std::size_t attitudesAt = 0;
    /// Where the group's running objective names its definition.
    std::size_t runningIndexAt = 0;
    /// Where the pilot says whether it is the local player.
    std::size_t localPlayerAt = 0;
    /// Where the faction AI section starts.
    std::size_t factionAIsAt = 0;
    /// Where the transaction section starts.
    std::size_t transactionsAt = 0;
    /// Where the world record ends.
    std::size_t worldEnd = 0;

private:
    void writeVector(float x, float y, float z) {
        bytes.WriteFloat32(x);
        bytes.WriteFloat32(y);
        bytes.WriteFloat32(z);
    }

    void writeSectors() {
        // Taken before the count is written, so offset 4 is the sector's id and offset 8 the
        // length of its name. The spoilt name case relies on this.
        sectorsAt = bytes.GetPosition();
        bytes.WriteInt32(1);
        bytes.WriteInt32(SectorId);
        // The length goes first, in groups of seven bits with the low group in front. A length of
        // 9 fits in one byte, and the nine letters follow it.
        bytes.WriteString("Far Reach");
        writeVector(1, 2, 3);
        bytes.WriteString("");
        bytes.WriteString("Cold and quiet");
        bytes.WriteFloat32(1.5f);
        bytes.WriteInt32(77);
    }

    void writeFaction(int id, const std::string& name) {
        bytes.WriteInt32(id);
        bytes.WriteBool(false);
        bytes.WriteString(name);
        // The first three letters serve as the short name, so "Guild" gives the "Gui" that the
        // test expects.
        bytes.WriteString(name.substr(0, 3));
        bytes.WriteInt32(5000);
        bytes.WriteString("");
        bytes.WriteBool(false);
        bytes.WriteInt32(1); // Trader
        for (int trait = 0; trait < 4; ++trait)
            bytes.WriteFloat32(0.5f);
        for (int flag = 0; flag < 3; ++flag)
            bytes.WriteBool(true);
        bytes.WriteFloat32(1);
        bytes.WriteBool(false);
        bytes.WriteFloat32(0.2f);
        bytes.WriteFloat32(0.8f);
        bytes.WriteInt32(0);
        bytes.WriteBool(false);
        bytes.WriteFloat64(10);
        bytes.WriteInt32(9000);
        bytes.WriteBool(false); // AI settings
        bytes.WriteBool(false); // statistics
        bytes.WriteInt32(0);    // sectors the autopilot avoids
    }

    void writeFactions() {
        bytes.WriteInt32(2);
        writeFaction(GuildId, "Guild");
        writeFaction(RivalId, "Rival");
    }

    // One attitude takes 34 bytes. A reader that finds no such faction still has to consume the 30
    // bytes after the id, or the next attitude would start in the middle of this one.
    void writeAttitude(int targetId) {
        bytes.WriteInt32(targetId);
        bytes.WriteFloat32(-0.5f);
        // Neighbouring fields of one type differ on purpose of the check: false before true, and 0
        // before 2000. A reader that swapped either pair would give the wrong
        // RestrictHostilityTimeout or HostilityEndTime.
        bytes.WriteBool(false);
        bytes.WriteBool(true);
        bytes.WriteInt32(-1); // Hostile
        bytes.WriteFloat64(0);
        bytes.WriteFloat64(2000);
        bytes.WriteFloat32(3);
    }

    void writeAttitudes() {
        attitudesAt = bytes.GetPosition();
        bytes.WriteInt32(1);
        bytes.WriteInt32(GuildId);
        // Counts both attitudes below, the one toward the unknown faction as well, though just one
        // of them is kept.
        bytes.WriteInt32(2);
        // One toward a faction that is gone, which is read past.
        writeAttitude(999);
        writeAttitude(RivalId);
    }

    void writePassengers() {
        bytes.WriteInt32(1);
        bytes.WriteInt32(PassengersId);
        for (int unit = 0; unit < 3; ++unit)
            bytes.WriteInt32(-1);
        bytes.WriteInt32(4);
        bytes.WriteFloat64(500);
    }

    // The 26 bytes with which each of the three objectives starts. Fields that belong to one kind
    // must follow at once, because the kind written first decides how the reader goes on.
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
        bytes.WriteFloat32(0);
        bytes.WriteFloat32(0);
        bytes.WriteFloat32(0);
        bytes.WriteFloat32(1);
        bytes.WriteInt32(SectorId);
        bytes.WriteInt32(GuildId);
        bytes.WriteInt32(-1);
        bytes.WriteBool(false);
        bytes.WriteBool(false);
        // Three definitions, with the indexes 0 (repair), 1 (explore) and 2 (wait). The queue and
        // the running objective further down refer to them by index, not by id.
        bytes.WriteInt32(3);
        writeObjectiveCommon(22, RepairId); // ManualRepairGroup, with two flags no longer kept
        bytes.WriteInt32(1);                // Abort
        bytes.WriteBool(true);
        bytes.WriteInt32(-1);
        bytes.WriteBool(true);
        // These common fields are the whole record. The reader logs an error for this kind and
        // still has to arrive exactly at the wait that follows.
        writeObjectiveCommon(23, ExploreId); // Explore, which had no fields
        writeObjectiveCommon(7, WaitId);     // Wait
        bytes.WriteFloat32(30);
        // The queue: two entries, the indexes 0 and 2, which come back as the repair and then the
        // wait.
        bytes.WriteInt32(2);
        bytes.WriteInt32(0);
        bytes.WriteInt32(2);
        bytes.WriteBool(true);
        // Index 1 makes the explore objective the running one. With three definitions the highest
        // valid index is 2, so the 3 that a spoilt case writes here is the first one out of range.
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
        // A spoilt case writes 0x100 here, low byte first: 0 turns this flag off, 1 keeps the
        // profile flag on, and the two zeros fall on the next flag and the lowest byte of 0.1f.
        // The rest of the pilot still reads as before.
        localPlayerAt = bytes.GetPosition();
        bytes.WriteBool(true); // the local player
        bytes.WriteBool(true); // a profile
        bytes.WriteBool(false);
        // The fourth value is CombatEfficiency. Floats are stored as their bits, so the test can
        // compare with 0.9f exactly.
        for (const float value : {0.1f, 0.2f, 0.3f, 0.9f})
            bytes.WriteFloat32(value);
        bytes.WriteBool(true); // an AI pilot, who kept the ammunition rule
        bytes.WriteBool(true);
        bytes.WriteBool(true);
        bytes.WriteBool(false);
        bytes.WriteBool(false);
        bytes.WriteInt32(-1);
    }

    void writeOffers() {
        bytes.WriteInt32(1);
        bytes.WriteInt32(4); // Breakdown, which ends with its credits
        bytes.WriteInt32(1101);
        bytes.WriteInt32(-1);
        bytes.WriteInt32(-1);
        bytes.WriteInt32(RivalId);
        bytes.WriteFloat64(900);
        bytes.WriteInt32(100);
        // Comes back as the profit of the offer. The amount before it differs, so mixing up the
        // two would show.
        bytes.WriteInt32(50);
    }

    // The part that both kinds of AI share. The caller must add the tail that belongs to the type
    // right after it, since nothing in the bytes says where the tail ends.
    void writeFactionAI(int type) {
        bytes.WriteInt32(type);
        bytes.WriteInt32(3);
        bytes.WriteFloat64(100);
        bytes.WriteInt32(2);
        bytes.WriteInt32(5);
        bytes.WriteInt32(0);
        bytes.WriteInt32(0);
        bytes.WriteInt32(SectorId);
        bytes.WriteBool(true);
        bytes.WriteFloat64(50);
        bytes.WriteFloat64(60);
        bytes.WriteInt32(0); // SpecificSectors
        // A list of one sector, which the test finds again in SpawnScenes.
        bytes.WriteInt32(1);
        bytes.WriteInt32(SectorId);
        bytes.WriteString("unused");
    }

    void writeFactionAIs() {
        factionAIsAt = bytes.GetPosition();
        // After this count come an id of four bytes and a flag, so the first AI's type lies at
        // offset 4 + 4 + 1 = 9 from the section's start, where a spoilt case puts the type 6.
        bytes.WriteInt32(2);
        bytes.WriteInt32(GuildId);
        bytes.WriteBool(true);
        writeFactionAI(0); // Trader: a flag no longer kept, then its own
        bytes.WriteBool(false);
        bytes.WriteBool(true);
        bytes.WriteInt32(0);
        // A bounty that the rival placed, whose own board comes later.
        bytes.WriteBool(true);
        bytes.WriteInt32(1);
        bytes.WriteInt32(PilotId);
        bytes.WriteInt32(700);
        bytes.WriteInt32(-1);
        bytes.WriteInt32(SectorId);
        bytes.WriteBool(true);
        writeVector(8, 9, 10);
        // This last id decides whose board gets the bounty: it is stored in the guild's record,
        // but the test looks for it on the rival's board.
        bytes.WriteInt32(RivalId);

        bytes.WriteInt32(RivalId);
        bytes.WriteBool(true);
        writeFactionAI(2); // Patroller, whose tail is read past
        bytes.WriteFloat32(1);
        bytes.WriteInt32(2);
        bytes.WriteInt32(3);
        bytes.WriteBool(true);
        bytes.WriteInt32(0);
        // The rival's record has no bounties of its own. Reading it must not take away the board
        // that the guild's record has already given the rival.
        bytes.WriteBool(false);
    }

    // Depends on the pilot section: the player is attached to the pilot whose local player flag is
    // on, and the file is refused if there is none.
    void writePlayer() {
        bytes.WriteBool(true);
        // One visited sector. It ends up in the discovery of the pilot's faction, which is why the
        // test asks the guild about it.
        bytes.WriteInt32(1);
        bytes.WriteInt32(SectorId);
        bytes.WriteInt32(0); // visited units
        bytes.WriteInt32(0); // discovered units
        bytes.WriteInt32(1);
        bytes.WriteInt32(MessageId);
        bytes.WriteFloat64(10);
        bytes.WriteBool(true);
        bytes.WriteBool(false);
        bytes.WriteInt32(-1);
        bytes.WriteInt32(-1);
        bytes.WriteBool(false);
        // Four texts in a row, of which the third comes back as MessageText. All four differ, so a
        // shift by one is noticed.
        for (const char* text : {"Ada", "Guild", "Welcome aboard", "Hello"})
            bytes.WriteString(text);
        bytes.WriteInt32(0);    // delayed messages
        bytes.WriteBool(false); // the mission path
        bytes.WriteBool(false); // the custom path
        bytes.WriteInt32(-1);
    }

    void writeTransactions() {
        // Also taken before the count, which puts the faction's id at offset 4 for the spoilt
        // case.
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

class SaveGame155FileTest : public SavedGameWorld {
protected:
    // Reads the version twice: once here to choose the reader, and again inside Read, which
    // expects to start at the very front. A fatal failure leaves just this function, so callers
    // that go on to use the engine wrap the call in ASSERT_NO_FATAL_FAILURE.
    void read(const std::vector<std::uint8_t>& file) {
        BinaryReader reader(file);
        const std::unique_ptr<ISaveGameReader> gameReader =
            EngineIO::GetReader(BinaryReaderExtensions::ReadVersion(reader));
        ASSERT_TRUE(gameReader);
        // Without this the chosen reader would start 12 bytes into the header.
        reader.SetPosition(0);
        gameReader->Read(reader, *engine);
    }

    /// A file that reads whole, with the one error that it makes the reader log.
    void readGood(const std::vector<std::uint8_t>& file) {
        // Has to be alive while the file is read, so it is declared before the call and ends with
        // this function.
        const ExpectedError explore("Unable to read data for objective of type Explore");
        ASSERT_NO_FATAL_FAILURE(read(file));
    }
};

// The range runs from 1.5.5 through the later 1.5 builds. Its neighbours 1.5.4 and 1.6.0 must go
// elsewhere, which pins both ends.
TEST_F(SaveGame155FileTest, EachVersionFromTheOlderFormatOnGoesToItsReader) {
    for (const Version version : {Version{1, 5, 5}, Version{1, 5, 9}, Version{1, 5, 200}})
        EXPECT_TRUE(dynamic_cast<SaveGameReader155*>(EngineIO::GetReader(version).get())) << version.ToString();
    // A null pointer from GetReader passes too, because dynamic_cast turns null into null. The
    // check says which reader it is not, and not that there is one.
    for (const Version version : {Version{1, 5, 4}, Version{1, 6, 0}, Version{1, 3, 8}, Version{1, 6, 1}})
        EXPECT_FALSE(dynamic_cast<SaveGameReader155*>(EngineIO::GetReader(version).get())) << version.ToString();
}

// Follows the references between sections as well as single values. Lookups that later lines
// dereference are asserted first, so a lost object ends the test instead of crashing it.
TEST_F(SaveGame155FileTest, AGameOfTheOlderFormatComesBackWhole) {
    // The temporary file lives until the end of the full expression, so its bytes last through the
    // read.
    ASSERT_NO_FATAL_FAILURE(readGood(SaveGame155File(Version{1, 5, 5}).bytes.GetBytes()));

    EXPECT_EQ(engine->ScenarioElapsedTime, 1000);
    EXPECT_EQ(world->SaveGameCount, 9);
    const Ref<Sector> sector = engine->GetSectorById(SectorId);
    ASSERT_TRUE(sector);
    EXPECT_EQ(sector->Name, "Far Reach");
    EXPECT_EQ(sector->RandomSeed, 77);

    const Ref<Faction> guild = engine->GetFactionByid(GuildId);
    const Ref<Faction> rival = engine->GetFactionByid(RivalId);
    ASSERT_TRUE(guild && rival);
    EXPECT_EQ(guild->Name, "Guild");
    EXPECT_EQ(guild->ShortName, "Gui");
    EXPECT_EQ(guild->GetSpawnTime(), 10);
    const Ref<FactionAttitude> war = guild->GetAttitude(*rival);
    ASSERT_TRUE(war);
    EXPECT_EQ(war->GetOpinion(), -0.5f);
    EXPECT_EQ(war->neutrality, Neutrality::Hostile);
    EXPECT_EQ(war->HostilityEndTime, 2000);
    EXPECT_TRUE(war->RestrictHostilityTimeout);
    EXPECT_EQ(engine->GetPassengerGroupByid(PassengersId)->GetPassengerCount(), 4);

    const Ref<AIGroup> group = engine->GetAIGroupByid(GroupId);
    ASSERT_TRUE(group);
    const Ref<AIActiveObjective> running = group->GetActiveObjective();
    ASSERT_TRUE(running);
    // The running objective is not in the queue as well: of the three definitions one runs and two
    // wait.
    EXPECT_EQ(running->GetObjectiveData()->UniqueId, ExploreId);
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
    EXPECT_EQ(ai->GetProfile()->CombatEfficiency, 0.9f);
    EXPECT_TRUE(ai->GetProfile()->AICheatAmmo);
    EXPECT_TRUE(ai->AllowUseCloak);

    ASSERT_EQ(engine->GetMissionSpecs().size(), 1u);
    EXPECT_TRUE(engine->GetMissionSpecs()[0].As<BreakdownMissionSpec>());
    EXPECT_EQ(engine->GetMissionSpecs()[0]->GetProfitCredits(), 50);

    ASSERT_TRUE(guild->GetFactionAI() && rival->GetFactionAI());
    EXPECT_EQ(guild->GetFactionAI()->GetAIType(), FactionAIType::Trader);
    EXPECT_EQ(rival->GetFactionAI()->GetAIType(), FactionAIType::Patroller);
    EXPECT_EQ(rival->GetFactionAI()->SpawnScenes, (std::vector<Ref<Sector>>{sector}));
    ASSERT_TRUE(rival->GetBountyBoard());
    const Ref<FactionBountyItem> bounty = rival->GetBountyBoard()->GetExistingBounty(*pilot);
    ASSERT_TRUE(bounty);
    EXPECT_EQ(bounty->Bounty, 700);
    // Moved with its sector, which the older format kept at the origin.
    EXPECT_EQ(bounty->LastKnownPosition, Vec3(8, 9, 10) + sector->GetTransform().GetPosition());

    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    ASSERT_TRUE(player);
    // Compares addresses: the player must sit on the pilot's own game object, not on a copy or a
    // new object.
    EXPECT_EQ(&player->GetGameObject(), &pilot->GetGameObject());
    EXPECT_TRUE(guild->GetDiscovery()->IsSectorDiscovered(*sector));
    ASSERT_EQ(player->GetMessages().size(), 1u);
    EXPECT_EQ(player->GetMessages()[0]->MessageText, "Welcome aboard");
    EXPECT_EQ(guild->GetRecentTransactions().size(), 1u);
}

TEST_F(SaveGame155FileTest, AFileThatEndsWithTheWorldHasNoFleets) {
    SaveGame155File file(Version{1, 5, 5});
    std::vector<std::uint8_t> bytes = file.bytes.GetBytes();
    // Drops the fleet count and the one id after it. The group itself belongs to the world record,
    // so it must still be there.
    bytes.resize(file.worldEnd);
    ASSERT_NO_FATAL_FAILURE(readGood(bytes));
    EXPECT_TRUE(engine->GetAIGroupByid(GroupId));
}

// The controller has a custom path but no mission path. The first waypoint has nowhere to go, yet
// its bytes must be consumed so that the second one is read from the right place.
TEST_F(SaveGame155FileTest, AMissionWaypointThatNoPathCanTakeIsReadAndDropped) {
    const Ref<PlayerWaypointController> controller =
        GameObject::Create("Waypoints")->AddComponent<PlayerWaypointController>();
    controller->CustomPath = GameObject::Create("Custom")->AddComponent<PlayerWaypointPath>();
    ASSERT_TRUE(controller->GetMissionPaths().empty());
    BinaryWriter bytes;
    // The mission waypoint comes first with x = 1, then the custom one with x = 2. The x found at
    // the end tells which record reached the custom path.
    for (const float x : {1.0f, 2.0f}) {
        bytes.WriteBool(true);
        for (const float coordinate : {x, 0.0f, 0.0f})
            bytes.WriteFloat32(coordinate);
        bytes.WriteInt32(-1);
        bytes.WriteInt32(-1);
        bytes.WriteBool(false);
    }
    BinaryReader reader(bytes.GetBytes());
    SaveGameReader155().ReadPlayerWaypointController(reader, *engine, *controller);
    // Two records of 22 bytes make 44. Being at the end shows that the dropped one was read in
    // full.
    EXPECT_TRUE(reader.IsAtEnd());
    ASSERT_TRUE(controller->CustomPath->HasWaypoint());
    EXPECT_EQ(controller->CustomPath->GetWaypoint()->Position, Vec3(2, 0, 0));
}

/// A field of the file set to a value that the file cannot hold there, and what the reader logs on its way to the read
/// error.
struct SpoiltFile {
    std::string what;
    // A pointer to one of the position members, so that a case can be listed before a file exists.
    // The test applies it to the file that it builds.
    std::size_t SaveGame155File::* section;
    // Bytes from that position to the spoilt field, counted from the sizes of the fields in
    // between.
    std::size_t offset;
    // Replaces four bytes whatever the field's own size is, so neighbours of a shorter field
    // change as well.
    std::int32_t value;
    // Empty for the header, sectors and attitudes, where reading stops before the groups. Cases
    // that get as far as the explore objective name the error it logs.
    std::string logged;
    /// What the read error says.
    std::string refusal;
};

// GoogleTest finds this by the type's namespace and prints the description for a failed case.
// Without it the struct would be shown as raw bytes.
void PrintTo(const SpoiltFile& test, std::ostream* out) {
    *out << test.what;
}

/// Each in a world of its own, as a player's load is.
class SaveGame155SpoiltFileTest : public SaveGame155FileTest, public testing::WithParamInterface<SpoiltFile> {};

TEST_P(SaveGame155SpoiltFileTest, DoesNotRead) {
    const SaveGame155File file(Version{1, 5, 5});
    std::vector<std::uint8_t> bytes = file.bytes.GetBytes();
    // The member pointer is applied before the addition, so this is the noted position plus the
    // offset. The file keeps its length, and the sections behind the field stay where they were.
    Patch(bytes, file.*GetParam().section + GetParam().offset, GetParam().value);
    // The second argument switches the expectation off for cases that log nothing.
    const ExpectedError logged(GetParam().logged, !GetParam().logged.empty());
    EXPECT_THAT([&] { read(bytes); }, testing::ThrowsMessage<BinaryReadError>(testing::HasSubstr(GetParam().refusal)));
}

// A string length of 0x7fffffff is stored as ff ff ff 7f, which as groups of seven bits means
// 268435455 characters. The cases are named by number because GoogleTest allows just letters,
// digits and underscores in a test name, and the descriptions contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveGame155SpoiltFileTest,
    testing::Values(
        // The upper half of the time stamp: a double that is not a number, and so no date.
        SpoiltFile{"a header that does not read", &SaveGame155File::headerAt, 12 + 1 + 4, -1, "",
                   "a header that does not read"},
        // A 7-bit length of four bytes that the file cannot hold.
        SpoiltFile{"a sector name longer than the file", &SaveGame155File::sectorsAt, 4 + 4, 0x7fffffff, "", "string"},
        SpoiltFile{"attitudes of a faction that is not there", &SaveGame155File::attitudesAt, 4, 4242, "",
                   "Unknown faction. ID: 4242"},
        SpoiltFile{"a running objective beyond the definitions", &SaveGame155File::runningIndexAt, 0, 3, "Explore",
                   "Invalid Current objective index 3"},
        // The flag off and the profile's flag still on, before a float that keeps its upper bytes.
        SpoiltFile{"a player record while no pilot is the player", &SaveGame155File::localPlayerAt, 0, 0x100, "Explore",
                   "no pilot is the local player"},
        SpoiltFile{"the AI of a faction that is not there", &SaveGame155File::factionAIsAt, 4, 4242, "Explore",
                   "faction 4242, which the game does not have"},
        SpoiltFile{"an AI of no kind", &SaveGame155File::factionAIsAt, 4 + 4 + 1, 6, "Explore",
                   "Unknown faction ai type loaded: 6"},
        SpoiltFile{"transactions of a faction that is not there", &SaveGame155File::transactionsAt, 4, 4242, "Explore",
                   "transactions of faction 4242, which the game does not have"}),
    [](const testing::TestParamInfo<SpoiltFile>& info) { return "Case" + std::to_string(info.index); });

} // namespace
} // namespace gatewake
