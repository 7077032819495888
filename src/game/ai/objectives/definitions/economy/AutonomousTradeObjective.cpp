#include "game/ai/objectives/definitions/economy/AutonomousTradeObjective.h"

#include "game/ai/objectives/AIActiveObjective.h"
#include "game/economy/cargo/CargoClass.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AutonomousTradeObjective);

void AutonomousTradeObjective::Describe(Fields& fields) {
    TradeObjective::Describe(fields);
    fields("TradeOnlySpecificCargoTypes", TradeOnlySpecificCargoTypes);
    fields("TradeSpecificCargoTypes", TradeSpecificCargoTypes);
}

Ref<AIActiveObjective> AutonomousTradeObjective::createActiveObject() {
    // TODO(economy): add an AIActiveAutonomousTradeObjective to this object and hand it this definition both as its
    // trade and as its autonomous trade definition.
    return {};
}

} // namespace gatewake
