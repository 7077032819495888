/*
 * Works out where a target is, how large it is and whether it still counts. The sector and
 * position are read live from the target object, unit before group; the stored `sector` and
 * `Position` serve only when neither reference is set.
 */
#include "game/universe/sectors/SceneTarget.h"

#include "game/ai/groups/AIGroup.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"

namespace gatewake {

void SceneTarget::Describe(Fields& fields) {
    fields("HadSceneObject", HadSceneObject);
    fields("Position", Position);
    fields("RelativeTargetPosition", RelativeTargetPosition);
    fields("Sector", sector, Optional);
    fields("TargetGroup", TargetGroup, Optional);
    fields("TargetUnit", TargetUnit, Optional);
}

Ref<SceneObject> SceneTarget::GetTargetObject() const {
    if (TargetUnit)
        return TargetUnit;
    return TargetGroup;
}

Ref<Sector> SceneTarget::GetTargetSector() const {
    const Ref<SceneObject> target = GetTargetObject();
    return target ? target->GetSector() : sector;
}

Vec3 SceneTarget::GetTargetPosition() const {
    const Ref<SceneObject> target = GetTargetObject();
    return target ? target->GetTransform().TransformPoint(RelativeTargetPosition) : Position;
}

float SceneTarget::GetTargetRadius() const {
    return TargetUnit ? TargetUnit->GetUnitClass()->GetShieldRingRadius() : 0;
}

bool SceneTarget::IsMovingTarget() const {
    const Ref<SceneObject> target = GetTargetObject();
    if (!target || target->IsStatic())
        return false;
    // A group that is not static moves with its ships.
    if (!TargetUnit)
        return true;
    if (TargetUnit->GetUnitType() != UnitType::Ship)
        return true;
    // Only ships get this far; one without a component holder counts as having no pilot.
    const UnitComponentHolder* holder = TargetUnit->GetComponents().Get();
    return holder && holder->GetPilot();
}

bool SceneTarget::IsValid() const {
    if (!GetTargetSector())
        return false;
    if (!HadSceneObject)
        return true;
    // Without this test a target whose object is gone would pass as a bare position, because the
    // sector getter falls back to the stored sector.
    if (!GetTargetObject())
        return false;
    // A group needs only to exist and to have a sector; its ships are not looked at.
    if (!TargetUnit)
        return true;
    return TargetUnit->IsValidAndNotDestroyed();
}

} // namespace gatewake
