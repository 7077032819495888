#pragma once

#include "ui/hud/orders/OrderButton.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace gatewake {

class UnitPickerScreen;
struct UnitPickerItem;

/// Docks at a unit the player picks from the discovered units and the player's own ships that the ship, or its
/// whole group, fits in.
class DockAtOrderButton : public OrderButton {
public:
    static constexpr std::string_view PickerTitle = "Select Dock...";

    bool ShouldBeInteractable() const override;
    /// Opens the picker, nearest first.
    void StartOrder() override;
    void OnOrderUnitChanged(Unit* oldOrderedUnit, Unit* newOrderedUnit) override;

    /// Made anew when the ordered unit changes, and again once the player's faction has discovered more units or
    /// owns other ships: a list kept from before a jump would offer only the stations of the sector left behind.
    void FindDockAtTargets();
    /// Never the ship itself, nor a destroyed unit.
    std::vector<Ref<Unit>> GetDockAtTargets() const;
    /// The ship's group, or the ship alone, fits in the unit's hangar, occupancy ignored.
    bool CanDockAtUnit(const Unit& unit) const;
    /// A pick docks there when the order can still be given.
    void DockAtConfirmed(UnitPickerScreen& sender, bool result, const std::shared_ptr<UnitPickerItem>& item);
    /// The cached targets that can be docked at now: live, and not a station under construction.
    std::vector<Ref<Unit>> GetLiveDockAtTargets() const;

private:
    /// What the list was made from.
    struct Basis {
        std::size_t discoveredUnits = 0;
        std::size_t ownShips = 0;
        bool operator==(const Basis&) const = default;
    };
    Basis currentBasis() const;
    void refreshWhenStale() const;

    mutable std::vector<Ref<Unit>> dockAtTargets;
    mutable Basis basis;
};

/// Repairs at a station the player picks: discovered units with repair facilities and the player's own ships that
/// the ship, or its whole group, fits in.
class RepairAtOrderButton : public OrderButton {
public:
    static constexpr std::string_view PickerTitle = "Select Dock for Repairs...";

    /// Builds the list anew for the test.
    bool ShouldBeInteractable() const override;
    void StartOrder() override;

    /// Never the ship itself, nor a destroyed unit.
    std::vector<Ref<Unit>> GetRepairAtTargets() const;
    bool CanDockAtUnit(const Unit& unit) const;
    void RepairAtConfirmed(UnitPickerScreen& sender, bool result, const std::shared_ptr<UnitPickerItem>& item);
};

} // namespace gatewake
