/*
 * Loads ahead the screens of the navigator's table that are not loaded yet: Start collects their
 * types, then starts one routine for each, which makes a load-only request and switches the
 * resulting screen off a frame later.
 */
#include "ui/framework/AllScreensLoader.h"

#include "game/engine/interface/ScreenNavigator.h"
#include "platform/scene/Fields.h"
#include "ui/framework/UIScreenNavigator.h"

#include <vector>

namespace gatewake {

GATEWAKE_COMPONENT(AllScreensLoader);

void AllScreensLoader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ScreenNavigator", screenNavigator);
}

void AllScreensLoader::Start() {
    // Gathered first: the requests load scenes, whose screens register while the table is walked.
    std::vector<std::type_index> missing;
    for (const auto& [screenType, sceneName] : screenNavigator->GetScreenNameMapping())
        if (!screenNavigator->GetLoadedScreen(screenType))
            missing.push_back(screenType);
    for (const std::type_index& screenType : missing) {
        auto request = std::make_shared<ScreenNavigationRequest>(screenType);
        request->LoadOnly = true;
        StartRoutine(loadAndDeactivate(std::move(request)));
    }
}

// Takes the pointer by value, so the routine keeps the request alive across the wait and can read
// its result afterwards. A request without a result by then is left alone.
Routine AllScreensLoader::loadAndDeactivate(std::shared_ptr<ScreenNavigationRequest> request) {
    screenNavigator->NavigateToScreen(request, true);
    co_await NextFrame();
    if (request->ScreenResult)
        if (const Ref<Component> screen = request->ScreenResult.As<Component>())
            screen->GetGameObject().SetActive(false);
}

} // namespace gatewake
