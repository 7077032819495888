/*
 * Checks how a save's trailer is found, verified and refused, using files spelled out byte by
 * byte. As the bytes show, a trailer is a run of blocks (tag length, tag, int32 byte count,
 * content), then the int32 length of that run and the mark "TRLR", so it is located from the end.
 * Find comes first and narrows the reader to the sections; Check then takes the start that Find
 * returned and the full file size.
 */
#include "support/TestSupport.h"

#include "game/savegame/SaveGameTrailer.h"
#include "platform/core/BinaryReader.h"

namespace gatewake {
namespace {

using Bytes = std::vector<std::uint8_t>;

using SaveGameTrailerTest = ::testing::Test;

/// Sections of two int32, then a trailer of one block tagged "XP" holding one int32.
Bytes fileWithTrailer() {
    // The block is 1 + 2 + 4 + 4 = 11 bytes, the number given before the mark. The file has 27
    // bytes, so the trailer starts at 27 - 8 - 11 = 8.
    return {1, 0, 0, 0, 2, 0, 0, 0, 2, 'X', 'P', 4, 0, 0, 0, 9, 0, 0, 0, 11, 0, 0, 0, 'T', 'R', 'L', 'R'};
}

TEST_F(SaveGameTrailerTest, TheTrailerIsFoundFromTheEndAndHidesItselfFromTheSections) {
    const Bytes bytes = fileWithTrailer();
    BinaryReader reader(bytes);
    EXPECT_EQ(SaveGameTrailer::Find(reader), 8u);
    EXPECT_EQ(reader.GetPosition(), 0u);
    EXPECT_EQ(reader.GetLength(), 8u);
    EXPECT_EQ(reader.ReadInt32(), 1);
    EXPECT_EQ(reader.ReadInt32(), 2);
    EXPECT_THROW(reader.ReadByte(), BinaryReadError) << "the sections end where the trailer starts";
}

TEST_F(SaveGameTrailerTest, AFileWithoutAWholeTrailerIsReadAsBefore) {
    Bytes longer = fileWithTrailer();
    // Index 19 is the low byte of the trailer's length. It now claims 100 bytes of blocks in a
    // file of 27, so the mark is there but no whole trailer is.
    longer[19] = 100;
    const Bytes cases[] = {
        {1, 0, 0, 0, 2, 0, 0, 0},
        {'T', 'R', 'L', 'R'},
        longer,
    };
    for (const Bytes& bytes : cases) {
        BinaryReader reader(bytes);
        // Without a trailer Find returns the file's size and leaves the reader over all of it.
        EXPECT_EQ(SaveGameTrailer::Find(reader), bytes.size());
        EXPECT_EQ(reader.GetLength(), bytes.size());
        EXPECT_EQ(reader.GetPosition(), 0u);
    }
}

/// Sections of two int32, then a trailer of the file's check alone, its CRC-32 (0x036FD9B6) worked out by hand over
/// the 22 bytes before it.
Bytes checkedFile() {
    return {1,   0, 0, 0, 2, 0,    0,    0,    9,    'F', 'i', 'l', 'e', 'C', 'h', 'e', 'c',
            'k', 4, 0, 0, 0, 0xB6, 0xD9, 0x6F, 0x03, 18,  0,   0,   0,   'T', 'R', 'L', 'R'};
}

/// A trailer written before the check: one block of a tag that the game knows, an empty list of sector levels.
Bytes olderTrailerFile() {
    Bytes bytes = {1, 0, 0, 0, 2, 0, 0, 0, 20};
    const std::string_view tag = "SectorSecurityLevels";
    bytes.insert(bytes.end(), tag.begin(), tag.end());
    const Bytes rest = {4, 0, 0, 0, 0, 0, 0, 0, 29, 0, 0, 0, 'T', 'R', 'L', 'R'};
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

// Gives true when a check was present and held, and false when there was none to apply; a mismatch
// leaves as a BinaryReadError instead.
bool check(const Bytes& bytes) {
    BinaryReader reader(bytes);
    const std::size_t trailerStart = SaveGameTrailer::Find(reader);
    const bool checked = SaveGameTrailer::Check(reader, trailerStart, bytes.size());
    EXPECT_EQ(reader.GetPosition(), 0u);
    EXPECT_EQ(reader.GetLength(), trailerStart) << "the sections are read as `Find` left them";
    return checked;
}

TEST_F(SaveGameTrailerTest, AFileWhoseCheckHoldsOrWhoseTrailerPredatesTheCheckPasses) {
    EXPECT_TRUE(check(checkedFile()));
    EXPECT_FALSE(check(olderTrailerFile()));
    EXPECT_FALSE(check({1, 0, 0, 0, 2, 0, 0, 0})) << "a file without a trailer";
}

TEST_F(SaveGameTrailerTest, AFileThatNoLongerMatchesItsCheckIsARefusal) {
    struct Case {
        const char* what;
        std::size_t position;
    };
    const Case cases[] = {
        {"a byte of the sections", 5},
        {"the check's tag, which leaves a block this game does not know", 12},
        {"the check's byte count", 18},
        {"the check's value", 24},
    };
    for (const Case& spoilt : cases) {
        Bytes bytes = checkedFile();
        // Flipping one bit always changes the byte. At position 12 it turns the tag into
        // "FildCheck", and at 18 the byte count 4 becomes 5.
        bytes[spoilt.position] ^= 0x01;
        EXPECT_THROW(check(bytes), BinaryReadError) << spoilt.what;
    }
    Bytes checkFirst = checkedFile();
    const Bytes block = {2, 'X', 'P', 0, 0, 0, 0};
    // Index 26 lies just behind the check's value, so the 22 bytes it covers stay as they were and
    // its value still matches. The trailer's length, now at index 33, grows from 18 to 25 so that
    // Find still accepts the trailer; the refusal is then due to the block's place alone.
    checkFirst.insert(checkFirst.begin() + 26, block.begin(), block.end());
    checkFirst[26 + block.size()] += static_cast<std::uint8_t>(block.size());
    EXPECT_THROW(check(checkFirst), BinaryReadError) << "a block after the check";
    EXPECT_THROW(check(fileWithTrailer()), BinaryReadError) << "an unknown block in a trailer without a check";
}

} // namespace
} // namespace gatewake
