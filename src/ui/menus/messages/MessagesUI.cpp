/*
 * Keeps the inbox screen in step with one player's messages. The screen holds a subscription to
 * that player's MessagedAddRemoved event only while it is enabled, and each change it reports
 * leads to Refresh, which redraws ItemList. Sorting only alters ItemComparer and then refreshes,
 * while stepping through messages and listing them are passed on to ItemList. The bulk actions
 * work on the player's inbox directly, and update sets on every frame whether their buttons can be
 * pressed.
 */
#include "ui/menus/messages/MessagesUI.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "platform/core/Strings.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/menus/messages/MessageList.h"
#include "ui/station/dock/DockWidgets.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(MessagesUI);

// Two comparisons are subtracted rather than the timestamps themselves, so the result is only -1,
// 0 or 1 and can't overflow. With x at 50 and y at 80 the order is 1 - 0 = 1, so the newer y goes
// first.
int MessagesUI::MessageComparer::Compare(const PlayerActiveMessage& x, const PlayerActiveMessage& y) const {
    int order = 0;
    switch (Mode) {
    case SortMode::Timestamp:
        // Newest first.
        order = (y.EngineTimeStamp > x.EngineTimeStamp) - (y.EngineTimeStamp < x.EngineTimeStamp);
        break;
    case SortMode::FromText:
        order = CompareNames(x.GetFromText(), y.GetFromText());
        break;
    }
    // A direction of -1 turns that 1 into -1 and puts the older message first; equal messages stay
    // at 0 either way.
    return order * SortDirection;
}

void MessagesUI::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("ItemList", ItemList);
    fields("MarkAllAsReadButton", MarkAllAsReadButton, Optional);
    fields("DeleteUnimportantButton", DeleteUnimportantButton, Optional);
}

// ---- The inbox listened to ----

void MessagesUI::SetLocalPlayer(GamePlayer* value) {
    // Both start and onEnable set the player, so a repeated value must stop here or the handler
    // would be subscribed twice.
    if (localPlayer.Get() == value)
        return;
    // The old player is let go before the field is overwritten, as afterwards there is nothing
    // left to unsubscribe from.
    if (localPlayer)
        localPlayer->MessagedAddRemoved.Unsubscribe(*this, &MessagesUI::onInboxChanged);
    localPlayer = value;
    if (localPlayer)
        localPlayer->MessagedAddRemoved.Subscribe(*this, &MessagesUI::onInboxChanged);
}

void MessagesUI::onInboxChanged(GamePlayer& /*player*/, PlayerActiveMessage& /*message*/, bool /*added*/) {
    Refresh();
}

void MessagesUI::awake() {
    EngineScreenUI::awake();
    ItemComparer = MessageComparer{};
    DockWidgets::BindClick(*this, DeleteUnimportantButton, [this] { DeleteUnimportant(); });
    DockWidgets::BindClick(*this, MarkAllAsReadButton, [this] { MarkAllAsRead(); });
}

void MessagesUI::start() {
    EngineScreenUI::start();
    const Ref<EngineWQD> engine = GetEng();
    SetLocalPlayer(engine ? engine->GetLocalPlayer().Get() : nullptr);
}

// Takes up the subscription again that onDisable dropped, and picks up a local player that changed
// in between.
void MessagesUI::onEnable() {
    EngineScreenUI::onEnable();
    const Ref<EngineWQD> engine = GetEng();
    SetLocalPlayer(engine ? engine->GetLocalPlayer().Get() : nullptr);
}

void MessagesUI::onDisable() {
    SetLocalPlayer(nullptr);
    EngineScreenUI::onDisable();
}

void MessagesUI::onDestroy() {
    SetLocalPlayer(nullptr);
    EngineScreenUI::onDestroy();
}

// ---- Refresh ----

void MessagesUI::refresh() {
    EngineScreenUI::refresh();
    if (GetDockUI() && ItemList)
        ItemList->Refresh();
}

void MessagesUI::update() {
    EngineScreenUI::update();
    refreshButtons();
}

// Without a player the buttons keep the state they last had.
void MessagesUI::refreshButtons() {
    if (!localPlayer)
        return;
    const auto& messages = localPlayer->GetMessageList();
    WidgetExtensions::SetInteractable(MarkAllAsReadButton,
                                      std::ranges::any_of(messages, [](const auto& m) { return m && !m->Opened; }));
    WidgetExtensions::SetInteractable(DeleteUnimportantButton,
                                      std::ranges::any_of(messages, [](const auto& m) { return m && m->AllowDelete; }));
}

// ---- Items ----

void MessagesUI::SortItems(SortMode mode) {
    // Asking for Timestamp twice turns newest first into oldest first. A change of mode keeps the
    // current direction.
    if (mode == ItemComparer.Mode)
        ItemComparer.SortDirection = -ItemComparer.SortDirection;
    else
        ItemComparer.Mode = mode;
    Refresh();
}

std::shared_ptr<PlayerActiveMessage> MessagesUI::SwitchItem(const std::shared_ptr<PlayerActiveMessage>& current,
                                                            int movement) const {
    return ItemList ? ItemList->SwitchItem(current, movement) : nullptr;
}

std::vector<std::shared_ptr<PlayerActiveMessage>> MessagesUI::GetActiveItems() const {
    return ItemList ? ItemList->GetActiveItems() : std::vector<std::shared_ptr<PlayerActiveMessage>>{};
}

// ---- Actions ----

void MessagesUI::MarkAllAsRead() {
    if (!localPlayer)
        return;
    for (const std::shared_ptr<PlayerActiveMessage>& message : localPlayer->GetMessages())
        message->Opened = true;
    Refresh();
}

void MessagesUI::DeleteUnimportant() {
    if (!localPlayer)
        return;
    // The loop and the check after it use this copy, so both stay with one player even if
    // localPlayer is changed meanwhile.
    const Ref<GamePlayer> player = localPlayer;
    for (const std::shared_ptr<PlayerActiveMessage>& message : player->GetMessages())
        if (message->AllowDelete)
            player->RemoveMessage(message.get());
    // An inbox that was empty from the start also leaves the screen.
    if (player->GetMessageList().empty())
        NavigateBack();
    else
        Refresh();
}

// ---- Opening ----

void ScreenNavigatorExtensions::ShowMessagesScreen(UIScreenNavigator& uiController) {
    uiController.NavigateToScreen<MessagesUI>(true);
}

} // namespace gatewake
