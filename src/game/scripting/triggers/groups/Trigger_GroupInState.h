#pragma once

#include "game/ai/groups/AIGroupState.h"
#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

class AIGroup;

/// Holds while an AI group is in the given state.
class Trigger_GroupInState : public TriggerBase {
public:
    Ref<AIGroup> Group;
    AIGroupState State = AIGroupState::Idle;

    void Describe(Fields& fields) override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    bool evaluate(EngineWQD& engine) override;
};

} // namespace gatewake
