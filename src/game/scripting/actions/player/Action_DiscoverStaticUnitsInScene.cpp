/*
 * Uncovers units for the local player's faction through its FactionDiscovery. With AllScenes set
 * it makes one call for the whole game and ignores the sector list; otherwise it goes through the
 * listed sectors, which current resolves from the references and the ids that keepIds notes.
 */
#include "game/scripting/actions/player/Action_DiscoverStaticUnitsInScene.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_DiscoverStaticUnitsInScene);

void Action_DiscoverStaticUnitsInScene::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("AllScenes", AllScenes);
    fields("Sectors", Sectors);
    keep(fields, sectorIds);
}

void Action_DiscoverStaticUnitsInScene::keepIds() {
    note(Sectors, sectorIds);
}

void Action_DiscoverStaticUnitsInScene::Execute() {
    const Ref<EngineWQD> game = engine();
    const Ref<GamePlayer> player = game ? game->GetLocalPlayer() : nullptr;
    const Ref<Faction> faction = player ? player->GetFaction() : nullptr;
    if (!faction)
        return;
    const Ref<FactionDiscovery> discovery = faction->GetDiscovery();
    if (AllScenes) {
        discovery->DiscoverAllUnits(true);
        return;
    }
    // An empty list discovers nothing. Each sector is dereferenced, so the list that current
    // returns must hold no nulls.
    for (const Ref<Sector>& sector : current(Sectors, sectorIds))
        discovery->DiscoverUnitsInSector(*sector);
}

} // namespace gatewake
