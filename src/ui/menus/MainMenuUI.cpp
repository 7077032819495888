/*
 * Runs the main menu, whose fade-in waits for the background world. On start it may reopen the
 * screen from which the last game was launched, using an origin kept on the game controller. Each
 * refresh with saving enabled looks for a valid save and keeps its header, which decides whether
 * Continue and Load can be pressed, and ContinueGame searches once more before it loads. When a
 * scenario starts loading, an event from the loader hides the menu's scenery; that subscription
 * lasts from start to onDestroy.
 */
#include "ui/menus/MainMenuUI.h"

#include "game/combat/active/ActiveSectorData.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/controller/Versioning.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/UIController.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScenarioLoader.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/menus/BattlesScreen.h"
#include "ui/menus/CreditsUI.h"
#include "ui/menus/MenuNavigation.h"
#include "ui/menus/SkirmishSetupScreen.h"
#include "ui/menus/news/NewsScreen.h"
#include "ui/menus/options/OptionsUI.h"
#include "ui/menus/saves/LoadGameUI.h"
#include "ui/menus/setup/GameModeScreen.h"

namespace gatewake {

GATEWAKE_COMPONENT(MainMenuUI);

void MainMenuUI::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("TutorialsButton", TutorialsButton, Optional);
    fields("ContinueGameButton", ContinueGameButton, Optional);
    fields("LoadGameButton", LoadGameButton, Optional);
    fields("VersionText", VersionText, Optional);
    fields.Operation("NewGame", [this] { NewGame(); });
    fields.Operation("LoadGame", [this] { LoadGame(); });
    fields.Operation("LoadOptions", [this] { LoadOptions(); });
    fields.Operation("Credits", [this] { Credits(); });
    fields.Operation("News", [this] { News(); });
    fields.Operation("Skirmish", [this] { Skirmish(); });
    fields.Operation("Battles", [this] { Battles(); });
    fields.Operation("InstantAction", [this] { InstantAction(); });
    fields.Operation("PromptForContinueGame", [this] { PromptForContinueGame(); });
    fields.Operation("Quit", [this] { Quit(); });
}

// ---- Life cycle ----

void MainMenuUI::awake() {
    ScreenBase::awake();
    if (TutorialsButton)
        TutorialsButton->Clicked.Subscribe(*this, [this](MouseButton button) {
            if (button == MouseButton::Left)
                TutorialsButtonClick();
        });
}

void MainMenuUI::start() {
    ScreenBase::start();
    reopenLaunchOrigin();
    const Ref<GameController> controller = GameController::GetInstance();
    // The loader is remembered so that onDestroy unsubscribes from the same object, even if the
    // controller has been given another one by then. A loader of a different type gives null and
    // no subscription.
    if (controller && controller->ScenarioLoader)
        subscribedLoader = controller->ScenarioLoader.As<UIScenarioLoader>();
    if (subscribedLoader)
        subscribedLoader->LoadingScenario.Subscribe(*this, [this](UIScenarioLoader& sender, ScenarioLoadData& data) {
            ScenarioLoader_LoadingScenario(sender, data);
        });
    if (VersionText)
        VersionText->Text = Format("Version: {0}", Versioning::version.ToString());
}

void MainMenuUI::reopenLaunchOrigin() {
    const Ref<GameController> controller = GameController::GetInstance();
    if (!controller)
        return;
    const EngineLaunchSource origin = controller->LaunchOrigin;
    // Cleared as soon as it is read, before any of the returns below, so that one launch reopens
    // its screen at most once. Without this, a later start of the menu would jump to the same
    // screen again.
    controller->LaunchOrigin = EngineLaunchSource::Unspecified;
    const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance();
    if (!navigator)
        return;
    switch (origin) {
    case EngineLaunchSource::BattlesUI:
        MenuNavigation::Navigate<BattlesScreen>();
        return;
    case EngineLaunchSource::TutorialsUI:
        ScreenNavigatorExtensions::ShowTutorialsScreen(*navigator);
        return;
    case EngineLaunchSource::ScenariosUI:
        ScreenNavigatorExtensions::ShowScenariosScreen(*navigator);
        return;
    case EngineLaunchSource::Skirmish:
        MenuNavigation::Navigate<SkirmishSetupScreen>();
        return;
    // These origins have no screen to reopen, so the menu itself stays. With each value named and
    // no default, a compiler that checks switches over enums can point out a newly added source.
    case EngineLaunchSource::Unspecified:
    case EngineLaunchSource::ContinueGame:
    case EngineLaunchSource::LoadGame:
        return;
    }
}

void MainMenuUI::refresh() {
    ScreenBase::refresh();
    const Ref<GameController> controller = GameController::GetInstance();
    // With saving off, or no controller, both buttons are hidden and the search is skipped. With
    // saving on but no valid save they stay visible and cannot be pressed.
    const bool saving = controller && controller->GameSaveEnabled;
    VarnObjectHelper::SetShown(ContinueGameButton, saving);
    VarnObjectHelper::SetShown(LoadGameButton, saving);
    if (!saving)
        return;
    const bool found = findFirstSaveGame();
    WidgetExtensions::SetInteractable(ContinueGameButton, found);
    WidgetExtensions::SetInteractable(LoadGameButton, found);
}

bool MainMenuUI::findFirstSaveGame() {
    // Each search replaces the stored header and empties it when nothing valid is found, so the
    // field and the returned value agree.
    firstSaveGameHeader = SaveGameUtilities::FindFirstValidGameHeader();
    return firstSaveGameHeader.has_value();
}

void MainMenuUI::onMadeCurrentPanel(bool navigatedForward) {
    ScreenBase::onMadeCurrentPanel(navigatedForward);
    // Becoming the current panel again repeats the search, so saves added or removed while another
    // screen was open are noticed.
    Refresh();
}

void MainMenuUI::onDestroy() {
    ScreenBase::onDestroy();
    // The event is left only while a game controller exists; otherwise just the reference is
    // dropped.
    if (subscribedLoader && GameController::GetInstance())
        subscribedLoader->LoadingScenario.UnsubscribeAll(*this);
    subscribedLoader = nullptr;
}

bool MainMenuUI::onNavigatingBack() {
    Log::Warning("Quitting game");
    Quit();
    return true;
}

// ---- Fading in ----

bool MainMenuUI::isBackgroundReady() const {
    // Both conditions must hold. A world that is ready at once still waits out the minimum time,
    // counted from when the screen was last enabled, and a slow world holds the fade back beyond
    // it.
    return EngineWQD::LoadedAndReady && GetTimeSinceLastEnabled() > MinTimeBeforeFadeIn;
}

void MainMenuUI::ApplyFadingState() {
    // The menu shows only over a background world that has finished loading.
    if (!isBackgroundReady())
        return;
    // Until the background is ready the base class's fade step is not run at all, so its state
    // stays where it was.
    ScreenBase::ApplyFadingState();
}

// ---- Operations ----

void MainMenuUI::NewGame() {
    MenuNavigation::Navigate<GameModeScreen>();
}

void MainMenuUI::LoadGame() {
    MenuNavigation::Navigate<LoadGameUI>();
}

void MainMenuUI::LoadOptions() {
    MenuNavigation::Navigate<OptionsUI>();
}

void MainMenuUI::Credits() {
    MenuNavigation::Navigate<CreditsUI>();
}

void MainMenuUI::News() {
    MenuNavigation::Navigate<NewsScreen>();
}

void MainMenuUI::Skirmish() {
    MenuNavigation::Navigate<SkirmishSetupScreen>();
}

void MainMenuUI::Battles() {
    MenuNavigation::Navigate<BattlesScreen>();
}

void MainMenuUI::TutorialsButtonClick() {
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance())
        ScreenNavigatorExtensions::ShowTutorialsScreen(*navigator);
}

void MainMenuUI::InstantAction() {
    // Bypasses the setup screen that Skirmish opens.
    SkirmishSetupScreen::PlayRandomSkirmish();
}

void MainMenuUI::PromptForContinueGame() {
    const Ref<UIController> ui = UIController::GetInstance();
    if (!ui)
        return;
    // The answer arrives through the callback after this method has returned, so the lambda holds
    // its own reference to the menu and tests it before use.
    ui->ShowMessageBox(
        "Continue last saved game?", MessageBoxButtons::OkCancel,
        [menu = Ref<MainMenuUI>(this)](MessageBoxResult result) {
            if (menu)
                menu->MessageBoxScreen_Dismissed(result);
        },
        MessageBoxIcon::Question, "");
}

void MainMenuUI::MessageBoxScreen_Dismissed(MessageBoxResult result) {
    // Any other result, such as Cancel, leaves the menu as it was.
    if (result == MessageBoxResult::Ok)
        ContinueGame();
}

void MainMenuUI::ContinueGame() {
    // The header from the last refresh may be out of date by the time the player confirms, so the
    // search is repeated. Its success is also what makes the dereference of firstSaveGameHeader
    // below valid.
    if (!findFirstSaveGame())
        return;
    const Ref<GameController> controller = GameController::GetInstance();
    // Without a controller, or with a loader of another type, the request is dropped and the menu
    // stays.
    if (const Ref<UIScenarioLoader> loader = controller ? controller->ScenarioLoader.As<UIScenarioLoader>() : nullptr)
        loader->LoadScenario(*firstSaveGameHeader);
}

void MainMenuUI::ScenarioLoader_LoadingScenario(UIScenarioLoader& /*sender*/, ScenarioLoadData& /*loadData*/) {
    // The loading screen shows on an empty sky rather than over the menu's universe.
    if (const Ref<ActiveSectorData> scenery = Scenes::FindComponent<ActiveSectorData>())
        scenery->GetGameObject().SetActive(false);
}

void MainMenuUI::Quit() {
    Host::RequestQuit();
}

} // namespace gatewake
