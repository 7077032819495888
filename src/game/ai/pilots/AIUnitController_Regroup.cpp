/*
 * Moves a pilot that has become separated from its group into a group of its own, created at its
 * unit's position in its current sector. That group gets one queued objective, which points back
 * at the old group and has the completion mode Destroy. Group leaders, and pilots without a unit
 * or a sector, are left as they are.
 */
#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/objectives/ObjectiveCompleteMode.h"
#include "game/ai/objectives/definitions/movement/JoinGroupObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/factions/Faction.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

namespace {

std::string sectorName(const Ref<Sector>& sector) {
    return sector ? sector->ToString() : std::string("none");
}

/// A group of its own for a pilot left behind; it goes away once the pilot has rejoined its old group.
Ref<AIGroup> createRegroupGroup(Sector& sector, const Vec3& position, Faction* faction) {
    const Ref<GameObject> object = GameObject::Create("AIGroup", Ref<GameObject>(&sector.GetGameObject()));
    object->GetTransform().SetPosition(position);
    const Ref<AIGroup> group = object->AddComponent<AIGroup>();
    group->SetSector(&sector);
    group->SetFaction(faction);
    group->Init();
    // Settings are added only if Init has left none, so existing ones are kept and the flag below
    // has an object to be set on.
    if (!group->Settings)
        group->Settings = object->AddComponent<AIGroupSettings>();
    group->Settings->DestroyWhenNoPilots = true;
    return group;
}

} // namespace

void AIUnitController::CreateRegroupOrderWhenSeparated() {
    if (!CheckIfSeparatedFromGroup() || IsGroupLeader())
        return;
    const Ref<Unit> unit = GetPilottedUnit();
    const Ref<Sector> sector = GetSector();
    if (!unit || !sector)
        return;
    // Keep the old group before SetAIGroup below hands the pilot to the new one, because the
    // objective still needs it as its target. It is used without a null test, so a pilot reported
    // as separated must have a group.
    const Ref<AIGroup> oldGroup = aiGroup;
    Log::Warning("Separated from my group. Scene: {0} GroupScene: {1}. Joining...", sectorName(sector),
                 sectorName(oldGroup->GetSector()));
    const Ref<AIGroup> newGroup =
        createRegroupGroup(*sector, unit->GetTransform().GetPosition(), oldGroup->GetFaction().Get());
    const Ref<GameObject> objectiveObject =
        GameObject::Create("JoinGroupObjective", Ref<GameObject>(&newGroup->GetGameObject()));
    objectiveObject->GetTransform().SetPosition(newGroup->GetTransform().GetPosition());
    const Ref<JoinGroupObjective> objective = objectiveObject->AddComponent<JoinGroupObjective>();
    objective->TargetGroup = oldGroup;
    objective->SetCompletionMode(ObjectiveCompleteMode::Destroy);
    SetAIGroup(newGroup.Get());
    newGroup->ObjectiveQueue.push_back(objective);
}

} // namespace gatewake
