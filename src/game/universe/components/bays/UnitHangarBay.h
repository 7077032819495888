#pragma once

#include "game/universe/unitclasses/ShipHullType.h"
#include "platform/scene/Component.h"

namespace gatewake {

class UnitComponentHolder;
class UnitHangar;

/// A berth for one ship in a hangar, on a direct child of the hangar's object; it faces outward, and a ship leaves it
/// in front of it. The bay and the docked holder keep each other's link.
class UnitHangarBay : public Component {
public:
    /// Unique within the hangar: save files refer to hangar bays by it.
    int BayId = 0;
    /// Compared as a number with the docking unit's hull type.
    ShipHullType MaxHullType = ShipHullType::Cruiser;

    /// Also offers designers the operation that names the bay's object after its id and hull type ("Bay_3_Frigate").
    void Describe(Fields& fields) override;

    /// Finds and keeps the hangar; logs an error when there is none.
    void Init();
    /// The first hangar on the bay's object or above it.
    Ref<UnitHangar> FindHangar() const;

    Ref<UnitComponentHolder> GetDockedUnit() const { return dockedUnit; }
    /// Undocks the previous unit from this bay, docks the new one and tells the hangar. A unit too large for the bay
    /// is kept, with an error.
    void SetDockedUnit(UnitComponentHolder* value);
    Ref<UnitHangar> GetHangar() const { return hangar; }
    void SetHangar(UnitHangar* value);

    bool CanUnitFit(const UnitComponentHolder& unit) const;
    /// The holder of the bay's hangar, also before the hangar has initialised; none without a hangar.
    Ref<UnitComponentHolder> GetCarrier() const;
    /// The unit would carry itself: the bay belongs to it or to a unit that it carries, however deeply.
    bool WouldMakeDockingCycle(const UnitComponentHolder& unit) const;
    /// A designers' tool: "Bay_3_Frigate".
    void AutoNameGameObject();

private:
    Ref<UnitComponentHolder> dockedUnit;
    Ref<UnitHangar> hangar;
};

} // namespace gatewake
