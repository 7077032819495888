#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class CanvasGroup;

/// Fades the interface group on its object in from nothing when the object is made, then leaves it shown.
class FadeCanvasGroup : public Component {
public:
    enum class FadeCanvasGroupState : int {
        In = 0,
        Displaying = 1,
        Out = 2,
        Done = 3,
    };

    /// Seconds.
    float FadeInTime = 2;
    /// Kept for content; nothing leads into a fade out yet.
    float DisplayTime = 5;
    float FadeOutTime = 2;
    /// Fades on real time, so that a pause does not hold it.
    bool UseRealTime = true;

    void Describe(Fields& fields) override;

    FadeCanvasGroupState GetState() const { return state; }
    float GetTimeDelta(bool useRealTime) const;
    /// Raises the opacity by the frame's share of the fade; returns the opacity a second of the fade adds.
    float FadeIn(float timeDelta);

private:
    void Awake() override;
    void Update() override;

    Ref<CanvasGroup> canvasGroup;
    FadeCanvasGroupState state = FadeCanvasGroupState::In;
};

} // namespace gatewake
