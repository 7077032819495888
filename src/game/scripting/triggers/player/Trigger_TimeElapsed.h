#pragma once

#include "game/scripting/triggers/TriggerBase.h"

namespace gatewake {

/// Holds once `Time` seconds of scenario time have passed since the first evaluation.
class Trigger_TimeElapsed : public TriggerBase {
public:
    /// Seconds of scenario time.
    float Time = 4;

    void Describe(Fields& fields) override;
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine) override;
    void ReadBinary(BinaryReader& reader, EngineWQD& engine) override;

protected:
    bool evaluate(EngineWQD& engine) override;

private:
    bool hasSetTime = false;
    double targetTime = 0;
};

} // namespace gatewake
