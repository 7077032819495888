/*
 * Sets a deadline on the engine's piloting clock at the first evaluation and compares against it
 * from then on. The deadline and the flag that marks it as set are both saved.
 */
#include "game/scripting/triggers/player/Trigger_PilotTimeElapsed.h"

#include "game/engine/core/EngineWQD.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_PilotTimeElapsed);

void Trigger_PilotTimeElapsed::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("Time", Time, NotNegative);
}

void Trigger_PilotTimeElapsed::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    writer.WriteBool(hasSetTime);
    writer.WriteFloat32(targetTime);
}

void Trigger_PilotTimeElapsed::ReadBinary(BinaryReader& reader, EngineWQD&) {
    hasSetTime = reader.ReadBool();
    targetTime = reader.ReadFiniteFloat32();
}

bool Trigger_PilotTimeElapsed::evaluate(EngineWQD& engine) {
    if (!hasSetTime) {
        // Set once: at 10 seconds piloted and a `Time` of 4 the deadline is 14. It is never moved,
        // so if the clock restarts it must climb past 14 again.
        targetTime = engine.ElapsedTimeAsPilot + Time;
        hasSetTime = true;
        return false;
    }
    return engine.ElapsedTimeAsPilot > targetTime;
}

} // namespace gatewake
