#include "ui/framework/MessageBoxScreen.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "ui/framework/MessageBoxIconSettings.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIScreenNavigator.h"

namespace gatewake {

GATEWAKE_COMPONENT(MessageBoxScreen);

namespace {

/// The game controller's own default, for a box shown outside a running game.
constexpr float DefaultFadedScreenAlpha = 0.5f;

Ref<UIScreenNavigator> navigator() {
    if (const Ref<UIRoot> root = UIRoot::GetInstance(); root && root->screenNavigator)
        return root->screenNavigator;
    return UIScreenNavigator::GetInstance();
}

float fadedScreenAlpha() {
    const Ref<GameController> controller = GameController::GetInstance();
    return controller ? controller->FadedScreenAlpha : DefaultFadedScreenAlpha;
}

} // namespace

void MessageBoxScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("IconSettings", IconSettings, Optional);
    fields("IconImage", IconImage, Optional);
    fields("IconRoot", IconRoot, Optional);
    fields("Icon", icon);
    fields("Buttons", buttons);
    fields("CancelButton", CancelButton, Optional);
    fields("OkButton", OkButton, Optional);
    fields("TextLabel", TextLabel, Optional);
    fields("TitleLabel", TitleLabel, Optional);
    fields("PauseWhenShowing", PauseWhenShowing);
    fields.Operation("Ok", [this] { Ok(); });
    fields.Operation("Cancel", [this] { Cancel(); });
}

void MessageBoxScreen::awake() {
    ScreenBase::awake();
    if (OkButton)
        OkButton->Clicked.Subscribe(*this, [this](MouseButton button) {
            if (button == MouseButton::Left)
                Ok();
        });
    if (CancelButton)
        CancelButton->Clicked.Subscribe(*this, [this](MouseButton button) {
            if (button == MouseButton::Left)
                Cancel();
        });
}

// ---- Showing ----

void MessageBoxScreen::Show(const ShowMessageArgs& args, DismissedCallback callback) {
    // A message that replaces one still open keeps the time scale found before the first: the present one is the
    // pause of that first showing.
    if (!awaitingResult || !IsInNavigationStack()) {
        timeScaleBeforeShown = Time::GetScale();
        timeCompressionBeforeShown = EngineWQD::IsPlayerTimeCompressionInForce();
    }
    if (PauseWhenShowing)
        if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
            engine->SetPaused(true);
    currentResult = MessageBoxResult::None;
    awaitingResult = true;
    ++showCount;

    if (const Ref<UIScreenNavigator> screens = navigator())
        screens->NavigateToScreen(this, true);

    Dismissed.Clear();
    if (callback)
        Dismissed.Subscribe(*this, std::move(callback));

    applyText(args);
    buttons = args.Buttons;
    icon = args.Icon;
    ApplyIcon();
    ApplyButtons();
}

void MessageBoxScreen::applyText(const ShowMessageArgs& args) {
    if (TextLabel)
        TextLabel->Text = args.Text;
    if (TitleLabel) {
        TitleLabel->GetGameObject().SetActive(!args.Title.empty());
        TitleLabel->Text = args.Title;
    }
}

void MessageBoxScreen::ApplyIcon() {
    if (IconRoot)
        IconRoot->SetActive(icon != MessageBoxIcon::None);
    if (!IconImage || !IconSettings)
        return;
    switch (icon) {
    case MessageBoxIcon::Warning:
        IconImage->Text = IconSettings->WarningSprite;
        break;
    case MessageBoxIcon::Error:
        IconImage->Text = IconSettings->ErrorSprite;
        break;
    case MessageBoxIcon::Ok:
        IconImage->Text = IconSettings->OkSprite;
        break;
    case MessageBoxIcon::Question:
        IconImage->Text = IconSettings->QuestionSprite;
        break;
    case MessageBoxIcon::Info:
        IconImage->Text = IconSettings->InfoSprite;
        break;
    case MessageBoxIcon::None:
    case MessageBoxIcon::Custom:
        break;
    }
}

void MessageBoxScreen::ApplyButtons() {
    const bool ok = buttons == MessageBoxButtons::Ok || buttons == MessageBoxButtons::OkCancel;
    const bool cancel = buttons == MessageBoxButtons::OkCancel || buttons == MessageBoxButtons::Cancel;
    VarnObjectHelper::SetShown(OkButton, ok);
    VarnObjectHelper::SetShown(CancelButton, cancel);
}

std::string MessageBoxScreen::GetText() const {
    return TextLabel ? TextLabel->Text : std::string();
}

void MessageBoxScreen::SetText(std::string text) {
    if (TextLabel)
        TextLabel->Text = std::move(text);
}

void MessageBoxScreen::SetIcon(MessageBoxIcon value) {
    if (icon == value)
        return;
    icon = value;
    ApplyIcon();
}

void MessageBoxScreen::SetButtons(MessageBoxButtons value) {
    if (buttons == value)
        return;
    buttons = value;
    ApplyButtons();
}

// ---- Answering ----

void MessageBoxScreen::Ok() {
    Finish(MessageBoxResult::Ok);
}

void MessageBoxScreen::Cancel() {
    Finish(MessageBoxResult::Cancel);
}

void MessageBoxScreen::Finish(MessageBoxResult result) {
    if (answer(result))
        return;
    // A callback that has navigated elsewhere leaves the box where it is.
    if (IsCurrentScreen())
        NavigateBack();
}

bool MessageBoxScreen::answer(MessageBoxResult result) {
    const int showing = showCount;
    awaitingResult = false;
    if (PauseWhenShowing)
        EngineWQD::RestoreTimeScaleOnEngine(timeScaleBeforeShown, timeCompressionBeforeShown);
    currentResult = result;
    // Raising walks a copy of the handlers, so a callback that shows another message replaces them safely.
    Dismissed.Raise(*this, result);
    return showCount != showing;
}

bool MessageBoxScreen::AllowNavigateBack() const {
    return buttons == MessageBoxButtons::Ok;
}

bool MessageBoxScreen::onNavigatingBack() {
    if (!ScreenBase::onNavigatingBack())
        return false;
    // Only a box with a single OK button can be left by going back while it is open; answer it as that button
    // would, or the game would stay paused and the caller never hear. As with the button, a callback that showed
    // another message or navigated elsewhere leaves the box where it is.
    if (!awaitingResult)
        return true;
    if (buttons == MessageBoxButtons::Ok)
        return !answer(MessageBoxResult::Ok) && IsCurrentScreen();
    // Any other box is taken away only by the game (`MessageBoxDismiss`): it has no result and calls no one, but
    // it must not leave the game paused, nor hand its pause to the next showing as the time scale to restore.
    awaitingResult = false;
    if (PauseWhenShowing)
        EngineWQD::RestoreTimeScaleOnEngine(timeScaleBeforeShown, timeCompressionBeforeShown);
    return true;
}

// ---- The screen beneath ----

void MessageBoxScreen::onMadeCurrentPanel(bool navigatedForward) {
    ScreenBase::onMadeCurrentPanel(navigatedForward);
    if (const Ref<ScreenBase> beneath = GetBackTarget())
        deactivateArgs = PanelDeactivateArgs::Create(*beneath);
}

void MessageBoxScreen::onNotCurrentPanel() {
    ScreenBase::onNotCurrentPanel();
    if (!deactivateArgs)
        return;
    // The alpha stays dimmed: the screen beneath fades in from it when it becomes current again.
    deactivateArgs->Restore();
    deactivateArgs.reset();
}

MessageBoxScreen::PanelDeactivateArgs MessageBoxScreen::PanelDeactivateArgs::Create(ScreenBase& screen) {
    PanelDeactivateArgs args{Ref<ScreenBase>(&screen)};
    args.DisableCanvasGroupsInput();
    args.FadeCanvasGroups();
    return args;
}

void MessageBoxScreen::PanelDeactivateArgs::Restore() {
    SetCanvasGroupsInteractable(true);
}

void MessageBoxScreen::PanelDeactivateArgs::DisableCanvasGroupsInput() {
    SetCanvasGroupsInteractable(false);
}

void MessageBoxScreen::PanelDeactivateArgs::FadeCanvasGroups() {
    SetCanvasGroupsAlpha(fadedScreenAlpha());
}

void MessageBoxScreen::PanelDeactivateArgs::SetCanvasGroupsInteractable(bool interactable) {
    if (!Screen)
        return;
    for (const Ref<CanvasGroup>& group : Screen->GetCanvasGroups())
        if (group)
            group->Interactable = interactable;
}

void MessageBoxScreen::PanelDeactivateArgs::SetCanvasGroupsAlpha(float alpha) {
    if (Screen)
        Screen->SetCanvasGroupAlpha(alpha);
}

} // namespace gatewake
