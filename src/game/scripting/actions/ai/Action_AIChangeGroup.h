#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

/// Moves the AI pilot of a unit into another AI group.
class Action_AIChangeGroup : public EngineAction {
public:
    Ref<Unit> TargetUnit;
    Ref<AIGroup> TargetGroup;

    void Describe(Fields& fields) override;
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    void keepIds() override;

private:
    int targetUnitId = -1;
    int targetGroupId = -1;
};

} // namespace gatewake
