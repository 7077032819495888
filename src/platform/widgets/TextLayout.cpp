/*
 * Turns a string into coloured glyph rectangles inside a box. The text is parsed into styled
 * characters, each gets an advance from its font face, the advances decide the line breaks, lines
 * that do not fit may be cut with an ellipsis, and only then is each line aligned and its glyphs
 * placed. All of this runs in display pixels with y pointing up, and results are divided by
 * `pixelsPerUnit` on the way out. Caret stops come from the same parsing and advances, but without
 * any line breaking.
 */
#include "platform/widgets/TextLayout.h"

#include "platform/core/Strings.h"

#include <cmath>
#include <limits>

namespace gatewake {

namespace {

constexpr char32_t EllipsisCharacter = U'\u2026';
constexpr std::string_view ColorTagStart = "<color=";

// The characters from `begin` up to but not including `end`. The width is in display pixels and
// leaves out the space or line break that ended the line; once the line is cut, it includes the
// ellipsis.
struct Line {
    int begin = 0;
    int end = 0;
    double width = 0;
    bool endsInEllipsis = false;
};

/// The tag at the start of `text`, if it is one that rich text knows; its length, or 0.
std::size_t readTag(std::string_view text, std::vector<Color>& colors, int& boldDepth) {
    if (text.starts_with("<b>")) {
        ++boldDepth;
        return 3;
    }
    if (text.starts_with("</b>")) {
        // A closing tag with no opening one is swallowed and leaves the depth at 0.
        boldDepth = std::max(0, boldDepth - 1);
        return 4;
    }
    if (text.starts_with("</color>")) {
        // The base colour at the bottom is never popped, so `colors.back()` stays valid after
        // stray closing tags.
        if (colors.size() > 1)
            colors.pop_back();
        return 8;
    }
    if (!text.starts_with(ColorTagStart))
        return 0;
    const std::size_t close = text.find('>');
    if (close == std::string_view::npos)
        return 0;
    const std::string_view value = text.substr(ColorTagStart.size(), close - ColorTagStart.size());
    // For `<color=#FF8000>` the value is the seven characters before the `>` at index 14, and the
    // length returned is 15. A value that does not parse returns 0, which leaves the tag in the
    // text as ordinary characters.
    const std::optional<Color> color = value.size() == 7 ? Color::Parse(value) : std::nullopt;
    if (!color)
        return 0;
    colors.push_back(*color);
    return close + 1;
}

/// Sets the characters in lines no wider than `maxWidth` pixels, breaking after spaces where it can.
class LineBreaker {
public:
    // Both vectors are held by reference and must outlive the breaker; they share one index, with
    // an advance for each character.
    LineBreaker(const std::vector<StyledCharacter>& characters, const std::vector<double>& advances, double maxWidth,
                bool wraps)
        : characters(characters), advances(advances), maxWidth(maxWidth), wraps(wraps) {}

    std::vector<Line> Break() {
        for (int i = 0; i < static_cast<int>(characters.size()); ++i)
            take(i);
        // Runs for empty text too, so there is at least one line, and text that ends in a line
        // break gets an empty last line.
        finish(static_cast<int>(characters.size()));
        return lines;
    }

private:
    void take(int i) {
        const char32_t character = characters[i].character;
        if (character == U'\n') {
            finish(i);
            start = i + 1;
            return;
        }
        // A space never starts a new line but hangs past the edge, and `i > start` leaves at least
        // one character on a line however narrow the box is, so that breaking moves on.
        if (wraps && width + advances[i] > maxWidth && i > start && character != U' ') {
            if (lastSpace >= start) {
                lines.push_back({start, lastSpace, widthAtSpace});
                start = lastSpace + 1;
                width = measure(start, i);
            } else {
                lines.push_back({start, i, width});
                start = i;
                width = 0;
            }
            lastSpace = -1;
        }
        if (character == U' ') {
            lastSpace = i;
            // Taken before the space's own advance is added, so that a line broken here does not
            // count it.
            widthAtSpace = width;
        }
        width += advances[i];
    }

    void finish(int end) {
        lines.push_back({start, end, width});
        width = 0;
        lastSpace = -1;
    }

    double measure(int begin, int end) const {
        double sum = 0;
        for (int i = begin; i < end; ++i)
            sum += advances[i];
        return sum;
    }

    const std::vector<StyledCharacter>& characters;
    const std::vector<double>& advances;
    double maxWidth;
    bool wraps;
    std::vector<Line> lines;
    int start = 0;
    int lastSpace = -1;
    double width = 0;
    double widthAtSpace = 0;
};

/// The regular and bold faces of a style at the size that a canvas's scale gives it.
struct Faces {
    Font& regular;
    Font& bold;
    bool isAllBold;

    Faces(const TextStyle& style, double pixelsPerUnit)
        : regular(Font::Get(style.isIcon ? FontStyle::Icons : FontStyle::Regular, pixelSizeOf(style, pixelsPerUnit))),
          bold(Font::Get(style.isIcon ? FontStyle::Icons : FontStyle::Bold, pixelSizeOf(style, pixelsPerUnit))),
          isAllBold(style.isBold) {}

    // For an icon style both faces are the icon font, so bold changes nothing there.
    Font& Of(const StyledCharacter& styled) const { return styled.isBold || isAllBold ? bold : regular; }

    /// In display pixels, one for each character.
    std::vector<double> Advances(const std::vector<StyledCharacter>& characters) const {
        std::vector<double> advances;
        advances.reserve(characters.size());
        for (const StyledCharacter& styled : characters)
            advances.push_back(Of(styled).GetGlyph(styled.character).advance);
        return advances;
    }

    static int pixelSizeOf(const TextStyle& style, double pixelsPerUnit) {
        return std::max(1, RoundToInt(style.size * pixelsPerUnit));
    }
};

// When the text is larger than the room the offset is negative: centred text spills over both
// sides, and end-aligned text over the start.
double alignedOffset(TextAlign align, double room, double size) {
    switch (align) {
    case TextAlign::Centre:
        return (room - size) / 2;
    case TextAlign::End:
        return room - size;
    default:
        return 0;
    }
}

} // namespace

std::vector<StyledCharacter> TextLayout::ParseRich(std::string_view text, const Color& color, bool isRich) {
    std::vector<StyledCharacter> characters;
    std::vector<Color> colors{color};
    int boldDepth = 0;
    while (!text.empty()) {
        if (isRich && text.front() == '<') {
            if (const std::size_t length = readTag(text, colors, boldDepth)) {
                text.remove_prefix(length);
                continue;
            }
        }
        const char32_t character = TakeCharacter(text);
        // Carriage returns are dropped, so that a Windows line ending breaks the line once.
        if (character != U'\r')
            characters.push_back({character, boldDepth > 0, colors.back()});
    }
    return characters;
}

std::string TextLayout::StripTags(std::string_view text) {
    std::u32string plain;
    for (const StyledCharacter& styled : ParseRich(text, Color::White, true))
        plain.push_back(styled.character);
    return EncodeUtf8(plain);
}

TextLayout TextLayout::Make(std::string_view text, const TextStyle& style, Vec2 box, double pixelsPerUnit) {
    const Faces faces(style, pixelsPerUnit);
    Font& regular = faces.regular;

    const std::vector<StyledCharacter> characters = ParseRich(text, style.color, style.isRich);
    const std::vector<double> advances = faces.Advances(characters);

    // A hair of room, so that a text measured at its own width is not broken by rounding.
    const double maxWidth = box.x < 0 ? std::numeric_limits<double>::infinity() : box.x * pixelsPerUnit + 0.01;
    std::vector<Line> lines = LineBreaker(characters, advances, maxWidth, style.wraps).Break();
    // The regular face sets the height of every line, bold ones included, in whole pixels.
    const double lineHeight = std::ceil(regular.GetLineHeight());

    TextLayout layout;
    if (box.y >= 0) {
        // The half pixel keeps rounding from losing a line that just fits: 30 units at scale 2
        // with lines of 20 give 60.5 / 20, so 3 lines. One line is kept even in a lower box.
        // Without the ellipsis style, surplus lines stay and run out of the box.
        const int maxLines = std::max(1, FloorToInt((box.y * pixelsPerUnit + 0.5) / lineHeight));
        if (static_cast<int>(lines.size()) > maxLines && style.ellipsis) {
            lines.resize(maxLines);
            lines.back().endsInEllipsis = true;
            layout.isTruncated = true;
        }
    }

    const double ellipsisAdvance = regular.GetGlyph(EllipsisCharacter).advance;
    for (Line& line : lines) {
        if (!style.ellipsis || (line.width <= maxWidth && !line.endsInEllipsis))
            continue;
        line.endsInEllipsis = true;
        layout.isTruncated = true;
        // Characters go until the ellipsis fits and no space stands before it. With advances of
        // 10, an ellipsis of 10 and room for 40, "abcdef" shrinks to "abc" and the line's width
        // becomes 40. A very narrow line may keep the ellipsis alone.
        while (line.end > line.begin &&
               (line.width + ellipsisAdvance > maxWidth || characters[line.end - 1].character == U' ')) {
            --line.end;
            line.width -= advances[line.end];
        }
        line.width += ellipsisAdvance;
    }

    // Measured after the cutting, since an unbounded box takes its width from here.
    double widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, line.width);
    const double totalHeight = lineHeight * static_cast<double>(lines.size());
    const double boxWidth = box.x < 0 ? widest : box.x * pixelsPerUnit;
    const double boxHeight = box.y < 0 ? totalHeight : box.y * pixelsPerUnit;
    // The upper edge of the text, counted from the bottom of the box: 40 pixels of text centred in
    // 100 give 70. Rows then go down from it.
    const double top = boxHeight - alignedOffset(style.vertical, boxHeight, totalHeight);

    const auto place = [&](const StyledCharacter& styled, char32_t character, double& pen, double baseline) {
        const Glyph& glyph = faces.Of(styled).GetGlyph(character);
        if (glyph.hasPicture) {
            const Rect pixels{pen + glyph.box.x, baseline + glyph.box.y, glyph.box.width, glyph.box.height};
            layout.glyphs.push_back({{pixels.x / pixelsPerUnit, pixels.y / pixelsPerUnit, pixels.width / pixelsPerUnit,
                                      pixels.height / pixelsPerUnit},
                                     glyph.uv,
                                     glyph.texture,
                                     styled.color});
        }
        // The pen moves on for glyphs without a picture too, or they would leave no gap.
        pen += glyph.advance;
    };

    for (std::size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        // Baselines and line starts are rounded to whole pixels.
        const double baseline = std::round(top - regular.GetAscent() - lineHeight * static_cast<double>(row));
        double pen = std::round(alignedOffset(style.horizontal, boxWidth, line.width));
        for (int i = line.begin; i < line.end; ++i)
            place(characters[i], characters[i].character, pen, baseline);
        if (line.endsInEllipsis) {
            // The ellipsis takes the colour of the last character kept, or the style's own when
            // the line was cut to nothing.
            const StyledCharacter last = line.end > line.begin ? characters[line.end - 1]
                                                               : StyledCharacter{EllipsisCharacter, false, style.color};
            place({EllipsisCharacter, false, last.color}, EllipsisCharacter, pen, baseline);
        }
        // Each row overwrites this, so what remains is the right end and the bottom of the last
        // line.
        layout.end = {pen / pixelsPerUnit, (baseline - (lineHeight - regular.GetAscent())) / pixelsPerUnit};
    }
    layout.size = {widest / pixelsPerUnit, totalHeight / pixelsPerUnit};
    layout.lineCount = static_cast<int>(lines.size());
    return layout;
}

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, double width, double pixelsPerUnit) {
    // The height of -1 lifts the limit on lines, but a single line that is too wide can still be
    // cut with an ellipsis.
    return Make(text, style, {width, -1}, pixelsPerUnit).size;
}

std::vector<double> TextLayout::CaretStops(std::string_view text, const TextStyle& style, double pixelsPerUnit) {
    const Faces faces(style, pixelsPerUnit);
    // One stop more than there are characters: advances of 10 and 12 at scale 2 give 0, 5 and 11.
    // Tags make no stops, so stops match indices into the raw text only with rich text off, as
    // `TextField` sets its label.
    std::vector<double> stops{0};
    double pen = 0;
    for (const double advance : faces.Advances(ParseRich(text, style.color, style.isRich))) {
        pen += advance;
        stops.push_back(pen / pixelsPerUnit);
    }
    return stops;
}

} // namespace gatewake
