#include "support/TestSupport.h"

#include "game/savegame/SaveGameTrailer.h"
#include "platform/core/BinaryReader.h"

namespace gatewake {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// Sections of two int32, then a trailer of one block tagged "XP" holding one int32.
Bytes fileWithTrailer() {
    return {1, 0, 0, 0, 2, 0, 0, 0, 2, 'X', 'P', 4, 0, 0, 0, 9, 0, 0, 0, 11, 0, 0, 0, 'T', 'R', 'L', 'R'};
}

TEST(SaveGameTrailerTest, TheTrailerIsFoundFromTheEndAndHidesItselfFromTheSections) {
    const Bytes bytes = fileWithTrailer();
    BinaryReader reader(bytes);
    EXPECT_EQ(SaveGameTrailer::Find(reader), 8u);
    EXPECT_EQ(reader.GetPosition(), 0u);
    EXPECT_EQ(reader.GetLength(), 8u);
    EXPECT_EQ(reader.ReadInt32(), 1);
    EXPECT_EQ(reader.ReadInt32(), 2);
    EXPECT_THROW(reader.ReadByte(), BinaryReadError) << "the sections end where the trailer starts";
}

TEST(SaveGameTrailerTest, AFileWithoutAWholeTrailerIsReadAsBefore) {
    Bytes longer = fileWithTrailer();
    longer[19] = 100;
    const Bytes cases[] = {
        {1, 0, 0, 0, 2, 0, 0, 0},
        {'T', 'R', 'L', 'R'},
        longer,
    };
    for (const Bytes& bytes : cases) {
        BinaryReader reader(bytes);
        EXPECT_EQ(SaveGameTrailer::Find(reader), bytes.size());
        EXPECT_EQ(reader.GetLength(), bytes.size());
        EXPECT_EQ(reader.GetPosition(), 0u);
    }
}

} // namespace
} // namespace gatewake
