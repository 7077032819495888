#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// What the player may do in a world; each switch, when off, hides or disables one facility.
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
    bool AllowDockUIShipTrader = true;
    bool AllowBuySectorIntel = true;
    bool AllowDockUITrade = true;
    /// Saving from the pause menu and every autosave.
    bool AllowSaving = true;
    /// Reserved: nothing reads it.
    bool AllowTruce = true;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
