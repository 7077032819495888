/*
 * Checks how values turn into text and text into numbers: single values with a style string
 * through FormatValue, templates with numbered placeholders through Format, and the strict parsers
 * ParseInt and ParseDouble. Most checks run over tables that pair an input with its exact result,
 * so a further edge case is one more row.
 */
#include "platform/core/Format.h"

#include <gtest/gtest.h>

namespace gatewake {
namespace {

enum class Hull { Fighter, Freighter };

struct StyleCase {
    FormatArgument value;
    std::string_view style;
    std::string_view expected;
};

TEST(Format, WritesNumbersInEachStyle) {
    // Rounding comes before the digits are written: 254.6 with X2 becomes 255 and then FF, and
    // -0.001 with F2 becomes zero and loses its sign, while -0.25 with 0.0 keeps it as -0.3. Text
    // passes through whatever the style.
    const StyleCase cases[] = {
        {1234567, "N0", "1,234,567"},
        {-1234567, "N0", "-1,234,567"},
        {1234.5, "N1", "1,234.5"},
        {1234.567, "N2", "1,234.57"},
        {1234.5, "N", "1,234.50"},
        {1234.5, "n2", "1,234.50"},
        {999.5, "N0", "1,000"},
        {3.14159, "F", "3.14"},
        {3.14159, "F3", "3.142"},
        {1234567.891, "#,#0", "1,234,568"},
        {-1234567.891, "#,#0", "-1,234,568"},
        {0, "#,#0", "0"},
        {1234.5, "#,#0.00", "1,234.50"},
        {0.25, "0.0", "0.3"},
        {-0.25, "0.0", "-0.3"},
        {2.0, "0.#", "2"},
        {2.25, "0.#", "2.3"},
        {7, "000", "007"},
        {1234, "000", "1234"},
        {7, "D3", "007"},
        {-7, "D3", "-007"},
        {0.125, "P1", "12.5%"},
        {0.5f, "P2", "50.00%"},
        {1.0, "P0", "100%"},
        {255, "X2", "FF"},
        {10, "X2", "0A"},
        {10, "x", "a"},
        {254.6, "X2", "FF"},
        {-0.001, "F2", "0.00"},
        {42, "", "42"},
        {2.5, "", "2.5"},
        {0.1f, "", "0.1"},
        {16700000.0f, "", "16700000"},
        {"text", "N2", "text"},
        {true, "", "True"},
        {false, "", "False"},
        {Hull::Freighter, "", "Freighter"},
    };
    for (const StyleCase& test : cases)
        EXPECT_EQ(FormatValue(test.value, test.style), test.expected) << "style " << test.style;
}

TEST(Format, RoundsHalvesAwayFromZeroWhereRoundHalvesToEven) {
    struct Case {
        double value;
        std::string_view formatted;
        double rounded;
    };
    // The last -0 is an integer and so plain zero; as -0.0 equals 0.0, that row accepts either
    // sign from Round.
    const Case cases[] = {{0.5, "1", 0}, {1.5, "2", 2}, {2.5, "3", 2}, {-2.5, "-3", -2}, {-0.5, "-1", -0}};
    for (const Case& test : cases) {
        EXPECT_EQ(FormatValue(test.value, "F0"), test.formatted) << test.value;
        EXPECT_EQ(Round(test.value), test.rounded) << test.value;
    }
    // The digits that a value reads as decide, not its binary neighbour just below the half.
    EXPECT_EQ(FormatValue(2.675, "F2"), "2.68");
    // Widened to a double, 1.005f is about 1.004999995, so the argument must still be read as a
    // float for its short digits to round up.
    EXPECT_EQ(FormatValue(1.005f, "N2"), "1.01");
    EXPECT_EQ(FormatValue(9.995, "F2"), "10.00");
}

TEST(Format, ReplacesPlaceholdersAndBraces) {
    EXPECT_EQ(Format("{0} bought {1:N0} of {2}", "Ana", 12000, "ore"), "Ana bought 12,000 of ore");
    EXPECT_EQ(Format("{1}{0}{1}", 'a', 'b'), "bab");
    // In the last run of braces the first closes the placeholder and the other two write one
    // brace.
    EXPECT_EQ(Format("{0}, {{X:{1:N} Y:{2:N}}}", "Sol", 1.5, -2), "Sol, {X:1.50 Y:-2.00}");
    EXPECT_EQ(Format("<color=#{0:X2}{1:X2}{2:X2}>", 255, 128, 0), "<color=#FF8000>");
    // An index without an argument stays as written, style included.
    EXPECT_EQ(Format("{0} and {3:N0} stay", 1), "1 and {3:N0} stay");
    EXPECT_EQ(Format("{x} { } {0"), "{x} { } {0");
    // Inserted text is not searched for placeholders again.
    EXPECT_EQ(Format("{0}", std::string_view("a{1}b")), "a{1}b");
}

TEST(Format, WritesDatesAndVectors) {
    EXPECT_EQ(Format("{0:dd-MMM-yyyy H:mm}", DateTime(2236, 4, 1, 9, 5)), "01-Apr-2236 9:05");
    EXPECT_EQ(Format("{0}", DateTime(2236, 4, 1, 9, 5, 7)), "2236-04-01 09:05:07");
    EXPECT_EQ(Format("{0}", Vec3(1, -2.5, 1.0 / 3)), "(1.00, -2.50, 0.33)");
    EXPECT_EQ(Format("{0}", Vec2(0.125, 4)), "(0.13, 4.00)");
}

TEST(Format, ParsesWholeTextOnly) {
    EXPECT_EQ(ParseInt(" 42 "), 42);
    EXPECT_EQ(ParseInt("+7"), 7);
    // The lowest int must parse although its digits without the sign are one past MaxInt and fail
    // below.
    EXPECT_EQ(ParseInt("-2147483648"), MinInt);
    for (std::string_view bad : {"", " ", "4 2", "42x", "2147483648", "+-1", "1.5", "0x10"})
        EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;

    EXPECT_EQ(ParseDouble("1.5"), 1.5);
    EXPECT_EQ(ParseDouble(" -0.25e2\n"), -25);
    EXPECT_EQ(ParseDouble(".5"), 0.5);
    // A number too large for a double gives nothing rather than infinity.
    for (std::string_view bad : {"", "1,5", "1.5.", "inf", "nan", "Infinity", "1e999"})
        EXPECT_EQ(ParseDouble(bad), std::nullopt) << bad;
}

} // namespace
} // namespace gatewake
