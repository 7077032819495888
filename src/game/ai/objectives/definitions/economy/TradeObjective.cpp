/*
 * Describes a trade order's two purchase minimums on top of the base's fields and creates the
 * active objective that carries the order out.
 */
#include "game/ai/objectives/definitions/economy/TradeObjective.h"

#include "game/ai/objectives/economy/AIActiveTradeObjective.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(TradeObjective);

void TradeObjective::Describe(Fields& fields) {
    AIObjective::Describe(fields);
    fields("MinBuyCargoPercentage", MinBuyCargoPercentage);
    fields("MinBuyQuantity", MinBuyQuantity);
}

Ref<AIActiveObjective> TradeObjective::createActiveObject() {
    return addActiveForm<AIActiveTradeObjective>();
}

} // namespace gatewake
