/*
 * Activates the mission, then gives it to the local player if no other mission holds that place.
 * An unset mission does nothing.
 */
#include "game/scripting/actions/missions/Action_ActivateMission.h"

#include "game/economy/missions/Mission.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_ActivateMission);

void Action_ActivateMission::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Mission", mission, Optional);
}

void Action_ActivateMission::Execute() {
    if (!mission)
        return;
    mission->MakeActive();
    const Ref<EngineWQD> game = engine();
    const Ref<GamePlayer> player = game ? game->GetLocalPlayer() : nullptr;
    // The check runs after MakeActive, so if that call has already given the player an active
    // mission, this leaves it alone.
    if (player && !player->GetActiveMission())
        player->SetActiveMission(mission.Get());
}

} // namespace gatewake
