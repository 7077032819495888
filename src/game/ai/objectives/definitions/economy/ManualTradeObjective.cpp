#include "game/ai/objectives/definitions/economy/ManualTradeObjective.h"

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ManualTradeObjective);

void ManualTradeObjective::Describe(Fields& fields) {
    TradeObjective::Describe(fields);
    // TODO(economy): fields("CustomTradeRoute", CustomTradeRoute, Optional), once the trade route can be read.
}

Ref<AIActiveObjective> ManualTradeObjective::createActiveObject() {
    // TODO(economy): add an AIActiveManualTradeObjective to this object and hand it this definition both as its trade
    // and as its manual trade definition.
    return {};
}

} // namespace gatewake
