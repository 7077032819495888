#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace gatewake {

class CanvasGroup;
class GameObject;
class Toggle;
class Unit;

/// A row of exclusive options, one for no fleet and one numbered per player fleet, through which the player moves
/// one ship into a fleet or out of all fleets. Showing the ship's present option tells no one.
class FleetToggleController : public Component {
public:
    static constexpr int NoFleetIndex = -1;

    /// The no-fleet option.
    Ref<Toggle> UnitNoFleetToggle;
    /// The parent of the numbered toggles; it carries their toggle group.
    Ref<GameObject> UnitFleetContainer;
    /// What the numbered toggles are made from.
    Ref<GameObject> FleetToggleTemplate;
    /// Holds all options; optional.
    Ref<CanvasGroup> ToggleListCanvasGroup;

    void Describe(Fields& fields) override;

    /// The ship the toggles act on; may be none.
    Ref<Unit> GetOrderedUnit() const { return orderedUnit; }
    void SetOrderedUnit(Unit* unit);
    /// Called by the owner after it sets the ship.
    void Refresh();
    /// A ship that moves.
    static bool CanAssignShipToFleet(const Unit& unit);
    /// The ship's own fleet, or a fleet with room for one more.
    bool CanAssignShipToFleetIndex(int index) const;
    std::optional<int> GetOrderedUnitFleetIndex() const;
    /// The handler of every option: -1 for no fleet, i for fleet i + 1.
    void UnitFleetToggleValueChanged(bool value, int index);
    void AssignUnitToCustomFleet(int index);
    void AssignUnitToGenericFleet();
    const std::vector<Ref<Toggle>>& GetFleetToggles() const { return fleetToggles; }
    bool GetHasPopulatedFleetButtons() const { return hasPopulatedFleetButtons; }

private:
    void Awake() override;
    void Update() override;
    /// Offers the options that the ship can take now: none at all for a unit that cannot be in a fleet.
    void refreshInteractable();
    void populateFleetButtons();
    /// Turns the present option on without telling the handler.
    void selectCurrentFleetOption();

    Ref<Unit> orderedUnit;
    std::vector<Ref<Toggle>> fleetToggles;
    bool hasPopulatedFleetButtons = false;
};

} // namespace gatewake
