/*
 * Loads the icons of each folder in a fixed table and writes one PNG contact sheet per folder.
 * Each sheet is sized from the icon count, then every icon is placed twice on its tile with its
 * name below. An icon is first painted into a scratch texture shared by all sheets, then copied
 * out pixel by pixel. Icons, text, lines and backgrounds all reach the buffer through the same
 * blend, which checks the bounds. The first sheet that fails to save ends the run.
 */
#include "GalleryIcons.h"

#include "SheetText.h"

#include "platform/content/Resources.h"
#include "platform/core/Color.h"
#include "platform/render/PngFile.h"
#include "platform/render/Texture.h"
#include "platform/render/pictures/IconPicture.h"
#include "platform/widgets/Font.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace gatewake {

namespace {

constexpr int TileWidth = 150;
constexpr int TileHeight = 84;
constexpr int Columns = 8;
constexpr int LargeIcon = 48;
constexpr int SmallIcon = 32;
constexpr int LabelSize = 13;
constexpr Color Panel = Color::FromRgb(0x0B1220);
constexpr Color Row = Color::FromRgb(0x16223A);
constexpr Color Line = Color::FromRgb(0x2A3B5C);
constexpr Color Text = Color::FromRgb(0xE6EDF7);

struct Folder {
    const char* path;
    const char* sheet;
};

constexpr Folder Folders[]{
    {"Textures/UI/ComponentIcons", "icons-components"},
    {"Textures/UI/CargoIcons", "icons-cargo"},
    {"Textures/UI/ComponentBayTypeIcons", "icons-bays"},
    {"Textures/UI/Defaults", "icons-defaults"},
};

/// An RGBA picture from the top row down, as the PNG writer takes it.
class Sheet {
public:
    // The tile count is rounded up to whole rows: 9 tiles give (9 + 7) / 8 = 2 rows, 168 pixels
    // high. An empty folder still gets one row, so the picture never has zero height.
    Sheet(int tiles, Texture& scratch)
        : width(Columns * TileWidth), height(std::max((tiles + Columns - 1) / Columns, 1) * TileHeight),
          pixels(static_cast<std::size_t>(width) * height * 4), scratch(scratch) {
        fill(0, 0, width, height, Panel);
    }

    // Tiles run left to right, then down: index 10 is column 2 of row 1, so its corner is at (300,
    // 84).
    void Place(int index, const IconPicture& icon, const std::string& label) {
        const int left = (index % Columns) * TileWidth;
        const int top = (index / Columns) * TileHeight;
        // A line between tiles, a row's colour behind the small copy, as a list row shows it.
        fill(left + TileWidth - 1, top, 1, TileHeight, Line);
        fill(left, top + TileHeight - 1, TileWidth, 1, Line);
        // The square is 48 wide, leaving 8 pixels round the small icon: 78 + 8 = 86 across and 8 +
        // 8 = 16 down, the position pasted below. It must be filled first, or it would cover the
        // icon.
        fill(left + 78, top + 8, SmallIcon + 16, SmallIcon + 16, Row);
        paste(icon, LargeIcon, left + 16, top + 8);
        paste(icon, SmallIcon, left + 86, top + 16);
        write(label, left + 8, top + TileHeight - 10);
    }

    bool Save(const std::filesystem::path& file) const { return WritePng(file, width, height, pixels); }

private:
    // Width and height must stay declared before the pixels, because members are initialised in
    // declaration order and the buffer's size is computed from both.
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
    /// Each icon is painted into it in turn.
    Texture& scratch;

    void blend(int x, int y, const Color& colour) {
        if (x < 0 || y < 0 || x >= width || y >= height || colour.a <= 0)
            return;
        std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        const float channels[3]{colour.r, colour.g, colour.b};
        // Mixes old and new by alpha: a channel at 100 under full white at alpha 0.5 becomes 50 +
        // 127.5, rounded to 178.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(
                std::lround(pixel[channel] * (1 - colour.a) + Clamp01(channels[channel]) * 255 * colour.a));
        pixel[3] = 255;
    }

    void fill(int x, int y, int w, int h, const Color& colour) {
        for (int row = y; row < y + h; ++row)
            for (int column = x; column < x + w; ++column)
                blend(column, row, colour);
    }

    /// The icon painted at that size, as the interface would draw it there.
    void paste(const IconPicture& icon, int side, int x, int y) {
        // Overwrites the previous icon, so the pixels have to be copied out before the next paste.
        icon.Paint(scratch, side);
        // The texture's rows count up from the bottom; the sheet's down from the top.
        for (int row = 0; row < side; ++row)
            for (int column = 0; column < side; ++column)
                blend(x + column, y + side - 1 - row, scratch.GetPixel(column, row));
    }

    void write(const std::string& text, int x, int baseline) {
        ForEachTextPixel(text, FontStyle::Regular, LabelSize, x, baseline,
                         [this](int px, int py, float coverage) { blend(px, py, Text.WithAlpha(coverage)); });
    }
};

} // namespace

IconSheetReport WriteIconSheets(const std::filesystem::path& dir) {
    IconSheetReport report;
    const Ref<Texture> scratch = Resources::Create<Texture>("Sheet icon");
    for (const Folder& folder : Folders) {
        const std::vector<Ref<IconPicture>> icons = Resources::LoadAll<IconPicture>(folder.path);
        Sheet sheet(static_cast<int>(icons.size()), *scratch);
        for (std::size_t i = 0; i < icons.size(); ++i)
            sheet.Place(static_cast<int>(i), *icons[i], icons[i]->GetObjectName());
        // On failure the report still counts the sheets and icons saved before this one.
        if (!sheet.Save(dir / (std::string(folder.sheet) + ".png"))) {
            report.isWritten = false;
            return report;
        }
        ++report.sheets;
        report.icons += static_cast<int>(icons.size());
    }
    return report;
}

} // namespace gatewake
