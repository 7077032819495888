/*
 * Moves a displayed credits value towards the faction's balance in small random steps. Start waits
 * for the engine's world to load, which sets the first value without animation; after that Update
 * compares the value with the balance each frame and calls step when the interval has passed. The
 * flag isAnimatingPlayerCredits marks a run: one frame raises it, later frames step, and the frame
 * that finds both values equal lowers it.
 */
#include "game/universe/player/CreditsAnimation.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/player/GamePlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(CreditsAnimation);

void CreditsAnimation::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("CreditsAnimMinLerp", CreditsAnimMinLerp);
    fields("CreditsAnimMaxLerp", CreditsAnimMaxLerp);
    // The pair bounds the random share drawn in step, lower value first.
    fields.Ordered("CreditsAnimMinLerp", "CreditsAnimMaxLerp");
    fields("CreditsAnimMinMovement", CreditsAnimMinMovement);
    fields("TimeBetweenCreditLabelAnimUpdate", TimeBetweenCreditLabelAnimUpdate);
    fields("CreditsUpAudioSource", CreditsUpAudioSource, Optional);
    fields("CreditsDownAudioSource", CreditsDownAudioSource, Optional);
}

// If the given value differs from the faction's balance, the next Update starts a new run from it.
void CreditsAnimation::StopCreditsAnimation(std::int64_t playerCredits) {
    isAnimatingPlayerCredits = false;
    animatedValue = playerCredits;
}

void CreditsAnimation::Start() {
    engine = EngineWQD::GetInstance();
    if (engine)
        engine->WorldLoaded.Subscribe(*this, &CreditsAnimation::onWorldLoaded);
}

void CreditsAnimation::onWorldLoaded(EngineWQD& loaded) {
    // Handles one load only; a second would make the counter jump instead of count.
    loaded.WorldLoaded.Unsubscribe(*this, &CreditsAnimation::onWorldLoaded);
    const Ref<GamePlayer> player = loaded.GetLocalPlayer();
    animatedValue = player ? player->GetCredits() : 0;
}

// Relies on Update having checked the engine and the local player. A player without a faction
// counts as having 0 credits.
std::int64_t CreditsAnimation::targetCredits() const {
    const Ref<Faction> faction = engine->GetLocalPlayer()->GetFaction();
    return faction ? faction->GetCredits() : 0;
}

void CreditsAnimation::Update() {
    if (!engine || !engine->GetLocalPlayer())
        return;
    const std::int64_t target = targetCredits();
    if (!isAnimatingPlayerCredits) {
        // The first step comes on a later frame.
        isAnimatingPlayerCredits = target != animatedValue;
        return;
    }
    if (target == animatedValue) {
        isAnimatingPlayerCredits = false;
        return;
    }
    // Real time, so that a paused game still counts.
    if (Time::RealNow() > nextCreditsLabelAnimUpdate)
        step(target);
}

// Expects a target that differs from the shown value. With a share of 0.125 and a minimum of 50, a
// gap of 1000 moves 125, a gap of 200 gives 25 and is raised to 50, and a gap of 30 moves exactly
// 30.
void CreditsAnimation::step(std::int64_t target) {
    const std::int64_t gap = target - animatedValue;
    const std::int64_t distance = gap < 0 ? -gap : gap;
    // The counter's pace is a look, so it draws from the cosmetic source and leaves the game's own untouched.
    const float share = Random::Cosmetic().Range(CreditsAnimMinLerp, CreditsAnimMaxLerp);
    std::int64_t size = static_cast<std::int64_t>(std::ceil(static_cast<double>(distance) * share));
    // The order matters: the minimum is applied first and the remaining distance last, so the
    // minimum cannot carry the value past the target.
    size = std::min(std::max(size, static_cast<std::int64_t>(CreditsAnimMinMovement)), distance);
    const std::int64_t change = gap < 0 ? -size : size;
    if (const Ref<AudioSource> sound = change < 0 ? CreditsDownAudioSource : CreditsUpAudioSource)
        sound->Play();
    animatedValue += change;
    // Counted from now, not from the last due time, so a slow frame delays the run and is not made
    // up by extra steps.
    nextCreditsLabelAnimUpdate = Time::RealNow() + TimeBetweenCreditLabelAnimUpdate;
}

} // namespace gatewake
