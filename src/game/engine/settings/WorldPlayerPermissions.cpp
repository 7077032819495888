/*
 * Lists what the player is permitted to do as independent switches, each under its member's own
 * name. They all start on, so a world withholds a facility by turning its switch off. No switch
 * here changes another: turning off the dock's trade section, for instance, leaves the ship trader
 * and cargo price switches as they were.
 */
#include "game/engine/settings/WorldPlayerPermissions.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(WorldPlayerPermissions);

void WorldPlayerPermissions::Describe(Fields& fields) {
    fields("AllowCargoPricesButton", AllowCargoPricesButton);
    fields("AllowContinueOnCompletion", AllowContinueOnCompletion);
    fields("AllowDockMissionSpecs", AllowDockMissionSpecs);
    fields("AllowDockPassengerModule", AllowDockPassengerModule);
    fields("AllowDockUIDockedShips", AllowDockUIDockedShips);
    fields("AllowDockUIEquipment", AllowDockUIEquipment);
    fields("AllowDockUIFactionInfo", AllowDockUIFactionInfo);
    fields("AllowDockUIMap", AllowDockUIMap);
    fields("AllowDockUIMessages", AllowDockUIMessages);
    fields("AllowDockUIMissions", AllowDockUIMissions);
    fields("AllowDockUIRepair", AllowDockUIRepair);
    fields("AllowDockUIShipCargo", AllowDockUIShipCargo);
    fields("AllowDockUIShipTrader", AllowDockUIShipTrader);
    fields("AllowBuySectorIntel", AllowBuySectorIntel);
    fields("AllowDockUITrade", AllowDockUITrade);
    fields("AllowSaving", AllowSaving);
    fields("AllowTruce", AllowTruce);
}

} // namespace gatewake
