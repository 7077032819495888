/*
 * Measures from the player's ship to a target that may be stored in the save. The record opens
 * with a flag saying whether a target follows, and reader and writer must agree on it. Evaluation
 * asks the target for its sector and position each time, so a target that moves is followed.
 */
#include "game/scripting/triggers/player/Trigger_PlayerNearSceneTarget.h"

#include "game/engine/core/EngineWQD.h"
#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/units/Unit.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_PlayerNearSceneTarget);

void Trigger_PlayerNearSceneTarget::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("Target", Target);
    fields("Distance", Distance, NotNegative);
}

void Trigger_PlayerNearSceneTarget::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    // Written even without a target, since the reader takes this flag first to know whether more
    // follows.
    writer.WriteBool(Target != nullptr);
    if (Target)
        SaveGameWriter160::WriteSceneTarget(writer, *Target);
}

void Trigger_PlayerNearSceneTarget::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    // Without a stored target the designer's stays.
    if (!reader.ReadBool())
        return;
    Target = std::make_shared<SceneTarget>(SaveGameReader160::ReadSceneTarget(reader, engine));
    Target->RelativeTargetPosition = Vec3();
}

bool Trigger_PlayerNearSceneTarget::evaluate(EngineWQD& engine) {
    const Ref<Unit> unit = engine.GetPlayerUnit();
    if (!unit || !Target || !Target->IsValid())
        return false;
    const Ref<Sector> sector = Target->GetTargetSector();
    // The sectors must match before distance counts. The comparison is strict, so at exactly 200
    // with a `Distance` of 200 it does not hold; the `gatewake::` prefix is needed because the
    // member `Distance` hides the function.
    return sector && unit->GetSector() == sector &&
           gatewake::Distance(unit->GetTransform().GetPosition(), Target->GetTargetPosition()) < Distance;
}

} // namespace gatewake
