#include "game/universe/player/GamePlayerExtensions.h"

#include "game/factions/Faction.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

bool GamePlayerExtensions::NotTheSameFactionAs(const GamePlayer& player, const Unit* unit) {
    if (!unit)
        return true;
    return NotTheSameFactionAs(player, unit->GetFaction().Get());
}

bool GamePlayerExtensions::NotTheSameFactionAs(const GamePlayer& player, const Faction* faction) {
    const Ref<Faction> playerFaction = player.GetFaction();
    if (!playerFaction && !faction)
        return true;
    return playerFaction != faction;
}

} // namespace gatewake
