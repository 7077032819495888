#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

/// Sets one faction's opinion of another, and the other's of it when two-way. A faction has no opinion of itself.
class Action_SetFactionOpinion : public EngineAction {
public:
    Ref<Faction> Faction1;
    Ref<Faction> Faction2;
    float Opinion = 1;
    bool TwoWay = true;

    void Describe(Fields& fields) override;
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    void keepIds() override;

private:
    int faction1Id = -1;
    int faction2Id = -1;
};

} // namespace gatewake
