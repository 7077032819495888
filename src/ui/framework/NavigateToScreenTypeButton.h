#pragma once

#include "platform/scene/Component.h"
#include "ui/framework/UIScreenType.h"

namespace gatewake {

class Button;

/// A button that opens a screen about the object it names, such as the orders of a unit.
class NavigateToScreenTypeButton : public Component {
public:
    /// What the screen is about: for the orders screen, the object with the `Unit`.
    Ref<GameObject> ScreenContext;
    UIScreenType ScreenType = UIScreenType::None;

    void Describe(Fields& fields) override;

private:
    void Awake() override;

    void hudButtonActivated();

    Ref<Button> hudButton;
};

} // namespace gatewake
