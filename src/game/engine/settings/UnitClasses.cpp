/*
 * Lists eight references to unit classes, one for each role. The header only forward-declares the
 * class, so its full definition is included here.
 */
#include "game/engine/settings/UnitClasses.h"

#include "game/universe/unitclasses/UnitClass.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitClasses);

void UnitClasses::Describe(Fields& fields) {
    fields("Refinery", Refinery);
    fields("Shipyard", Shipyard);
    fields("AdvShipyard", AdvShipyard);
    fields("TradeStation", TradeStation);
    fields("MilitaryOutpost", MilitaryOutpost);
    fields("RepairShop", RepairShop);
    fields("RationsFactory", RationsFactory);
    fields("LaserVTurret", LaserVTurret);
}

} // namespace gatewake
