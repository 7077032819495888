#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

/// Switches a unit's object on or off, as `Active` says.
class Action_UnitActive : public EngineAction {
public:
    Ref<Unit> Target;
    bool Active = true;

    void Describe(Fields& fields) override;
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    void keepIds() override;

private:
    int targetId = -1;
};

} // namespace gatewake
