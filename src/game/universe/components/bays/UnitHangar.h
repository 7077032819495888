#pragma once

#include "game/universe/unitclasses/ShipHullType.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class UnitComponentHolder;
class UnitHangarBay;

/// Takes ships aboard a station or carrier: it owns the hangar bays on its object's direct children and tells which
/// of them a ship, or a whole group, fits into.
class UnitHangar : public Component {
public:
    /// Raised whenever a bay's docked unit changes: the hangar, the bay, the old unit and the new one.
    Event<UnitHangar&, UnitHangarBay&, UnitComponentHolder*, UnitComponentHolder*> DockedUnitsChanged;

    /// Runs once, from the holder's initialisation.
    void Init();
    void FindBays();
    void InitBays();
    void RefreshUnoccupiedBays();
    /// The largest `MaxHullType` among the bays, never below Scout.
    ShipHullType CalculateLargestDockableHullType() const;

    Ref<UnitComponentHolder> GetUnitComponents() const { return unitComponents; }
    void SetUnitComponents(UnitComponentHolder* value);
    /// In bay order.
    const std::vector<Ref<UnitHangarBay>>& GetUnoccupiedBays() const { return unoccupiedBays; }
    /// Battleship until the hangar has been initialised.
    ShipHullType GetLargestDockableHullType() const { return largestDockableHullType; }

    /// Each bay's docked unit in bay order: a copy, so that docking may go on while it is walked.
    std::vector<Ref<UnitComponentHolder>> GetDockedUnits() const;
    int GetDockedUnitCount() const;

    /// The smallest free bay that fits, the earliest of equal ones; none when none fits.
    Ref<UnitHangarBay> GetBestUnoccupiedBay(const UnitComponentHolder& unit) const;
    Ref<UnitHangarBay> GetBestUnoccupiedBay(ShipHullType hullType) const;
    static Ref<UnitHangarBay> GetBestUnoccupiedBay(const UnitComponentHolder& unit,
                                                   const std::vector<Ref<UnitHangarBay>>& bays);
    static Ref<UnitHangarBay> GetBestUnoccupiedBay(ShipHullType hullType, const std::vector<Ref<UnitHangarBay>>& bays);

    bool CanUnitFitInHangarIgnoreOccupancy(const UnitComponentHolder& unit) const;
    /// All at once, into the free bays.
    bool CanUnitsFitInHangar(const std::vector<Ref<UnitComponentHolder>>& units) const;
    bool CanUnitsFitInHangar(const std::vector<ShipHullType>& hullTypes) const;
    /// All at once, into all bays.
    bool CanUnitsFitInHangarIgnoreOccupancy(const std::vector<Ref<UnitComponentHolder>>& units) const;
    bool CanUnitsFitInHangarIgnoreOccupancy(const std::vector<ShipHullType>& hullTypes) const;
    /// Gives each hull type in turn the best bay left; false at once when there are fewer bays than hull types.
    static bool CanUnitsFitInHangar(const std::vector<ShipHullType>& hullTypes,
                                    const std::vector<Ref<UnitHangarBay>>& bays);

    Ref<UnitHangarBay> GetBayById(int bayId) const;

    /// Docks the unit in its best free bay; false, with an error, when there is none.
    bool AddUnit(UnitComponentHolder& unit);
    /// Every bay that holds the unit lets it go.
    void RemoveUnit(UnitComponentHolder& unit);
    void NotifyBayUnitChanged(UnitHangarBay& bay, UnitComponentHolder* oldUnit, UnitComponentHolder* newUnit);
    void OnDockedUnitsChanged(UnitHangarBay& bay, UnitComponentHolder* oldUnit, UnitComponentHolder* newUnit);
    /// Moves every docked unit into the carrier's sector.
    void UpdateDockedUnitsScene();
    /// Logs one error listing the bay ids that occur more than once.
    void OutputDuplicateBayIds() const;

    /// Empties the fit tests' scratch lists; run between games.
    static void ResetScratch();

private:
    /// Into the hull-type scratch list, in list order.
    static void fillHullTypes(const std::vector<Ref<UnitComponentHolder>>& units);

    Ref<UnitComponentHolder> unitComponents;
    std::vector<Ref<UnitHangarBay>> bays;
    /// Exactly the bays without a docked unit, in bay order.
    std::vector<Ref<UnitHangarBay>> unoccupiedBays;
    ShipHullType largestDockableHullType = ShipHullType::Battleship;

    /// Scratch lists of the fit tests, refilled by each call; reset between games.
    static std::vector<ShipHullType> hullTypeScratch;
    static std::vector<Ref<UnitHangarBay>> freeBayScratch;
};

} // namespace gatewake
