/*
 * Checks the header at the front of a save: how it is written, how it reads into its fields, which
 * damaged ones are refused, and which versions count as loadable. The fixed part is three version
 * numbers, an autosave flag, a time stamp in days and three more numbers, then a flag that says
 * whether the player's part follows. Tests of writing need the engine from the folder fixture,
 * while those of reading work on bytes from makeHeader alone.
 */
#include "game/savegame/SaveGameFolder.h"

#include "game/factions/Faction.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "platform/core/DateTime.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace gatewake {
namespace {

using Bytes = std::vector<std::uint8_t>;

void append(Bytes& bytes, std::initializer_list<std::uint8_t> more) {
    bytes.insert(bytes.end(), more);
}

void appendDouble(Bytes& bytes, double value) {
    BinaryWriter writer;
    writer.WriteFloat64(value);
    bytes.insert(bytes.end(), writer.GetBytes().begin(), writer.GetBytes().end());
}

/// A header of version 1.6.0 with the time stamp and the player's part given.
Bytes makeHeader(double stamp, bool withPlayer) {
    // Version and autosave flag take 13 bytes, so the time stamp lies at offset 13 and ends at 21.
    Bytes bytes{1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 1};
    appendDouble(bytes, stamp);
    // Low byte first: 0xA0, 0x0F is 0x0FA0 = 4000 for the scenario, four bytes of 0xFF are -1 for
    // the global number, and the save number is 2.
    append(bytes, {0xA0, 0x0F, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0});
    if (!withPlayer) {
        append(bytes, {0});
        return bytes;
    }
    // The flag, two texts with their lengths in front, and 0x03E8 = 1000 credits.
    append(bytes, {1, 4, 'S', 'o', 'l', 'a', 3, 'A', 'n', 'n', 0xE8, 0x03, 0, 0});
    return bytes;
}

// Turns the reader's false into an empty optional, so a half-filled header never reaches a test.
std::optional<EngineSaveGameHeader> readHeader(const Bytes& bytes) {
    BinaryReader reader(bytes);
    EngineSaveGameHeader header;
    if (!SaveGameHeaderReader::ReadHeader(reader, header))
        return std::nullopt;
    return header;
}

using SaveHeaderTest = SaveGameFolder;

// Ann stands in no sector yet: her header is written all the same, with an empty sector name.
TEST_F(SaveHeaderTest, TheHeaderIsWrittenFieldByField) {
    const Ref<Faction> faction = GameObject::Create("Faction", root)->AddComponent<Faction>();
    person->SetFaction(faction.Get());
    player->SetCredits(1000);
    world->SaveGameCount = 3;
    BinaryWriter writer;
    // WriteHeader reads the clock itself, so its stamp cannot be known beforehand. It is held
    // between two readings and then copied into the expected bytes, which lets the rest be
    // compared exactly.
    const double before = Host::GetLocalTime().GetDaysSince1899();
    SaveGameUtilities::WriteHeader(writer, *engine, 7, false);
    const double after = Host::GetLocalTime().GetDaysSince1899();

    Bytes expected{1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0};
    const Bytes& bytes = writer.GetBytes();
    // Has to stop the test when it fails, because the copy below reads bytes 13 to 20.
    ASSERT_GE(bytes.size(), 21u);
    double stamp = 0;
    std::memcpy(&stamp, bytes.data() + 13, 8);
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    appendDouble(expected, stamp);
    // The single 0 after the player's flag is the length of the empty sector name; the pilot's
    // name follows it directly.
    append(expected, {0xA0, 0x0F, 0, 0, 7, 0, 0, 0, 3, 0, 0, 0, 1, 0, 3, 'A', 'n', 'n', 0xE8, 0x03, 0, 0});
    EXPECT_EQ(bytes, expected);
}

TEST_F(SaveHeaderTest, AGameWithoutAPlayerEndsItsHeaderWithTheFlag) {
    engine->SetLocalPlayer(nullptr);
    BinaryWriter writer;
    SaveGameUtilities::WriteHeader(writer, *engine, -1, true);
    // 12 bytes of version, 1 flag, 8 of time stamp, 12 of numbers and the player's flag make 34,
    // with nothing behind the flag.
    ASSERT_EQ(writer.GetBytes().size(), 34u);
    EXPECT_EQ(writer.GetBytes()[12], 1) << "an autosave";
    EXPECT_EQ(writer.GetBytes().back(), 0);
}

TEST(SaveHeaderReadingTest, AHeaderReadsIntoItsFields) {
    const double noon = DateTime(2026, 12, 30, 12).GetDaysSince1899();
    // The stamp counts days, so noon is exactly half a day past a whole number.
    EXPECT_EQ(noon - std::floor(noon), 0.5);
    const std::optional<EngineSaveGameHeader> header = readHeader(makeHeader(noon, true));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->SaveVersion, (Version{1, 6, 0}));
    EXPECT_TRUE(header->IsAutoSave);
    EXPECT_EQ(header->TimeStamp, noon);
    EXPECT_EQ(header->ScenarioInfoId, 4000);
    EXPECT_EQ(header->GlobalSaveNumber, -1);
    EXPECT_EQ(header->SaveNumber, 2);
    EXPECT_EQ(header->SceneName, "Sola");
    EXPECT_EQ(header->PilotName, "Ann");
    EXPECT_EQ(header->Credits, 1000);

    const std::optional<EngineSaveGameHeader> alone = readHeader(makeHeader(noon, false));
    ASSERT_TRUE(alone);
    // Without a player the names are absent, which differs from the empty sector name of a player
    // who stands in no sector.
    EXPECT_EQ(alone->SceneName, std::nullopt);
    EXPECT_EQ(alone->PilotName, std::nullopt);
    EXPECT_EQ(alone->Credits, 0);
}

TEST(SaveHeaderReadingTest, AHeaderThatDoesNotReadOrNamesNoDateIsRefused) {
    const double noon = DateTime(2026, 12, 30, 12).GetDaysSince1899();
    Bytes negativeVersion = makeHeader(noon, true);
    // Bytes 4 to 7 are the second version number; all set to 0xFF they read as -1.
    negativeVersion[4] = 0xFF;
    negativeVersion[5] = negativeVersion[6] = negativeVersion[7] = 0xFF;
    const Bytes whole = makeHeader(noon, true);
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Eleven bytes end inside the third version number. Taking six off the end removes the four
    // bytes of credits and two letters, so the name claims three letters and has one. The last
    // three are whole headers that fail on the stamp alone; -1e6 days is some 2700 years before
    // 1899.
    const Case cases[] = {
        {"eleven bytes", Bytes(whole.begin(), whole.begin() + 11)},
        {"a version 1.-1.0", negativeVersion},
        {"cut inside the pilot's name", Bytes(whole.begin(), whole.end() - 6)},
        {"a time stamp of NaN", makeHeader(std::numeric_limits<double>::quiet_NaN(), true)},
        {"a time stamp past the year 9999", makeHeader(1e300, true)},
        {"a time stamp before the year 1", makeHeader(-1e6, true)},
    };
    for (const Case& test : cases)
        EXPECT_FALSE(readHeader(test.bytes)) << test.what;
}

TEST_F(SaveHeaderTest, OnlyVersionsThatAReaderTakesCanBeLoaded) {
    // The accepted versions are tried next to refused neighbours: 1.3.9 loads and 1.3.8 does not,
    // 1.6.0 loads and 1.6.1 does not. Only the version is set, so the answer cannot depend on the
    // rest of the header.
    for (const auto& [version, loadable] : {std::pair{Version{1, 6, 0}, true},
                                            {Version{1, 3, 9}, true},
                                            {Version{1, 4, 5}, true},
                                            {Version{1, 5, 5}, true},
                                            {Version{1, 3, 8}, false},
                                            {Version{1, 6, 1}, false}}) {
        EngineSaveGameHeader header;
        header.SaveVersion = version;
        EXPECT_EQ(header.CanBeLoaded(), loadable) << version.ToString();
    }
}

} // namespace
} // namespace gatewake
