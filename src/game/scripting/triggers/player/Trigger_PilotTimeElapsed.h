#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

/// Holds once the player has piloted an undocked ship without a break for `Time` seconds more than at the first
/// evaluation; a break starts the count again from nothing.
class Trigger_PilotTimeElapsed : public TriggerBase {
public:
    /// Seconds of piloting.
    float Time = 4;

    void Describe(Fields& fields) override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    bool evaluate(EngineWQD& engine) override;

private:
    bool hasSetTime = false;
    float targetTime = 0;
};

} // namespace gatewake
