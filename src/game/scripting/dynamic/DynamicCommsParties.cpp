/*
 * Answers the questions that dynamic stages share: who the player is, how the AI faction refers to
 * itself, and whether the player can afford something. The player lookups go through the running
 * engine and give none when a link is absent.
 */
#include "game/scripting/dynamic/DynamicCommsParties.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/UIController.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"

namespace gatewake {

Ref<Faction> DynamicCommsParties::GetPlayerFaction() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    return engine ? engine->GetLocalFaction() : nullptr;
}

Ref<Person> DynamicCommsParties::GetPlayerPerson() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    return player ? player->GetPerson() : nullptr;
}

bool DynamicCommsParties::SpeaksForOneShip(const Faction& faction) {
    return faction.AISettings && faction.AISettings->PreferSingleShip;
}

bool DynamicCommsParties::PlayerCanPay(int cost) {
    // This only checks and takes nothing. The faction's credits count, and an exact amount is
    // enough: 500 covers a cost of 500. Without a faction even a cost of 0 is refused.
    const Ref<Faction> faction = GetPlayerFaction();
    if (faction && faction->GetCredits() >= cost)
        return true;
    if (const Ref<UIController> ui = UIController::GetInstance())
        ui->ShowMessageBox("Insufficient Credits", MessageBoxButtons::Ok, nullptr, MessageBoxIcon::Warning, {});
    return false;
}

} // namespace gatewake
