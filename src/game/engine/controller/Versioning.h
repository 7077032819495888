#pragma once

#include "game/engine/controller/Version.h"

namespace gatewake {

/// The version of the game itself, which the main menu shows. Saves carry a format version of their own.
class Versioning {
public:
    static constexpr Version version{1, 6, 1, 0};
};

} // namespace gatewake
