#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Button;
class ToggleWaypointButtonController;
class Unit;

/// The target panel of the HUD's menus: scan, cargo transfer and waypoint, on the HUD's target.
class TargetInGameMenu : public Component {
public:
    /// Sets or clears the player's waypoint on the HUD's target.
    Ref<gatewake::ToggleWaypointButtonController> ToggleWaypointButtonController;
    Ref<Button> CargoTransferButton;
    Ref<Button> ScanTargetButton;

    void Describe(Fields& fields) override;

    /// Tells the target's faction of the scan and shows the scan screen.
    void ScanTargetButtonOnClick();
    /// Checks again that cargo can be moved before it opens the transfer.
    void CargoTransferButtonClick();
    /// The target is a live station or ship.
    static bool CanScan(const Unit* target);

private:
    void Update() override;
    Ref<Unit> target() const;
};

} // namespace gatewake
