/*
 * Checks the byte layout that BinaryWriter produces and how BinaryReader takes it back, including
 * input it has to refuse. Hand-written byte tables fix the encoding, so a mistake made alike in
 * writer and reader still shows up; a round trip then covers both together. The later tests deal
 * with truncated or oversized input, with moving the reader's position and length, and with
 * patching a value after it was written. Reads that the bytes cannot satisfy throw
 * BinaryReadError.
 */
#include "support/TestSupport.h"

#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"

#include <cmath>
#include <functional>
#include <limits>

namespace gatewake {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Runs the given calls on a fresh writer and takes its bytes, so each case starts at offset zero
// and holds nothing but its own output.
Bytes written(const std::function<void(BinaryWriter&)>& write) {
    BinaryWriter writer;
    write(writer);
    return writer.TakeBytes();
}

// Takes the front by value, so the caller's prefix stays unchanged while the copy grows.
Bytes concat(Bytes front, const std::string& text) {
    front.insert(front.end(), text.begin(), text.end());
    return front;
}

// The encodings of the file format, written out by hand.
TEST(BinaryStreamTest, FieldsAreWrittenLeastSignificantByteFirst) {
    struct Case {
        const char* what;
        std::function<void(BinaryWriter&)> write;
        Bytes expected;
    };
    // Numbers go low byte first: -2 is 0xFFFFFFFE and starts with FE. Lengths go in groups of
    // seven bits, lowest first, with the top bit set while more follow. 16384 is 2 to the 14th, so
    // two empty groups (80 80) come before 01. UINT32_MAX fills four groups and leaves four bits,
    // hence the final 0F.
    const Case cases[] = {
        {"int32", [](BinaryWriter& w) { w.WriteInt32(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"int32", [](BinaryWriter& w) { w.WriteInt32(0x01020304); }, {0x04, 0x03, 0x02, 0x01}},
        {"float32", [](BinaryWriter& w) { w.WriteFloat32(1.0f); }, {0x00, 0x00, 0x80, 0x3F}},
        {"float64", [](BinaryWriter& w) { w.WriteFloat64(-2.0); }, {0, 0, 0, 0, 0, 0, 0x00, 0xC0}},
        {"bool",
         [](BinaryWriter& w) {
             w.WriteBool(true);
             w.WriteBool(false);
         },
         {0x01, 0x00}},
        {"empty string", [](BinaryWriter& w) { w.WriteString(""); }, {0x00}},
        {"non-ASCII string counts bytes", [](BinaryWriter& w) { w.WriteString("é"); }, {0x02, 0xC3, 0xA9}},
        {"length 16384", [](BinaryWriter& w) { w.Write7BitEncodedInt(16384); }, {0x80, 0x80, 0x01}},
        {"largest length", [](BinaryWriter& w) { w.Write7BitEncodedInt(UINT32_MAX); }, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
    };
    for (const Case& test : cases)
        EXPECT_EQ(written(test.write), test.expected) << test.what;
}

TEST(BinaryStreamTest, AStringLengthTakesTwoBytesFrom128) {
    // Seven bits hold up to 127. 128 leaves low bits of 0 and a carry of 1, giving 80 01; 200 is
    // 72 + 128, and 72 with the continuation bit is C8, giving C8 01.
    for (const auto& [length, prefix] :
         {std::pair{127, Bytes{0x7F}}, {128, Bytes{0x80, 0x01}}, {200, Bytes{0xC8, 0x01}}}) {
        const std::string text(length, 'a');
        const Bytes bytes = written([&](BinaryWriter& w) { w.WriteString(text); });
        EXPECT_EQ(bytes, concat(prefix, text)) << length;
        BinaryReader reader(bytes);
        EXPECT_EQ(reader.ReadString(), text);
        // Shows that the reader consumed the prefix and the text exactly, with no byte left over.
        EXPECT_TRUE(reader.IsAtEnd());
    }
}

TEST(BinaryStreamTest, WhatIsWrittenReadsBack) {
    // The stream carries no type marks, so the reads must follow in the same order as the writes.
    // Both fractions are exact in binary, which allows comparing them with plain equality.
    const Bytes bytes = written([](BinaryWriter& w) {
        w.WriteInt32(std::numeric_limits<std::int32_t>::min());
        w.WriteFloat32(-0.25f);
        w.WriteFloat64(45000.5);
        w.WriteByte(200);
        w.WriteString("Zoë");
    });
    BinaryReader reader(bytes);
    EXPECT_EQ(reader.ReadInt32(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reader.ReadFloat32(), -0.25f);
    EXPECT_EQ(reader.ReadFloat64(), 45000.5);
    EXPECT_EQ(reader.ReadByte(), 200);
    EXPECT_EQ(reader.ReadString(), "Zoë");
    EXPECT_TRUE(reader.IsAtEnd());
}

TEST(BinaryStreamTest, AnyNonZeroByteReadsAsTrue) {
    const Bytes bytes{0, 1, 2, 0xFF};
    BinaryReader reader(bytes);
    EXPECT_FALSE(reader.ReadBool());
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_TRUE(reader.ReadBool());
}

TEST(BinaryStreamTest, MalformedTextReadsAsReplacementCharacters) {
    // The length 3 counts the stored bytes. 0xFF can't occur in UTF-8, so it becomes U+FFFD, which
    // is three bytes long, and the result has five bytes.
    const Bytes bytes{0x03, 'a', 0xFF, 'b'};
    BinaryReader reader(bytes);
    // The literal is split because a hex escape takes in all hex digits that follow it; "\xBDb"
    // would swallow the b.
    EXPECT_EQ(reader.ReadString(), "a\xEF\xBF\xBD"
                                   "b");
}

TEST(BinaryStreamTest, WhatTheBytesCannotHoldIsAReadError) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<void(BinaryReader&)> read;
    };
    // Covers three kinds of refusal: too few bytes, lengths or counts that can't fit, and floats
    // that aren't finite. A 32-bit length needs at most five bytes, so a sixth is an error. The
    // two records of four bytes need 8 where 7 are left, and 0x3B9ACA00 is a billion against four
    // bytes.
    const Case cases[] = {
        {"int32 past the end", {1, 2, 3}, [](BinaryReader& r) { r.ReadInt32(); }},
        {"float64 past the end", {1, 2, 3, 4, 5, 6, 7}, [](BinaryReader& r) { r.ReadFloat64(); }},
        {"string longer than the file", {0x05, 'a', 'b'}, [](BinaryReader& r) { r.ReadString(); }},
        {"string of four gigabytes", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, [](BinaryReader& r) { r.ReadString(); }},
        {"length of six bytes", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, [](BinaryReader& r) { r.ReadString(); }},
        {"length cut off", {0x80}, [](BinaryReader& r) { r.ReadString(); }},
        {"count of a billion", {0x00, 0xCA, 0x9A, 0x3B, 1, 2, 3, 4}, [](BinaryReader& r) { r.ReadCount(1); }},
        {"count of records larger than the rest",
         {0x02, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7},
         [](BinaryReader& r) { r.ReadCount(4); }},
        {"NaN", {0x00, 0x00, 0xC0, 0x7F}, [](BinaryReader& r) { r.ReadFiniteFloat32(); }},
        {"infinity", {0x00, 0x00, 0x80, 0xFF}, [](BinaryReader& r) { r.ReadFiniteFloat32(); }},
        {"double NaN", {0, 0, 0, 0, 0, 0, 0xF8, 0x7F}, [](BinaryReader& r) { r.ReadFiniteFloat64(); }},
    };
    for (const Case& test : cases) {
        // Each case gets its own reader, so a failed read can't affect the next one.
        BinaryReader reader(test.bytes);
        EXPECT_THROW(test.read(reader), BinaryReadError) << test.what;
    }
}

TEST(BinaryStreamTest, ACountIsCheckedAgainstTheBytesLeft) {
    const Bytes bytes{0x02, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0xFF, 0xFF, 0xFF, 0xFF};
    BinaryReader reader(bytes);
    // The argument is the size of a record in bytes: 2 records of 4 need 8, and 12 bytes follow
    // the count.
    EXPECT_EQ(reader.ReadCount(4), 2);
    // ReadCount consumes the count alone, so the eight record bytes are skipped by hand to reach
    // the second count, which is -1.
    reader.SetPosition(12);
    EXPECT_EQ(reader.ReadCount(4), 0) << "a negative count reads as empty";
}

TEST(BinaryStreamTest, ALengthHoldsBackTheBytesAfterItUntilGivenBack) {
    const Bytes bytes{1, 0, 0, 0, 2, 0, 0, 0};
    BinaryReader reader(bytes);
    // Narrows the readable part to the first four bytes. The rest is still held and becomes
    // readable again with SetLength(8), and reading resumes where it stopped.
    reader.SetLength(4);
    EXPECT_EQ(reader.ReadInt32(), 1);
    EXPECT_TRUE(reader.IsAtEnd());
    EXPECT_THROW(reader.ReadByte(), BinaryReadError);
    reader.SetLength(8);
    EXPECT_EQ(reader.ReadInt32(), 2);
    // Neither length nor position may go beyond the 8 bytes the reader was given.
    EXPECT_THROW(reader.SetLength(9), BinaryReadError);
    EXPECT_THROW(reader.SetPosition(9), BinaryReadError);
}

TEST(BinaryStreamTest, ACountWrittenLaterPatchesItsPlace) {
    BinaryWriter writer;
    writer.WriteByte(7);
    writer.WriteInt32(0);
    writer.WriteByte(9);
    // Offset 1 is where the placeholder written after the first byte begins. The patch overwrites
    // four bytes in place, so the 9 behind them stays.
    writer.PatchInt32(1, 0x11223344);
    EXPECT_EQ(writer.GetBytes(), (Bytes{7, 0x44, 0x33, 0x22, 0x11, 9}));
    // The buffer has 6 bytes, and an int32 at offset 3 would end at 7, so the patch is refused.
    EXPECT_THROW(writer.PatchInt32(3, 0), std::out_of_range);
}

} // namespace
} // namespace gatewake
