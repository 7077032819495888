#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

/// Changes how fast a faction's AI earns the requisition points that buy its ships.
class Action_SetFactionAIRpMultiplier : public EngineAction {
public:
    /// Content: `Faction`.
    Ref<Faction> faction;
    float RpMultiplier = 1;

    void Describe(Fields& fields) override;
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    void keepIds() override;

private:
    int factionId = -1;
};

} // namespace gatewake
