#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

/// Makes a unit destructible again, or keeps it from being destroyed whatever it takes.
class Action_UnitSetAllowDestruction : public EngineAction {
public:
    /// Content: `Unit`.
    Ref<Unit> unit;
    bool AllowDestruction = true;

    void Describe(Fields& fields) override;
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    void keepIds() override;

private:
    int unitId = -1;
};

} // namespace gatewake
