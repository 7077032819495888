#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Button;

/// The HUD's pause button: pauses a running game and resumes a paused one at time scale 1.
class PauseButtonUI : public Component {
public:
    void button_Activated();

private:
    void Awake() override;
};

/// The HUD's time-compression button: while held, time runs faster each frame, up to the game's limit.
class IncreaseTimeScaleButton : public Component {
public:
    /// The button is held down this frame.
    bool IsActivated() const;

private:
    void Awake() override;
    void Update() override;

    Ref<Button> button;
};

} // namespace gatewake
