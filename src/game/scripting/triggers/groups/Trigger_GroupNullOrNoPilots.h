#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

class AIGroup;

/// Holds once an AI group is gone or has no pilots left.
class Trigger_GroupNullOrNoPilots : public TriggerBase {
public:
    Ref<AIGroup> Group;

    void Describe(Fields& fields) override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    bool evaluate(EngineWQD& engine) override;
};

} // namespace gatewake
