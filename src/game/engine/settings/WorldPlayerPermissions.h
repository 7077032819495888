#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// The facilities a world lets the player use; each one off hides or disables a button or a screen section.
class WorldPlayerPermissions : public Component {
public:
    bool AllowCargoPricesButton = true;
    bool AllowContinueOnCompletion = true;
    bool AllowDockMissionSpecs = true;
    bool AllowDockPassengerModule = true;
    bool AllowDockUIDockedShips = true;
    bool AllowDockUIEquipment = true;
    bool AllowDockUIFactionInfo = true;
    bool AllowDockUIMap = true;
    bool AllowDockUIMessages = true;
    bool AllowDockUIMissions = true;
    bool AllowDockUIRepair = true;
    bool AllowDockUIShipCargo = true;
    /// Buying ships at the dock and selling the ship from the ship screen.
    bool AllowDockUIShipTrader = true;
    bool AllowBuySectorIntel = true;
    bool AllowDockUITrade = true;
    /// Saving from the pause menu, and every autosave.
    bool AllowSaving = true;
    /// Nothing reads it yet.
    bool AllowTruce = true;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
