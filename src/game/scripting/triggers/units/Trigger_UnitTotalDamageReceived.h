#pragma once

#include "game/scripting/triggers/ComparisonOp.h"
#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

class Unit;

/// Holds while a unit's total damage received compares with `Damage` as `Operator` says.
class Trigger_UnitTotalDamageReceived : public TriggerBase {
public:
    /// Content's name is "Unit".
    Ref<Unit> unit;
    ComparisonOp Operator = ComparisonOp::Greater;
    float Damage = 0;

    void Describe(Fields& fields) override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    bool evaluate(EngineWQD& engine) override;
};

} // namespace gatewake
