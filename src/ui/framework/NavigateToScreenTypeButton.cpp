/*
 * Subscribes to the button on its own object and turns a left click into a request for
 * `ScreenType`, passing `ScreenContext` along as the subject. Without a button on the object, it
 * does nothing.
 */
#include "ui/framework/NavigateToScreenTypeButton.h"

#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIScreenNavigator.h"

namespace gatewake {

GATEWAKE_COMPONENT(NavigateToScreenTypeButton);

void NavigateToScreenTypeButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ScreenContext", ScreenContext, Optional);
    fields("ScreenType", ScreenType);
}

void NavigateToScreenTypeButton::Awake() {
    hudButton = GetComponent<Button>();
    if (hudButton)
        hudButton->Clicked.Subscribe(*this, [this](MouseButton button) {
            if (button == MouseButton::Left)
                hudButtonActivated();
        });
}

void NavigateToScreenTypeButton::hudButtonActivated() {
    // Looked up at each click and not in `Awake`, so the button may wake before the root exists. A
    // click while there is no root or navigator is ignored.
    const Ref<UIRoot> root = UIRoot::GetInstance();
    if (root && root->screenNavigator)
        ScreenNavigatorExtensions::ShowScreenType(*root->screenNavigator, ScreenType, ScreenContext.Get());
}

} // namespace gatewake
