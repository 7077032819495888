/*
 * Opens the whole map to the local faction on a new game, then counts that faction's kills of
 * PirateFaction units until ShipsKilledTrigger is due.
 */
#include "game/worldgen/modes/TradeRouteScenarioWorld.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/scripting/triggers/TriggerGroup.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(TradeRouteScenarioWorld);

void TradeRouteScenarioWorld::Describe(Fields& fields) {
    WorldAdvanced::Describe(fields);
    fields("PirateFaction", PirateFaction, Optional);
    fields("RequiredDestroyedShipCount", RequiredDestroyedShipCount);
    fields("ShipsKilledTrigger", ShipsKilledTrigger, Optional);
}

void TradeRouteScenarioWorld::OnNewGame() {
    WorldAdvanced::OnNewGame();
    if (const Ref<Faction> local = GetEngine()->GetLocalFaction())
        if (const Ref<FactionDiscovery> discovery = local->GetDiscovery())
            discovery->DiscoverAllSectors();
}

void TradeRouteScenarioWorld::OnUnitKilled(Unit& unit, Faction* attackerFaction) {
    WorldAdvanced::OnUnitKilled(unit, attackerFaction);
    const Ref<Faction> local = GetEngine()->GetLocalFaction();
    // The attacker is tested for null first, because a missing attacker and a missing local
    // faction would otherwise compare equal. Without a PirateFaction nothing is counted.
    if (!attackerFaction || attackerFaction != local.Get() || !PirateFaction || unit.GetFaction() != PirateFaction)
        return;
    // Raised before the test, so with the default of 5 the fifth kill itself switches the trigger
    // on.
    ++numBlackSailShipsDestroyed;
    // Exactly at the count: a game loaded past it has had its trigger already.
    if (numBlackSailShipsDestroyed == RequiredDestroyedShipCount && ShipsKilledTrigger)
        ShipsKilledTrigger->GetGameObject().SetActive(true);
}

} // namespace gatewake
