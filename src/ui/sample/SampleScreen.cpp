/*
 * Drives the sample screens through named operations: pushing the next screen, showing message
 * boxes, changing the time scale, announcing credits and loading a scenario. The three screen
 * classes share all of this and differ only in what `openNext` does. Each navigation depends on
 * the navigator's table of scene names, so the sample scenes are entered there before a screen is
 * asked for. Message boxes answer later through callbacks, which write to the answer label.
 */
#include "ui/sample/SampleScreen.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/ScenarioLoaderUI.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Label.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIScreenNavigator.h"

#include <typeindex>

namespace gatewake {

namespace {

/// The time scale that "SpeedUp" sets, as time compression would.
constexpr float FasterScale = 2;

/// The credits that "ReportCredits" announces in a quick message, as a sale would.
constexpr int ReportedCredits = 1240;

/// The scenes of the sample screens that are pushed; the first one comes up with its scenario.
constexpr std::string_view SecondSceneName = "ScreensSampleSecond";
constexpr std::string_view ThirdSceneName = "ScreensSampleThird";

/// The game's table knows only the game's screens; a scene name already given is kept.
void mapSampleScenes(UIScreenNavigator& navigator) {
    // Taken by reference, so that the entries go into the navigator's own table and not into a
    // copy.
    auto& mapping = navigator.GetScreenNameMapping();
    for (const auto& [type, scene] : {std::pair{std::type_index(typeid(SampleSecondScreen)), SecondSceneName},
                                      std::pair{std::type_index(typeid(SampleThirdScreen)), ThirdSceneName}})
        mapping.Add(type, std::string(scene));
}

} // namespace

GATEWAKE_COMPONENT(SampleScreen);
GATEWAKE_COMPONENT(SampleSecondScreen);
GATEWAKE_COMPONENT(SampleThirdScreen);

void SampleScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("TimeLabel", TimeLabel, Optional);
    fields("AnswerLabel", AnswerLabel, Optional);
    fields("Scenario", Scenario, Optional);
    // The call is virtual: the second and third screens inherit this description, yet the
    // operation runs their own `openNext`.
    fields.Operation("OpenNext", [this] { openNext(); });
    fields.Operation("AskQuestion", [this] { askQuestion(); });
    fields.Operation("ShowNotice", [this] { showNotice(); });
    fields.Operation("SpeedUp", [this] { speedUp(); });
    fields.Operation("ReportCredits", [this] { reportCredits(); });
    fields.Operation("StartScenario", [this] { startScenario(); });
}

void SampleScreen::awake() {
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance())
        mapSampleScenes(*navigator);
}

void SampleScreen::update() {
    // Read anew on each update, so a change made elsewhere shows too. The format keeps at most one
    // decimal: a scale of 2 reads "Time scale 2".
    if (TimeLabel)
        TimeLabel->Text = Format("Time scale {0:0.#}", Time::GetScale());
}

void SampleScreen::openNext() {
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance()) {
        // Repeats what `awake` did, in case there was no navigator then. It must come before the
        // navigation, and doing it twice changes nothing because names already given are kept.
        mapSampleScenes(*navigator);
        navigator->NavigateToScreen<SampleSecondScreen>(true);
    }
}

void SampleSecondScreen::openNext() {
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance()) {
        mapSampleScenes(*navigator);
        navigator->NavigateToScreen<SampleThirdScreen>(true);
    }
}

void SampleScreen::askQuestion() {
    const Ref<UIRoot> root = UIRoot::GetInstance();
    if (!root)
        return;
    root->ShowMessageBox(
        "Jump to the next sector now?", MessageBoxButtons::OkCancel,
        [screen = Ref<SampleScreen>(this)](MessageBoxResult result) {
            // The box is answered some time after this method has returned, and the screen may be
            // gone by then.
            if (!screen)
                return;
            // Every result other than `Ok` reads "Cancel". The answer is written before the second
            // box opens; that box has an empty callback, so its own answer leaves the label alone.
            screen->showAnswer(result == MessageBoxResult::Ok ? "OK" : "Cancel");
            // A yes is followed by a second box at once, as a jump that cannot start yet would be.
            if (result == MessageBoxResult::Ok)
                if (const Ref<UIRoot> root = UIRoot::GetInstance())
                    root->ShowMessageBox("The jump drive is still charging.", MessageBoxButtons::Ok, {},
                                         MessageBoxIcon::Warning, "");
        },
        MessageBoxIcon::Question, "Jump");
}

void SampleScreen::showNotice() {
    const Ref<UIRoot> root = UIRoot::GetInstance();
    if (!root)
        return;
    root->ShowMessageBox(
        "The station has closed its docks for the night.", MessageBoxButtons::Ok,
        [screen = Ref<SampleScreen>(this)](MessageBoxResult result) {
            // The box has only an OK button, so "none" stands for being closed in another way.
            if (screen)
                screen->showAnswer(result == MessageBoxResult::Ok ? "OK" : "none");
        },
        MessageBoxIcon::Info, "");
}

void SampleScreen::speedUp() {
    // Sets a fixed scale and does not multiply the current one: using it twice still gives 2, not
    // 4.
    Time::SetScale(FasterScale);
}

void SampleScreen::reportCredits() {
    if (const Ref<UIRoot> root = UIRoot::GetInstance())
        if (const Ref<HudQuickMsg> quickMsg = root->GetQuickMsg())
            quickMsg->AddChangeInCreditsMessage(ReportedCredits);
}

void SampleScreen::startScenario() {
    const Ref<GameController> controller = GameController::GetInstance();
    // The controller is tested before its loader is read. `Scenario` is optional in the
    // description, so a screen without one is possible and only logs a warning that names its
    // object.
    if (!Scenario || !controller || !controller->ScenarioLoader) {
        Log::Warning("The sample screen {0} has no scenario or no scenario loader", GetGameObject().GetName());
        return;
    }
    controller->ScenarioLoader->LoadScenario(*Scenario);
}

void SampleScreen::showAnswer(std::string_view answer) {
    if (AnswerLabel)
        AnswerLabel->Text = Format("Answered {0}", answer);
}

} // namespace gatewake
