#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

/// Holds while the player flies and a missile lock on the player's ship is as `MissileLock` says.
class Trigger_PlayerMissileLock : public TriggerBase {
public:
    bool MissileLock = true;

    void Describe(Fields& fields) override;

protected:
    bool evaluate(EngineWQD& engine) override;
};

} // namespace gatewake
