/*
 * Looks the message up by id through the local player at each evaluation, so no reference to it is
 * kept between evaluations.
 */
#include "game/scripting/triggers/dialog/Trigger_OpenMessage.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_OpenMessage);

void Trigger_OpenMessage::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("MessageId", MessageId);
}

bool Trigger_OpenMessage::evaluate(EngineWQD& engine) {
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    if (!player)
        return false;
    const std::shared_ptr<PlayerActiveMessage> message = player->GetMessageById(MessageId);
    // An id the player has no message for simply does not hold, so the condition can be evaluated
    // before the message is sent. It keeps holding as long as the message is found and marked
    // opened.
    return message && message->Opened;
}

} // namespace gatewake
