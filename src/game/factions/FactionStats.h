#pragma once

#include "game/universe/unitclasses/UnitType.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <utility>

namespace gatewake {

class Unit;
class UnitClass;

/// What a faction has won, lost, destroyed and claimed over the game, beside the faction. Saved.
class FactionStats : public Component {
public:
    void RecordLostUnit(const Unit& unit);
    void RecordUnitsLostCountByClass(const Unit& unit);
    void RecordKilledUnit(const Unit& unit);
    void RecordUnitsKilledCountByClass(const Unit& unit);
    /// Counts ships only.
    void RecordUnitClaimed(const Unit& unit);
    /// 0 when absent.
    int GetUnitsLostCountByClass(const UnitClass& unitClass) const;
    int GetUnitsKilledCountByClass(const UnitClass& unitClass) const;
    /// Over the classes whose type is exactly this one.
    int GetUnitsLostCountByType(UnitType type) const;
    int GetUnitsKilledCountByType(UnitType type) const;

    int GetHighestScratchcardWin() const { return highestScratchcardWin; }
    void SetHighestScratchcardWin(int value) { highestScratchcardWin = value; }
    int GetScratchcardsScratched() const { return scratchcardsScratched; }
    void SetScratchcardsScratched(int value) { scratchcardsScratched = value; }
    const OrderedMap<Ref<UnitClass>, int>& GetUnitsLostCountByClass() const { return unitsLostCountByClass; }
    void SetUnitsLostCountByClass(OrderedMap<Ref<UnitClass>, int> value) { unitsLostCountByClass = std::move(value); }
    /// Other factions' units that this faction destroyed.
    const OrderedMap<Ref<UnitClass>, int>& GetUnitsDestroyedCountByClass() const { return unitsDestroyedCountByClass; }
    void SetUnitsDestroyedCountByClass(OrderedMap<Ref<UnitClass>, int> value) {
        unitsDestroyedCountByClass = std::move(value);
    }
    int GetTotalShipsClaimed() const { return totalShipsClaimed; }
    /// Throws `std::out_of_range` for a negative value.
    void SetTotalShipsClaimed(int value);

private:
    int highestScratchcardWin = 0;
    int scratchcardsScratched = 0;
    OrderedMap<Ref<UnitClass>, int> unitsLostCountByClass;
    OrderedMap<Ref<UnitClass>, int> unitsDestroyedCountByClass;
    int totalShipsClaimed = 0;
};

} // namespace gatewake
