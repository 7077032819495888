/*
 * Decides whether a bounty still counts and records where its target was last seen. Sector, ship
 * and position are set or cleared together, and the position is a snapshot that ages until the
 * next update.
 */
#include "game/factions/bounties/FactionBountyItem.h"

#include "game/factions/Faction.h"
#include "game/universe/persons/Person.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

bool FactionBountyItem::IsValid() const {
    return person && person->IsActiveInGame() && Source;
}

void FactionBountyItem::UpdateLastKnownPilottedShip(Unit* unit) {
    if (!unit) {
        LastKnownScene = nullptr;
        LastKnownPilottedShip = nullptr;
        LastKnownPosition.reset();
        return;
    }
    LastKnownScene = unit->GetSector();
    LastKnownPilottedShip = unit;
    LastKnownPosition = unit->GetTransform().GetPosition();
}

} // namespace gatewake
