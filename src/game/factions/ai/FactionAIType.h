#pragma once

namespace gatewake {

/// The kind of a faction AI, saved with the game.
enum class FactionAIType : int {
    Trader = 0,
    Miner = 1,
    Patroller = 2,
    StationBuilder = 3,
    Generic = 4,
    Navy = 5,
};

} // namespace gatewake
