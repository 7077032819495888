#pragma once

#include "ui/framework/EngineScreenUI.h"

#include <memory>
#include <vector>

namespace gatewake {

class Button;
class GamePlayer;
class MessageListUI;
class PlayerActiveMessage;

/// The player's inbox: the messages newest first, with buttons that mark them all read and delete the unimportant
/// ones. A message opens on the single message screen.
class MessagesUI : public EngineScreenUI<> {
public:
    enum class SortMode { FromText = 0, Timestamp = 1 };

    /// Orders two messages by the mode, in the direction (1 or -1).
    struct MessageComparer {
        SortMode Mode = SortMode::Timestamp;
        int SortDirection = 1;

        /// Below zero when `x` goes first.
        int Compare(const PlayerActiveMessage& x, const PlayerActiveMessage& y) const;
    };

    Ref<MessageListUI> ItemList;
    Ref<Button> MarkAllAsReadButton;
    Ref<Button> DeleteUnimportantButton;
    MessageComparer ItemComparer;

    void Describe(Fields& fields) override;

    Ref<GamePlayer> GetLocalPlayer() const { return localPlayer; }
    /// Listens to the inbox of that player only.
    void SetLocalPlayer(GamePlayer* value);

    /// The same mode turns the direction round; another takes its place. Then the screen refreshes.
    void SortItems(SortMode mode);
    /// The message `movement` places from `current` among those listed, wrapping at both ends; none in an empty list.
    std::shared_ptr<PlayerActiveMessage> SwitchItem(const std::shared_ptr<PlayerActiveMessage>& current,
                                                    int movement) const;
    /// The messages listed now.
    std::vector<std::shared_ptr<PlayerActiveMessage>> GetActiveItems() const;

    void MarkAllAsRead();
    /// Leaves the screen once nothing is left.
    void DeleteUnimportant();

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;
    void refresh() override;

private:
    void refreshButtons();
    void onInboxChanged(GamePlayer& player, PlayerActiveMessage& message, bool added);

    Ref<GamePlayer> localPlayer;
};

} // namespace gatewake
