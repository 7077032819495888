/*
 * Wires tester and cheat buttons to their effects. A TestButton binds its click on waking, and the
 * subclass's OnClick forwards to TestHelper, gives credits or opens the test screen. The cheat
 * button works by itself: clicks raise a counter, Update clears it after a pause, and reaching the
 * limit runs ActivateCheat. Two of its modes set a flag on the game controller, and the third
 * gives credits.
 */
#include "ui/menus/devtools/TestScreen.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/UIController.h"
#include "game/factions/FactionTransactionType.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/menus/devtools/TestHelper.h"
#include "ui/station/dock/DockWidgets.h"

namespace gatewake {

GATEWAKE_COMPONENT(TestScreen);
GATEWAKE_COMPONENT(LaunchTestScreenButton);
GATEWAKE_COMPONENT(ButtonChangeCredits);
GATEWAKE_COMPONENT(ButtonSetCredits);
GATEWAKE_COMPONENT(ButtonForceWinScenario);
GATEWAKE_COMPONENT(ButtonKillPlayerUnit);
GATEWAKE_COMPONENT(ButtonKillPlayerRootUnit);
GATEWAKE_COMPONENT(ButtonKillSectorHostilesAsPlayer);
GATEWAKE_COMPONENT(CheatButtonUI);

namespace {

/// A gift to the player's faction with the credits message, in a game with a player.
void giveCredits(int credits) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    if (engine && engine->GetLocalPlayer())
        engine->AddCreditsToPlayerFactionWithMsg(credits, FactionTransactionType::Gift, nullptr, nullptr, nullptr);
}

void showMessage(std::string message) {
    if (const Ref<UIController> ui = UIController::GetInstance())
        ui->ShowMessageBox(std::move(message), MessageBoxButtons::Ok, nullptr, MessageBoxIcon::Info, std::string());
}

} // namespace

// ---- Test screen buttons ----

void TestButton::Awake() {
    button = GetComponent<Button>();
    // The click runs through the virtual OnClick, so a subclass supplies only its action and no
    // binding of its own.
    DockWidgets::BindClick(*this, button, [this] { OnClick(); });
}

void LaunchTestScreenButton::OnClick() {
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator())
        ScreenNavigatorExtensions::ShowTestScreen(*navigator);
}

void ButtonChangeCredits::Describe(Fields& fields) {
    TestButton::Describe(fields);
    fields("Change", Change);
}

void ButtonChangeCredits::OnClick() {
    giveCredits(Change);
}

void ButtonSetCredits::Describe(Fields& fields) {
    TestButton::Describe(fields);
    fields("Credits", Credits);
}

void ButtonSetCredits::OnClick() {
    // Credits is the balance to reach, where ButtonChangeCredits passes a difference.
    TestHelper::SetCredits(Credits);
}

void ButtonForceWinScenario::OnClick() {
    TestHelper::ForceWinScenario();
}

void ButtonKillPlayerUnit::OnClick() {
    TestHelper::KillPlayerUnit();
}

void ButtonKillPlayerRootUnit::OnClick() {
    TestHelper::KillPlayerRootUnit();
}

void ButtonKillSectorHostilesAsPlayer::OnClick() {
    TestHelper::KillSectorHostilesAsPlayer();
}

// ---- Cheat button ----

void CheatButtonUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Mode", Mode);
}

void CheatButtonUI::Awake() {
    button = GetComponent<Button>();
    if (!button) {
        Log::Error("Missing button component");
        return;
    }
    DockWidgets::BindClick(*this, button, [this] { OnClick(); });
}

void CheatButtonUI::OnClick() {
    // The time is stored on each click, so the timeout runs from the latest one and ten clicks may
    // take far longer than three seconds in all.
    lastClickTime = Time::RealNow();
    ++clickCount;
    if (clickCount >= ClicksToActivate)
        ActivateCheat();
}

void CheatButtonUI::Update() {
    // Skips the clock test while no click is pending. After a click at 10.0, the first update
    // later than 13.0 clears the count, and the next click counts as 1.
    if (clickCount >= 1 && Time::RealNow() > lastClickTime + ClickTimeout)
        resetClicks();
}

void CheatButtonUI::resetClicks() {
    clickCount = 0;
    lastClickTime = 0;
}

void CheatButtonUI::ActivateCheat() {
    Log::Info("Activating Cheat: {0}", EnumName(Mode));
    const Ref<GameController> controller = GameController::GetInstance();
    switch (Mode) {
    case CheatMode::ScenarioUnlock:
        if (controller)
            controller->IgnoreScenarioPrereqs = true;
        showMessage("Scenario Prerequisites ignored");
        break;
    case CheatMode::HundredMillionCredits:
        // This mode opens no message box here, because the credits call brings its own message.
        giveCredits(HundredMillion);
        break;
    case CheatMode::TestScreen:
        if (controller)
            controller->InGameTestScreenEnabled = true;
        showMessage("Test menu enabled");
        break;
    }
    // Without this the count would stay at ten and each further click would activate the cheat
    // again.
    resetClicks();
}

// ---- Opening ----

void ScreenNavigatorExtensions::ShowTestScreen(UIScreenNavigator& uiController) {
    uiController.Open<TestScreen>();
}

} // namespace gatewake
