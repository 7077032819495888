#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/widgets/ScreenOverlay.h"

namespace gatewake {

class Texture;

/// A splash over the whole interface on the game clock: a texture that fades from one tint to another, stays, and
/// then finishes.
class Fader : public Component {
public:
    enum class SplashState : int {
        NotStarted = 0,
        Started = 1,
        Finished = 2,
    };

    enum class TextureStretchMode : int {
        OriginalSize = 0,
        FitScreen = 1,
    };

    Color EndColor{1, 1, 1, 1};
    /// Game seconds.
    float FadeDuration = 1;
    Color InitialColor{1, 1, 1, 0};
    bool StartAnimOnInitialise = true;
    TextureStretchMode StretchMode = TextureStretchMode::OriginalSize;
    /// Nothing is drawn without one, but the splash still finishes on time.
    Ref<Texture> texture;
    /// Game seconds that the texture stays after the fade.
    float WaitTime = 1;

    Event<Fader&> Finished;

    void Describe(Fields& fields) override;

    SplashState GetState() const { return state; }
    void StartAnimation();
    void FinishAnimation();
    /// Setting a state again restarts its time, and raises `Finished` again.
    void SetState(SplashState newState);
    /// In screen pixels.
    Rect GetDrawPosition() const;
    void SetDrawColor(float elapsedTime);
    /// The tint of the last drawing step.
    const Color& GetDrawColor() const { return drawColor; }
    const ScreenOverlay& GetOverlay() const { return overlay; }

protected:
    virtual void OnStarted() {}
    /// Every frame, before the fader's own step.
    virtual void OnUpdating() {}
    /// Before `Finished` is raised.
    virtual void OnFinished() {}

private:
    void Start() override;
    void Update() override;
    /// The drawing step, after the frame's updates.
    void LateUpdate() override;
    void OnDisable() override;

    SplashState state = SplashState::NotStarted;
    /// Game clock.
    double stateChangeTime = 0;
    Color drawColor{1, 1, 1, 1};
    ScreenOverlay overlay;
};

} // namespace gatewake
