/*
 * Scans the engine's factions for a hostile one that still has units and stops at the first found.
 */
#include "game/scripting/triggers/player/Trigger_NoEnemies.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/player/GamePlayer.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_NoEnemies);

bool Trigger_NoEnemies::evaluate(EngineWQD& engine) {
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    const Ref<Faction> own = player ? player->GetFaction() : nullptr;
    // With no player or no player faction there is nobody to be hostile to, so the condition
    // holds.
    if (!own)
        return true;
    for (const Ref<Faction>& faction : engine.Factions)
        if (faction && faction != own && faction->IsHostileTo(own.Get()) && !faction->GetUnits().empty())
            return false;
    return true;
}

} // namespace gatewake
