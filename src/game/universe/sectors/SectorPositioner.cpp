/*
 * Places sectors on a square grid in the horizontal plane. The loop and the position formula both
 * take the grid side from the same helper, so they agree on the layout.
 */
#include "game/universe/sectors/SectorPositioner.h"

#include "game/engine/settings/UniverseBoundsSettings.h"
#include "game/universe/sectors/Sector.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

namespace {

int gridSide(int sectorsCount) {
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(sectorsCount))));
}

} // namespace

void SectorPositioner::PositionSectors(const std::vector<Ref<Sector>>& sectors,
                                       const UniverseBoundsSettings& boundsSettings) {
    const int count = static_cast<int>(sectors.size());
    if (count < 1)
        return;
    const int side = gridSide(count);
    // Sorting a copy keeps the caller's list in its own order.
    std::vector<Ref<Sector>> ordered = sectors;
    std::ranges::stable_sort(ordered, {}, [](const Ref<Sector>& sector) { return sector->UniqueId; });
    for (int i = 0; i < count; ++i)
        ordered[i]->GetTransform().SetPosition(GetSectorPosition(count, i % side, i / side, boundsSettings));
}

Vec3 SectorPositioner::GetSectorPosition(int sectorsCount, int x, int y, const UniverseBoundsSettings& boundsSettings) {
    const double side = gridSide(sectorsCount);
    const double size = boundsSettings.SectorSize;
    // With 5 sectors of size 100 the side is 3, so cell (2, 1) lands at x 50 and z -50.
    return {x * size - side * size / 2, 0, y * size - side * size / 2};
}

} // namespace gatewake
