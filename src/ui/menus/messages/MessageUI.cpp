/*
 * Shows one message and offers to step through the inbox, delete the message, target its sender or
 * subject, or give the sender orders. The message to show arrives in the static ShowMessage, which
 * both refresh and update look at, so a screen that is already open picks up a new one too. Taking
 * it moves it into Message, from which the labels and actions work. Stepping goes through the
 * MessagesUI list, looked up when first needed and then kept.
 */
#include "ui/menus/messages/MessageUI.h"

#include "game/ai/OrdersHelper.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/menus/messages/MessagesUI.h"
#include "ui/station/dock/DockWidgets.h"

namespace gatewake {

GATEWAKE_COMPONENT(MessageUI);

namespace {

// Gives StaticReset the means to drop a message that was handed over but never taken, since the
// static would otherwise keep it alive.
const StaticReset pendingMessageReset{[] { MessageUI::ShowMessage.reset(); }};

} // namespace

void MessageUI::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("MessagesUI", messagesUI, Optional);
    fields("MessageFromLabel", MessageFromLabel, Optional);
    fields("MessageToLabel", MessageToLabel, Optional);
    fields("MessageSubjectLabel", MessageSubjectLabel, Optional);
    fields("MessageTextLabel", MessageTextLabel, Optional);
    fields("DeleteMessageButton", DeleteMessageButton, Optional);
    fields("TargetSenderButton", TargetSenderButton, Optional);
    fields("TargetSubjectButton", TargetSubjectButton, Optional);
    fields("OrderSenderButton", OrderSenderButton, Optional);
    fields("NextMessageButton", NextMessageButton, Optional);
    fields("PreviousMessageButton", PreviousMessageButton, Optional);
}

void MessageUI::awake() {
    EngineScreenUI::awake();
    (void)&pendingMessageReset;
    DockWidgets::BindClick(*this, DeleteMessageButton, [this] { DeleteMessage(); });
    DockWidgets::BindClick(*this, TargetSenderButton, [this] { TargetSender(); });
    DockWidgets::BindClick(*this, TargetSubjectButton, [this] { TargetSubject(); });
    DockWidgets::BindClick(*this, OrderSenderButton, [this] { OrderSender(); });
    // The sign gives the direction: 1 steps to the next message, -1 to the previous one.
    DockWidgets::BindClick(*this, NextMessageButton, [this] { SwitchMessage(1); });
    DockWidgets::BindClick(*this, PreviousMessageButton, [this] { SwitchMessage(-1); });
}

// ---- The message shown ----

void MessageUI::takePendingMessage() {
    if (!ShowMessage)
        return;
    // ShowMessage has to be empty before Refresh is called, because refresh() comes through here
    // as well and would take the same message again.
    Message = std::move(ShowMessage);
    ShowMessage.reset();
    Refresh();
}

Ref<MessagesUI> MessageUI::findMessagesUI() {
    // The list lives in a scene of its own: found among the loaded screens when this scene does not name it.
    if (messagesUI)
        return messagesUI;
    // The search has no early exit, so the last MessagesUI among the loaded screens is the one
    // kept. While none is found, the next call searches again.
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance())
        for (const Ref<ScreenBase>& screen : navigator->GetLoadedScreens())
            if (const Ref<MessagesUI> list = screen.As<MessagesUI>())
                messagesUI = list;
    return messagesUI;
}

void MessageUI::refresh() {
    EngineScreenUI::refresh();
    // Comes before the labels are written, so that they show the newly handed over message and not
    // the previous one.
    takePendingMessage();
    if (!Message)
        return;
    const PlayerActiveMessage& message = *Message;
    if (MessageToLabel)
        MessageToLabel->Text = message.GetFriendlyToText();
    if (MessageTextLabel)
        MessageTextLabel->Text = message.GetMessageText();
    if (MessageFromLabel)
        MessageFromLabel->Text = message.GetFriendlyFromText(message.SenderUnit.Get());
    if (MessageSubjectLabel)
        MessageSubjectLabel->Text = message.GetFriendlySubjectText();
    // These three depend on the message alone and are set when it is shown. The order button is
    // judged on each update instead, in refreshButtons.
    VarnObjectHelper::SetShown(TargetSenderButton, message.CanTargetSender());
    VarnObjectHelper::SetShown(TargetSubjectButton, message.CanTargetSubject());
    VarnObjectHelper::SetShown(DeleteMessageButton, message.AllowDelete);
    // The message object is shared with the inbox, so a row holding it shows its read mark the
    // next time that row refreshes.
    Message->Opened = true;
}

void MessageUI::update() {
    EngineScreenUI::update();
    // A waiting message is taken first, so that the order button below is judged by the new
    // sender.
    takePendingMessage();
    refreshButtons();
}

void MessageUI::refreshButtons() {
    const Ref<MessagesUI> list = findMessagesUI();
    // The covered list is not refreshed by itself, so that stepping would walk an inbox that has changed.
    if (list && !list->GetGameObject().IsActiveInHierarchy())
        list->Refresh();
    // Stepping needs a second message to go to: with none or one in the list both buttons are
    // disabled, with two they are enabled.
    const bool canStep = list && list->GetActiveItems().size() > 1;
    WidgetExtensions::SetInteractable(NextMessageButton, canStep);
    WidgetExtensions::SetInteractable(PreviousMessageButton, canStep);
    VarnObjectHelper::SetShown(OrderSenderButton, Message && OrdersHelper::CanOrderUnit(Message->SenderUnit.Get()));
}

// ---- Actions ----

void MessageUI::SwitchMessage(int change) {
    const Ref<MessagesUI> list = findMessagesUI();
    if (!list || change == 0)
        return;
    // Only the direction of change counts: 3 becomes 1 and -3 becomes -1. When the list returns
    // nothing, the current message stays on screen.
    const std::shared_ptr<PlayerActiveMessage> next = list->SwitchItem(Message, change > 0 ? 1 : -1);
    if (!next)
        return;
    // Set directly, without the detour through ShowMessage. The Refresh that follows rewrites the
    // labels and marks this message as opened.
    Message = next;
    Refresh();
}

void MessageUI::DeleteMessage() {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    if (player && Message)
        player->RemoveMessage(Message.get());
    // Leaves the screen even when there was no player or message to remove.
    NavigateBack();
}

void MessageUI::TargetSender() {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    if (player && Message && Message->SenderUnit)
        player->SetCustomWaypoint(*Message->SenderUnit, true, true);
}

void MessageUI::TargetSubject() {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    if (player && Message && Message->SubjectUnit)
        player->SetCustomWaypoint(*Message->SubjectUnit, true, true);
}

void MessageUI::OrderSender() {
    const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance();
    // Asked again at the click, because the button's visibility dates from the last update and the
    // answer may have changed since.
    if (navigator && Message && OrdersHelper::CanOrderUnit(Message->SenderUnit.Get()))
        ScreenNavigatorExtensions::ShowOrdersScreen(*navigator, *Message->SenderUnit);
}

} // namespace gatewake
