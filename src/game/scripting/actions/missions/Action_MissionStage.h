#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

class Mission;
class MissionStage;

/// Moves a mission on to one of its stages.
class Action_MissionStage : public EngineAction {
public:
    /// Content: `Mission`.
    Ref<Mission> mission;
    Ref<MissionStage> Stage;

    void Describe(Fields& fields) override;
    void Execute() override;
};

} // namespace gatewake
