#include "game/universe/player/PlayerActiveMessage.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/MessageTemplate.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Strings.h"
#include "platform/scene/Fields.h"

namespace gatewake {

void PlayerActiveMessage::Describe(Fields& fields) {
    // A preset id lets a script wait for the player to open the message.
    fields("UniqueId", UniqueId, NotNegative);
    fields("FromText", FromText);
    fields("ToText", ToText);
    fields("SubjectText", SubjectText);
    fields("MessageText", MessageText);
    fields("SenderUnit", SenderUnit, Optional);
    fields("SubjectUnit", SubjectUnit, Optional);
    fields("AllowDelete", AllowDelete);
    fields("MessageTemplate", messageTemplate, Optional);
}

std::string PlayerActiveMessage::GetFromText() const {
    return messageTemplate ? messageTemplate->FromText : FromText;
}

std::string PlayerActiveMessage::GetToText() const {
    return messageTemplate ? messageTemplate->ToText : ToText;
}

std::string PlayerActiveMessage::GetSubjectText() const {
    return messageTemplate ? messageTemplate->SubjectText : SubjectText;
}

std::string PlayerActiveMessage::GetMessageText() const {
    return messageTemplate ? messageTemplate->MessageText : MessageText;
}

std::string PlayerActiveMessage::GetFriendlyFromText(const Unit* senderUnit) const {
    std::string from = GetFromText();
    if (!from.empty())
        return from;
    const UnitComponentHolder* holder = senderUnit ? senderUnit->GetComponents().Get() : nullptr;
    const Person* pilot = holder ? holder->GetPilot().Get() : nullptr;
    return pilot ? pilot->Name : "Unknown";
}

std::string PlayerActiveMessage::GetFriendlyToText() const {
    std::string to = GetToText();
    if (to.empty())
        return "-";
    if (to.find(PlayerEnvVar) == std::string::npos)
        return to;
    return ReplaceAll(to, PlayerEnvVar, EngineWQD::GetInstance()->GetLocalPlayer()->GetPerson()->Name);
}

std::string PlayerActiveMessage::GetFriendlySubjectText() const {
    std::string subject = GetSubjectText();
    return subject.empty() ? "[No Subject]" : subject;
}

bool PlayerActiveMessage::CanTargetSender() const {
    return static_cast<bool>(SenderUnit);
}

bool PlayerActiveMessage::CanTargetSubject() const {
    return SubjectUnit && !SubjectUnit->IsDestroyed();
}

} // namespace gatewake
