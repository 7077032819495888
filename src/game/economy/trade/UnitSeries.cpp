/*
 * Registers the component and lists its description text as its one field.
 */
#include "game/economy/trade/UnitSeries.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitSeries);

void UnitSeries::Describe(Fields& fields) {
    fields("Description", Description);
}

} // namespace gatewake
