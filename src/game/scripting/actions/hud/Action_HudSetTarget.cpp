/*
 * Hands a unit to the HUD as its current target. The unit is kept as a reference and an id, and
 * both Execute and WriteBinary get it through current.
 */
#include "game/scripting/actions/hud/Action_HudSetTarget.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_HudSetTarget);

void Action_HudSetTarget::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Unit", unit, Optional);
    keep(fields, unitId);
}

void Action_HudSetTarget::keepIds() {
    note(unit, unitId);
}

// A unit that resolves to null is passed on as well, which is how the target is cleared.
void Action_HudSetTarget::Execute() {
    const Ref<EngineWQD> game = engine();
    if (const Ref<HudScreen> hud = game ? game->GetHud() : nullptr)
        hud->SetCurrentTarget(current(unit, unitId).Get());
}

void Action_HudSetTarget::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteUnitId(writer, current(unit, unitId).Get());
}

// Reads the one id that WriteBinary wrote, then notes the unit so that unitId goes with the new
// reference.
void Action_HudSetTarget::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    unit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    keepIds();
}

} // namespace gatewake
