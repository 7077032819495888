#pragma once

#include <cstdint>

namespace gatewake {

/// One of 32 groups that cameras, lights and physics queries pick objects by. Content names them in `Layers.yaml`.
enum class Layer { Default = 0 };

/// A set of layers.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr int LayerCount = 32;
    static const LayerMask All;

    static constexpr LayerMask Of(Layer layer) { return {1u << static_cast<int>(layer)}; }

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask LayerMask::All{~0u};

} // namespace gatewake
