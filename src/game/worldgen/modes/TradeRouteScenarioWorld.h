#pragma once

#include "game/engine/world/WorldAdvanced.h"

namespace gatewake {

class Faction;
class TriggerGroup;

/// The world of the trade-route scenario: reveals the whole map at the start and switches on a scripted trigger
/// group once the player's faction has destroyed enough of the pirates' ships.
class TradeRouteScenarioWorld : public WorldAdvanced {
public:
    Ref<Faction> PirateFaction;
    int RequiredDestroyedShipCount = 5;
    Ref<TriggerGroup> ShipsKilledTrigger;

    void Describe(Fields& fields) override;

    /// Saved.
    int GetNumBlackSailShipsDestroyed() const { return numBlackSailShipsDestroyed; }
    void SetNumBlackSailShipsDestroyed(int value) { numBlackSailShipsDestroyed = value; }

protected:
    void OnUnitKilled(Unit& unit, Faction* attackerFaction) override;
    void OnNewGame() override;

private:
    int numBlackSailShipsDestroyed = 0;
};

} // namespace gatewake
