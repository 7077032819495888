#pragma once

#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"

namespace gatewake {

/// A button that acts every frame while held: it calls the operation "OnButtonPressed" of the components of its
/// own object that offer one.
class RepeatableButton : public Component {
public:
    bool IsPressed() const { return pressed; }

    void OnPointerDown(int pointer, Vec2 point);
    void OnPointerUp(int pointer, Vec2 point);

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    bool pressed = false;
};

} // namespace gatewake
