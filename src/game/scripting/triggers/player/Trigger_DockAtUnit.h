#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

class Unit;

/// Holds while the player's ship is docked in the target, or while the player flies the target itself.
class Trigger_DockAtUnit : public TriggerBase {
public:
    Ref<Unit> Target;

    void Describe(Fields& fields) override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    bool evaluate(EngineWQD& engine) override;
};

} // namespace gatewake
