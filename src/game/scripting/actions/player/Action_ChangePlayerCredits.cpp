/*
 * Passes Quantity to the game's credit call for the player's faction. The transaction is typed
 * Unknown and the three arguments after it are null. Without a game nothing is paid.
 */
#include "game/scripting/actions/player/Action_ChangePlayerCredits.h"

#include "game/engine/core/EngineWQD.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_ChangePlayerCredits);

void Action_ChangePlayerCredits::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Quantity", Quantity);
}

void Action_ChangePlayerCredits::Execute() {
    if (const Ref<EngineWQD> game = engine())
        game->AddCreditsToPlayerFactionWithMsg(Quantity, FactionTransactionType::Unknown, nullptr, nullptr, nullptr);
}

} // namespace gatewake
