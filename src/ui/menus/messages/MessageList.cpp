/*
 * Fills the inbox with the player's displayable messages, in the order the messages screen's
 * comparer gives, and writes the texts and read marks of a row. A clicked row leaves its message
 * in the static MessageUI::ShowMessage and then navigates to the message screen, which collects it
 * from there.
 */
#include "ui/menus/messages/MessageList.h"

#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/menus/messages/MessageUI.h"
#include "ui/menus/messages/MessagesUI.h"
#include "ui/menus/messages/PlayerMessagesHelper.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(MessageListUI);
GATEWAKE_COMPONENT(MessageItemUI);

void MessageListUI::Describe(Fields& fields) {
    ItemListUI::Describe(fields);
    fields("MessagesUI", messagesUI);
}

void MessageListUI::OnRefreshing() {
    ItemListUI::OnRefreshing();
    std::vector<std::shared_ptr<PlayerActiveMessage>> messages = PlayerMessagesHelper::GetDisplayableMessages();
    if (messagesUI) {
        const MessagesUI::MessageComparer comparer = messagesUI->ItemComparer;
        // A negative Compare puts a before b. Messages that compare as 0 keep the order in which
        // the helper returned them, and without a messagesUI that order stands for the whole list.
        std::ranges::stable_sort(messages,
                                 [&comparer](const auto& a, const auto& b) { return comparer.Compare(*a, *b) < 0; });
    }
    SetItems(messages);
}

void MessageItemUI::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("FromLabel", FromLabel, Optional);
    fields("SubjectLabel", SubjectLabel, Optional);
    fields("UnreadImage", UnreadImage, Optional);
    fields("ReadImage", ReadImage, Optional);
}

void MessageItemUI::Refresh() {
    if (!Item)
        return;
    if (FromLabel)
        FromLabel->Text = Item->GetFriendlyFromText(Item->SenderUnit.Get());
    if (SubjectLabel)
        SubjectLabel->Text = Item->GetFriendlySubjectText();
    if (UnreadImage)
        UnreadImage->SetActive(!Item->Opened);
    if (ReadImage)
        ReadImage->SetActive(Item->Opened);
}

void MessageItemUI::OnButtonClick() {
    ItemListItemU::OnButtonClick();
    const Ref<MessageListUI> list = ParentList.As<MessageListUI>();
    if (!Item || !list || !list->messagesUI)
        return;
    // Stored ahead of the navigation, so that the message is already waiting if the screen
    // refreshes while it is being opened.
    MessageUI::ShowMessage = Item;
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance())
        navigator->NavigateToScreen<MessageUI>(true);
}

} // namespace gatewake
