// The records of the older formats as the test writer writes them, held to layouts worked out by hand, field by
// field, from each format's tables: so that a load test that passes does not rest on a writer that shares a mistake
// with the reader.

#include "game/savegame/legacy/writers/OlderSaveGames.h"
#include "game/savegame/legacy/writers/OlderSaveWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>

namespace gatewake::oldsaves {
namespace {

/// A layout written out by hand: each call appends one field in its file encoding, least significant byte first.
class Layout {
public:
    // Returning the layout itself lets a test chain its calls, so the order of the calls is the
    // order of the bytes in the file.
    Layout& i32(std::int32_t value) {
        // The value is shifted as an unsigned number and each cast keeps its low eight bits, so
        // negative numbers come out in two's complement: -50 is 0xFFFFFFCE and is appended as CE
        // FF FF FF.
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        return *this;
    }
    // The float goes out as its exact bit pattern, with no rounding or tolerance: 0.5f is
    // 0x3F000000 and is appended as 00 00 00 3F. An expected value must therefore be the same
    // float that the record holds.
    Layout& f32(float value) { return i32(std::bit_cast<std::int32_t>(value)); }
    Layout& f64(double value) {
        // The 64 bits are taken as an unsigned integer because a double cannot be shifted. A time
        // always fills eight bytes, so writing f32 in place of f64 would move every later field by
        // four.
        const auto bits = std::bit_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i)
            bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        return *this;
    }
    // A flag is one whole byte, 1 or 0. The same call serves plain flags and the flags that say
    // whether an optional part follows.
    Layout& b(bool value) {
        bytes.push_back(value ? 1 : 0);
        return *this;
    }
    /// A text shorter than 128 bytes: its length in one byte, then the text.
    Layout& s(const std::string& text) {
        // The length counts bytes, not characters, and there is no terminator. An empty text is
        // still one byte, 00, so the s("") calls in the longer layouts must not be dropped. From
        // 128 up, one byte no longer holds the length in this encoding, so texts in these tests
        // stay short.
        bytes.push_back(static_cast<std::uint8_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // Chained calls run from left to right, so x, y and z land in that order, four bytes each.
    Layout& v3(float x, float y, float z) { return f32(x).f32(y).f32(z); }

    // Open to the tests, which compare it directly. The shot test also fills it with bytes that
    // the writer made and then appends to them.
    std::vector<std::uint8_t> bytes;
};

// Runs one of the writer's record methods against a new writer and an empty buffer, so nothing
// carries over from one call to the next. The callback chooses the record, and its generic lambda
// parameters bind to the two types named here.
std::vector<std::uint8_t> written(OldFormat format, const std::function<void(OldSaveWriter&, BinaryWriter&)>& write) {
    OldSaveWriter writer(format);
    BinaryWriter out;
    write(writer, out);
    return out.TakeBytes();
}

TEST(OlderSaveRecordsWritten, AHeaderIsTheVersionFlagsTimeNumbersAndThePlayerSummary) {
    OldHeader header;
    header.version = {1, 4, 5};
    header.timeStamp = 46000.25;
    header.scenarioId = 3;
    header.globalSaveNumber = 7;
    header.saveNumber = 2;
    header.sceneName = "Aldra";
    header.pilotName = "Kira";
    header.credits = 900;
    // The chain returns a reference to the temporary Layout, so the result has to be copied into
    // an object of its own; a reference bound to it would dangle after this statement. The layout
    // comes to 49 bytes: 13 for version and flag, 8 for the time, 12 for three numbers, 1 for the
    // second flag, 15 for the summary.
    const Layout expected =
        Layout().i32(1).i32(4).i32(5).b(false).f64(46000.25).i32(3).i32(7).i32(2).b(true).s("Aldra").s("Kira").i32(900);
    EXPECT_EQ(written(OldFormat::V145, [&](auto& w, auto& out) { w.WriteHeader(out, header); }), expected.bytes);
}

// One faction is written in four formats, so every difference between the layouts comes from the
// format alone. Fields that the test leaves unset appear in the layouts with their default values.
TEST(OlderSaveRecordsWritten, AFactionKeepsAnOlderKindBefore155AndItsSettingsShrinkWithTheVersion) {
    OldFaction faction;
    faction.id = 4;
    faction.name = "Vipers";
    faction.shortName = "V";
    faction.credits = -50;
    faction.description = "D";
    faction.factionType = 4; // a miner, kept before 1.5.5 as the older kind 3
    faction.aiSettings = OldFactionAISettings{};
    faction.stats = OldFactionStats{2, {{1, 3}}, {}, 5, 6};
    faction.autopilotExcludedSectors = {10};
    // These helpers append to the layout they are given, so the place of the call decides where
    // the fields land. This one adds the 24 bytes that follow the faction type in all four
    // formats.
    const auto common = [](Layout& layout) {
        layout.f32(0.5f).f32(0.5f).f32(0.5f).f32(1).b(true).b(true).b(true).f32(1).b(false);
    };
    // The eight settings that all four formats share, in the same order, 23 bytes long. The flag
    // written before each call says that settings follow.
    const auto settings8 = [](Layout& layout) {
        layout.b(false).b(true).b(false).f32(0.25f).i32(1000).f32(0.5f).f32(0.5f).i32(500);
    };
    // The 2, then a list with a count of 1 and its pair 1 and 3, then an empty list, which still
    // takes four bytes for its count of 0. The last two stats, 5 and 6, are left to the formats
    // that hold them.
    const auto stats3 = [](Layout& layout) { layout.i32(2).i32(1).i32(1).i32(3).i32(0); };

    Layout v139 = Layout().i32(4).s("Vipers").s("V").i32(-50).s("D").b(false).b(false).i32(3);
    common(v139);
    v139.b(true);
    settings8(v139);
    v139.b(true);
    stats3(v139);
    v139.i32(1).i32(10);

    Layout v145 = Layout().i32(4).s("Vipers").s("V").i32(-50).s("D").b(false).b(false).i32(3);
    common(v145);
    v145.b(true);
    settings8(v145);
    // Two flags stand here where 1.3.9 has one: the first is an extra false after the shared
    // settings, the second announces the stats. Without the first, all that follows would be one
    // byte early.
    v145.b(false).b(true);
    stats3(v145);
    v145.i32(1).i32(10);

    Layout v146 = Layout().i32(4).s("Vipers").s("V").i32(-50).s("D").b(false).b(false).i32(3);
    common(v146);
    v146.b(true);
    settings8(v146);
    v146.b(false).b(true);
    stats3(v146);
    // From 1.4.6 the last two stats, 5 and 6, follow the lists. The excluded sectors, a count of 1
    // and then 10, close the record in all four formats.
    v146.i32(5).i32(6).i32(1).i32(10);

    // In 1.5.5 one of the two early flags moves up to right after the id, and the type is written
    // as the 4 that the faction holds, without the change to 3.
    Layout v155 = Layout().i32(4).b(false).s("Vipers").s("V").i32(-50).s("D").b(false).i32(4);
    common(v155);
    // 25 bytes that the older layouts lack come between the common part and the flag that
    // announces the settings.
    v155.f32(0).f32(1).i32(0).b(false).f64(0).i32(0).b(true);
    settings8(v155);
    // After the eight shared settings come eight more fields, 23 bytes, where 1.4.5 and 1.4.6 have
    // a single flag. The last true here belongs to the stats.
    v155.b(false).i32(1).i32(2).f32(0.5f).b(true).f32(0.5f).f32(0.5f).b(false).b(true);
    stats3(v155);
    v155.i32(5).i32(6).i32(1).i32(10);

    // EXPECT_EQ does not stop the loop, so a mistake in one format still leaves the others
    // checked, and the name tells which one differed.
    for (const auto& [format, layout] : {std::pair{OldFormat::V139, v139}, std::pair{OldFormat::V145, v145},
                                         std::pair{OldFormat::V146, v146}, std::pair{OldFormat::V155, v155}})
        EXPECT_EQ(written(format, [&](auto& w, auto& out) { w.WriteFaction(out, faction); }), layout.bytes)
            << NameOf(format);
}

TEST(OlderSaveRecordsWritten, ASectorHoldsAFactionAndSecurityBefore155AndASeedFrom155) {
    // The last four values are 1.5, the seed 77, the faction 2 and the security 0.25. Before 1.5.5
    // the faction goes ahead of the position and the security ahead of the 1.5, and the seed is
    // dropped; 1.5.5 drops faction and security and ends with the seed.
    OldSector sector{12, "Brisk", {1, 2, 3}, "Sky", "Quiet", 1.5f, 77, 2, 0.25f};
    const Layout before = Layout().i32(12).s("Brisk").i32(2).v3(1, 2, 3).s("Sky").s("Quiet").f32(0.25f).f32(1.5f);
    const Layout latest = Layout().i32(12).s("Brisk").v3(1, 2, 3).s("Sky").s("Quiet").f32(1.5f).i32(77);
    EXPECT_EQ(written(OldFormat::V146, [&](auto& w, auto& out) { w.WriteSector(out, sector); }), before.bytes);
    EXPECT_EQ(written(OldFormat::V155, [&](auto& w, auto& out) { w.WriteSector(out, sector); }), latest.bytes);
}

TEST(OlderSaveRecordsWritten, AnAttitudeHoldsItsOpinionAndAnUnusedTimeBeforeTheEndOfHostility) {
    const OldAttitudes list{2, {{4, -0.8f, false, true, OldNeutrality::Hostile, 8600, 3}}};
    // The first 2 is the faction whose list this is, the 1 is the count, and the 4 begins the
    // entry. Hostile is stored as -1, and the zero time before 8600 has no field in the entry: the
    // writer must still fill its eight bytes.
    const Layout expected = Layout().i32(2).i32(1).i32(4).f32(-0.8f).b(false).b(true).i32(-1).f64(0).f64(8600).f32(3);
    for (const OldFormat format : {OldFormat::V139, OldFormat::V155})
        EXPECT_EQ(written(format, [&](auto& w, auto& out) { w.WriteAttitudes(out, list); }), expected.bytes);
}

/// A ship of three bays whose names are in another order than their ids, one of them empty.
OldUnit shipWithBays(bool isProjectile) {
    OldUnit unit;
    unit.id = 300;
    unit.classId = 1;
    unit.sectorId = 10;
    unit.position = {1, 2, 3};
    unit.factionId = 1;
    unit.health = 320;
    unit.rpProvision = 5;
    unit.unitName = "N";
    OldComponents components;
    components.shipNameIndex = -1;
    components.shipName = "W";
    components.cargoCapacity = 20;
    // The ids run 1, 2, 5, with a gap, so a writer that numbered the bays by position would give
    // the Engine 3 and fail. By name the order would be Capacitor, Engine, Generator.
    components.bays = {{1, "Generator", OldInstalledComponent{1, 90, true}},
                       {2, "Capacitor", std::nullopt},
                       {5, "Engine", OldInstalledComponent{41, 60, false}}};
    components.capacitorCharge = 900;
    components.shieldPoints = std::array<float, 6>{1, 2, 3, 4, 5, 6};
    components.cargo = std::vector<OldCargoItem>{{3, 10}};
    components.factoryItems = std::vector<OldFactoryItem>{{1, 2.5f}};
    components.throttle = 0.5f;
    components.constructionProgress = 1;
    unit.components = components;
    unit.motion = OldMotion{{0, 0, 12}, 0.25f};
    unit.totalDamageReceived = 80;
    // A ship and a shot differ in nothing but this flag and the flight data, which lets the shot
    // test use the plain ship's bytes as the start of what it expects.
    unit.isProjectile = isProjectile;
    if (isProjectile)
        unit.projectile = OldProjectile{300, 100, 4999, 400, 12, 1, 2};
    return unit;
}

TEST(OlderSaveRecordsWritten, AUnitKeepsItsBaysByIdFrom146AndByTheOrderOfTheirNamesBefore) {
    // All that comes before the bays, the same in both orders. The rotation is not set by the ship
    // and goes out as 0, 0, 0, 1; the true in the second line opens the components.
    const auto head = [](Layout& layout) {
        layout.i32(300).i32(1).i32(10).v3(1, 2, 3).f32(0).f32(0).f32(0).f32(1).b(false).i32(1).f32(320).i32(5).s("N");
        layout.b(true).i32(-1).s("W").f32(20).b(false);
    };
    // All that comes after the bays. An optional part that is absent costs one false byte, and one
    // that is present has a true before it. The damage received, 80, is the last field of a ship
    // in all four formats.
    const auto tail = [](Layout& layout) {
        layout.f32(900).b(true).f32(1).f32(2).f32(3).f32(4).f32(5).f32(6).b(false);
        layout.b(true).i32(1).i32(3).i32(10);
        layout.b(true).i32(1).i32(1).f32(2.5f).f32(0);
        layout.b(true).f32(0.5f).b(false).f32(1);
        layout.b(false).b(false).b(false).b(false).b(true).v3(0, 0, 12).f32(0.25f).f32(80);
    };
    Layout byId;
    head(byId);
    // Each bay gives its id, then a flag, then three values if it is filled. The empty bay 2 is
    // just its id and false. That makes 37 bytes with the count, against 25 by name, as three ids
    // of four bytes are not written there.
    byId.i32(3).i32(1).b(true).i32(1).f32(90).b(true).i32(2).b(false).i32(5).b(true).i32(41).f32(60).b(false);
    tail(byId);
    Layout byName;
    head(byName);
    // Capacitor, Engine, Generator.
    byName.i32(3).b(false).b(true).i32(41).f32(60).b(false).b(true).i32(1).f32(90).b(true);
    tail(byName);

    const OldUnit ship = shipWithBays(false);
    EXPECT_EQ(written(OldFormat::V155, [&](auto& w, auto& out) { w.WriteUnit(out, ship); }), byId.bytes);
    EXPECT_EQ(written(OldFormat::V146, [&](auto& w, auto& out) { w.WriteUnit(out, ship); }), byId.bytes);
    EXPECT_EQ(written(OldFormat::V145, [&](auto& w, auto& out) { w.WriteUnit(out, ship); }), byName.bytes);
    EXPECT_EQ(written(OldFormat::V139, [&](auto& w, auto& out) { w.WriteUnit(out, ship); }), byName.bytes);
}

// The flight data has no place in 1.3.9, so there a shot must give the same bytes as a ship with
// the same values.
TEST(OlderSaveRecordsWritten, AShotEndsWithItsFlightFrom145AndWithItsDamageReceivedIn139) {
    const OldUnit shot = shipWithBays(true);
    const std::vector<std::uint8_t> plain =
        written(OldFormat::V139, [&](auto& w, auto& out) { w.WriteUnit(out, shipWithBays(false)); });
    Layout flight;
    // This start is the writer's own output, not a hand-made layout; the unit test above holds the
    // same ship to one in 1.4.5.
    flight.bytes = written(OldFormat::V145, [&](auto& w, auto& out) { w.WriteUnit(out, shipWithBays(false)); });
    // A ship ends after its damage without any flag, so this true is written for the shot alone.
    // The flight adds 33 bytes, with its start time 4999 as a double.
    flight.b(true).i32(300).i32(100).f64(4999).f32(400).f32(12).f32(1).i32(2);
    EXPECT_EQ(written(OldFormat::V139, [&](auto& w, auto& out) { w.WriteUnit(out, shot); }), plain);
    EXPECT_EQ(written(OldFormat::V145, [&](auto& w, auto& out) { w.WriteUnit(out, shot); }), flight.bytes);
}

TEST(OlderSaveRecordsWritten, AHangarListsItsBaysFrom146AndOnlyItsUnitsBefore) {
    // Unit 301 is in bay 2 and unit 302 in bay 4. In 1.4.6 the count 2 is followed by the pairs 2,
    // 301 and 4, 302; in 1.4.5 by 301 and 302 alone, so the bay numbers are lost.
    const OldHangar hangar{100, {{2, 301}, {4, 302}}};
    EXPECT_EQ(written(OldFormat::V146, [&](auto& w, auto& out) { w.WriteHangar(out, hangar); }),
              Layout().i32(100).i32(2).i32(2).i32(301).i32(4).i32(302).bytes);
    EXPECT_EQ(written(OldFormat::V145, [&](auto& w, auto& out) { w.WriteHangar(out, hangar); }),
              Layout().i32(100).i32(2).i32(301).i32(302).bytes);
}

TEST(OlderSaveRecordsWritten, TheStationRebuilderGateAndPassengerRecords) {
    // The empty braces are the rotation, which goes out as 0, 0, 0, 1 and not as four zeros.
    const OldRebuilder rebuilder{2, {{9000, 106, 12, {1, 0, 2}, {}, "Lost"}}};
    EXPECT_EQ(
        written(OldFormat::V146, [&](auto& w, auto& out) { w.WriteRebuilder(out, rebuilder); }),
        Layout().i32(2).i32(1).f64(9000).i32(106).i32(12).v3(1, 0, 2).f32(0).f32(0).f32(0).f32(1).s("Lost").bytes);
    // A gate's rotation is three floats, here 0, 90, 0, unlike the four that a unit or a rebuilder
    // entry takes.
    const OldJumpGate gate{200, 201, true, 6000, {1, 2, 3}, {0, 90, 0}, 11};
    EXPECT_EQ(written(OldFormat::V155, [&](auto& w, auto& out) { w.WriteJumpGate(out, gate); }),
              Layout().i32(200).i32(201).b(true).f64(6000).v3(1, 2, 3).v3(0, 90, 0).i32(11).bytes);
    const OldPassengerGroup passengers{1100, 100, 100, 101, 6, 6800};
    EXPECT_EQ(written(OldFormat::V139, [&](auto& w, auto& out) { w.WritePassengerGroup(out, passengers); }),
              Layout().i32(1100).i32(100).i32(100).i32(101).i32(6).f64(6800).bytes);
}

TEST(OlderSaveRecordsWritten, AGroupLacksItsFactionAIExclusionAndTwoSettingsBefore146) {
    // After the home base, 100, the layout of 1.4.6 has seven flags and that of 1.4.5 has four.
    // The rest is the same, so the older record is three bytes shorter.
    OldGroup group;
    group.id = 500;
    group.sectorId = 10;
    group.factionId = 1;
    group.homeBaseId = 100;
    group.excludeFromFactionAI = true;
    group.settings = OldGroupSettings{};
    group.settings->preferToDock = true;
    OldObjective wait;
    wait.kind = 7;
    wait.id = 900;
    wait.number = 60;
    group.objectives = {wait};
    group.queue = {0};
    // The leading 0 is written by the group, after a flag that says an objective is running. The
    // two times and the wait's own 5050 then follow as in a running objective's record.
    group.running = OldRunningObjective{0, 5600, 4990};
    group.running->time = 5050;
    const auto head = [](Layout& layout) {
        layout.b(true).i32(500).v3(0, 0, 0).f32(0).f32(0).f32(0).f32(1).i32(10).i32(1).i32(100);
    };
    const auto settingsEnd = [](Layout& layout) {
        layout.f32(0.5f).b(true).f32(1000).f32(3000).b(false).i32(3).b(true).b(true);
    };
    // Wait: kind, id, completion, interception, cloak, jumps, timeout flag and time, then its wait.
    const auto objectives = [](Layout& layout) {
        layout.i32(1).i32(7).i32(900).i32(0).b(true).i32(0).i32(3).b(false).f32(600).f32(60);
        layout.i32(1).i32(0).b(true).i32(0).f64(5600).f64(4990).f64(5050);
    };
    Layout latest;
    head(latest);
    latest.b(true).b(true).b(false).b(false).b(false).b(true).b(false);
    settingsEnd(latest);
    objectives(latest);
    Layout older;
    head(older);
    older.b(true).b(false).b(false).b(false);
    settingsEnd(older);
    objectives(older);
    EXPECT_EQ(written(OldFormat::V146, [&](auto& w, auto& out) { w.WriteGroup(out, group); }), latest.bytes);
    EXPECT_EQ(written(OldFormat::V145, [&](auto& w, auto& out) { w.WriteGroup(out, group); }), older.bytes);
}

TEST(OlderSaveRecordsWritten, ObjectivesOfEachLayout) {
    // The 26 bytes that open an objective of any kind used here; the kind's own fields come after
    // them. The lambda returns a copy, so each caller can extend its own layout.
    const auto common = [](int kind, int id) {
        return Layout().i32(kind).i32(id).i32(0).b(true).i32(0).i32(3).b(false).f32(600);
    };
    OldObjective repair;
    repair.kind = 22;
    repair.id = 901;
    repair.mode = 1;
    repair.reference = 100;
    Layout repairLayout = common(22, 901);
    repairLayout.i32(1).b(false).i32(100).b(false);
    // 26 + 4 + 1 + 4 + 1 bytes.
    EXPECT_EQ(repairLayout.bytes.size(), 36U);

    // This kind has no fields of its own, so its whole record is the common part.
    OldObjective explore;
    explore.kind = 23;
    explore.id = 902;

    // The number 100 stands between the two flags, and a true announces the target before its
    // position.
    OldObjective move;
    move.kind = 13;
    move.id = 903;
    move.flags = {true, false};
    move.number = 100;
    move.target = OldSceneTarget{{2000, 0, 500}, 11, -1, -1, false};
    Layout moveLayout = common(13, 903);
    moveLayout.b(true).f32(100).b(false).b(true).v3(2000, 0, 500).i32(11).i32(-1).i32(-1).b(false);

    // The second flag comes after the nodes, not beside the first. The nodes are a count and then,
    // for each, a sector id and a position.
    OldObjective patrol;
    patrol.kind = 3;
    patrol.id = 904;
    patrol.mode = 1;
    patrol.flags = {true, true};
    patrol.nodes = {{10, {500, 0, 500}}};
    Layout patrolLayout = common(3, 904);
    patrolLayout.i32(1).b(true).i32(1).i32(10).v3(500, 0, 500).b(true);

    // Three of the four flags come before the second number, 30, and the last one comes after the
    // list of cargo classes. The 0 and the -1 are fields that the test leaves unset.
    OldObjective sell;
    sell.kind = 14;
    sell.id = 905;
    sell.number = 1;
    sell.flags = {false, true, true, false};
    sell.number2 = 30;
    sell.cargoClassIds = {25};
    Layout sellLayout = common(14, 905);
    sellLayout.i32(0).f32(1).b(false).b(true).b(true).i32(-1).f32(30).i32(1).i32(25).b(false);

    for (const OldFormat format : {OldFormat::V139, OldFormat::V146, OldFormat::V155}) {
        // Takes the format from the loop, so each objective is written anew for each format and
        // must give the same bytes in all three.
        const auto bytesOf = [&](const OldObjective& objective) {
            return written(format, [&](auto& w, auto& out) { w.WriteObjective(out, objective); });
        };
        EXPECT_EQ(bytesOf(repair), repairLayout.bytes) << NameOf(format);
        EXPECT_EQ(bytesOf(explore), common(23, 902).bytes) << NameOf(format);
        EXPECT_EQ(bytesOf(move), moveLayout.bytes) << NameOf(format);
        EXPECT_EQ(bytesOf(patrol), patrolLayout.bytes) << NameOf(format);
        EXPECT_EQ(bytesOf(sell), sellLayout.bytes) << NameOf(format);
    }
}

// The record holds neither the kind nor the leading 0 of the running objective. The writer takes
// the layout from the kind of the objective passed with it, so a reader must already know that
// kind.
TEST(OlderSaveRecordsWritten, RunningObjectivesOfEachLayout) {
    OldObjective scavenge;
    scavenge.kind = 6;
    OldRunningObjective roaming{0, 6200, 4970};
    roaming.reference = -1;
    // The first three flags go before the time and the fourth after the place, at the very end.
    roaming.flags = {true, true, true, false};
    roaming.time = 5060;
    roaming.place = {250, 0, 350};
    EXPECT_EQ(written(OldFormat::V146, [&](auto& w, auto& out) { w.WriteRunningObjective(out, scavenge, roaming); }),
              Layout().f64(6200).f64(4970).i32(-1).b(true).b(true).b(true).f64(5060).v3(250, 0, 350).b(false).bytes);

    OldObjective trade;
    trade.kind = 11;
    OldRunningObjective trading{0, 6200, 4970};
    trading.route = OldTradeRoute{3, 100, 101, 1};
    trading.time = 5100;
    trading.time2 = 4970;
    trading.state = 1;
    EXPECT_EQ(written(OldFormat::V155, [&](auto& w, auto& out) { w.WriteRunningObjective(out, trade, trading); }),
              Layout().f64(6200).f64(4970).b(true).i32(3).i32(100).i32(101).f32(1).f64(5100).f64(4970).i32(1).bytes);

    OldObjective explore;
    explore.kind = 23;
    OldRunningObjective exploring{0, 6200, 4970};
    // Set on purpose to a value that must not appear: this kind writes its two times, 16 bytes,
    // and nothing else.
    exploring.reference = 12;
    EXPECT_EQ(written(OldFormat::V155, [&](auto& w, auto& out) { w.WriteRunningObjective(out, explore, exploring); }),
              Layout().f64(6200).f64(4970).bytes);
}

TEST(OlderSaveRecordsWritten, APilotCarriesItsProfileAndControllerWithTheCombatEfficiencyFrom155) {
    OldPilot pilot;
    pilot.id = 701;
    pilot.name = "Oren";
    pilot.factionId = 2;
    pilot.unitId = 301;
    pilot.isPilot = true;
    pilot.kills = 3;
    pilot.profile = OldProfile{};
    pilot.controller = OldController{true, true, false, true, 501};
    // The controller is a flag, its four flags and the group 501. In 1.5.5 a fourth 0.5 comes
    // between the three of the profile and that flag, so the controller starts four bytes later.
    const auto head = [](Layout& layout) {
        layout.i32(701).b(false).s("Oren").i32(-1).b(true).i32(2).b(true).i32(301).b(true).i32(3).b(false);
        layout.b(true).b(false).f32(0.5f).f32(0.5f).f32(0.5f);
    };
    Layout older;
    head(older);
    older.b(true).b(true).b(true).b(false).b(true).i32(501);
    Layout latest;
    head(latest);
    latest.f32(0.5f).b(true).b(true).b(true).b(false).b(true).i32(501);
    EXPECT_EQ(written(OldFormat::V146, [&](auto& w, auto& out) { w.WritePilot(out, pilot); }), older.bytes);
    EXPECT_EQ(written(OldFormat::V155, [&](auto& w, auto& out) { w.WritePilot(out, pilot); }), latest.bytes);
}

TEST(OlderSaveRecordsWritten, AFactionsMindsAndBountyBoard) {
    OldFactionAI trader;
    trader.type = 0;
    trader.spawnSectorIds = {10};
    trader.tradeOnlySpecificCargoTypes = true;
    trader.tradeCargoClassIds = {3};
    trader.homeSectorId = 10;
    // In 1.4.6 the faction 2 is followed by a count of its minds, in 1.5.5 by a flag for one. The
    // bounty's position is dropped before 1.5.5, where a true and the three floats come between
    // the sector 10 and the last 4.
    const OldFactionAIs block{2, {trader}, std::vector<OldBounty>{{701, 3000, 301, 10, Vec3{1, 2, 3}, 4}}};
    Layout older = Layout().i32(2).i32(1).i32(0);
    older.i32(3).f32(0).i32(0).i32(1).i32(2).f64(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(1).i32(10);
    older.s("").s("").b(false).b(true).i32(1).i32(3);
    older.b(false).b(true).i32(1).i32(701).i32(3000).i32(301).i32(10).i32(4);
    Layout latest = Layout().i32(2).b(true).i32(0);
    // The sector 10, set as both home and spawn sector, stands twice in this part of the layout,
    // but once in the older one.
    latest.i32(3).f64(0).i32(0).i32(0).i32(0).i32(0).i32(10).b(false).f64(0).f64(0).i32(0).i32(1).i32(10).s("");
    latest.b(false).b(true).i32(1).i32(3);
    latest.b(true).i32(1).i32(701).i32(3000).i32(301).i32(10).b(true).v3(1, 2, 3).i32(4);
    EXPECT_EQ(written(OldFormat::V146, [&](auto& w, auto& out) { w.WriteFactionAIs(out, block); }), older.bytes);
    EXPECT_EQ(written(OldFormat::V155, [&](auto& w, auto& out) { w.WriteFactionAIs(out, block); }), latest.bytes);
}

TEST(OlderSaveRecordsWritten, AGroupSpawnerWithItsTemplatesAndObjectives) {
    OldSpawner spawner;
    spawner.name = "R";
    spawner.factionId = 4;
    spawner.sectorId = 18;
    spawner.homeSectorId = 18;
    spawner.nextSpawnTime = 5900;
    spawner.unitClassIds = {2};
    spawner.pilotTemplates = {"Pilot"};
    spawner.groupTemplate = "Raiders";
    Layout expected = Layout().s("R").v3(0, 0, 0).f32(0).f32(0).f32(0).f32(1).f32(0).f32(0).s("").s("").s("");
    // The 60 and 120 after the spawn time are defaults. Both formats must give the same bytes, so
    // one layout serves for the two.
    expected.i32(0).b(true).b(true).b(false).i32(-1).i32(18).i32(4).i32(18).i32(-1).f64(5900).f32(60).f32(120);
    expected.i32(1).i32(2).i32(-1).i32(1).i32(2).i32(1).s("Pilot").s("Raiders").i32(0);
    for (const OldFormat format : {OldFormat::V139, OldFormat::V155})
        EXPECT_EQ(written(format, [&](auto& w, auto& out) { w.WriteSpawner(out, spawner); }), expected.bytes);
}

TEST(OlderSaveRecordsWritten, AnOfferAMissionThePlayerAndTheTransactions) {
    OldOffer offer;
    offer.id = 1200;
    offer.unitId = 100;
    offer.missionDataId = 1;
    offer.factionId = 2;
    offer.expiryTime = 8000;
    offer.reward = 2500;
    offer.profit = 400;
    offer.pickupUnitId = 100;
    offer.destinationUnitId = 101;
    offer.cargoClassId = 3;
    offer.quantity = 8;
    EXPECT_EQ(written(OldFormat::V146, [&](auto& w, auto& out) { w.WriteOffer(out, offer); }), Layout()
                                                                                                   .i32(1)
                                                                                                   .i32(1200)
                                                                                                   .i32(100)
                                                                                                   .i32(1)
                                                                                                   .i32(2)
                                                                                                   .f64(8000)
                                                                                                   .i32(2500)
                                                                                                   .i32(400)
                                                                                                   .i32(100)
                                                                                                   .i32(101)
                                                                                                   .i32(3)
                                                                                                   .i32(8)
                                                                                                   .bytes);

    OldCourierMission mission;
    mission.giverFactionId = 2;
    mission.startTime = 4700;
    mission.reward = 1800;
    mission.objectives = {OldMissionObjective{true, true, true, true}, OldMissionObjective{}};
    mission.pickupUnitId = 100;
    mission.destinationUnitId = 101;
    mission.cargoClassId = 3;
    mission.quantity = 5;
    mission.hasPickedUpCargo = true;
    // The leading fields are mostly ones the test does not set; the 2 at the end of this line is
    // the giver's faction, not a count of objectives.
    Layout missionLayout = Layout().b(true).i32(1).b(true).i32(1).i32(-1).b(false).b(false).b(true).i32(2);
    missionLayout.f32(0.1f).f32(-0.1f).f64(4700).i32(1800);
    // Two objectives of four flags each, with no count before them. The second is left at its
    // defaults and gives true, false, false, true.
    missionLayout.b(true).b(true).b(true).b(true).b(true).b(false).b(false).b(true);
    missionLayout.i32(100).i32(101).i32(3).i32(5).b(true);
    EXPECT_EQ(written(OldFormat::V155, [&](auto& w, auto& out) { w.WriteMission(out, mission); }), missionLayout.bytes);

    OldPlayer player;
    player.discoveredSectors = {10};
    player.visitedUnits = {100};
    player.discoveredUnits = {};
    OldMessage message;
    message.id = 1300;
    message.timeStamp = 4000;
    message.senderUnitId = 100;
    message.to = "K";
    message.from = "H";
    message.text = "T";
    message.subject = "S";
    player.inbox = {message};
    player.customWaypoint = OldWaypoint{{1500, 0, 2500}, 11, -1, false};
    Layout playerLayout = Layout().i32(1).i32(10).i32(1).i32(100).i32(0);
    // The text is written before the subject, so T comes ahead of S. The 1 at the start counts the
    // messages in the inbox.
    playerLayout.i32(1).i32(1300).f64(4000).b(true).b(false).i32(100).i32(-1).b(false).s("K").s("H").s("T").s("S");
    playerLayout.i32(0).b(false).b(true).v3(1500, 0, 2500).i32(11).i32(-1).b(false).i32(-1);
    EXPECT_EQ(written(OldFormat::V139, [&](auto& w, auto& out) { w.WritePlayer(out, player); }), playerLayout.bytes);

    // The first 1 is the faction and the second, in the layout, the count of entries. The time,
    // 4800, is the one double and closes the entry.
    const OldTransactions transactions{1, {{4, -400, 25000, 100, 2, 3, -1, 4800}}};
    EXPECT_EQ(written(OldFormat::V146, [&](auto& w, auto& out) { w.WriteTransactions(out, transactions); }),
              Layout().i32(1).i32(1).i32(4).i32(-400).i32(25000).i32(100).i32(2).i32(3).i32(-1).f64(4800).bytes);
}

} // namespace
} // namespace gatewake::oldsaves
