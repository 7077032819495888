#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

/// Appends an objective to the end of an AI group's queue.
class Action_AIEnqueueObjective : public EngineAction {
public:
    Ref<AIGroup> Group;
    Ref<AIObjective> Objective;

    void Describe(Fields& fields) override;
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    void keepIds() override;

private:
    int groupId = -1;
    int objectiveId = -1;
};

} // namespace gatewake
