/*
 * Checks the text helpers, which read strings as UTF-8 and count, cut, compare and measure them by
 * character instead of by byte. Text beyond ASCII is mostly written as byte escapes, which keeps
 * the exact bytes in view and independent of how the source is encoded. Malformed bytes recur in
 * the cases, because the helpers must give a defined result for them too.
 */
#include "platform/core/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gatewake {
namespace {

TEST(Strings, DecodesUtf8AndReplacesMalformedBytes) {
    struct Case {
        std::string_view bytes;
        std::u32string_view characters;
    };
    // A sequence cut short gives one replacement character, as with E2 82 before z. Bytes that
    // cannot form a valid sequence give one each: two for the overlong C0 AF, three for a
    // surrogate, four for a value above U+10FFFF. The last row states its lengths, because a view
    // of a bare literal would end at the zero.
    const Case cases[] = {
        {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x80", U"a\u00E9\u20AC\U0001F680"},
        {"\x80z", U"\uFFFDz"},
        {"\xC3", U"\uFFFD"},
        {"\xE2\x82z", U"\uFFFDz"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},
        {"\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xFF\xFE", U"\uFFFD\uFFFD"},
        {std::string_view("a\0b", 3), std::u32string_view(U"a\0b", 3)},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(DecodeUtf8(test.bytes), test.characters);
        EXPECT_EQ(CountCharacters(test.bytes), static_cast<int>(test.characters.size()));
    }
    const std::u32string mixed = U"x\u00E9\u20AC\U0001F680";
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(mixed)), mixed);
    // A lone surrogate and a value past the last code point each become U+FFFD.
    EXPECT_EQ(EncodeUtf8(U"\xD800\x110000"), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Strings, TakesWholeCharacters) {
    const std::string_view text = "\xC3\xA9t\xC3\xA9";
    EXPECT_EQ(FirstCharacters(text, 1), "\xC3\xA9");
    EXPECT_EQ(FirstCharacters(text, 2), "\xC3\xA9t");
    // A count past the end gives the whole text, and zero or less gives none.
    EXPECT_EQ(FirstCharacters(text, 9), text);
    EXPECT_EQ(FirstCharacters(text, 0), "");
    EXPECT_EQ(FirstCharacters(text, -1), "");
}

TEST(Strings, ChangesCaseOfLatin1LettersOnly) {
    // The division sign lies 0x20 above the multiplication sign, just as a small accented letter
    // lies above its capital, so it must be left out by name. The sharp s has no capital in
    // Latin-1, and the Greek letter lies outside it.
    EXPECT_EQ(ToUpper("caf\xC3\xA9 \xC3\xB7 \xC3\x9F \xCE\xB1"), "CAF\xC3\x89 \xC3\xB7 \xC3\x9F \xCE\xB1");
    EXPECT_EQ(ToLower("\xC3\x80VE \xC3\x97"), "\xC3\xA0ve \xC3\x97");
    EXPECT_EQ(ToUpper("a\xC3"), "A\xC3") << "a broken end is kept";
}

TEST(Strings, ComparesNamesIgnoringCaseAndAccentsUntilTheyTie) {
    std::vector<std::string> names = {"beta", "\xC3\x89lan", "Alpha",   "alpha", "elan", "Zeta", "\xC3\xA9lan",
                                      "",     "Bravo-2",     "bravo 1", "Elan"};
    // A stable sort keeps the given order of names that compare equal. Alpha comes before alpha in
    // the input, so the reverse in the result shows that CompareNames breaks the tie.
    std::ranges::stable_sort(names, [](const std::string& a, const std::string& b) { return CompareNames(a, b) < 0; });
    // Among the four spellings of elan the accent weighs more than the case, and small letters
    // come before capitals.
    const std::vector<std::string> expected = {"",     "alpha", "Alpha",       "beta",        "bravo 1", "Bravo-2",
                                               "elan", "Elan",  "\xC3\xA9lan", "\xC3\x89lan", "Zeta"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(CompareNames("same", "same"), 0);
    // The literal is split because the hex escape would otherwise take in the e that follows.
    EXPECT_GT(CompareNames("stra\xC3\x9F"
                           "e",
                           "strasse"),
              0)
        << "a sharp s reads as two, and follows them";
    EXPECT_LT(CompareNames("stra\xC3\x9F"
                           "e",
                           "strasst"),
              0);
    EXPECT_GT(CompareNames("b", "A"), 0);
    // Both bytes decode to the same replacement character, so the decoded text alone could not
    // tell them apart.
    EXPECT_LT(CompareNames("\x80", "\x81"), 0) << "malformed bytes still order";
}

TEST(Strings, TrimsSplitsJoinsAndReplaces) {
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(Trim("   "), "");
    // Empty pieces are kept, also after a trailing separator. Empty text therefore gives one empty
    // piece, and an empty separator splits nothing.
    EXPECT_EQ(Split("a,,b,", ","), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(Split("a::b", "::"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Split("", ","), (std::vector<std::string>{""}));
    EXPECT_EQ(Split("abc", ""), (std::vector<std::string>{"abc"}));
    const std::string_view line = "Kestrel,5,2";
    const std::vector<std::string_view> fields = SplitViews(line, ",");
    ASSERT_EQ(fields.size(), 3U);
    // The third field starts after "Kestrel," and "5,", which are 8 and 2 bytes. The pieces are
    // valid only as long as the text they look into.
    EXPECT_EQ(fields[2].data(), line.data() + 10) << "the pieces look into the text";
    const std::vector<std::string> pieces = {"a", "", "b"};
    EXPECT_EQ(Join(pieces, ", "), "a, , b");
    EXPECT_EQ(Join({}, ", "), "");
    // Matches are taken from the left without overlap: the first two letters become b and the
    // third stays.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
    // The search goes on after the inserted text, or a replacement that contains the pattern would
    // never end.
    EXPECT_EQ(ReplaceAll("x{n}y{n}", "{n}", "{n}{n}"), "x{n}{n}y{n}{n}");
    EXPECT_EQ(ReplaceAll("abc", "", "-"), "abc");
}

TEST(Strings, MeasuresEditsByCharacterAndSuggestsTheNearestName) {
    EXPECT_EQ(EditDistance("kitten", "sitting"), 3);
    EXPECT_EQ(EditDistance("", "abc"), 3);
    EXPECT_EQ(EditDistance("caf\xC3\xA9", "cafe"), 1) << "one character, though two bytes";
    EXPECT_EQ(EditDistance("same", "same"), 0);

    const std::vector<std::string> names = {"Freighter", "Fighter", "Frigate"};
    // The hint begins with a space so that it can follow a message directly, and it is empty when
    // there is no name to offer.
    EXPECT_EQ(SuggestName("Fihgter", names), " Did you mean 'Fighter'?");
    EXPECT_EQ(SuggestName("Frieghter", names), " Did you mean 'Freighter'?");
    EXPECT_EQ(SuggestName("x", {}), "");
}

} // namespace
} // namespace gatewake
