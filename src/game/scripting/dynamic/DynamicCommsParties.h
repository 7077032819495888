#pragma once

#include "game/scripting/comms/ICommsController.h"
#include "game/scripting/dynamic/DynamicCommsHandler.h"
#include "platform/core/Ref.h"

#include <memory>

namespace gatewake {

class Faction;
class Person;

/// The two sides of a conversation with a faction's pilot, as every dynamic stage needs them.
class DynamicCommsParties {
public:
    /// None outside a game.
    static Ref<Faction> GetPlayerFaction();
    static Ref<Person> GetPlayerPerson();
    /// Whether the faction talks as one ship ("I") rather than as a fleet ("We").
    static bool SpeaksForOneShip(const Faction& faction);
    /// Shows "Insufficient Credits" when the player's faction cannot pay the cost.
    static bool PlayerCanPay(int cost);

    /// A new confirmation stage of the conversation shown now, made current.
    template <class Stage>
    static void ChangeToNewStage(ICommsController& commsController) {
        const auto stage = std::make_shared<Stage>();
        stage->SetDynamicCommsHandler(commsController.GetCommsHandler().As<DynamicCommsHandler>());
        commsController.ChangeStage(stage);
    }
};

} // namespace gatewake
