#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

class Mission;

/// Makes a mission active, and the player's active mission while the player has none.
class Action_ActivateMission : public EngineAction {
public:
    /// Content: `Mission`.
    Ref<Mission> mission;

    void Describe(Fields& fields) override;
    void Execute() override;
};

} // namespace gatewake
