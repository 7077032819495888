#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <vector>

namespace gatewake {

class Sector;
class UniverseBoundsSettings;

/// Lays the sectors out in world space on a square grid centred on the origin, by ascending id, row by row along x.
/// Their map positions are left as they are.
class SectorPositioner {
public:
    static void PositionSectors(const std::vector<Ref<Sector>>& sectors, const UniverseBoundsSettings& boundsSettings);
    /// The world position of grid cell (x, y) in a grid whose side is the ceiling of the square root of the count.
    static Vec3 GetSectorPosition(int sectorsCount, int x, int y, const UniverseBoundsSettings& boundsSettings);
};

} // namespace gatewake
