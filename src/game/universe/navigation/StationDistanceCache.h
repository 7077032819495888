#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace gatewake {

class Unit;

/// Travel distances between pairs of units, in either order, kept for the whole game.
class StationDistanceCache : public Component {
public:
    std::optional<float> GetCachedDistance(const Unit& unit1, const Unit& unit2) const;
    /// Overwrites a value already held for the pair.
    void CacheDistance(const Unit& unit1, const Unit& unit2, float distance);

private:
    /// Keyed by the unordered pair of unit ids: the smaller in the low 32 bits.
    std::unordered_map<std::uint64_t, float> cachedDistances;
};

} // namespace gatewake
