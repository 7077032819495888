/*
 * Writes one reference height to the canvases under the UI root and under the screens of a
 * navigator. Screens already loaded are scaled when the navigator is taken, and later ones through
 * its ScreenRegistered event. The navigator comes from the scene, from a caller or, failing both,
 * from the shared instance in Start.
 */
#include "ui/framework/widgets/UIScreenScaler.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/interface/UIController.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Canvas.h"
#include "ui/framework/ScreenBase.h"
#include "ui/framework/UIScreenNavigator.h"

namespace gatewake {

GATEWAKE_COMPONENT(UIScreenScaler);

void UIScreenScaler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ScreenNavigator", screenNavigator, Optional);
}

void UIScreenScaler::SetScreenNavigator(Ref<UIScreenNavigator> value) {
    if (value == screenNavigator)
        return;
    const Ref<UIScreenNavigator> old = screenNavigator;
    screenNavigator = value;
    // The field is assigned first because the handler ends in ScaleScreens(), which reads the
    // navigator from the field and not from the argument.
    OnScreenNavigatorChanged(old.Get(), value.Get());
}

void UIScreenScaler::OnScreenNavigatorChanged(UIScreenNavigator* oldScreenNavigator,
                                              UIScreenNavigator* newScreenNavigator) {
    if (oldScreenNavigator)
        oldScreenNavigator->ScreenRegistered.Unsubscribe(*this, &UIScreenScaler::ScreenNavigator_ScreenRegistered);
    if (!newScreenNavigator)
        return;
    newScreenNavigator->ScreenRegistered.Subscribe(*this, &UIScreenScaler::ScreenNavigator_ScreenRegistered);
    ScaleScreens();
}

void UIScreenScaler::ScaleScreens() {
    // Without a navigator this overload leaves even the UI root alone, while the one that takes a
    // height still scales the root.
    if (screenNavigator)
        ScaleScreens(GameController::GetInterfaceReferenceHeight());
}

void UIScreenScaler::ScaleScreens(float height) {
    if (const Ref<Component> root = UIController::GetInstance().As<Component>())
        ScaleScreen(root->GetGameObject(), height);
    if (!screenNavigator)
        return;
    // A copy: scaling changes no screen list, but a screen's canvas may well be what registers next.
    const std::vector<Ref<ScreenBase>> screens = screenNavigator->GetLoadedScreens();
    for (const Ref<ScreenBase>& screen : screens)
        if (screen)
            ScaleScreen(screen->GetGameObject(), height);
}

void UIScreenScaler::ScaleScreen(GameObject& screen, float height) {
    for (const Ref<Canvas>& canvas : screen.GetComponentsInChildren<Canvas>(Inactive::Include))
        canvas->ReferenceHeight = height;
}

void UIScreenScaler::ScaleScreen(GameObject& screen) {
    ScaleScreen(screen, GameController::GetInterfaceReferenceHeight());
}

void UIScreenScaler::ScreenNavigator_ScreenRegistered(UIScreenNavigator& /*sender*/, ScreenBase& newScreen) {
    ScaleScreen(newScreen.GetGameObject());
}

// A navigator filled in by the scene never passed through SetScreenNavigator, so its subscription
// is made here, with no old one to leave.
void UIScreenScaler::Awake() {
    if (screenNavigator)
        OnScreenNavigatorChanged(nullptr, screenNavigator.Get());
}

void UIScreenScaler::Start() {
    if (!screenNavigator)
        SetScreenNavigator(UIScreenNavigator::GetInstance());
}

} // namespace gatewake
