#pragma once

#include "game/engine/world/WorldAdvanced.h"

namespace gatewake {

class Faction;
class TriggerGroup;

/// The world of the trade-route scenario: reveals the whole map at the start and switches on a scripted trigger
/// group once the player's faction has destroyed enough of the pirates' ships.
class TradeRouteScenarioWorld : public WorldAdvanced {
public:
    /// The faction whose losses are counted; set in the scene.
    Ref<Faction> PirateFaction;
    /// The count at which the trigger group is switched on.
    int RequiredDestroyedShipCount = 5;
    /// Switched on once the count is reached; set in the scene.
    Ref<TriggerGroup> ShipsKilledTrigger;

    void Describe(Fields& fields) override;

    /// Units of the pirate faction destroyed by the player's faction; saved.
    int GetNumBlackSailShipsDestroyed() const { return numBlackSailShipsDestroyed; }
    void SetNumBlackSailShipsDestroyed(int value) { numBlackSailShipsDestroyed = value; }

protected:
    /// Counts the player's kills of the pirates.
    void OnUnitKilled(Unit& unit, Faction* attackerFaction) override;
    /// The base start, then every sector discovered by the player's faction.
    void OnNewGame() override;

private:
    int numBlackSailShipsDestroyed = 0;
};

} // namespace gatewake
