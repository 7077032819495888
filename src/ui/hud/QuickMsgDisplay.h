#pragma once

#include "game/engine/interface/HudQuickMsg.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace gatewake {

class QuickMsgUI;

/// The short notices laid over the screen for a few seconds, from flight, the dock screens and the simulation
/// alike: a queue of waiting messages, messages due later, and a fixed set of labels handed out from a pool. Each
/// message fades in, stays and fades out on the real-time clock. It lives on the UI root and is the game's
/// `HudQuickMsg`.
class QuickMsgDisplay : public Component, public HudQuickMsg {
public:
    struct QuickMsg {
        std::string Text;
        /// Kept with the message; nothing acts on it.
        DocKMenuRequestData DockMenuRequestData;
    };

    enum class ShowMessageState : int {
        None = 0,
        FadeIn = 1,
        Show = 2,
        FadeOut = 3,
    };

    struct DelayedMsg {
        std::shared_ptr<QuickMsg> Message;
        /// Real clock at which the message is due.
        double ShowTime = 0;
    };

    /// A message on screen.
    struct MessageInfo {
        ShowMessageState State = ShowMessageState::None;
        std::string Message;
        /// Real clock at which the present state ends.
        double CurExpiryTime = 0;
        Ref<QuickMsgUI> ItemUI;
    };

    /// Real seconds; 0 changes the state at once.
    float FadeInTime = 0;
    float FadeOutTime = 0;
    /// The most messages that may wait when one is added without a delay.
    int MaxQueuedMessages = 5;
    /// Every label; as many messages show at once.
    std::vector<Ref<QuickMsgUI>> MessageItems;
    /// Real seconds at full opacity.
    float ShowTime = 3;

    void Describe(Fields& fields) override;

    void AddMessage(std::string msg) override;
    void AddMessage(std::string msg, float waitTime) override;
    void AddMessage(std::string msg, float waitTime, DocKMenuRequestData dockMenuRequestData) override;
    void AddChangeInCreditsMessage(int changeInCredits) override;
    void AddInsufficientCreditsMessage();
    /// Ends the shown and queued messages at once; those due later still come.
    void ClearMessages() override;
    /// Shows or hides the display's object; hidden, messages wait.
    void SetVisible(bool visible) override;

    int GetMaxShownMessages() const { return static_cast<int>(MessageItems.size()); }
    int GetShownMessageCount() const { return static_cast<int>(shownMessages.size()); }
    int GetQueuedMessageCount() const { return static_cast<int>(messageQueue.size()); }

private:
    void Start() override;
    void Update() override;

    /// Without the queue's limit, for delayed messages that fall due.
    void addMessage(std::shared_ptr<QuickMsg> msg);
    /// Delayed messages whose time has come join the queue, all in one frame.
    void queueDueMessages();
    /// At most one a frame, while a label is free.
    void showNextMessage();
    void stepShownMessages();
    /// False when the message is over.
    bool stepMessage(MessageInfo& info);
    void setAlpha(MessageInfo& info, float alpha);

    /// In the order they were added.
    std::vector<DelayedMsg> delayedMsgs;
    /// Free labels: the front is used next, returned ones go to the back.
    std::vector<Ref<QuickMsgUI>> itemPool;
    /// First in, first out.
    std::vector<std::shared_ptr<QuickMsg>> messageQueue;
    /// In the order they appeared.
    std::vector<MessageInfo> shownMessages;
};

} // namespace gatewake
