#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

class Unit;

/// Holds while the HUD has the given unit as its target; without a unit, while the HUD has no target.
class Trigger_HudCurrentTarget : public TriggerBase {
public:
    Ref<Unit> Target;

    void Describe(Fields& fields) override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    bool evaluate(EngineWQD& engine) override;
};

} // namespace gatewake
