#pragma once

namespace gatewake {

/// A faction's stance toward another: it decides fighting, docking and trading. Opinion, kept apart, decides prices
/// and the road to war.
enum class Neutrality : int {
    Hostile = -1,
    Neutral = 0,
    Allied = 1,
};

} // namespace gatewake
