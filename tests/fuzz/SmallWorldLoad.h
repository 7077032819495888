#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace gatewake {

/// How a load of some bytes ended.
enum class LoadOutcome {
    /// The bytes read as a game, which then lived for a frame.
    Loaded,
    /// A load error, which a world reports as "Failed to start game".
    Refused,
};

/// Loads the bytes as a load of a file on disk would, into a small world on the game's content that is made for the
/// load and torn down after it. Any end other than a load error aborts the program, with the reason on stderr; the
/// load error's own goes to `refusal` when there is one.
LoadOutcome LoadInSmallWorld(std::span<const std::uint8_t> bytes, std::string* refusal = nullptr);

} // namespace gatewake
