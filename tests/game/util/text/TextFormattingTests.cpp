/*
 * Compares text helpers with exact expected strings: grouped numbers and credits, compact
 * thousands, integers appended in any of several bases, rich text tags and edit distance. Some
 * helpers return a new string and others append to one the caller owns, so the tests also check
 * that existing text stays in front and that an earlier result is not overwritten.
 */
#include "support/TestSupport.h"

#include "game/util/text/LevenshteinDistance.h"
#include "game/util/text/StringBuilderExtensions.h"
#include "game/util/text/TextFormattingHelper.h"
#include "game/util/text/VarnRichTextHelper.h"

#include <string>

namespace gatewake {
namespace {

TEST(TextFormattingHelper, NumbersAndCredits) {
    EXPECT_EQ(TextFormattingHelper::FormatCredits(1234567, true), "1,234,567 Cr");
    EXPECT_EQ(TextFormattingHelper::FormatCredits(-1500, false), "-1,500");
    // This amount does not fit in 32 bits, so credits must be carried in a wider type all the way.
    EXPECT_EQ(TextFormattingHelper::FormatCredits(9000000000, true), "9,000,000,000 Cr");
    EXPECT_EQ(TextFormattingHelper::FormatCreditsWithDashForZero(0, false), "-");
    EXPECT_EQ(TextFormattingHelper::FormatCreditsWithDashForZero(0, true), "- Cr");
    EXPECT_EQ(TextFormattingHelper::FormatCreditsWithDashForZero(12, true), "12 Cr");
    EXPECT_EQ(TextFormattingHelper::FormatNumber(-12345), "-12,345");
    EXPECT_EQ(TextFormattingHelper::FormatCargoAmount(1000), "1,000");
    EXPECT_EQ(TextFormattingHelper::FormatCargoVolume(2), "2.0");
    // Volumes are rounded to one decimal, so 1234.56 becomes 1,234.6, unlike the compact numbers
    // below, which are cut off.
    EXPECT_EQ(TextFormattingHelper::FormatCargoVolume(1234.56f), "1,234.6");
    EXPECT_EQ(TextFormattingHelper::FormatHullValue(99.4f), "99");
    EXPECT_EQ(TextFormattingHelper::UnlimitedCargoText, "999");
}

TEST(TextFormattingHelper, CompactNumbersTruncate) {
    struct Case {
        float value;
        const char* expected;
    };
    // Digits are dropped, not rounded: 1999 gives 1.9k. 1300 gives 1.2k because the float nearest
    // to 1.3 is about 1.29999995, just under the next digit.
    for (const Case& item : {Case{999.9f, "999"}, Case{1000, "1.0k"}, Case{1234, "1.2k"}, Case{1999, "1.9k"},
                             Case{123456, "123.4k"}, Case{1300, "1.2k"}, Case{-5, "-5"}, Case{0.9f, "0"}}) {
        EXPECT_EQ(TextFormattingHelper::FormatNumberThousands(item.value), item.expected) << item.value;
        EXPECT_EQ(TextFormattingHelper::FormatDistance(item.value), item.expected) << item.value;
    }
    std::string builder = "at ";
    TextFormattingHelper::FormatDistance(2500, builder);
    EXPECT_EQ(builder, "at 2.5k");
    // Despite its name this cuts off as well, so 3.99 is appended as 3.9.
    TextFormattingHelper::AppendRounded1(builder, 3.99f);
    EXPECT_EQ(builder, "at 2.5k3.9");
}

TEST(TextFormattingHelper, ResultsDoNotShareTheScratchText) {
    // The first result is read only after the second call, so it must own its text.
    const std::string first = TextFormattingHelper::FormatNumberThousands(1500);
    const std::string second = TextFormattingHelper::FormatNumberThousands(7);
    EXPECT_EQ(first, "1.5k");
    EXPECT_EQ(second, "7");
}

TEST(StringBuilderExtensions, AppendsIntegersInPlace) {
    std::string text = "n=";
    StringBuilderExtensions::Concat(text, -42);
    EXPECT_EQ(text, "n=-42");
    struct Case {
        int value, pad;
        char padChar;
        int base;
        const char* expected;
    };
    // Padding counts digits and not the sign, which comes first: -5 padded to 4 gives a minus,
    // three spaces and 5. Longer numbers are never shortened. The lowest int is included because
    // its magnitude, 2147483648, does not fit in an int.
    for (const Case& item : {Case{0, 0, '0', 10, "0"}, Case{7, 3, '0', 10, "007"}, Case{255, 0, '0', 16, "FF"},
                             Case{-5, 4, ' ', 10, "-   5"}, Case{12345, 2, '0', 10, "12345"},
                             Case{MinInt, 0, '0', 10, "-2147483648"}, Case{5, 0, '0', 2, "101"}}) {
        std::string built;
        EXPECT_EQ(StringBuilderExtensions::Concat(built, item.value, item.pad, item.padChar, item.base), item.expected);
    }
}

TEST(VarnRichTextHelper, TagsAndTruncatedHex) {
    // Half of 255 is 127.5, cut to 127 or 7F. Alpha is left out.
    EXPECT_EQ(VarnRichTextHelper::ColorToHex({0.5f, 0, 1, 0}), "7F00FF");
    EXPECT_EQ(VarnRichTextHelper::ColorToHex(Color::White), "FFFFFF");
    EXPECT_EQ(VarnRichTextHelper::Color("Siris", Color::Green), "<color=#00FF00>Siris</color>");
    EXPECT_EQ(VarnRichTextHelper::Bold("{0}"), "<b>{0}</b>");
}

TEST(LevenshteinDistance, CountsEditsOfAnyLength) {
    struct Case {
        const char* s;
        const char* t;
        int expected;
    };
    // From kitten to sitting takes three edits: k to s, e to i, and an added g. Case counts, so
    // SIRIS and siris differ in all five letters.
    for (const Case& item : {Case{"", "abcde", 5}, Case{"abcde", "", 5}, Case{"", "", 0}, Case{"kitten", "sitting", 3},
                             Case{"Siris", "Siris", 0}, Case{"SIRIS", "siris", 5}, Case{"Sirus", "Siris", 1}})
        EXPECT_EQ(LevenshteinDistance::Dist(item.s, item.t), item.expected) << item.s << " / " << item.t;
    // Longer than a fixed table of 256 a side would hold.
    const std::string longName(300, 'a');
    EXPECT_EQ(LevenshteinDistance::Dist(longName, longName + "b"), 1);
    // No letter matches, so 300 are replaced and 300 more inserted.
    EXPECT_EQ(LevenshteinDistance::Dist(longName, std::string(600, 'b')), 600);
}

} // namespace
} // namespace gatewake
