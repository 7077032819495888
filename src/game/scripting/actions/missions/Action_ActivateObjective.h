#pragma once

#include "game/scripting/actions/EngineAction.h"

#include <vector>

namespace gatewake {

class MissionObjective;

/// Makes mission objectives active: `Objective` first, then those of the list in order.
class Action_ActivateObjective : public EngineAction {
public:
    Ref<MissionObjective> Objective;
    std::vector<Ref<MissionObjective>> Objectives;

    void Describe(Fields& fields) override;
    void Execute() override;
};

} // namespace gatewake
