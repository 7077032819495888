#pragma once

#include "platform/core/Ref.h"

namespace gatewake {

class EngineWQD;
class Sector;
class Unit;
class UnitComponentHolder;

/// The docked state of the local player: what the unit the player is in, and the unit it is docked in, allow, and the
/// pilot and undock actions. Nothing is kept; every answer is read afresh from the running engine. The interface
/// registers the one instance, which opens the dock screens.
class DockUI {
public:
    virtual ~DockUI() = default;

    /// None while the interface has registered none.
    static Ref<DockUI> GetInstance() { return instance; }
    static void SetInstance(Ref<DockUI> dockUI) { instance = dockUI; }

    /// Shows the unit main screen as the root screen and has the spectator camera orbit the player's unit.
    virtual void NavigateToInitialScreen() = 0;

    Ref<EngineWQD> GetEngine() const;
    /// The unit the local player's person is in; none without a local player.
    Ref<Unit> GetPlayerCurrentUnit() const;
    void SetPlayerCurrentUnit(Unit* unit);
    /// The outermost unit of the current unit's dock chain, the unit itself when not docked.
    Ref<Unit> GetPlayerRootUnit() const;
    Ref<Sector> GetPlayerScene() const;
    bool IsPlayerUnitOwnedByPlayer() const;
    bool IsPlayerUnitDocked() const;
    bool IsPlayerUnitDockedAndOwnedByPlayer() const;
    bool CanDockedShipTrade() const;
    /// A station of the player's own trades only when its class allows it, or selling and buying back there would
    /// make money.
    bool CanDockedShipTradeCargo() const;

    /// Whether the unit is docked is not tested.
    static bool IsUnitDockedAndOwnedByPlayer(const Unit* unit);
    static bool CanUnitTrade(const Unit* unit);
    /// Shields short of full, hull below its class's maximum, or any component below full condition.
    static bool AreRepairsNeeded(const UnitComponentHolder& componentHolder);

    bool CanPilotCurrentShip() const;
    bool CanUndockShip(const UnitComponentHolder* componentHolder) const;
    bool CanUndockCurrentShip() const;
    void PilotCurrentShip();
    void UndockCurrentShip();
    void UndockShip(UnitComponentHolder* componentHolder);
    /// After the current ship has been sold the player stands in the station.
    void MovePlayerToRootUnit();
    void PlayBuySellBeep();

private:
    /// Reset between games.
    static inline Ref<DockUI> instance;
};

} // namespace gatewake
