#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

class Unit;

/// Holds while the player's ship is nearer to a unit than `Distance`, by world position alone.
class Trigger_PlayerWithinDistOfUnit : public TriggerBase {
public:
    Ref<Unit> TargetUnit;
    /// World units.
    float Distance = 200;

    void Describe(Fields& fields) override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    bool evaluate(EngineWQD& engine) override;
};

} // namespace gatewake
