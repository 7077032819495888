#pragma once

#include <memory>
#include <vector>

namespace gatewake {

class PlayerActiveMessage;

/// The messages of the local player's inbox that the messages screens show: every one of them.
class PlayerMessagesHelper {
public:
    /// A new list in the inbox's order; empty without a game or its local player.
    static std::vector<std::shared_ptr<PlayerActiveMessage>> GetDisplayableMessages();
    static bool HasAnyMessages();
};

} // namespace gatewake
