#pragma once

namespace gatewake {

/// The weapon group in which the HUD and the AI pilots place a turret of a class.
enum class TurretGroups : int {
    Important = -1,
    Conventional = 0,
    Missiles = 1,
    Mine = 2,
    TractorBeam = 3,
    Equipment = 4,
};

} // namespace gatewake
