#pragma once

#include <filesystem>

namespace gatewake {

struct IconSheetReport {
    int sheets = 0;
    int icons = 0;
    /// False when a sheet could not be written.
    bool isWritten = true;
};

/// Paints every icon of the interface's folders (components, cargo, bay types, the fallbacks) and lays them out on
/// labelled contact sheets, "icons-<folder>.png" in `dir`: each at 48 pixels on the panel's colour, as the lists show
/// them, and at 32 on a row's. Needs no renderer, only the fonts.
IconSheetReport WriteIconSheets(const std::filesystem::path& dir);

} // namespace gatewake
