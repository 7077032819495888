#pragma once

#include "game/scripting/actions/EngineAction.h"

#include <memory>

namespace gatewake {

class PlayerActiveMessage;

/// Drops a message that the designer wrote into the player's inbox, after a delay with its notice, or at once and
/// silently. The inbox takes the action's own message, which it stamps with its id and time.
class Action_PlayerMessage : public EngineAction {
public:
    static constexpr float DefaultDelay = 2;

    std::shared_ptr<PlayerActiveMessage> Message;
    bool Notifications = true;
    /// Seconds of scenario time.
    float Delay = DefaultDelay;

    Action_PlayerMessage();

    void Describe(Fields& fields) override;
    void Execute() override;
    /// The inbox's record of the message.
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;
};

} // namespace gatewake
