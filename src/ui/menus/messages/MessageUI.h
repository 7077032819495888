#pragma once

#include "ui/framework/EngineScreenUI.h"

#include <memory>

namespace gatewake {

class Button;
class Label;
class MessagesUI;
class PlayerActiveMessage;

/// One message of the inbox, marked read once shown: who sent it to whom, its subject and its text, with steps to the
/// next and previous message, its deletion, waypoints to its sender and subject, and orders for a sender that is one
/// of the player's ships.
class MessageUI : public EngineScreenUI<> {
public:
    /// A message waiting to be shown, set by a row of the list and taken by the screen.
    static inline std::shared_ptr<PlayerActiveMessage> ShowMessage;

    std::shared_ptr<PlayerActiveMessage> Message;
    /// The list it steps through, found among the loaded screens when its scene does not name it.
    Ref<MessagesUI> messagesUI;

    Ref<Label> MessageFromLabel;
    Ref<Label> MessageToLabel;
    Ref<Label> MessageSubjectLabel;
    Ref<Label> MessageTextLabel;
    Ref<Button> DeleteMessageButton;
    Ref<Button> TargetSenderButton;
    Ref<Button> TargetSubjectButton;
    Ref<Button> OrderSenderButton;
    Ref<Button> NextMessageButton;
    Ref<Button> PreviousMessageButton;

    void Describe(Fields& fields) override;

    /// One place forward for a positive change, one back for a negative one, wrapping round the list.
    void SwitchMessage(int change);
    void DeleteMessage();
    void TargetSender();
    void TargetSubject();
    void OrderSender();

protected:
    void awake() override;
    void update() override;
    void refresh() override;

private:
    void takePendingMessage();
    Ref<MessagesUI> findMessagesUI();
    void refreshButtons();
};

} // namespace gatewake
