#include "ui/menus/SplashUI.h"

#include "game/engine/controller/GameController.h"
#include "platform/core/Time.h"
#include "platform/host/Input.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(SplashUI);

void SplashUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Duration", Duration);
    fields("SkipWithMouse", SkipWithMouse);
}

void SplashUI::Start() {
    startTime = Time::Now();
}

void SplashUI::Update() {
    if (finished)
        return;
    // A click that begins and ends between two frames counts as much as a press held.
    const bool pressed = Input::IsButtonHeld(MouseButton::Left) || Input::WasButtonPressed(MouseButton::Left);
    isSkipped = isSkipped || (SkipWithMouse && pressed);
    if (isSkipped || Time::Now() > startTime + Duration)
        finish();
}

void SplashUI::finish() {
    // The controller comes with the splash scene's bootstrap; without it there is no menu to go to yet, so the
    // splash tries again next frame.
    const Ref<GameController> controller = GameController::GetInstance();
    if (!controller || !controller->ScenarioLoader)
        return;
    finished = true;
    controller->QuitToMainMenu();
}

} // namespace gatewake
