/*
 * Keeps one distance for each unordered pair of units: reading and writing both build the key with
 * `Helper::PairId`, so units 3 and 7 share an entry with 7 and 3.
 */
#include "game/universe/navigation/StationDistanceCache.h"

#include "game/universe/units/Unit.h"
#include "game/util/text/Helper.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(StationDistanceCache);

std::optional<float> StationDistanceCache::GetCachedDistance(const Unit& unit1, const Unit& unit2) const {
    // An empty result means nothing was stored, as distinct from a stored 0.
    const auto found = cachedDistances.find(Helper::PairId(unit1.UniqueId, unit2.UniqueId));
    if (found == cachedDistances.end())
        return std::nullopt;
    return found->second;
}

void StationDistanceCache::CacheDistance(const Unit& unit1, const Unit& unit2, float distance) {
    cachedDistances[Helper::PairId(unit1.UniqueId, unit2.UniqueId)] = distance;
}

} // namespace gatewake
