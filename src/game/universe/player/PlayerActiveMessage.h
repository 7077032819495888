#pragma once

#include "platform/core/Ref.h"

#include <string>
#include <string_view>

namespace gatewake {

class Fields;
class MessageTemplate;
class Unit;

/// A message in the player's inbox. Shared by the inbox and the screens that show it, in a `std::shared_ptr`.
class PlayerActiveMessage {
public:
    /// 0 until the inbox assigns one.
    int UniqueId = 0;
    std::string FromText;
    std::string ToText;
    std::string SubjectText;
    std::string MessageText;
    Ref<Unit> SenderUnit;
    Ref<Unit> SubjectUnit;
    /// Scenario seconds; 0 until the inbox stamps it.
    double EngineTimeStamp = 0;
    bool Opened = false;
    /// Unimportant: the inbox may trim it and the player may delete it.
    bool AllowDelete = true;
    /// When set, its four texts replace the message's own.
    Ref<MessageTemplate> messageTemplate;

    /// Stands for the player's name in the "to" text.
    static constexpr std::string_view PlayerEnvVar = "#player#";

    /// What a scenario's designer fills in for a scripted message.
    void Describe(Fields& fields);

    std::string GetFromText() const;
    std::string GetToText() const;
    std::string GetSubjectText() const;
    std::string GetMessageText() const;
    /// The "from" text, else the sender's pilot's name.
    std::string GetFriendlyFromText(const Unit* senderUnit) const;
    /// The "to" text with the player's name in place of `PlayerEnvVar`.
    std::string GetFriendlyToText() const;
    std::string GetFriendlySubjectText() const;
    bool CanTargetSender() const;
    /// A subject unit that is not destroyed.
    bool CanTargetSubject() const;
};

} // namespace gatewake
