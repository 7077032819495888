/*
 * Turns a delay into a deadline: the first evaluation fixes it and later ones compare scenario
 * time with it. The flag and the deadline are saved together, so a loaded trigger goes on with its
 * wait.
 */
#include "game/scripting/triggers/player/Trigger_TimeElapsed.h"

#include "game/engine/core/EngineWQD.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_TimeElapsed);

void Trigger_TimeElapsed::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("Time", Time, NotNegative);
}

void Trigger_TimeElapsed::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    writer.WriteBool(hasSetTime);
    writer.WriteFloat64(targetTime);
}

void Trigger_TimeElapsed::ReadBinary(BinaryReader& reader, EngineWQD&) {
    hasSetTime = reader.ReadBool();
    targetTime = reader.ReadFiniteFloat64();
}

bool Trigger_TimeElapsed::evaluate(EngineWQD& engine) {
    if (!hasSetTime) {
        // With `Time` 4 and a first evaluation at 10, the deadline is 14: exactly 14 does not hold
        // yet, anything later does.
        targetTime = engine.ScenarioElapsedTime + Time;
        hasSetTime = true;
        return false;
    }
    return engine.ScenarioElapsedTime > targetTime;
}

} // namespace gatewake
