#include "game/util/display/Drawing.h"

#include <cmath>

namespace gatewake {

Color Drawing::MultiLevelColorLerp(std::span<const Color> colors, float val) {
    // Scales are content; one left out shows plain white rather than reading before an empty list.
    if (colors.empty())
        return Color::White;
    // NaN, as from a price over a base price of 0, counts as 0 rather than reaching the index below.
    if (!(val > 0))
        return colors.front();
    if (val >= 1 || colors.size() == 1)
        return colors.back();
    const float n = static_cast<float>(colors.size() - 1);
    const int k = ToInt(n * val);
    const float step = 1 / n;
    const float t = (val - static_cast<float>(k) * step) / step;
    return Lerp(colors[k], colors[k + 1], t);
}

} // namespace gatewake
