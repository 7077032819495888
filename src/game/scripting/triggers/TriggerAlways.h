#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

/// Always holds: a group with only this condition fires at its first evaluation.
class TriggerAlways : public TriggerBase {
protected:
    bool evaluate(EngineWQD& engine) override;
};

} // namespace gatewake
