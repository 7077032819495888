#pragma once

#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/engine/scenarios/SkirmishTeamParams.h"

#include <vector>

namespace gatewake {

class Fields;
class Sector;

/// A skirmish battle, handed to the world with the scenario.
struct SkirmishScenarioData : ScenarioLoadData {
    Ref<Sector> sector;
    /// In order.
    std::vector<SkirmishTeamParams> Teams;
    bool RandomShipComponents = false;

    /// A world scene may hold one as the battle it fights when started without the set-up screens.
    void Describe(Fields& fields);
};

} // namespace gatewake
