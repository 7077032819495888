#pragma once

#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"

namespace gatewake {

/// Gives the shared back button its press and hold: a tap goes back one screen, a hold goes back to the root.
class BackButtonController : public Component {
public:
    /// Real seconds of holding after which the button goes to the root.
    float NavigateToRootPressTimeThreshold = 1;

    void Describe(Fields& fields) override;

    bool IsPressed() const { return pressed; }
    /// Letting go also forgets that the hold went to the root.
    void SetPressed(bool value);

    void OnPointerDown(int pointer, Vec2 point);
    void OnPointerUp(int pointer, Vec2 point);

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    bool pressed = false;
    /// Real clock.
    double pointerDownTime = 0;
    /// The present hold has gone to the root.
    bool hasNavigated = false;
};

} // namespace gatewake
