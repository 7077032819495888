/*
 * Writes small save games of the formats 1.3.9 to 1.4.6 byte by byte and checks what the game's
 * readers make of them. OldSaveFile lays down the sections in the order of the format and notes a
 * few byte positions on the way. The fixture picks a reader by the version at the start of the
 * bytes and reads into a fresh engine, whose objects the tests then compare with the numbers
 * written here. The spoilt cases change or cut the same bytes at the noted positions and expect a
 * read error. The values of the writer and the expectations of the tests are therefore tied
 * together and have to change together.
 */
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
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"

#include <functional>
#include <string>

namespace gatewake {
namespace {

// No two of these ids share a value, even between kinds, so an id that is taken from the wrong
// field finds no object instead of a wrong one. The numbers 999, 4242 and 31337 further down
// belong to nothing in the file and stand for what is gone.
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

// Overwrites four bytes in place, lowest byte first, so the file keeps its length and all later
// positions stay valid. 4242 is 0x1092 and becomes 92 10 00 00. The position is not checked here:
// position + 3 must lie within the file.
void patch(std::vector<std::uint8_t>& file, std::size_t position, std::int32_t value) {
    for (int i = 0; i < 4; ++i)
        file[position + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
}

/// A small game of the formats before 1.5.5, every section written field by field from its layout: two sectors, a
/// miner and a navy at war, a station waiting to be rebuilt, passengers, a group with a manual repair and a wait queued
/// while it repairs at the nearest station, its pilot who is the player, a breakdown offer, two AIs for one faction, a
/// bounty whose source's board comes later, the player's inbox and waypoint, a transaction and a fleet. The fields that
/// 1.4.5 and 1.3.9 lack are left out for those versions.
class OldSaveFile {
public:
    // The format has no tags or section lengths, so a reader finds each field only by having read
    // all before it. The order of the calls is thus the format itself, and a section without
    // entries still needs its count of zero.
    explicit OldSaveFile(Version version) : version(version) {
        bytes.WriteInt32(version.Major);
        bytes.WriteInt32(version.Minor);
        bytes.WriteInt32(version.Build);
        // The version before this takes 12 bytes, and the fields from here to the elapsed time 1 +
        // 8 + 3 * 4 + 1 + 8 = 30 more. Two spoilt cases use the resulting 42 as a fixed number, so
        // a field added here would make them hit something else.
        bytes.WriteBool(false);
        bytes.WriteFloat64(45000.5);
        bytes.WriteInt32(4100);
        bytes.WriteInt32(3);
        // Comes back as the world's SaveGameCount.
        bytes.WriteInt32(9);
        bytes.WriteBool(false);
        // Comes back as the engine's ScenarioElapsedTime.
        bytes.WriteFloat64(1000);
        writeFactions();
        writeScenes();
        bytes.WriteInt32(0); // patrol paths
        writeAttitudes();
        bytes.WriteInt32(0); // units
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
        // One fleet, named by the id of its group: 4 bytes of count and 4 of id after worldEnd.
        // The case that cuts 6 bytes after worldEnd leaves the count whole and half of the id.
        bytes.WriteInt32(1);
        bytes.WriteInt32(GroupId);
    }

    // Tells whether a field that came with 1.minor.build belongs in this file. The version is
    // compared as a whole: 1.3.9 is not at least 1.4.5, although its build number is the higher
    // one.
    bool isAtLeast(int minor, int build) const { return version >= Version{1, minor, build}; }

    Version version;
    BinaryWriter bytes;
    // Where the count of factions with attitudes stands; the id of the first such faction follows
    // 4 bytes later.
    std::size_t attitudesAt = 0;
    // Where the index of the group's running objective stands, an index into the group's three
    // definitions and not an id.
    std::size_t runningIndexAt = 0;
    // Where the count of factions with AIs stands. The first faction's id follows at 4, its count
    // of AIs at 8 and the kind of its first AI at 12.
    std::size_t factionAIsAt = 0;
    // The first byte after the transactions. A file cut exactly here still reads, one cut a little
    // later does not.
    std::size_t worldEnd = 0;

private:
    void writeVector(float x, float y, float z) {
        bytes.WriteFloat32(x);
        bytes.WriteFloat32(y);
        bytes.WriteFloat32(z);
    }

    // The flag withSettings decides on both optional parts, the AI settings and the statistics.
    // Each part is led by a bool, which is written even when the part is left out, because the
    // reader learns from it whether the fields follow.
    void writeFaction(int id, const std::string& name, int freelancerType, int credits, bool withSettings) {
        bytes.WriteInt32(id);
        bytes.WriteString(name);
        bytes.WriteString(name.substr(0, 3));
        bytes.WriteInt32(credits);
        bytes.WriteString("Of old");
        bytes.WriteBool(true);
        bytes.WriteBool(true); // no longer kept
        bytes.WriteInt32(freelancerType);
        for (const float trait : {0.1f, 0.2f, 0.3f, 0.4f})
            bytes.WriteFloat32(trait);
        bytes.WriteBool(true);
        bytes.WriteBool(false);
        bytes.WriteBool(true);
        bytes.WriteFloat32(1.5f);
        bytes.WriteBool(false);
        bytes.WriteBool(withSettings);
        if (withSettings) {
            bytes.WriteBool(false);
            bytes.WriteBool(true);
            bytes.WriteBool(true);
            bytes.WriteFloat32(0.25f);
            bytes.WriteInt32(500);
            bytes.WriteFloat32(0.5f);
            bytes.WriteFloat32(0.75f);
            bytes.WriteInt32(120);
            // Must stay the last field of the settings: the daily income of 120 stands right
            // before it, and the tests of the older versions read that income to see that the
            // fields up to here still line up.
            if (isAtLeast(4, 5))
                bytes.WriteBool(true); // HostileWithAll
        }
        bytes.WriteBool(withSettings); // statistics
        if (withSettings) {
            bytes.WriteInt32(4);
            bytes.WriteInt32(0); // destroyed counts
            bytes.WriteInt32(0); // lost counts
            // The first number comes back as the scratchcards scratched. Files before 1.4.6 end
            // their statistics with the two counts above, and the reader then leaves the number at
            // 0.
            if (isAtLeast(4, 6)) {
                bytes.WriteInt32(6);
                bytes.WriteInt32(250);
            }
        }
        // The sectors that the autopilot leaves out. They stand ahead of the section of sectors,
        // and 77 is no sector of this file at all, yet the test finds 77 in the faction's list:
        // the ids are kept as plain numbers.
        bytes.WriteInt32(2);
        bytes.WriteInt32(NearId);
        bytes.WriteInt32(77);
    }

    void writeFactions() {
        bytes.WriteInt32(2);
        writeFaction(GuildId, "Guild", 3, -50, true);   // a Miner of old
        writeFaction(RivalId, "Rival", 6, 7000, false); // a Pirate, a navy now
    }

    void writeScene(int id, const std::string& name) {
        bytes.WriteInt32(id);
        bytes.WriteString(name);
        bytes.WriteInt32(4242); // an owner that no faction is, which is not used
        writeVector(1, 2, 3);
        bytes.WriteString("");
        bytes.WriteString("Cold and quiet");
        bytes.WriteFloat32(0.4f);
        bytes.WriteFloat32(1.5f);
    }

    void writeScenes() {
        bytes.WriteInt32(2);
        writeScene(NearId, "Near");
        writeScene(FarId, "Far");
    }

    // The opinion of 2.5 and the last number, -3 for the recent damage, lie outside what the game
    // keeps. They come back as 1 and 0, which shows that the reader brings them into range.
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
        // Only reads properly if the whole record before it was consumed, although its target 999
        // does not exist. Leaving that record early would shift every field from here on.
        writeAttitude(RivalId);
    }

    // One station of the guild, to be rebuilt in the far sector. The position is relative to that
    // sector, as the test finds it at (100, 0, 20) plus the place that the sector has after the
    // load.
    void writeRebuilders() {
        bytes.WriteInt32(1);
        bytes.WriteInt32(GuildId);
        bytes.WriteInt32(1);
        bytes.WriteFloat64(50);
        bytes.WriteInt32(-1);
        bytes.WriteInt32(FarId);
        writeVector(100, 0, 20);
        for (const float part : {0.0f, 0.0f, 0.0f, 1.0f})
            bytes.WriteFloat32(part);
        bytes.WriteString("Old Yard");
    }

    void writePassengers() {
        bytes.WriteInt32(1);
        bytes.WriteInt32(PassengersId);
        // Three references to units. The file's section of units is empty, so they name none.
        for (int unit = 0; unit < 3; ++unit)
            bytes.WriteInt32(-1);
        bytes.WriteInt32(4);
        bytes.WriteFloat64(500);
    }

    // The head that every objective has, whatever its kind: 26 bytes. The fields of the kind
    // itself follow at once, without a length, so a reader has to know the kind to find the next
    // objective.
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
        for (const float part : {0.0f, 0.0f, 0.0f, 1.0f})
            bytes.WriteFloat32(part);
        bytes.WriteInt32(FarId);
        bytes.WriteInt32(GuildId);
        bytes.WriteInt32(-1);
        // The fields that came with 1.4.6 stand in the middle of the record, here and within the
        // settings, and not at its end. A reader that took one too many or too few would misread
        // all that follows, the jump distance among it.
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
        // Three definitions, with the indices 0 to 2 in the order in which they are written: the
        // manual repair, the repair at the nearest station and the wait.
        bytes.WriteInt32(3);
        writeObjectiveCommon(22, RepairId); // ManualRepairGroup, with two flags no longer kept
        bytes.WriteInt32(1);                // Abort
        bytes.WriteBool(true);
        bytes.WriteInt32(-1);
        bytes.WriteBool(true);
        // Nothing but the common head, so the next objective starts right behind it. The reader
        // logs an error for this kind and has to go on without taking a byte more.
        writeObjectiveCommon(24, RepairNearestId); // RepairAtNearest, which had no fields
        writeObjectiveCommon(7, WaitId);           // Wait
        bytes.WriteFloat32(30);
        // The queue: two entries, the indices 0 and 2. With the running index of 1 below, each
        // definition is used once, and the group ends with the repair at the nearest station
        // running and two objectives waiting.
        bytes.WriteInt32(2);
        bytes.WriteInt32(0);
        bytes.WriteInt32(2);
        bytes.WriteBool(true);
        runningIndexAt = bytes.GetPosition();
        bytes.WriteInt32(1);
        bytes.WriteFloat64(100);
        bytes.WriteFloat64(200);
    }

    // The pilot is written before the bounty that names him, and he carries the player too. The
    // test finds the person, the AI controller and the player on one and the same object.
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
        bytes.WriteBool(true); // the local player
        bytes.WriteBool(true); // a profile of four fields
        bytes.WriteBool(true);
        // The last of these, 0.3, comes back as the RestrictedWeaponPreference. The profile has no
        // combat efficiency in these formats, for which the test expects 0.5.
        for (const float value : {0.1f, 0.2f, 0.3f})
            bytes.WriteFloat32(value);
        bytes.WriteBool(true); // an AI pilot, with the ammunition rule first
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
        // The last field of the offer, which comes back as its profit.
        bytes.WriteInt32(50);
    }

    // The part that all kinds of faction AI share. What is special to a kind comes after it and is
    // written by the caller, so a kind that the reader does not know leaves it no way to find the
    // next record.
    void writeFactionAI(int type) {
        bytes.WriteInt32(type);
        bytes.WriteInt32(3);
        bytes.WriteFloat32(1); // three fields no longer kept
        bytes.WriteInt32(2);
        // These two belong to the AI in the file, but the test looks for them in the faction's
        // AISettings, where the reader moves them.
        bytes.WriteInt32(2); // MinGroupUnitCount
        bytes.WriteInt32(5); // MaxGroupUnitCount
        bytes.WriteFloat64(150);
        bytes.WriteInt32(6);
        // Comes back as the number of units spawned.
        bytes.WriteInt32(11);
        bytes.WriteInt32(0);
        bytes.WriteInt32(0);
        // The list is dropped, but its ids are still looked up: 31337 makes the reader log a
        // missing unit, which readGood expects.
        bytes.WriteInt32(1); // units no longer kept, one of them gone
        bytes.WriteInt32(31337);
        bytes.WriteInt32(1); // texts no longer kept
        bytes.WriteString("unused");
        bytes.WriteInt32(0); // SpecificSectors
        // The sectors to spawn in. The one that is gone is logged and left out, so that of the two
        // ids only the near sector remains in SpawnScenes.
        bytes.WriteInt32(2);
        bytes.WriteInt32(NearId);
        bytes.WriteInt32(31337); // a sector that is gone
        bytes.WriteString("a");
        bytes.WriteString("b");
    }

    // A block for each faction: its id, the count of its AIs, then the AIs. The guild has two, a
    // Trader and a Navy, and keeps the last. The Trader still has to be read to its end, or the
    // Navy would not be found.
    void writeFactionAIs() {
        factionAIsAt = bytes.GetPosition();
        bytes.WriteInt32(2);
        bytes.WriteInt32(GuildId);
        bytes.WriteInt32(2);
        writeFactionAI(0); // Trader: a flag no longer kept, then its own
        bytes.WriteBool(false);
        bytes.WriteBool(true);
        bytes.WriteInt32(0);
        writeFactionAI(5); // Navy, which ends as the faction's AI
        bytes.WriteBool(false);
        // A bounty that the rival placed, whose own board comes later.
        bytes.WriteBool(true);
        // One bounty of 700 on the pilot, last seen in the far sector. It stands in the guild's
        // block but names the rival as its source, and the test finds it on the rival's board,
        // although the rival's block is read only after this one.
        bytes.WriteInt32(1);
        bytes.WriteInt32(PilotId);
        bytes.WriteInt32(700);
        bytes.WriteInt32(-1);
        bytes.WriteInt32(FarId);
        bytes.WriteInt32(RivalId);

        bytes.WriteInt32(RivalId);
        bytes.WriteInt32(1);
        writeFactionAI(2); // Patroller, whose tail is read past
        bytes.WriteFloat32(1);
        bytes.WriteInt32(2);
        bytes.WriteInt32(3);
        bytes.WriteBool(true);
        bytes.WriteInt32(0);
        bytes.WriteBool(false);
        bytes.WriteBool(false);
    }

    // Goes with the pilot marked as the local player. The far sector as discovered comes back in
    // the discovery of the guild, which is the pilot's faction.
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
        // The third of the four texts is the message itself, which the test compares.
        for (const char* text : {"Ada", "Guild", "Welcome aboard", "Hello"})
            bytes.WriteString(text);
        bytes.WriteInt32(0);   // delayed messages
        bytes.WriteBool(true); // the mission path's waypoint, which this world has no path for
        writeVector(1, 1, 1);
        bytes.WriteInt32(FarId);
        bytes.WriteInt32(-1);
        bytes.WriteBool(false);
        // Laid out like the mission waypoint before it, which must be consumed even though there
        // is no path to put it on. The position is relative to the far sector and is moved along
        // with it, as the rebuilt station is.
        bytes.WriteBool(true); // the custom waypoint, in the far sector
        writeVector(300, 0, -40);
        bytes.WriteInt32(FarId);
        bytes.WriteInt32(-1);
        bytes.WriteBool(false);
        bytes.WriteInt32(-1);
    }

    void writeTransactions() {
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

// Gives each test a fresh engine to read into, together with the waypoint controller that the
// player's section needs.
class OldSaveFileTest : public SavedGameWorld {
protected:
    // The base class goes first, as the engine that the last line changes comes from it. Only the
    // custom path is set. The controller has to be in place before a read, since the custom
    // waypoint of the file ends up on it.
    void SetUp() override {
        SavedGameWorld::SetUp();
        // The scene's waypoints, without a mission path.
        waypoints = GameObject::Create("Waypoints")->AddComponent<PlayerWaypointController>();
        waypoints->CustomPath = GameObject::Create("Custom")->AddComponent<PlayerWaypointPath>();
        engine->WaypointController = waypoints;
    }

    // Chooses the reader from the version in the bytes, as the game does through EngineIO. The
    // ASSERT only leaves this function and not the test, so callers that go on to use the engine
    // wrap the call in ASSERT_NO_FATAL_FAILURE.
    void read(const std::vector<std::uint8_t>& file) {
        BinaryReader reader(file);
        const std::unique_ptr<ISaveGameReader> gameReader =
            EngineIO::GetReader(BinaryReaderExtensions::ReadVersion(reader));
        ASSERT_TRUE(gameReader);
        // Looking up the version has moved past its 12 bytes, and the chosen reader starts with
        // the version again. Without going back it would take the fields after it for the version.
        reader.SetPosition(0);
        gameReader->Read(reader, *engine);
    }

    /// A file that reads whole, with the errors that it makes the reader log: a kind of objective without fields, and
    /// the unit and sector that the faction AIs name and the game no longer has.
    void readGood(const std::vector<std::uint8_t>& file) {
        // Named objects, so that they last until the read below is over.
        const ExpectedError repair("Unable to read data for objective of type RepairAtNearest");
        const ExpectedError goneUnit("Unit ID 31337 does not exist");
        const ExpectedError goneSector("Scene ID 31337 does not exist");
        ASSERT_NO_FATAL_FAILURE(read(file));
    }

    // Kept so that the tests can look at the custom path after the read.
    Ref<PlayerWaypointController> waypoints;
};

TEST_F(OldSaveFileTest, EachVersionGoesToTheReaderOfItsFormatAndOthersToNone) {
    const auto readerOf = [](const Version& version) { return EngineIO::GetReader(version); };
    for (const Version version : {Version{1, 3, 9}, Version{1, 4, 0}, Version{1, 4, 4}}) {
        const std::unique_ptr<ISaveGameReader> reader = readerOf(version);
        EXPECT_TRUE(dynamic_cast<SaveGameReader139*>(reader.get())) << version.ToString();
    }
    const std::unique_ptr<ISaveGameReader> of145 = readerOf({1, 4, 5});
    // A cast also succeeds for a class derived from the one asked for, so the second half rules
    // out that the reader for 1.3.9 was chosen here.
    EXPECT_TRUE(dynamic_cast<SaveGameReader145*>(of145.get()) && !dynamic_cast<SaveGameReader139*>(of145.get()));
    for (const Version version : {Version{1, 4, 6}, Version{1, 5, 0}, Version{1, 5, 4}}) {
        const std::unique_ptr<ISaveGameReader> reader = readerOf(version);
        ASSERT_TRUE(reader) << version.ToString();
        // Through a reference to a polymorphic class, typeid gives the type of the object itself.
        // Comparing that demands exactly SaveGameReader146, where a cast would let a derived
        // reader pass.
        const ISaveGameReader& chosen = *reader;
        EXPECT_EQ(typeid(chosen), typeid(SaveGameReader146)) << version.ToString();
    }
    // The menus offer exactly the files that a reader exists for.
    for (const Version version : {Version{1, 3, 8}, Version{1, 2, 20}, Version{1, 6, 1}, Version{2, 0, 0}}) {
        // 1.2.20 has a higher build than the oldest readable 1.3.9 and must still be turned down,
        // which a comparison by build alone would miss.
        EXPECT_FALSE(readerOf(version)) << version.ToString();
        EngineSaveGameHeader header;
        header.SaveVersion = version;
        EXPECT_FALSE(header.CanBeLoaded()) << version.ToString();
    }
    EngineSaveGameHeader oldest;
    oldest.SaveVersion = {1, 3, 9};
    EXPECT_TRUE(oldest.CanBeLoaded());
}

// Reads the 1.4.6 file and goes through the engine section by section. Most expected values are
// those that OldSaveFile wrote; the others show a value brought into range, a default for a field
// that the format lacks, or a change made by the migration.
TEST_F(OldSaveFileTest, AGameOfTheFormatComesBackWholeAndMigrated) {
    ASSERT_NO_FATAL_FAILURE(readGood(OldSaveFile(Version{1, 4, 6}).bytes.GetBytes()));

    EXPECT_EQ(engine->ScenarioElapsedTime, 1000);
    EXPECT_EQ(world->SaveGameCount, 9);
    const Ref<Sector> near = engine->GetSectorById(NearId);
    const Ref<Sector> far = engine->GetSectorById(FarId);
    ASSERT_TRUE(near && far);
    EXPECT_EQ(far->Name, "Far");
    EXPECT_EQ(far->MapPosition, Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(far->SecurityLevel, 0.4f);
    EXPECT_EQ(far->GateDistanceMultiplier, 1.5f);

    const Ref<Faction> guild = engine->GetFactionByid(GuildId);
    const Ref<Faction> rival = engine->GetFactionByid(RivalId);
    ASSERT_TRUE(guild && rival);
    EXPECT_EQ(guild->Name, "Guild");
    EXPECT_EQ(guild->ShortName, "Gui");
    EXPECT_FALSE(guild->HasGeneratedName());
    EXPECT_EQ(guild->GetCredits(), 0) << "negative credits are stored as none";
    // The types are stored with the numbers of the old list: 3 becomes Miner, and 6, once the
    // Pirate, becomes Navy.
    EXPECT_EQ(guild->factionType, FactionType::Miner);
    EXPECT_EQ(rival->factionType, FactionType::Navy);
    EXPECT_EQ(guild->RequisitionPointMultiplier, 1.5f);
    EXPECT_TRUE(guild->GetAutopilotExcludedSectors().Contains(77));
    ASSERT_TRUE(guild->AISettings && guild->Stats);
    EXPECT_EQ(guild->AISettings->DailyIncome, 120);
    EXPECT_TRUE(guild->AISettings->HostileWithAll);
    EXPECT_EQ(guild->AISettings->MinGroupUnitCount, 2) << "from the faction AI record";
    EXPECT_EQ(guild->AISettings->MaxGroupUnitCount, 5);
    EXPECT_EQ(guild->Stats->GetTotalShipsClaimed(), 4);
    EXPECT_EQ(guild->Stats->GetScratchcardsScratched(), 6);
    // Holds both when the rival has no settings at all and when it has some with the flag off. Its
    // record carries none.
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
    // Index 1 of the three definitions. Had the reader taken the index for a place in the queue,
    // which holds the definitions 0 and 2, the wait would be running instead.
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
    EXPECT_EQ(ai->GetProfile()->CombatEfficiency, 0.5f) << "the profile of these formats had none";
    EXPECT_EQ(ai->GetProfile()->RestrictedWeaponPreference, 0.3f);
    EXPECT_TRUE(ai->GetProfile()->AICheatAmmo);
    EXPECT_TRUE(ai->AllowUseCloak);

    ASSERT_EQ(engine->GetMissionSpecs().size(), 1u);
    EXPECT_TRUE(engine->GetMissionSpecs()[0].As<BreakdownMissionSpec>());
    EXPECT_EQ(engine->GetMissionSpecs()[0]->GetProfitCredits(), 50);

    ASSERT_TRUE(guild->GetFactionAI() && rival->GetFactionAI());
    EXPECT_EQ(guild->GetFactionAI()->GetAIType(), FactionAIType::Navy) << "the last AI of a block";
    EXPECT_EQ(guild->GetFactionAI()->GetNumUnitsSpawned(), 11);
    // The exact list, so a null entry left for the missing sector 31337 would fail here as well.
    EXPECT_EQ(guild->GetFactionAI()->SpawnScenes, (std::vector<Ref<Sector>>{near}));
    EXPECT_EQ(rival->GetFactionAI()->GetAIType(), FactionAIType::Patroller);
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

    // The migration gave the sectors places of their own and moved what belongs to the far one with it.
    const Vec3 farPosition = far->GetTransform().GetPosition();
    EXPECT_NE(farPosition, near->GetTransform().GetPosition());
    const std::vector<Ref<FactionStationRebuilder>> rebuilders =
        guild->GetGameObject().GetComponentsInChildren<FactionStationRebuilder>(Inactive::Include);
    ASSERT_EQ(rebuilders.size(), 1u);
    ASSERT_EQ(rebuilders[0]->StationsToRebuild().size(), 1u);
    EXPECT_EQ(rebuilders[0]->StationsToRebuild()[0].Position, Vec3(100, 0, 20) + farPosition);
    EXPECT_EQ(rebuilders[0]->StationsToRebuild()[0].UnitName, "Old Yard");
    ASSERT_TRUE(waypoints->CustomPath->HasWaypoint());
    EXPECT_EQ(waypoints->CustomPath->GetWaypoint()->Position, Vec3(300, 0, -40) + farPosition);
}

class OlderSaveFileTest : public OldSaveFileTest, public testing::WithParamInterface<Version> {};

// Reads files that are shorter by the fields that 1.4.5 and 1.3.9 lack. Missing fields must come
// back off or zero, while the values written behind them, such as the jump distance of 4, show
// that the reader did not take bytes for fields that are not there.
TEST_P(OlderSaveFileTest, LacksTheFieldsThatCameLater) {
    const Version version = GetParam();
    ASSERT_NO_FATAL_FAILURE(readGood(OldSaveFile(version).bytes.GetBytes()));
    const Ref<Faction> guild = engine->GetFactionByid(GuildId);
    ASSERT_TRUE(guild && guild->AISettings && guild->Stats);
    EXPECT_EQ(guild->Stats->GetTotalShipsClaimed(), 4);
    EXPECT_EQ(guild->Stats->GetScratchcardsScratched(), 0);
    EXPECT_EQ(guild->AISettings->DailyIncome, 120);
    // The one expectation that differs between the two versions: true for 1.4.5, false for 1.3.9.
    // The parentheses keep the commas in the braces from splitting the macro's arguments.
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

// The extra parentheses are needed for the macro, which would otherwise split each version at its
// commas.
INSTANTIATE_TEST_SUITE_P(Versions, OlderSaveFileTest, testing::Values((Version{1, 4, 5}), (Version{1, 3, 9})),
                         [](const testing::TestParamInfo<Version>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // version cannot be used with its dots. 1.4.5 becomes Minor4Build5.
                             return "Minor" + std::to_string(info.param.Minor) + "Build" +
                                    std::to_string(info.param.Build);
                         });

// The fleets may be missing as a whole, count included, and the read still succeeds. A count with
// no full id behind it is an error, as the last of the spoilt cases shows.
TEST_F(OldSaveFileTest, AFileThatEndsWithTheWorldKeepsTheFleetsOfTheScene) {
    OldSaveFile file(Version{1, 4, 6});
    std::vector<std::uint8_t> bytes = file.bytes.GetBytes();
    bytes.resize(file.worldEnd);
    ASSERT_NO_FATAL_FAILURE(readGood(bytes));
    EXPECT_TRUE(engine->GetAIGroupByid(GroupId));
    EXPECT_EQ(engine->GetFactionByid(GuildId)->GetFactionAI()->GetAIType(), FactionAIType::Navy);
}

/// A way to spoil the file so that it no longer reads, and what the reader logs on its way to the read error.
struct SpoiltFile {
    std::string what;
    // Gets the file for its noted positions and a copy of its bytes to change.
    std::function<void(const OldSaveFile&, std::vector<std::uint8_t>&)> spoil;
    std::string logged;
    /// The file reads as far as the groups, whose objective of a kind without fields is logged.
    bool pastGroups = true;
    /// The file reads past the faction AIs, whose unit and sector that are gone are logged.
    bool pastFactionAIs = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SpoiltFile. Without it, a failing case would be shown as raw bytes.
void PrintTo(const SpoiltFile& test, std::ostream* out) {
    *out << test.what;
}

class OldSpoiltFileTest : public OldSaveFileTest, public testing::WithParamInterface<SpoiltFile> {};

// Starts from the same 1.4.6 file that reads whole in the tests above, so the error can only come
// from the one change. The two flags of the case follow from how far the reader gets before it
// stops, as each section logs its own errors on the way.
TEST_P(OldSpoiltFileTest, DoesNotRead) {
    const OldSaveFile file(Version{1, 4, 6});
    std::vector<std::uint8_t> bytes = file.bytes.GetBytes();
    GetParam().spoil(file, bytes);
    const ExpectedError logged(GetParam().logged, !GetParam().logged.empty());
    const ExpectedError repair("Unable to read data for objective of type RepairAtNearest", GetParam().pastGroups);
    const ExpectedError goneUnit("Unit ID 31337 does not exist", GetParam().pastFactionAIs);
    const ExpectedError goneSector("Scene ID 31337 does not exist", GetParam().pastFactionAIs);
    // A read that returns without throwing fails here, and so does one that throws some other
    // type, such as a failed allocation for a huge count.
    EXPECT_THROW(read(bytes), BinaryReadError);
}

// Takes a pointer to a member and not a position, since a case is described before there is a file
// to ask. The position is looked up when the test runs, and the offset counts from there to the
// field meant.
std::function<void(const OldSaveFile&, std::vector<std::uint8_t>&)> patchAt(std::size_t OldSaveFile::* at,
                                                                            std::size_t offset, std::int32_t to) {
    return [=](const OldSaveFile& file, std::vector<std::uint8_t>& bytes) { patch(bytes, file.*at + offset, to); };
}

std::function<void(const OldSaveFile&, std::vector<std::uint8_t>&)> cutAt(std::size_t OldSaveFile::* at,
                                                                          std::ptrdiff_t offset) {
    // The sum is made in signed numbers, so an offset may also lie before the noted position. It
    // must not pass the end of the file, as resize would then add zero bytes instead of cutting.
    return [=](const OldSaveFile& file, std::vector<std::uint8_t>& bytes) {
        bytes.resize(static_cast<std::size_t>(static_cast<std::ptrdiff_t>(file.*at) + offset));
    };
}

// The order of the sections decides the flags. Attitudes stand before the groups, so nothing is
// logged yet. The running index of 3, one past the last definition, is met after the objectives.
// The AI of kind 6 is the guild's first, 12 bytes into its section, and stops the read before any
// missing unit is looked up. The fleets come after everything, so both flags are set. Cases are
// named by their index, so one inserted in between renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, OldSpoiltFileTest,
    testing::Values(
        // The header and the elapsed time take 42 bytes, the count of factions 4 more.
        SpoiltFile{"cut inside the first faction",
                   [](const OldSaveFile&, std::vector<std::uint8_t>& bytes) { bytes.resize(50); }, "", false},
        SpoiltFile{"a count of factions far beyond the bytes left",
                   [](const OldSaveFile&, std::vector<std::uint8_t>& bytes) { patch(bytes, 42, 1 << 30); }, "", false},
        SpoiltFile{"attitudes of a faction that is not there", patchAt(&OldSaveFile::attitudesAt, 4, 4242), "", false},
        SpoiltFile{"a running objective beyond the definitions", patchAt(&OldSaveFile::runningIndexAt, 0, 3), ""},
        SpoiltFile{"the AIs of a faction that is not there", patchAt(&OldSaveFile::factionAIsAt, 4, 4242), ""},
        SpoiltFile{"an AI of no kind", patchAt(&OldSaveFile::factionAIsAt, 4 + 4 + 4, 6),
                   "Unknown faction ai type loaded: 6"},
        SpoiltFile{"cut inside the world's fleets", cutAt(&OldSaveFile::worldEnd, 6), "", true, true}),
    [](const testing::TestParamInfo<SpoiltFile>& info) { return "Case" + std::to_string(info.index); });

} // namespace
} // namespace gatewake
