/*
 * Brings up the sector intelligence list and fills it with units. Show starts openRoutine on the
 * navigator's component; the routine takes the loaded screen or requests one, and calls SetUnits
 * only on a screen it actually got.
 */
#include "game/engine/interface/SectorIntelReportScreen.h"

#include "game/engine/interface/ScreenNavigator.h"
#include "game/engine/interface/UIController.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace gatewake {

namespace {

// The routine owns its copy of the units, since Show has returned by the time a suspended opening
// resumes.
Routine openRoutine(Ref<ScreenNavigator> navigator, std::vector<Ref<Unit>> units) {
    Ref<SectorIntelReportScreen> screen = navigator->GetLoadedScreen<SectorIntelReportScreen>();
    if (screen) {
        navigator->NavigateToScreen(*screen, true);
    } else {
        const auto request = ScreenNavigationRequest::For<SectorIntelReportScreen>();
        navigator->LoadAndNavigateToScreen(request, true);
        co_await NextFrame();
        screen = request->ResultConcrete<SectorIntelReportScreen>();
    }
    // A request that yields no screen leaves this null, and the units are dropped without a
    // message.
    if (screen)
        screen->SetUnits(std::move(units));
}

} // namespace

void SectorIntelReportScreen::Show(std::vector<Ref<Unit>> units) {
    const Ref<UIController> ui = UIController::GetInstance();
    const Ref<ScreenNavigator> navigator = ui ? ui->GetScreenNavigator() : nullptr;
    // The navigator runs the opening, so that it outlives the conversation that asked for it.
    const Ref<Component> owner = navigator.As<Component>();
    if (!owner)
        return;
    owner->StartRoutine(openRoutine(navigator, std::move(units)));
}

} // namespace gatewake
