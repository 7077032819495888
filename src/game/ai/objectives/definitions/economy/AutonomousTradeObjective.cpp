/*
 * Adds the cargo restriction to the general trade fields and creates the running objective in
 * which a group picks its own trades.
 */
#include "game/ai/objectives/definitions/economy/AutonomousTradeObjective.h"

#include "game/ai/objectives/economy/AIActiveAutonomousTradeObjective.h"
#include "game/economy/cargo/CargoClass.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AutonomousTradeObjective);

void AutonomousTradeObjective::Describe(Fields& fields) {
    TradeObjective::Describe(fields);
    // The flag and the list are stored separately, so a list can be kept while the restriction is
    // off.
    fields("TradeOnlySpecificCargoTypes", TradeOnlySpecificCargoTypes);
    fields("TradeSpecificCargoTypes", TradeSpecificCargoTypes);
}

Ref<AIActiveObjective> AutonomousTradeObjective::createActiveObject() {
    return addActiveForm<AIActiveAutonomousTradeObjective>();
}

} // namespace gatewake
