/*
 * Runs a destroy job from the moment its targets are known until none is left. The targets, their
 * faction, group and sector are set from outside, and the waypoints and texts are built from them
 * on request. On a timed check, update first turns the targets' faction hostile if the player is
 * close, then completes MainObjective once every target is gone. Aborting gives the group back to
 * its faction.
 */
#include "game/economy/missions/destroy/DestroyUnitsMission.h"

#include "game/ai/groups/AIGroup.h"
#include "game/economy/missions/MissionObjective.h"
#include "game/economy/missions/MissionText.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/persons/DialogEvent.h"
#include "game/universe/persons/EngineDialogEvents.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/PlayerWaypoint.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitController.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(DestroyUnitsMission);

void DestroyUnitsMission::Describe(Fields& fields) {
    Mission::Describe(fields);
    fields("DestroyShipsObjective", DestroyShipsObjective, Optional);
    fields("HasSetGroupHostileToPlayer", hasSetGroupHostileToPlayer);
    fields("MainObjective", MainObjective, Optional);
    fields("TargetFaction", targetFaction, Optional);
    fields("TargetGroup", targetGroup, Optional);
    fields("TargetSector", targetSector, Optional);
}

void DestroyUnitsMission::SetTargetSector(Sector* value) {
    targetSector = value;
}

void DestroyUnitsMission::SetTargetFaction(Faction* value) {
    targetFaction = value;
}

void DestroyUnitsMission::SetTargetGroup(AIGroup* value) {
    targetGroup = value;
}

std::string DestroyUnitsMission::CalculateTitle() const {
    // The target faction may have retired by the time "Mission Failed" asks for the title.
    if (!targetFaction || !targetFaction->IsValidInGame())
        return Mission::CalculateTitle();
    return Format("Destroy {0} ships", targetFaction->GetShortNameElseLong());
}

// Destroyed targets drop out each time the list is built, so the markers shrink with the group.
void DestroyUnitsMission::AddWaypointsToList(std::vector<PlayerWaypoint>& waypoints) const {
    for (const Ref<Unit>& unit : TargetUnits)
        if (unit && unit->IsValidAndNotDestroyed())
            waypoints.push_back(PlayerWaypoint::FromUnit(*unit));
}

std::string DestroyUnitsMission::GetMissionObjectiveText(const MissionObjective& objective) const {
    // Objectives are told apart by identity, not by content. Any other objective, or a missing
    // faction or sector, gets the base class text.
    if (&objective != DestroyShipsObjective.Get() || !targetFaction || !targetFaction->IsValidInGame() || !targetSector)
        return Mission::GetMissionObjectiveText(objective);
    return Format("Destroy {0} ships in the {1} sector",
                  MissionText::Colored(targetFaction->GetShortNameElseLong(), MissionText::Kind::Faction),
                  MissionText::Colored(targetSector->Name, MissionText::Kind::Scene));
}

void DestroyUnitsMission::update() {
    // The next check time starts at 0, so the first check comes as soon as the clock has moved
    // past that. A check at 10.2 sets the next for the first update after 11.2.
    if (IsFinished() || Time::Now() <= nextUpdateTime)
        return;
    // Has to come before the loop, which returns as soon as it meets a living target and so would
    // skip this step for as long as it matters.
    makeGroupHostileIfNeeded();
    nextUpdateTime = static_cast<float>(Time::Now()) + CheckInterval;
    // A null reference counts as gone, so a target whose object no longer exists cannot block
    // completion.
    for (const Ref<Unit>& unit : TargetUnits)
        if (unit && !unit->IsDestroyed())
            return;
    if (MainObjective)
        MainObjective->Complete(true);
}

void DestroyUnitsMission::makeGroupHostileIfNeeded() {
    if (hasSetGroupHostileToPlayer || TargetUnits.empty())
        return;
    const Ref<EngineWQD> engine = GetEngine();
    const Ref<Unit> player = engine ? engine->GetLocalUnit() : nullptr;
    const Ref<Unit> first = TargetUnits.front();
    // The first target stands for the whole group. The sector is compared before the distance,
    // because positions in different sectors say nothing about how near two units are. At exactly
    // 1200 nothing happens yet.
    if (!player || !first || first->GetSector() != engine->GetLocalPlayerScene() ||
        Distance(first->GetTransform().GetPosition(), player->GetTransform().GetPosition()) >= HostileDistance)
        return;
    const Ref<Faction> targetOwner = first->GetFaction();
    const Ref<Faction> local = engine->GetLocalFaction();
    // The change applies to the whole faction, not just this group, and is skipped where hostility
    // already exists.
    if (targetOwner && local && !targetOwner->IsHostileTo(local.Get()))
        targetOwner->SetAsHostileTo(*local, 0, false, false);
    const Ref<UnitController> controller = first->GetController();
    const Ref<Person> pilot = controller ? controller->GetPerson() : nullptr;
    // The pilot's line is optional. If there is no pilot or event, the flag below is still set and
    // the line is not tried again later.
    if (pilot && engine->DialogEvents && engine->DialogEvents->PlayerStartDestroyMission)
        pilot->RaiseDialogEvent(*engine->DialogEvents->PlayerStartDestroyMission);
    // Set only after the range test has passed. The earlier returns leave it false, so the next
    // check tries again.
    hasSetGroupHostileToPlayer = true;
}

// Undoes what createMission set up: the orders are dropped first, then the faction's AI may use
// the ships again.
void DestroyUnitsMission::OnAbortedMission() {
    if (const Ref<AIGroup> group = targetGroup) {
        group->RemoveAllObjectives();
        group->ExcludeFromFactionAI = false;
    }
}

} // namespace gatewake
