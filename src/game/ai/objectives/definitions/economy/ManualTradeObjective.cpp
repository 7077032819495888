/*
 * Adds a preset route to the general trade fields and creates the running objective for manual
 * trade.
 */
#include "game/ai/objectives/definitions/economy/ManualTradeObjective.h"

#include "game/ai/objectives/economy/AIActiveTradeObjective.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ManualTradeObjective);

void ManualTradeObjective::Describe(Fields& fields) {
    TradeObjective::Describe(fields);
    // The route is a shared pointer that stays null until one is assigned.
    fields("CustomTradeRoute", CustomTradeRoute);
}

Ref<AIActiveObjective> ManualTradeObjective::createActiveObject() {
    return addActiveForm<AIActiveManualTradeObjective>();
}

} // namespace gatewake
