/*
 * Builds ship entries and teams as shared objects: a clone is a separate entry that points at the
 * same class.
 */
#include "ui/menus/SkirmishShipItem.h"

#include "ui/menus/SkirmishTeam.h"

#include <string>

namespace gatewake {

std::shared_ptr<SkirmishShipItem> SkirmishShipItem::FromUnitClass(Ref<UnitClass> unitClass, bool isPlayer) {
    auto item = std::make_shared<SkirmishShipItem>();
    item->unitClass = unitClass;
    item->IsPlayer = isPlayer;
    return item;
}

std::shared_ptr<SkirmishShipItem> SkirmishShipItem::Clone() const {
    return FromUnitClass(unitClass, IsPlayer);
}

std::shared_ptr<SkirmishTeam> SkirmishTeam::Create(int teamIndex) {
    auto team = std::make_shared<SkirmishTeam>();
    // Shown numbers start at one, so the team at index 0 is named "Team 1" while TeamIndex keeps
    // the 0.
    team->TeamName = "Team " + std::to_string(teamIndex + 1);
    team->TeamIndex = teamIndex;
    return team;
}

} // namespace gatewake
