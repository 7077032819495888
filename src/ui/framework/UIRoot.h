#pragma once

#include "game/engine/interface/UIController.h"
#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

class AudioClip;
class MessageBoxScreen;
class QuickMsgDisplay;
class ScreenBase;
class UIScreenNavigator;
struct ShowMessageArgs;

/// The root of the interface, which lives for the whole run under the game controller: it holds the navigator and
/// the quick messages, plays the navigation sounds, keeps the message box and the pause menu loaded so that they
/// open without a scene load, and offers the message box to the whole game. It is the game's `UIController`.
class UIRoot : public Component, public UIController {
public:
    /// Played when a screen is pushed over another.
    Ref<AudioClip> NavigateForwardAudio;
    /// Played when the stack is popped back.
    Ref<AudioClip> NavigateBackAudio;
    Ref<UIScreenNavigator> screenNavigator;
    Ref<QuickMsgDisplay> quickMsg;

    void Describe(Fields& fields) override;

    /// None before the root has been created.
    static Ref<UIRoot> GetInstance() { return UIController::GetInstance().As<UIRoot>(); }
    /// The root's navigator; none before the root has been created.
    static Ref<UIScreenNavigator> GetNavigator();

    Ref<ScreenNavigator> GetScreenNavigator() const override;
    Ref<HudQuickMsg> GetQuickMsg() const override;
    /// None until loaded, and again once its object has ended.
    Ref<MessageBoxScreen> GetMessageBoxScreen() const { return messageBoxScreen; }
    void SetMessageBoxScreen(Ref<MessageBoxScreen> screen) { messageBoxScreen = screen; }

    /// Shows the loaded box, or loads it first. The callback and the title may be empty.
    void ShowMessageBox(std::string message, MessageBoxButtons buttons, MessageBoxDismissedHandler callback,
                        MessageBoxIcon icon, std::string title) override;
    /// An OK button, the information icon, no callback and no title.
    void ShowMessageBox(std::string message);
    void ShowInsufficientCreditsMessageBox();
    /// Goes back from the box; an error unless it is current.
    void MessageBoxDismiss();

private:
    void Awake() override;
    void Start() override;

    Routine preloadMessageBox();
    Routine preloadPauseMenu();
    Routine loadAndShowMessageBox(ShowMessageArgs args, MessageBoxDismissedHandler callback);
    void screenNavigated(UIScreenNavigator& sender, ScreenBase& screen);
    void navigatedBack(UIScreenNavigator& sender, ScreenBase& screen);

    Ref<MessageBoxScreen> messageBoxScreen;
};

} // namespace gatewake
