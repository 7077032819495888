#pragma once

#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/engine/scenarios/SkirmishTeamParams.h"

#include <vector>

namespace gatewake {

class Sector;

/// A skirmish battle, handed to the world with the scenario.
struct SkirmishScenarioData : ScenarioLoadData {
    Ref<Sector> sector;
    /// In order.
    std::vector<SkirmishTeamParams> Teams;
    bool RandomShipComponents = false;
};

} // namespace gatewake
