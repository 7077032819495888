/*
 * Compares two unit references, the HUD's present target and the wanted one, at each evaluation.
 * The wanted unit is saved by id and looked up again on loading.
 */
#include "game/scripting/triggers/player/Trigger_HudCurrentTarget.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_HudCurrentTarget);

void Trigger_HudCurrentTarget::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("Target", Target, Optional);
}

void Trigger_HudCurrentTarget::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteUnitId(writer, Target.Get());
}

void Trigger_HudCurrentTarget::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    Target = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
}

bool Trigger_HudCurrentTarget::evaluate(EngineWQD& engine) {
    const Ref<HudScreen> hud = engine.GetHud();
    // Null is a value to compare here, not a failure: an empty `Target` equals an empty HUD
    // target. Only a missing HUD makes the condition fail outright.
    return hud && hud->GetCurrentTarget() == Target;
}

} // namespace gatewake
