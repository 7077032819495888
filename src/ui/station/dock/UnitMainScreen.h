#pragma once

#include "ui/framework/EngineScreenUI.h"

namespace gatewake {

class DockFacilitiesUI;
class ShipUI;
class Unit;

/// The dock main screen, the root screen while the player is docked: the ship panel for the unit the player is in,
/// beside the facilities of the place it is docked at.
class UnitMainScreen : public EngineScreenUI<> {
public:
    Ref<gatewake::ShipUI> shipUI;
    Ref<gatewake::DockFacilitiesUI> dockFacilitiesUI;

    void Describe(Fields& fields) override;

    /// Only for a ship that the player owns: a passenger has nothing to do with the ship it rides in.
    bool ShouldShowShipUI() const;
    bool ShouldShowDockUI() const { return true; }
    void RefreshShipUIAvailable();
    void RefreshDockUIAvailable();

protected:
    void update() override;
    void refresh() override;
    void onMadeCurrentPanel(bool navigatedForward) override;

private:
    Ref<Unit> playerCurrentUnit;
};

} // namespace gatewake
