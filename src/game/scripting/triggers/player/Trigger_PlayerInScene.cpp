/*
 * Compares the player's sector with one looked up by the id that `Prepare` noted, so `Prepare` has
 * to run before evaluations mean anything.
 */
#include "game/scripting/triggers/player/Trigger_PlayerInScene.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_PlayerInScene);

void Trigger_PlayerInScene::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("Sector", sector, Optional);
}

void Trigger_PlayerInScene::Prepare() {
    sectorId = sector ? sector->UniqueId : -1;
}

bool Trigger_PlayerInScene::evaluate(EngineWQD& engine) {
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    const Ref<Sector> wanted = engine.GetSectorById(sectorId);
    // Testing `wanted` matters: without it a player in no sector would match a sector that was not
    // found.
    return player && wanted && player->GetSector() == wanted;
}

} // namespace gatewake
