#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

/// Makes a unit the HUD's target, or clears the target.
class Action_HudSetTarget : public EngineAction {
public:
    /// Content: `Unit`.
    Ref<Unit> unit;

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
