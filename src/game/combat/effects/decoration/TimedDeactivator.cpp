#include "game/combat/effects/decoration/TimedDeactivator.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

GATEWAKE_COMPONENT(TimedDeactivator);

void TimedDeactivator::Describe(Fields& fields) {
    fields("MinTime", MinTime);
    fields("MaxTime", MaxTime);
    fields.Ordered("MinTime", "MaxTime");
}

void TimedDeactivator::OnEnable() {
    // Effects and screens only, so the delay comes from the cosmetic generator.
    deadline = Time::Now() + Random::Cosmetic().Range(MinTime, MaxTime);
}

void TimedDeactivator::Update() {
    if (Time::Now() > deadline)
        GetGameObject().SetActive(false);
}

} // namespace gatewake
