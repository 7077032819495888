#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

/// Holds once the player has opened the inbox message of the given id, which a scripted message action of the same
/// scene sends.
class Trigger_OpenMessage : public TriggerBase {
public:
    int MessageId = -1;

    void Describe(Fields& fields) override;

protected:
    bool evaluate(EngineWQD& engine) override;
};

} // namespace gatewake
