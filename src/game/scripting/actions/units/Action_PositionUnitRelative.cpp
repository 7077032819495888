/*
 * Moves a unit into another unit's sector and to an offset from it. Execute resolves both units,
 * changes the sector, works out the place with destination, optionally shifts it to a free spot,
 * and then moves the unit. A group led by the unit is brought along last. Both units are saved by
 * id, and the offset and flags are not.
 */
#include "game/scripting/actions/units/Action_PositionUnitRelative.h"

#include "game/ai/groups/AIGroup.h"
#include "game/engine/controller/GameController.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Quat.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_PositionUnitRelative);

void Action_PositionUnitRelative::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("TargetUnit", TargetUnit, Optional);
    fields("RelativeToUnit", RelativeToUnit, Optional);
    fields("RelativePosition", RelativePosition);
    fields("UseYRotOnly", UseYRotOnly);
    fields("UseSafePos", UseSafePos);
    keep(fields, targetUnitId);
    keep(fields, relativeToUnitId);
}

void Action_PositionUnitRelative::keepIds() {
    note(TargetUnit, targetUnitId);
    note(RelativeToUnit, relativeToUnitId);
}

void Action_PositionUnitRelative::Execute() {
    const Ref<Unit> unit = current(TargetUnit, targetUnitId);
    const Ref<Unit> reference = current(RelativeToUnit, relativeToUnitId);
    // Without both units nothing is touched, not even the sector.
    if (!unit || !reference)
        return;
    unit->SetSector(reference->GetSector().Get());
    Vec3 place = destination(*reference);
    const Ref<GameController> controller = GameController::GetInstance();
    // The search is skipped when the reference has no sector or no controller exists; the unit
    // then goes to the exact place, even if it is taken.
    if (UseSafePos && reference->GetSector() && controller)
        place = PhysicsNonOverlappingPositionFinder::Find(place, SafePlacementRadius,
                                                          controller->NonOVerlappingUnitsMask, SafePlacementRings);
    unit->GetTransform().SetPosition(place);
    const Ref<AIGroup> group = UnitExtensions::GetGroupFromCurrentPilot(*unit);
    // This follows the move so that the group is set at the leader's new position. A unit that is
    // a mere member leaves its group where it was.
    if (group && group->GetLeaderUnit() == unit)
        group->SetGroupPositionAtLeader();
}

Vec3 Action_PositionUnitRelative::destination(const Unit& reference) const {
    const Transform& frame = reference.GetTransform();
    if (!UseYRotOnly)
        return frame.TransformPoint(RelativePosition);
    // Pitch and roll are dropped. Turning about the vertical axis keeps the offset's height: from
    // a reference at (10, 20, 30), an offset of (0, 5, 0) gives (10, 25, 30) at any heading.
    const double heading = frame.GetEulerAngles().y;
    return frame.GetPosition() + Quat::Euler(0, heading, 0) * RelativePosition;
}

void Action_PositionUnitRelative::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    // Target first, reference second, as ReadBinary expects; swapping them on one side would
    // exchange the two units on loading.
    BinaryWriterExtensions::WriteUnitId(writer, current(TargetUnit, targetUnitId).Get());
    BinaryWriterExtensions::WriteUnitId(writer, current(RelativeToUnit, relativeToUnitId).Get());
}

void Action_PositionUnitRelative::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    TargetUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    RelativeToUnit = BinaryReaderExtensions::ReadUnitFromId(reader, engine);
    keepIds();
}

} // namespace gatewake
