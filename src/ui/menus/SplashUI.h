#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// The first scene's splash: it shows for a while of game time, or until the pointer is held, and then asks the game
/// controller for the main menu, once.
class SplashUI : public Component {
public:
    /// Game seconds before the splash moves on.
    float Duration = 4;
    /// Pressing the primary pointer button, which a touch also presses, ends the splash on that frame.
    bool SkipWithMouse = true;

    void Describe(Fields& fields) override;

    /// True once the main menu has been asked for.
    bool HasFinished() const { return finished; }

private:
    void Start() override;
    void Update() override;

    void finish();

    /// Game clock at the start.
    double startTime = 0;
    bool finished = false;
    /// A press asked for the menu; kept until the game controller is there to take it.
    bool isSkipped = false;
};

} // namespace gatewake
