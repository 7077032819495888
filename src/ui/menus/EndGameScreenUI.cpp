/*
 * Shows how a scenario ended and holds the buttons back until the text has faded in or the player
 * clicks. awake hides the button row, refresh reads outcome, reason and permissions from the
 * world, and update polls until OnTextFadedIn has run. The buttons then only notify the world,
 * which is looked up afresh at each use, so they do nothing when there is none.
 */
#include "ui/menus/EndGameScreenUI.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/WorldPlayerPermissions.h"
#include "game/engine/world/WorldBase.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/host/Input.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/framework/widgets/GraphicColourLerp.h"

namespace gatewake {

GATEWAKE_COMPONENT(EndGameScreenUI);

void EndGameScreenUI::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("ScenarioStatusLabel", ScenarioStatusLabel);
    fields("ScenarioReasonLabel", ScenarioReasonLabel, Optional);
    fields("TextFadeIn", TextFadeIn, Optional);
    fields("ScenarioButtonsRoot", ScenarioButtonsRoot);
    fields("ScenarioContinueButton", ScenarioContinueButton);
    fields("ScenarioQuitButton", ScenarioQuitButton);
    fields("ScenarioRetryButton", ScenarioRetryButton);
}

void EndGameScreenUI::awake() {
    EngineScreenUI::awake();
    if (ScenarioButtonsRoot)
        ScenarioButtonsRoot->SetActive(false);
    BindLeftClick(*this, ScenarioContinueButton, &EndGameScreenUI::Continue);
    BindLeftClick(*this, ScenarioQuitButton, &EndGameScreenUI::Quit);
    BindLeftClick(*this, ScenarioRetryButton, &EndGameScreenUI::Retry);
}

Ref<WorldBase> EndGameScreenUI::getWorld() const {
    // The engine's own world comes first; the search is for when there is no engine or it holds no
    // world.
    if (const Ref<EngineWQD> engine = GetEng(); engine && engine->world)
        return engine->world;
    return VarnObjectHelper::FindComponent<WorldBase>();
}

void EndGameScreenUI::refresh() {
    EngineScreenUI::refresh();
    if (const Ref<EngineWQD> engine = GetEng())
        engine->SetPaused(false);
    const Ref<WorldBase> world = getWorld();
    // No world counts as a failure: the failure text shows and Continue stays hidden.
    const bool success = world && world->GetScenarioSuccess();
    const Ref<WorldPlayerPermissions> permissions = world ? world->GetPermissions() : nullptr;
    VarnObjectHelper::SetShown(ScenarioContinueButton,
                               success && permissions && permissions->AllowContinueOnCompletion);
    if (ScenarioStatusLabel)
        ScenarioStatusLabel->Text = std::string(success ? SuccessText : FailureText);
    const std::string reason = world ? world->GetScenarioOutcomeReason() : std::string();
    if (ScenarioReasonLabel)
        ScenarioReasonLabel->Text = reason;
    VarnObjectHelper::SetShown(ScenarioReasonLabel, !reason.empty());
}

void EndGameScreenUI::update() {
    EngineScreenUI::update();
    // The reveal happens once, so later clicks, such as those on the buttons themselves, do not
    // run it again.
    if (hasShownButtons)
        return;
    const bool tapped = Input::WasButtonPressed(MouseButton::Left);
    // Without a fade component the text counts as faded in, and the buttons appear on the first
    // update.
    const bool fadedIn = !TextFadeIn || TextFadeIn->GetProgress() >= 1;
    if (tapped || fadedIn)
        OnTextFadedIn();
}

void EndGameScreenUI::OnTextFadedIn() {
    if (TextFadeIn) {
        // A click may come halfway, at progress 0.5 for instance, so the fade is moved to its end
        // and that colour applied at once, before the fade's own object is switched off below.
        TextFadeIn->SetProgress(1);
        if (TextFadeIn->graphic)
            TextFadeIn->SetColor(*TextFadeIn->graphic);
    }
    const Ref<WorldBase> world = getWorld();
    // Retry is hidden only after a success; with no world it stays on offer.
    VarnObjectHelper::SetShown(ScenarioRetryButton, !(world && world->GetScenarioSuccess()));
    hasShownButtons = true;
    if (ScenarioButtonsRoot)
        ScenarioButtonsRoot->SetActive(true);
    if (TextFadeIn)
        TextFadeIn->GetGameObject().SetActive(false);
}

void EndGameScreenUI::Continue() {
    // The flag alone tells the two exits apart: true here, false in Quit.
    if (const Ref<WorldBase> world = getWorld())
        world->NotifyPlayerRequireExit(true);
}

void EndGameScreenUI::Quit() {
    if (const Ref<WorldBase> world = getWorld())
        world->NotifyPlayerRequireExit(false);
}

void EndGameScreenUI::Retry() {
    if (const Ref<WorldBase> world = getWorld())
        world->NotifyPlayerRequireRetry();
}

} // namespace gatewake
