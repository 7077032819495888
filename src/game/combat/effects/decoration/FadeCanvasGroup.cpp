/*
 * Raises a canvas group's alpha from 0 to 1 over `FadeInTime`: Awake hides the group, and Update
 * steps the fade until the state leaves `In`, after which alpha is left alone.
 */
#include "game/combat/effects/decoration/FadeCanvasGroup.h"

#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Canvas.h"

namespace gatewake {

GATEWAKE_COMPONENT(FadeCanvasGroup);

void FadeCanvasGroup::Describe(Fields& fields) {
    fields("FadeInTime", FadeInTime);
    fields("DisplayTime", DisplayTime);
    fields("FadeOutTime", FadeOutTime);
    fields("UseRealTime", UseRealTime);
}

float FadeCanvasGroup::GetTimeDelta(bool useRealTime) const {
    return useRealTime ? Time::RealDelta() : Time::Delta();
}

float FadeCanvasGroup::FadeIn(float timeDelta) {
    const float rate = 1 / FadeInTime;
    CanvasGroup& group = *canvasGroup;
    group.Alpha += timeDelta * rate;
    // The last step can overshoot, so alpha is pinned to 1. With the default 2 seconds the rate is
    // 0.5, and a 0.1 second frame adds 0.05.
    if (group.Alpha >= 1) {
        group.Alpha = 1;
        state = FadeCanvasGroupState::Displaying;
    }
    return rate;
}

void FadeCanvasGroup::Awake() {
    canvasGroup = GetComponent<CanvasGroup>();
    canvasGroup->Alpha = 0;
}

void FadeCanvasGroup::Update() {
    if (state == FadeCanvasGroupState::In)
        FadeIn(GetTimeDelta(UseRealTime));
}

} // namespace gatewake
