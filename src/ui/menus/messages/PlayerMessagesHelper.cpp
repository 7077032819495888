/*
 * Reads the local player's inbox afresh on each call and treats a missing engine or player as an
 * empty inbox, so callers need no check of their own.
 */
#include "ui/menus/messages/PlayerMessagesHelper.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/player/GamePlayer.h"

namespace gatewake {

namespace {

Ref<GamePlayer> localPlayer() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    return engine ? engine->GetLocalPlayer() : nullptr;
}

} // namespace

std::vector<std::shared_ptr<PlayerActiveMessage>> PlayerMessagesHelper::GetDisplayableMessages() {
    const Ref<GamePlayer> player = localPlayer();
    return player ? player->GetMessageList() : std::vector<std::shared_ptr<PlayerActiveMessage>>{};
}

// Asks the inbox directly, without building the list that GetDisplayableMessages returns.
bool PlayerMessagesHelper::HasAnyMessages() {
    const Ref<GamePlayer> player = localPlayer();
    return player && !player->GetMessageList().empty();
}

} // namespace gatewake
