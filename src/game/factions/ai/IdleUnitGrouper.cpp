/*
 * Splits a list of units into groups by taking each remaining unit in turn as a seed and gathering
 * later units that fit it. The input is copied into a static working list from which members are
 * removed, so calls must not overlap. The order of the input decides which units become seeds.
 */
#include "game/factions/ai/IdleUnitGrouper.h"

#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/StaticReset.h"

namespace gatewake {

std::vector<Ref<Unit>> IdleUnitGrouper::cache;

namespace {

// An empty input leaves the loop unentered and the working list empty, so the other arguments do
// not matter.
const StaticReset reset{[] { IdleUnitGrouper::GetIdleUnitGroups({}, 1, 1, 0, false); }};

bool isBattleship(const Unit& unit) {
    return unit.GetUnitClass() && unit.GetUnitClass()->HullType == ShipHullType::Battleship;
}

bool isStealth(const Unit& unit) {
    return unit.GetUnitClass() && unit.GetUnitClass()->PurposeStealth;
}

} // namespace

std::vector<IdleUnitGrouper::IdleUnitGroup> IdleUnitGrouper::GetIdleUnitGroups(const std::vector<Ref<Unit>>& units,
                                                                               int minInGroup, int maxInGroup,
                                                                               float maxDistance,
                                                                               bool groupStealthShips) {
    cache.assign(units.begin(), units.end());
    std::vector<IdleUnitGroup> result;
    for (std::size_t seedIndex = 0; seedIndex < cache.size(); ++seedIndex) {
        const Ref<Unit> seed = cache[seedIndex];
        if (!seed)
            continue;
        IdleUnitGroup candidate;
        candidate.Units.push_back(seed);
        // Members are compared with the seed only; one that fails waits for a later seed.
        for (std::size_t i = seedIndex + 1;
             i < cache.size() && static_cast<int>(candidate.Units.size()) < maxInGroup;) {
            if (cache[i] && CanGroupUnits(*seed, *cache[i], maxDistance, groupStealthShips)) {
                candidate.Units.push_back(cache[i]);
                // The next unit moves into this index, so it must not be advanced here. Only
                // entries behind the seed are removed, which keeps `seedIndex` valid.
                cache.erase(cache.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            ++i;
        }
        // The seed counts as a member, so a minimum of 1 also returns lone units. With five units
        // close together and both limits at 2, two pairs are returned and the fifth is left out.
        if (static_cast<int>(candidate.Units.size()) >= minInGroup)
            result.push_back(std::move(candidate));
    }
    // Drops the references, so the static list does not keep units alive between calls.
    cache.clear();
    return result;
}

bool IdleUnitGrouper::CanGroupUnits(const Unit& unit1, const Unit& unit2, float maxDistance, bool groupStealthShips) {
    if (isBattleship(unit1) && isBattleship(unit2))
        return false;
    if (unit1.GetSector() != unit2.GetSector())
        return false;
    if (groupStealthShips && isStealth(unit1) != isStealth(unit2))
        return false;
    // Units under the same root belong together whatever the distance, but the battleship, sector
    // and stealth checks above still come first.
    if (UnitExtensions::HasSameRootUnitAs(unit1, &unit2))
        return true;
    return (unit1.GetTransform().GetPosition() - unit2.GetTransform().GetPosition()).Length() < maxDistance;
}

} // namespace gatewake
