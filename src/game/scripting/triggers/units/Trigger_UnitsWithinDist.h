#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

class Unit;

/// Holds while two units are in the same sector and nearer to each other than `Distance`.
class Trigger_UnitsWithinDist : public TriggerBase {
public:
    Ref<Unit> Unit1;
    Ref<Unit> Unit2;
    /// World units.
    float Distance = 200;

    void Describe(Fields& fields) override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    bool evaluate(EngineWQD& engine) override;
};

} // namespace gatewake
