#include "ui/framework/BackButtonController.h"

#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Selectable.h"
#include "ui/framework/ScreenBase.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIScreenNavigator.h"

namespace gatewake {

GATEWAKE_COMPONENT(BackButtonController);

void BackButtonController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("NavigateToRootPressTimeThreshold", NavigateToRootPressTimeThreshold);
}

void BackButtonController::Awake() {
    // The button on the same object hands its pointer over.
    if (const Ref<Selectable> button = GetComponent<Selectable>()) {
        button->PointerDown.Subscribe(*this, &BackButtonController::OnPointerDown);
        button->PointerUp.Subscribe(*this, &BackButtonController::OnPointerUp);
    }
}

void BackButtonController::SetPressed(bool value) {
    if (pressed == value)
        return;
    pressed = value;
    if (!pressed)
        hasNavigated = false;
}

void BackButtonController::OnPointerDown(int, Vec2) {
    SetPressed(true);
    pointerDownTime = Time::RealNow();
}

void BackButtonController::Update() {
    if (!pressed || Time::RealNow() - pointerDownTime <= NavigateToRootPressTimeThreshold)
        return;
    const Ref<UIScreenNavigator> screens = UIRoot::GetNavigator();
    if (!screens)
        return;
    // Held past the threshold: back to the root, again each frame for as long as it is held.
    if (const Ref<ScreenBase> root = screens->GetRootScreen())
        screens->TryNavigateBackTo(root.Get());
    hasNavigated = true;
}

void BackButtonController::OnPointerUp(int, Vec2) {
    // A hold that went to the root hides the button, and its deactivation has already ended the press.
    if (!pressed)
        return;
    if (hasNavigated) {
        SetPressed(false);
        return;
    }
    SetPressed(false);
    if (const Ref<UIScreenNavigator> screens = UIRoot::GetNavigator())
        screens->TryNavigateBack();
}

void BackButtonController::OnDisable() {
    SetPressed(false);
}

} // namespace gatewake
