#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

class MissionObjective;

/// Completes a mission objective, won or failed.
class Action_CompleteObjective : public EngineAction {
public:
    Ref<MissionObjective> Objective;
    bool Success = true;

    void Describe(Fields& fields) override;
    void Execute() override;
};

} // namespace gatewake
