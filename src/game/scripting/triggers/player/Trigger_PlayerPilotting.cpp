/*
 * Tests the person's role first and the state of the screen second, the latter only on request.
 * Nothing is remembered between evaluations.
 */
#include "game/scripting/triggers/player/Trigger_PlayerPilotting.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_PlayerPilotting);

void Trigger_PlayerPilotting::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("WaitForHud", WaitForHud);
}

bool Trigger_PlayerPilotting::evaluate(EngineWQD& engine) {
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    if (!player || !player->GetPerson() || !player->GetPerson()->IsPilot())
        return false;
    // With `WaitForHud` off the engine is not asked at all, and being a pilot is enough.
    return !WaitForHud || engine.IsPlayerPilotAndHudCurrentPanel();
}

} // namespace gatewake
