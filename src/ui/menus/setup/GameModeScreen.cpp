/*
 * Sends the player from the choice of game mode to the screen that sets up that mode. Describe
 * publishes each navigation method as a named operation, and each method opens its target either
 * through MenuNavigation or, for scenarios and tutorials, through a helper that needs the screen
 * navigator. The screen holds no state of its own.
 */
#include "ui/menus/setup/GameModeScreen.h"

#include "platform/scene/Fields.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/menus/BattlesScreen.h"
#include "ui/menus/MenuNavigation.h"
#include "ui/menus/SkirmishSetupScreen.h"
#include "ui/menus/setup/UniverseSandboxSettingsScreen.h"
#include "ui/menus/setup/UniverseSelectScreen.h"

namespace gatewake {

GATEWAKE_COMPONENT(GameModeScreen);

void GameModeScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    // The operations are found by these strings, so a renamed method can keep its string, but a
    // changed string breaks whatever calls the operation by it.
    fields.Operation("NavigateToUniverse", [this] { NavigateToUniverse(); });
    fields.Operation("NavigateToUniverseSandbox", [this] { NavigateToUniverseSandbox(); });
    fields.Operation("NavigateToScenarios", [this] { NavigateToScenarios(); });
    fields.Operation("NavigateToTutorials", [this] { NavigateToTutorials(); });
    fields.Operation("NavigateToBattles", [this] { NavigateToBattles(); });
    fields.Operation("NavigateToSkirmish", [this] { NavigateToSkirmish(); });
}

void GameModeScreen::NavigateToUniverse() {
    MenuNavigation::Navigate<UniverseSelectScreen>();
}

void GameModeScreen::NavigateToUniverseSandbox() {
    MenuNavigation::Navigate<UniverseSandboxSettingsScreen>();
}

// This screen is opened with arguments, among them the launch source and the title, which is why
// it goes through the helper. Without a navigator the call does nothing.
void GameModeScreen::NavigateToScenarios() {
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance())
        ScreenNavigatorExtensions::ShowScenariosScreen(*navigator, EngineLaunchSource::ScenariosUI, false, true,
                                                       "Scenarios");
}

void GameModeScreen::NavigateToTutorials() {
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance())
        ScreenNavigatorExtensions::ShowTutorialsScreen(*navigator);
}

void GameModeScreen::NavigateToBattles() {
    MenuNavigation::Navigate<BattlesScreen>();
}

void GameModeScreen::NavigateToSkirmish() {
    MenuNavigation::Navigate<SkirmishSetupScreen>();
}

} // namespace gatewake
