#pragma once

namespace gatewake {

/// The kind of sector that universe generation chose.
enum class SectorType : int {
    Unspecified = 0,
    DeepSpace = 1,
    Planet = 2,
    Asteroid = 3,
};

} // namespace gatewake
