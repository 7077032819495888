#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "platform/widgets/ScreenOverlay.h"

namespace gatewake {

class Texture;

/// A full-screen texture that shows for a while, then fades to another tint and reports that it has.
class SimpleFader : public Component {
public:
    enum class FadeState : int {
        Inactive = 0,
        Showing = 1,
        Fading = 2,
        Faded = 3,
    };

    bool DestroyOnComplete = false;
    Color EndColor{0, 0, 0, 1};
    /// Seconds.
    float FadeDuration = 2;
    bool PlayOnAwake = false;
    Color StartColor{1, 1, 1, 1};
    Ref<Texture> texture;
    /// Counts real time rather than game time.
    bool UseRealTime = true;
    /// Seconds shown before the fade starts.
    float WaitDuration = 2;

    Event<SimpleFader&> FadeComplete;

    void Describe(Fields& fields) override;

    FadeState GetState() const { return state; }
    /// Restarts the time in the state, without an event.
    void SetState(FadeState value);
    void StartFade();
    /// Of this frame, on the clock that the fader counts.
    float GetDeltaTime() const;
    void OnFadeComplete();
    const ScreenOverlay& GetOverlay() const { return overlay; }

private:
    void Awake() override;
    void Update() override;
    /// The drawing step, after the frame's updates.
    void LateUpdate() override;
    void OnDisable() override;

    /// Seconds in the present state.
    float elapsedTime = 0;
    FadeState state = FadeState::Inactive;
    ScreenOverlay overlay;
};

} // namespace gatewake
