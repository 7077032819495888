#pragma once

#include "ui/menus/SkirmishShipItem.h"

#include <memory>
#include <string>
#include <vector>

namespace gatewake {

/// One team of a skirmish line-up; the team at position 0 is the player's.
struct SkirmishTeam {
    std::string TeamName;
    int TeamIndex = 0;
    std::vector<SkirmishShipItemRef> Ships;

    /// "Team {n + 1}" at position n, without ships.
    static std::shared_ptr<SkirmishTeam> Create(int teamIndex);
};

using SkirmishTeamRef = std::shared_ptr<SkirmishTeam>;

} // namespace gatewake
