/*
 * Gives conditions their defaults: not holding, saving nothing, and finding their group on waking.
 */
#include "game/scripting/triggers/TriggerBase.h"

#include "game/scripting/triggers/TriggerGroup.h"
#include "platform/scene/Fields.h"

namespace gatewake {

void TriggerBase::Describe(Fields& fields) {
    fields("Invert", Invert);
}

void TriggerBase::WriteBinary(BinaryWriter&, EngineWQD&) {}

void TriggerBase::ReadBinary(BinaryReader&, EngineWQD&) {}

bool TriggerBase::Evaluate(EngineWQD& engine) {
    // Differing from `Invert` negates only when it is set: true against true gives false.
    return evaluate(engine) != Invert;
}

void TriggerBase::Awake() {
    triggerGroup = GetComponent<TriggerGroup>();
}

bool TriggerBase::evaluate(EngineWQD&) {
    return false;
}

} // namespace gatewake
