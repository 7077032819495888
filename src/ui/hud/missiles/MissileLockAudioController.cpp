/*
 * Plays the lock warning at an interval that depends on the distance of the nearest locked
 * missile. Update lets the cue run only while the engine is ready and the player's active unit has
 * a lock registered; UpdateMissileLockCue then compares the clock with the last warning plus the
 * current interval.
 */
#include "ui/hud/missiles/MissileLockAudioController.h"

#include "game/combat/projectiles/MissileLockController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/sound/AudioHelper.h"
#include "game/universe/units/Unit.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(MissileLockAudioController);

void MissileLockAudioController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("missileLockAudioClip", missileLockAudioClip, Optional);
    fields("MissileLockSoundMaxRepeatTime", MissileLockSoundMaxRepeatTime);
    fields("MissileLockSoundMinRepeatTime", MissileLockSoundMinRepeatTime);
    fields("MissileLockSoundRefDist", MissileLockSoundRefDist);
}

// With the default times, a warning at 10.0 and a missile at 2000 put the next one at 11.5. If the
// missile is at 1000 by 10.8, the interval is 0.775 and the due time 10.775 has already passed, so
// the warning sounds in that frame.
void MissileLockAudioController::UpdateMissileLockCue(Unit& unit) {
    // Worked out again each frame from the last warning, so a missile closing in shortens the wait already running.
    nextMissileLockPlay = lastMissileLockPlay + CalculateMissileRepeatTime(unit);
    if (Time::Now() <= nextMissileLockPlay)
        return;
    AudioHelper::PlaySound(missileLockAudioClip.Get(), 1, 1);
    lastMissileLockPlay = Time::Now();
}

float MissileLockAudioController::CalculateMissileRepeatTime(const Unit& unit) const {
    float distance = 0;
    // Without a distance to measure, the slowest rhythm is used. The second test also keeps the
    // division below from a zero or negative divisor.
    if (!unit.GetNearestMissileLock(distance) || MissileLockSoundRefDist <= 0)
        return MissileLockSoundMaxRepeatTime;
    // The cap holds the share at 1 beyond the reference distance: a missile at 5000 counts as one
    // at 2000, and the interval never exceeds the maximum.
    const float share = std::min(distance, MissileLockSoundRefDist) / MissileLockSoundRefDist;
    return MissileLockSoundMinRepeatTime + (MissileLockSoundMaxRepeatTime - MissileLockSoundMinRepeatTime) * share;
}

void MissileLockAudioController::Update() {
    if (!EngineWQD::LoadedAndReady)
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> player = engine ? engine->GetPlayerUnit() : nullptr;
    if (!player || !player->IsActiveInEngine() || !player->GetActiveUnit())
        return;
    const MissileLockController* registry = engine->missileLockController.get();
    if (!registry || !registry->HasMissileLock(*player))
        return;
    UpdateMissileLockCue(*player);
}

} // namespace gatewake
