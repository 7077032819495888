/*
 * Builds a ship's label from its friendly name, adding a fleet number when the engine's fleet
 * controller knows the unit.
 */
#include "game/universe/units/ShipListHelper.h"

#include "game/ai/groups/PlayerFleetController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"

#include <optional>

namespace gatewake {

std::string ShipListHelper::GetShipNameClassAndFleet(const Unit& unit) {
    std::string name = UnitExtensions::GetFriendlyName(unit, false);
    const EngineWQD* engine = unit.GetEngine().Get();
    if (!engine || !engine->FleetController)
        return name;
    const std::optional<int> fleetIndex = engine->FleetController->GetUnitFleetIndex(unit);
    // Fleet indices start at zero, so a ship at index 0 reads "Name [1]".
    return fleetIndex ? Format("{0} [{1}]", name, *fleetIndex + 1) : name;
}

} // namespace gatewake
