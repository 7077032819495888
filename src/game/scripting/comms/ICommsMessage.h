#pragma once

#include <string>

namespace gatewake {

/// The text of a comms stage. Messages are `Object`s, held by `CommsPtr<ICommsMessage>`.
class ICommsMessage {
public:
    virtual ~ICommsMessage() = default;

    virtual std::string GetMessageText() const = 0;
    /// The player has read and accepted the message.
    virtual void Confirm() = 0;
};

} // namespace gatewake
