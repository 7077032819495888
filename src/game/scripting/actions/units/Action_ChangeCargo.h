#pragma once

#include "game/scripting/actions/EngineAction.h"

namespace gatewake {

class CargoClass;

/// Adds cargo to a unit's bay, or takes it away with a negative quantity.
class Action_ChangeCargo : public EngineAction {
public:
    Ref<Unit> TargetUnit;
    /// Content: `CargoClass`.
    Ref<CargoClass> cargoClass;
    int Quantity = 1;
    bool IgnoreCapacity = true;

    void Describe(Fields& fields) override;
    void Execute() override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    void keepIds() override;

private:
    int targetUnitId = -1;
};

} // namespace gatewake
