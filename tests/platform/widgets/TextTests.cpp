/*
 * Lays out text with static calls that need no canvas, then checks a label on a canvas against the
 * same measuring function. Where a limit depends on the font, such as the height of one line, the
 * test measures it first instead of writing a number down. The tag cases share one parameterised
 * test, which reads a string both ways, stripped to plain text and split into styled characters,
 * and expects the two to agree with the case.
 */
#include "WidgetFixture.h"

#include "platform/core/Strings.h"
#include "platform/widgets/TextLayout.h"

namespace gatewake {
namespace {

constexpr double Crisp = 1;

TextStyle bodyStyle() {
    TextStyle style;
    style.color = Theme::Text;
    return style;
}

TEST(TextLayout, WrapsAtSpacesWithinTheWidth) {
    const std::string text = "Cargo holds of the freighter fill slowly at the outer docks";
    const double oneLine = TextLayout::Measure(text, bodyStyle(), -1, Crisp).x;
    // A limit of -1 is no limit, so `oneLine` is the unwrapped width. The text is 2.5 times as
    // wide as this box and so needs three lines or more.
    const TextLayout layout = TextLayout::Make(text, bodyStyle(), {oneLine / 2.5, -1}, Crisp);
    EXPECT_GE(layout.lineCount, 3);
    EXPECT_LE(layout.size.x, oneLine / 2.5 + 1e-6);
    EXPECT_FALSE(layout.isTruncated);
    // Every glyph lies inside the box, so nothing is drawn past its edge.
    for (const auto& glyph : layout.glyphs)
        EXPECT_LE(glyph.box.Max().x, oneLine / 2.5 + 1);
}

TEST(TextLayout, BreaksAWordTooLongForAnyLine) {
    const TextLayout layout = TextLayout::Make("Supercalifragilistic", bodyStyle(), {40, -1}, Crisp);
    EXPECT_GE(layout.lineCount, 2);
    EXPECT_LE(layout.size.x, 40 + 1e-6);
}

TEST(TextLayout, EndsInAnEllipsisWhatDoesNotFit) {
    TextStyle style = bodyStyle();
    const std::string text = "Hostile patrol sighted near the jump gate, all traders advised to wait";
    const double lineHeight = TextLayout::Measure("X", style, -1, Crisp).y;

    const TextLayout twoLines = TextLayout::Make(text, style, {120, lineHeight * 2}, Crisp);
    EXPECT_EQ(twoLines.lineCount, 2);
    EXPECT_TRUE(twoLines.isTruncated);

    // The change stays in `style` for the short text below, which shows that the same box and
    // style cut nothing when the text fits.
    style.wraps = false;
    const TextLayout oneLine = TextLayout::Make(text, style, {120, lineHeight}, Crisp);
    EXPECT_EQ(oneLine.lineCount, 1);
    EXPECT_TRUE(oneLine.isTruncated);
    EXPECT_LE(oneLine.size.x, 120 + 1e-6);

    const TextLayout fits = TextLayout::Make("Short", style, {120, lineHeight}, Crisp);
    EXPECT_FALSE(fits.isTruncated);
}

TEST(TextLayout, MeasuresAtTheCanvasScale) {
    // Twice the pixels for a canvas pixel draws the same text about as large in canvas pixels.
    const Vec2 single = TextLayout::Measure("Trade route", bodyStyle(), -1, 1);
    const Vec2 doubled = TextLayout::Measure("Trade route", bodyStyle(), -1, 2);
    // The results are in canvas pixels, so a doubled scale must not double them: a width of 80 may
    // become 72 to 88.
    EXPECT_NEAR(doubled.x, single.x, single.x * 0.1);
    EXPECT_NEAR(doubled.y, single.y, single.y * 0.1);
}

struct RichCase {
    std::string text;
    // `probe` counts in this string, not in `text`: in the first case character 4 is the "1" of
    // 120, not the "<" of the tag.
    std::string plain;
    /// The colour and boldness of the character at `probe`.
    int probe;
    Color color;
    bool isBold;
};

class RichText : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichText, ReadsItsTagsAndLeavesOtherAnglesAlone) {
    const RichCase& rich = GetParam();
    const std::vector<StyledCharacter> characters = TextLayout::ParseRich(rich.text, Theme::Text, true);
    EXPECT_EQ(TextLayout::StripTags(rich.text), rich.plain);
    // Ends the test here if it fails, since the indexing below must stay inside the vector.
    ASSERT_LT(rich.probe, static_cast<int>(characters.size()));
    EXPECT_EQ(characters[rich.probe].color, rich.color);
    EXPECT_EQ(characters[rich.probe].isBold, rich.isBold);
}

// `<i>` and a colour given by name are not read as tags and stay in the text. A closing tag with
// nothing open is dropped and leaves the base colour.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichText,
    ::testing::Values(RichCase{"Pay <color=#FFC857>120</color> cr", "Pay 120 cr", 4, Theme::Warning, false},
                      RichCase{"<b>Hull</b> 80%", "Hull 80%", 0, Theme::Text, true},
                      RichCase{"<color=#FF5D6C><b>Hostile</b></color>", "Hostile", 2, Theme::Bad, true},
                      RichCase{"a < b <i>c</i> <color=red>", "a < b <i>c</i> <color=red>", 2, Theme::Text, false},
                      RichCase{"</color>x", "x", 0, Theme::Text, false}));

TEST(RichText, IsPlainWhenSwitchedOff) {
    // The tags count as characters here: 3 + 1 + 4 = 8.
    EXPECT_EQ(TextLayout::ParseRich("<b>x</b>", Theme::Text, false).size(), 8u);
}

using LabelTest = WidgetTest;

TEST_F(LabelTest, ReportsItsTextAsItsPreferredSize) {
    const Ref<GameObject> canvas = MakeCanvas();
    const Ref<Label> label = AddLabel(canvas, "Caption", "Ünïcode — ok");
    Show();
    const Vec2 preferred = label->GetComponent<Widget>()->GetPreferredSize(-1, 1);
    EXPECT_GT(preferred.x, 0);
    EXPECT_NEAR(preferred.y, TextLayout::Measure("X", label->GetStyle(), -1, 1).y, 1e-6);
    EXPECT_EQ(label->GetLayout().lineCount, 1);
    // Each character but the spaces is one glyph: lengths are characters, not bytes.
    EXPECT_EQ(static_cast<int>(label->GetLayout().glyphs.size()), CountCharacters("Ünïcode—ok"));
}

} // namespace
} // namespace gatewake
