#include "ui/framework/UIRoot.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/sound/AudioHelper.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "ui/framework/MessageBoxScreen.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/UIScreenScaler.h"
#include "ui/hud/QuickMsgDisplay.h"
#include "ui/menus/PauseMenuUI.h"

namespace gatewake {

GATEWAKE_COMPONENT(UIRoot);

namespace {

constexpr std::string_view MessageBoxLoadFailed = "Failed to load message box screen";

std::shared_ptr<ScreenNavigationRequest> loadOnlyRequest(std::type_index screenType) {
    auto request = std::make_shared<ScreenNavigationRequest>(screenType);
    request->LoadOnly = true;
    return request;
}

bool playButtonSounds() {
    const Ref<GameController> controller = GameController::GetInstance();
    return controller && controller->PlayButtonSounds;
}

/// The game's handler hears only the result.
MessageBoxScreen::DismissedCallback boxCallback(MessageBoxDismissedHandler callback) {
    if (!callback)
        return {};
    return [callback = std::move(callback)](MessageBoxScreen&, MessageBoxResult result) { callback(result); };
}

} // namespace

void UIRoot::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("NavigateForwardAudio", NavigateForwardAudio, Optional);
    fields("NavigateBackAudio", NavigateBackAudio, Optional);
    fields("ScreenNavigator", screenNavigator);
    fields("QuickMsg", quickMsg, Optional);
    fields.Operation("MessageBoxDismiss", [this] { MessageBoxDismiss(); });
}

Ref<UIScreenNavigator> UIRoot::GetNavigator() {
    const Ref<UIRoot> root = GetInstance();
    return root ? root->screenNavigator : nullptr;
}

Ref<ScreenNavigator> UIRoot::GetScreenNavigator() const {
    return screenNavigator;
}

Ref<HudQuickMsg> UIRoot::GetQuickMsg() const {
    return quickMsg;
}

// ---- Start-up ----

void UIRoot::Awake() {
    UIController::SetInstance(this);
}

void UIRoot::Start() {
    const Ref<GameController> controller = GameController::GetInstance();
    if (controller) {
        controller->RegisterUIController(*this);
        // Under the game controller the interface persists across scene loads with it.
        GetGameObject().SetParent(&controller->GetGameObject(), Keep::LocalPose);
        GetTransform().SetLocalPosition(Vec3());
    }
    StartRoutine(preloadMessageBox());
    StartRoutine(preloadPauseMenu());
    if (screenNavigator) {
        screenNavigator->ScreenNavigated.Subscribe(*this, &UIRoot::screenNavigated);
        screenNavigator->NavigatedBack.Subscribe(*this, &UIRoot::navigatedBack);
    }
    if (!controller)
        return;
    // The scaler comes with this scene; the controller reaches it through the root.
    if (!controller->screenScaler)
        controller->screenScaler = GetComponentInChildren<UIScreenScaler>(Inactive::Include);
    if (const Ref<UIScreenScaler> scaler = controller->screenScaler.As<UIScreenScaler>()) {
        scaler->SetScreenNavigator(screenNavigator);
        scaler->ScaleScreen(GetGameObject());
    }
}

Routine UIRoot::preloadMessageBox() {
    const auto request = loadOnlyRequest(typeid(MessageBoxScreen));
    screenNavigator->LoadAndNavigateToScreen(request, true);
    co_await NextFrame();
    messageBoxScreen = request->ResultConcrete<MessageBoxScreen>();
    if (!messageBoxScreen) {
        Log::Error("{0}", MessageBoxLoadFailed);
        co_return;
    }
    // At start-up its start finds the stack empty and makes it the root. A hidden box must not stay there: showing
    // it later would go back to it, past every screen above.
    if (messageBoxScreen->IsInNavigationStack())
        screenNavigator->RemoveFromNavigationStack(*messageBoxScreen);
    messageBoxScreen->GetGameObject().SetActive(false);
}

Routine UIRoot::preloadPauseMenu() {
    // A root without a pause menu, such as one on a scene of its own, has nothing to preload.
    if (!screenNavigator || !screenNavigator->GetSceneName(typeid(PauseMenuUI)))
        co_return;
    const auto request = loadOnlyRequest(typeid(PauseMenuUI));
    screenNavigator->LoadAndNavigateToScreen(request, true);
    co_await NextFrame();
    const Ref<PauseMenuUI> pauseMenu = request->ResultConcrete<PauseMenuUI>();
    if (!pauseMenu)
        co_return;
    // Like the box, the hidden menu must not stay the root of the stack it found empty.
    if (pauseMenu->IsInNavigationStack())
        screenNavigator->RemoveFromNavigationStack(*pauseMenu);
    pauseMenu->GetGameObject().SetActive(false);
}

Routine UIRoot::loadAndShowMessageBox(ShowMessageArgs args, MessageBoxDismissedHandler callback) {
    const auto request = loadOnlyRequest(typeid(MessageBoxScreen));
    screenNavigator->LoadAndNavigateToScreen(request, true);
    co_await NextFrame();
    messageBoxScreen = request->ResultConcrete<MessageBoxScreen>();
    if (!messageBoxScreen) {
        Log::Error("{0}", MessageBoxLoadFailed);
        co_return;
    }
    messageBoxScreen->Show(args, boxCallback(std::move(callback)));
}

// ---- Navigation sounds ----

void UIRoot::screenNavigated(UIScreenNavigator& sender, ScreenBase&) {
    // The root screen of an empty stack arrives without a sound.
    if (sender.GetNavigationStack().size() > 1 && playButtonSounds() && NavigateForwardAudio)
        AudioHelper::PlaySound(NavigateForwardAudio.Get(), 1, 1);
}

void UIRoot::navigatedBack(UIScreenNavigator&, ScreenBase&) {
    if (playButtonSounds() && NavigateBackAudio)
        AudioHelper::PlaySound(NavigateBackAudio.Get(), 1, 1);
}

// ---- Message box ----

void UIRoot::ShowMessageBox(std::string message, MessageBoxButtons buttons, MessageBoxDismissedHandler callback,
                            MessageBoxIcon icon, std::string title) {
    ShowMessageArgs args{.Icon = icon, .Buttons = buttons, .Text = std::move(message), .Title = std::move(title)};
    if (messageBoxScreen) {
        messageBoxScreen->Show(args, boxCallback(std::move(callback)));
        return;
    }
    StartRoutine(loadAndShowMessageBox(std::move(args), std::move(callback)));
}

void UIRoot::ShowMessageBox(std::string message) {
    ShowMessageBox(std::move(message), MessageBoxButtons::Ok, nullptr, MessageBoxIcon::Info, {});
}

void UIRoot::ShowInsufficientCreditsMessageBox() {
    ShowMessageBox("Insufficient Credits", MessageBoxButtons::Ok, nullptr, MessageBoxIcon::Warning, {});
}

void UIRoot::MessageBoxDismiss() {
    if (messageBoxScreen)
        messageBoxScreen->NavigateBack();
}

} // namespace gatewake
