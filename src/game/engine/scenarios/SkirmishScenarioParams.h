#pragma once

#include "game/engine/scenarios/SkirmishTeamParams.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

/// A preset line-up of skirmish teams, kept as a child of the game controller.
class SkirmishScenarioParams : public Component {
public:
    std::vector<SkirmishTeamParams> Teams;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
