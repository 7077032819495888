/*
 * Delivers the action's message to the local player's inbox and saves it with the action. The
 * message is a shared object: Execute passes on the action's own pointer rather than a copy, and
 * the save methods write and fill that same object.
 */
#include "game/scripting/actions/player/Action_PlayerMessage.h"

#include "game/engine/core/EngineWQD.h"
#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_PlayerMessage);

// Starts with a blank message instead of null, so there is an object to describe and fill from the
// beginning.
Action_PlayerMessage::Action_PlayerMessage() : Message(std::make_shared<PlayerActiveMessage>()) {}

void Action_PlayerMessage::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Message", Message);
    fields("Notifications", Notifications);
    fields("Delay", Delay, NotNegative);
}

void Action_PlayerMessage::Execute() {
    const Ref<EngineWQD> game = engine();
    const Ref<GamePlayer> player = game ? game->GetLocalPlayer() : nullptr;
    if (!player || !Message)
        return;
    // Delay matters only on this branch; with notifications off the message goes in at once,
    // whatever Delay says.
    if (Notifications)
        player->AddMessageDelayed(Message, Delay);
    else
        player->AddMessage(Message, false);
}

void Action_PlayerMessage::WriteBinary(BinaryWriter& writer, EngineWQD& engine) {
    // Message is public and may have been set to null. A blank one is then written in its place,
    // so that the record is still there for ReadBinary.
    if (!Message)
        Message = std::make_shared<PlayerActiveMessage>();
    SaveGameWriter160::WritePlayerActiveMessage(writer, engine, *Message);
}

void Action_PlayerMessage::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    // The reader fills an existing object, so one has to be there first.
    if (!Message)
        Message = std::make_shared<PlayerActiveMessage>();
    // The inbox's own reader, which every format that keeps scripts shares.
    SaveGameReader160::ReadPlayerActiveMessage(reader, engine, *Message);
}

} // namespace gatewake
