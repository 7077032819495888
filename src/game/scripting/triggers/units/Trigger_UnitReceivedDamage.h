#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

class Unit;

/// Holds once for each rise of a unit's total damage received, however large the rise.
class Trigger_UnitReceivedDamage : public TriggerBase {
public:
    /// Content's name is "Unit".
    Ref<Unit> unit;

    void Describe(Fields& fields) override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;
    /// From the unit's present total, so that only damage from now on counts.
    void TakeBaseline() override;

protected:
    void OnEnable() override;
    bool evaluate(EngineWQD& engine) override;

private:
    float tDamage = 0;
};

} // namespace gatewake
