#pragma once

#include "platform/core/Color.h"
#include "platform/widgets/Font.h"

#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

enum class TextAlign { Start, Centre, End };

/// How a text is set.
struct TextStyle {
    /// In canvas pixels.
    float size = 16;
    bool isBold = false;
    bool isIcon = false;
    Color color = Color::White;
    /// Reads `<b>`, `</b>`, `<color=#RRGGBB>` and `</color>`; any other `<` stands for itself.
    bool isRich = true;
    bool wraps = true;
    /// What does not fit ends in "…" rather than running past the box.
    bool ellipsis = true;
    TextAlign horizontal = TextAlign::Start;
    TextAlign vertical = TextAlign::Centre;

    bool operator==(const TextStyle&) const = default;
};

/// A character with the look that rich text gave it.
struct StyledCharacter {
    char32_t character = 0;
    bool isBold = false;
    Color color;
};

/// A text broken into lines and placed in a box, ready to draw. Lengths are in canvas pixels, with y up from the
/// box's bottom left; the box is measured at the canvas's scale, so that what is measured is what is drawn.
struct TextLayout {
    struct PlacedGlyph {
        Rect box;
        Rect uv;
        Ref<Texture> texture;
        Color color;
    };

    std::vector<PlacedGlyph> glyphs;
    /// The width of the widest line and the height of all lines.
    Vec2 size;
    int lineCount = 0;
    /// Some of the text did not fit and was cut off at an ellipsis.
    bool isTruncated = false;
    /// Where a caret after the last character stands, at the bottom of its line.
    Vec2 end;

    /// A negative width does not wrap, a negative height does not limit the lines.
    static TextLayout Make(std::string_view text, const TextStyle& style, Vec2 box, double pixelsPerUnit);
    /// The size the text takes at that width, which is negative for unbounded.
    static Vec2 Measure(std::string_view text, const TextStyle& style, double width, double pixelsPerUnit);
    /// Where a caret may stand in the text set as one line from the start of a box: before each character and after
    /// the last, so one more place than there are characters. In canvas pixels from the line's start.
    static std::vector<double> CaretStops(std::string_view text, const TextStyle& style, double pixelsPerUnit);

    static std::vector<StyledCharacter> ParseRich(std::string_view text, const Color& color, bool isRich);
    /// The text without its tags.
    static std::string StripTags(std::string_view text);
};

} // namespace gatewake
