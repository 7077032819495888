#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

class TriggerGroup;

/// Switches a trigger group's object on or off, as `Active` says. A group that has fired for good stays silent.
class Action_TriggerGroupActive : public EngineAction {
public:
    Ref<TriggerGroup> Target;
    bool Active = true;

    void Describe(Fields& fields) override;
    void Execute() override;
};

} // namespace gatewake
