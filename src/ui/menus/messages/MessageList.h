#pragma once

#include "game/universe/player/PlayerActiveMessage.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

#include <memory>

namespace gatewake {

class Image;
class Label;
class MessagesUI;

/// The player's inbox on the messages screen, in the order of the screen's comparer.
class MessageListUI : public ItemListUI<std::shared_ptr<PlayerActiveMessage>> {
public:
    Ref<MessagesUI> messagesUI;

    void Describe(Fields& fields) override;

protected:
    void OnRefreshing() override;
};

/// One message: who sent it and its subject, marked while it is unread. A click opens the message.
class MessageItemUI : public ItemListItemU<std::shared_ptr<PlayerActiveMessage>> {
public:
    Ref<Label> FromLabel;
    Ref<Label> SubjectLabel;
    Ref<GameObject> UnreadImage;
    Ref<GameObject> ReadImage;

    void Describe(Fields& fields) override;
    void Refresh() override;
    void OnButtonClick() override;
};

} // namespace gatewake
