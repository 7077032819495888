#pragma once

#include "game/scripting/triggers/ComparisonOp.h"
#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

class CargoClass;
class Unit;

/// Holds while a unit's hold carries an amount of one cargo that compares with `Quantity` as `Operator` says.
class Trigger_UnitCargoCount : public TriggerBase {
public:
    /// Content's name is "Unit".
    Ref<Unit> unit;
    Ref<CargoClass> CargoType;
    ComparisonOp Operator = ComparisonOp::LessThan;
    int Quantity = 1;

    void Describe(Fields& fields) override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    bool evaluate(EngineWQD& engine) override;
};

} // namespace gatewake
