/*
 * Finds the screen in `Awake`, then asks for a navigator on each update until there is one to hand
 * the screen to.
 */
#include "ui/framework/NavigateToRootScreenOnStart.h"

#include "platform/scene/Lifetime.h"
#include "ui/framework/ScreenBase.h"
#include "ui/framework/UIScreenNavigator.h"

namespace gatewake {

GATEWAKE_COMPONENT(NavigateToRootScreenOnStart);

void NavigateToRootScreenOnStart::Awake() {
    screen = GetComponent<ScreenBase>();
}

void NavigateToRootScreenOnStart::Update() {
    const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance();
    if (!navigator)
        return;
    navigator->NavigateToRootScreen(screen.Get());
    // Ends this component only, so that the navigation is not repeated; the object and its screen
    // stay.
    Destroy(Ref<Component>(this));
}

} // namespace gatewake
