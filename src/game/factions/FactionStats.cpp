/*
 * Tallies a faction's lost and destroyed units per unit class, and counts the ships it has
 * claimed. The record methods add one to a tally; the queries read one class directly or sum the
 * classes of a type. No totals per type are stored, so they cannot drift from the class counts.
 */
#include "game/factions/FactionStats.h"

#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

#include <stdexcept>

namespace gatewake {

GATEWAKE_COMPONENT(FactionStats);

namespace {

void countClassOf(OrderedMap<Ref<UnitClass>, int>& counts, const Unit& unit) {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    // A unit without a class leaves the tallies unchanged, so the sums can be lower than the
    // number of recorded units.
    if (!unitClass)
        return;
    ++counts[unitClass];
}

int countOf(const OrderedMap<Ref<UnitClass>, int>& counts, const UnitClass& unitClass) {
    // The cast serves to build the map's key type; the lookup does not modify the class.
    return counts.GetOr(Ref<UnitClass>(const_cast<UnitClass*>(&unitClass)), 0);
}

int countOfType(const OrderedMap<Ref<UnitClass>, int>& counts, UnitType type) {
    int total = 0;
    // Three losses of one ship class, two of another and four of a station class give 5 for Ship.
    for (const auto& [unitClass, count] : counts)
        if (unitClass && unitClass->unitType == type)
            total += count;
    return total;
}

} // namespace

void FactionStats::RecordLostUnit(const Unit& unit) {
    RecordUnitsLostCountByClass(unit);
}

void FactionStats::RecordUnitsLostCountByClass(const Unit& unit) {
    countClassOf(unitsLostCountByClass, unit);
}

void FactionStats::RecordKilledUnit(const Unit& unit) {
    RecordUnitsKilledCountByClass(unit);
}

void FactionStats::RecordUnitsKilledCountByClass(const Unit& unit) {
    countClassOf(unitsDestroyedCountByClass, unit);
}

void FactionStats::RecordUnitClaimed(const Unit& unit) {
    if (unit.GetUnitType() == UnitType::Ship)
        ++totalShipsClaimed;
}

int FactionStats::GetUnitsLostCountByClass(const UnitClass& unitClass) const {
    return countOf(unitsLostCountByClass, unitClass);
}

int FactionStats::GetUnitsKilledCountByClass(const UnitClass& unitClass) const {
    return countOf(unitsDestroyedCountByClass, unitClass);
}

int FactionStats::GetUnitsLostCountByType(UnitType type) const {
    return countOfType(unitsLostCountByClass, type);
}

int FactionStats::GetUnitsKilledCountByType(UnitType type) const {
    return countOfType(unitsDestroyedCountByClass, type);
}

void FactionStats::SetTotalShipsClaimed(int value) {
    // Checked before the assignment, so a rejected value leaves the old count in place.
    if (value < 0)
        throw std::out_of_range("TotalShipsClaimed cannot be negative");
    totalShipsClaimed = value;
}

} // namespace gatewake
