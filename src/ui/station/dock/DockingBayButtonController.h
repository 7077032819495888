#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace gatewake {

class Button;
class Label;
class Unit;

/// The "Docking Bay" button of the dock panels: it opens the docked ships screen for a unit's hangar and counts the
/// units docked there.
class DockingBayButtonController : public Component {
public:
    /// Set every frame by the panel that owns the button.
    Ref<gatewake::Unit> Unit;
    Ref<Label> DockedShipsLabel;

    void Describe(Fields& fields) override;

    bool ShouldButtonBeEnabled() const;
    void RefreshEnabled();
    void RefreshCountLabel();
    void SetDefaultLabelText();
    void Reset();
    void ButtonClick();

    /// "Docking Bay", with the count in brackets above 0.
    static std::string GetLabelText(int dockedCount);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Ref<Button> button;
    int oldDockedShipsCount = -1;
};

/// The cargo transfer button of the ship panel: it finds the units of the ship's own faction in the same dock chain
/// and opens the transfer with one of them, at once when the only one is the unit the ship is docked in.
class DynamicCargoTransferButtonController : public Component {
public:
    /// Set by the ship panel on every refresh.
    Ref<gatewake::Unit> TransferringUnit;

    void Describe(Fields& fields) override;

    void Refresh();
    bool ShouldShowCargoTransferButton() const;
    /// The root of the dock chain first, then depth first through every hangar, in hangar order.
    static std::vector<Ref<gatewake::Unit>> GetCargoTransferTargetUnits(const gatewake::Unit& transferringUnit);
    static void FindTransferTargetUnits(const gatewake::Unit& transferringUnit, gatewake::Unit& unitToSearch,
                                        std::vector<Ref<gatewake::Unit>>& targetList);
    void ButtonClick();

private:
    void Awake() override;

    void onUnitPicked(bool picked, Ref<gatewake::Unit> unit);

    Ref<Button> button;
};

} // namespace gatewake
