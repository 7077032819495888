/*
 * Sets the target's local rotation afresh from the clock each frame, keeping no state, so a missed
 * frame causes no drift.
 */
#include "game/combat/effects/decoration/SineRotator.h"

#include "platform/core/Quat.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(SineRotator);

void SineRotator::Describe(Fields& fields) {
    fields("Target", Target, Optional);
    fields("MinRotation", MinRotation);
    fields("MaxRotation", MaxRotation);
    fields("Speed", Speed);
    fields("UseRealTime", UseRealTime);
}

// Rest is the identity, not the middle of the two rotations. A running Update overwrites it the
// next time it runs.
void SineRotator::Reset() {
    if (GameObject* swung = Target.Get())
        swung->GetTransform().SetLocalRotation(Quat::Identity);
}

void SineRotator::Update() {
    GameObject* swung = Target.Get();
    if (!swung)
        return;
    const double time = UseRealTime ? Time::RealNow() : Time::Now();
    // Moves the sine from -1..1 to 0..1: a sine of 0 gives 0.5, halfway between the two rotations,
    // and a sine of 1 gives MaxRotation.
    const double share = (std::sin(time * Speed) + 1) / 2;
    swung->GetTransform().SetLocalRotation(Quat::Euler(Lerp(MinRotation, MaxRotation, share)));
}

} // namespace gatewake
