#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

class AIGroup;

/// Holds while an AI group has hostile targets.
class Trigger_GroupHasHostiles : public TriggerBase {
public:
    Ref<AIGroup> Group;

    void Describe(Fields& fields) override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    bool evaluate(EngineWQD& engine) override;
};

} // namespace gatewake
