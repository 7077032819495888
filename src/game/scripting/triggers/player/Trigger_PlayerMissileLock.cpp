/*
 * Reads the lock from the player's ship afresh at each evaluation, but only while the player is
 * piloting.
 */
#include "game/scripting/triggers/player/Trigger_PlayerMissileLock.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_PlayerMissileLock);

void Trigger_PlayerMissileLock::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("MissileLock", MissileLock);
}

bool Trigger_PlayerMissileLock::evaluate(EngineWQD& engine) {
    // Needed for a `MissileLock` of false, which would otherwise hold whenever the player is not
    // flying. Past this point a missing unit counts as unlocked.
    if (!engine.GetLocalPlayer() || !engine.IsPlayerPilot())
        return false;
    const Ref<Unit> unit = engine.GetPlayerUnit();
    return (unit && unit->HasMissileLock()) == MissileLock;
}

} // namespace gatewake
