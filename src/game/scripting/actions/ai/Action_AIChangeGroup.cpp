/*
 * Resolves a unit and a group to their live objects and hands the group to the AI controller that
 * flies the unit. The references and their ids are set up by content or by a stored record, and
 * resolved again at each run, so the action still works after a load has replaced both objects. If
 * either cannot be found, nothing changes.
 */
#include "game/scripting/actions/ai/Action_AIChangeGroup.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_AIChangeGroup);

void Action_AIChangeGroup::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("TargetUnit", TargetUnit, Optional);
    fields("TargetGroup", TargetGroup, Optional);
    keep(fields, targetUnitId);
    keep(fields, targetGroupId);
}

void Action_AIChangeGroup::keepIds() {
    note(TargetUnit, targetUnitId);
    note(TargetGroup, targetGroupId);
}

void Action_AIChangeGroup::Execute() {
    const Ref<Unit> unit = current(TargetUnit, targetUnitId);
    const Ref<AIGroup> group = current(TargetGroup, targetGroupId);
    if (!unit || !group)
        return;
    // A unit whose controller is not an AIUnitController is left alone.
    if (const Ref<AIUnitController> pilot = unit->GetController().As<AIUnitController>())
        pilot->SetAIGroup(group.Get());
}

void Action_AIChangeGroup::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    BinaryWriterExtensions::WriteUnitId(writer, current(TargetUnit, targetUnitId).Get());
    BinaryWriterExtensions::WriteAIGroupId(writer, current(TargetGroup, targetGroupId).Get());
}

// The reads follow the order of WriteBinary, unit before group.
void Action_AIChangeGroup::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    TargetUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    TargetGroup = BinaryReaderExtensions::ReadAIGroupFromId(reader, engine);
    keepIds();
}

} // namespace gatewake
