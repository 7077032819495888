#pragma once

#include "platform/widgets/Font.h"

#include <functional>
#include <string>

namespace gatewake {

/// Lays a line of text out on a contact sheet, a picture whose rows count down from the top, and hands each pixel a
/// glyph covers to `plot(x, y, coverage)`, for the sheet to blend in its own colours. The pen starts at `x` on the
/// `baseline`.
void ForEachTextPixel(const std::string& text, FontStyle style, int pixelSize, int x, int baseline,
                      const std::function<void(int, int, float)>& plot);

} // namespace gatewake
