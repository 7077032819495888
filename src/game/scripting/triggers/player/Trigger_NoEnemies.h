#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

/// Holds while no faction hostile to the player's still has a unit: the win of a battle.
class Trigger_NoEnemies : public TriggerBase {
protected:
    bool evaluate(EngineWQD& engine) override;
};

} // namespace gatewake
