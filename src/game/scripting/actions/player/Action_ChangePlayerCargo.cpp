/*
 * Follows the chain from game to local player to person to current unit, and changes that unit's
 * cargo through the game's transfer call, which also brings the message. A null at any link, or no
 * cargo class, ends the action without effect.
 */
#include "game/scripting/actions/player/Action_ChangePlayerCargo.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_ChangePlayerCargo);

void Action_ChangePlayerCargo::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("CargoClass", cargoClass, Optional);
    fields("Quantity", Quantity);
    fields("IgnoreCapacity", IgnoreCapacity);
}

void Action_ChangePlayerCargo::Execute() {
    const Ref<EngineWQD> game = engine();
    const Ref<GamePlayer> player = game ? game->GetLocalPlayer() : nullptr;
    const Ref<Person> person = player ? player->GetPerson() : nullptr;
    const Ref<Unit> unit = person ? person->GetCurrentUnit() : nullptr;
    // A unit here implies a game, so the game needs no check of its own.
    if (unit && cargoClass)
        game->TransferToPlayerCargoWithMsg(*unit, *cargoClass, Quantity, IgnoreCapacity);
}

} // namespace gatewake
