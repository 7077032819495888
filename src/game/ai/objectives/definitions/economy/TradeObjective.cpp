#include "game/ai/objectives/definitions/economy/TradeObjective.h"

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(TradeObjective);

void TradeObjective::Describe(Fields& fields) {
    AIObjective::Describe(fields);
    fields("MinBuyCargoPercentage", MinBuyCargoPercentage);
    fields("MinBuyQuantity", MinBuyQuantity);
}

Ref<AIActiveObjective> TradeObjective::createActiveObject() {
    // TODO(economy): add an AIActiveTradeObjective to this object and hand it this definition as its trade definition.
    return {};
}

} // namespace gatewake
