#pragma once

#include "game/scripting/comms/ICommsStageOption.h"
#include "game/scripting/dynamic/cargo/CargoTradeOption.h"

#include <vector>

namespace gatewake {

class CargoBayComponent;
class DynamicCommsHandler;
class FactionAIBase;

/// Offers "Sell Cargo" and "Buy Cargo" between the player's ship and the hailed pilot's, at the AI faction's prices.
class CargoOptionsController {
public:
    static void PopulateOptions(DynamicCommsHandler& commsHandler,
                                std::vector<CommsPtr<ICommsStageOption>>& stageOptionCache);

    /// The bay of the pilot's ship when the pilot flies a ship of the pilot's own faction; else none.
    static Ref<CargoBayComponent> GetTargetCargoBay(const DynamicCommsHandler& commsHandler);
    /// The bay of the player's ship when the player flies it; else none.
    static Ref<CargoBayComponent> GetLocalCargoBay(const DynamicCommsHandler& commsHandler);
    /// What the AI buys from the player's bay, in the bay's order.
    static std::vector<CommsTradeCargoItem> GetCargoItemsToSellToTarget(const CargoBayComponent& localCargoBay,
                                                                        const CargoBayComponent& targetCargoBay,
                                                                        const FactionAIBase& targetFactionAI);
    /// What the AI sells from its bay, in the bay's order.
    static std::vector<CommsTradeCargoItem> GetCargoItemsToBuyFromTarget(const CargoBayComponent& localCargoBay,
                                                                         const CargoBayComponent& targetCargoBay,
                                                                         const FactionAIBase& targetFactionAI);

private:
    /// The AI's buying price of equipment is raised by this much when the player sells it over comms.
    static constexpr float EquipmentSellMarkUp = 1.8f;
};

} // namespace gatewake
