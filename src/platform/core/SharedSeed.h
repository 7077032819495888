#pragma once

#include <cstdint>

namespace gatewake {

/// The value last given to `Random::Shared().Seed`: where the game's draws began.
std::uint64_t SharedSeed();

} // namespace gatewake
