#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

/// Gives an AI group an objective at once, ending the one it was carrying out. The objective is put under the group,
/// as a queued one is, so that the group's record names it and a save of the game loads.
class Action_AISetObjective : public EngineAction {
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
