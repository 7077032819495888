#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Button;
class HudScreenUI;
enum class MouseButton;

/// The touch area over the flight view that turns a tap or a click into a target selection.
class HudTargetSelector : public Component {
public:
    Ref<HudScreenUI> Hud;

    void Describe(Fields& fields) override;

    /// The left button or a tap selects where the pointer is, the right button the target near it; the middle
    /// button does nothing.
    void OnPointerClick(MouseButton button);

private:
    void Awake() override;
};

} // namespace gatewake
