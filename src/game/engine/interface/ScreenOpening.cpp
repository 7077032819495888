/*
 * Opens a screen by its runtime type and then hands it its inputs. OpenScreenFromGame finds the
 * navigator through the UIController instance and starts openRoutine on it, which reuses a loaded
 * screen or requests one.
 */
#include "game/engine/interface/ScreenOpening.h"

#include "game/engine/interface/EngineScreen.h"
#include "game/engine/interface/ScreenNavigator.h"
#include "game/engine/interface/UIController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace gatewake {

namespace {

// The arguments are taken by value because the routine suspends, and references to the caller's
// could dangle when it resumes.
Routine openRoutine(Ref<ScreenNavigator> navigator, std::type_index screenType,
                    std::function<void(Object&)> setInputs) {
    Ref<Object> screen = navigator->GetLoadedScreen(screenType);
    if (const Ref<EngineScreen> loaded = screen.As<EngineScreen>()) {
        navigator->NavigateToScreen(*loaded, true);
    } else {
        const auto request = std::make_shared<ScreenNavigationRequest>(screenType);
        navigator->LoadAndNavigateToScreen(request, true);
        co_await NextFrame();
        screen = request->ScreenResult;
    }
    // Calling an empty std::function would throw, so passing none just navigates.
    if (screen && setInputs)
        setInputs(*screen);
}

} // namespace

void OpenScreenFromGame(std::type_index screenType, std::function<void(Object&)> setInputs) {
    const Ref<UIController> ui = UIController::GetInstance();
    const Ref<ScreenNavigator> navigator = ui ? ui->GetScreenNavigator() : nullptr;
    const Ref<Component> owner = navigator.As<Component>();
    // A null controller, a null navigator and a navigator that is no Component all end here as a
    // null owner.
    if (owner)
        owner->StartRoutine(openRoutine(navigator, screenType, std::move(setInputs)));
}

} // namespace gatewake
