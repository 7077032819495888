/*
 * Drives a group against a single unit, in the open or docked. A new target or an idle group leads
 * to resetTargetPosition, which either flies at the unit or, close to a docked one, sends the
 * group to a waiting spot. Reaching the target while it is docked turns the factions hostile and
 * stores a fresh spot for the next reset. Target scoring follows the same split:
 * AddSpecificTargets names the unit while it is undocked, and GetAdditionalCombatTargetPriority
 * favours its station while it is docked.
 */
#include "game/ai/objectives/AIActiveAttackTargetObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AISpecificTarget.h"
#include "game/ai/objectives/definitions/combat/AttackTargetObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/Neutrality.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "game/universe/persons/DialogEvent.h"
#include "game/universe/persons/EngineDialogEvents.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/maths/Geometry.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/KeptFinds.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveAttackTargetObjective);

namespace {

/// Each objective's data read as its own kind, cast once for each: the group asks after it every frame.
KeptCasts<AttackTargetObjective> attackTargetObjectives;

// The cast cache is shared by all objectives of this kind and belongs to none of them, so it is
// emptied with the other static state.
const StaticReset attackTargetObjectivesReset{[] { attackTargetObjectives.Clear(); }};

} // namespace

Ref<AttackTargetObjective> AIActiveAttackTargetObjective::GetAttackTargetObjective() const {
    return attackTargetObjectives.Of(GetObjectiveData());
}

void AIActiveAttackTargetObjective::SetTarget(Unit* value) {
    if (target == value)
        return;
    target = value;
    ResetTargetPosition();
}

void AIActiveAttackTargetObjective::onInit() {
    SetTarget(GetAttackTargetObjective()->TargetUnit.Get());
}

bool AIActiveAttackTargetObjective::IsValid() const {
    return static_cast<bool>(target);
}

void AIActiveAttackTargetObjective::update(float /*elapsedTime*/) {
    // Once completed, the objective must not send the group anywhere again in the same update.
    if (completedBecauseNotHostile())
        return;
    if (GetGroup()->IsIdle() && target)
        ResetTargetPosition();
}

bool AIActiveAttackTargetObjective::completedBecauseNotHostile() {
    if (!GetAttackTargetObjective()->CompleteWhenNotHostile)
        return false;
    const Ref<Faction> faction = GetGroup()->GetFaction();
    // A group without a faction counts as not hostile, so with CompleteWhenNotHostile set the
    // objective completes.
    if (faction && faction->IsHostileTo(*target))
        return false;
    OnComplete();
    return true;
}

void AIActiveAttackTargetObjective::resetTargetPosition() {
    if (!target || !target->IsValidAndNotDestroyed())
        return;
    AIGroup& group = *GetGroup();
    const Ref<Sector> targetSector = target->GetSector();
    // All three conditions must hold. With a docked target in the same sector, a group 400 away
    // waits near the dock, while one 600 away is still sent at the unit itself and switches to
    // waiting on a later reset, once it is within 500.
    const bool waitNearDock = target->IsDocked() && targetSector == group.GetSector() &&
                              Distance(group.GetTransform().GetPosition(), target->GetTransform().GetPosition()) <
                                  DockedTargetApproachDistance;
    if (!waitNearDock) {
        group.SetTargetToUnit(this, *target);
        return;
    }
    // Zero means that no spot is chosen yet. A chosen spot is reused, so repeated resets don't
    // send the group to a new place each time; if no dock is found the value stays zero and the
    // next reset tries again.
    if (currentPositionNearDockedTarget == Vec3::Zero)
        currentPositionNearDockedTarget = GetRandomPositionNearTargetDock();
    group.SetTargetToScenePos(this, *targetSector, currentPositionNearDockedTarget);
    // Written after the order above because it changes the group's current target, which that
    // order sets.
    group.GetTarget().PreferredMoveSpeedMultiplier = DockedTargetMoveSpeedMultiplier;
}

Vec3 AIActiveAttackTargetObjective::GetRandomPositionNearTargetDock() const {
    const Ref<UnitComponentHolder> holder = target ? target->GetComponents() : nullptr;
    const Ref<Unit> dock = holder ? holder->GetDockUnit() : nullptr;
    if (!dock)
        return Vec3::Zero;
    const float dockRadius = dock->GetUnitClass() ? dock->GetUnitClass()->GetShieldRingRadius() : 0;
    // A dock radius of 80 gives 160, so the minimum of 200 applies; a radius of 150 gives 300. A
    // dock without a unit class counts as radius 0 and also gets 200.
    const float distance = std::max(MinDistanceFromDock, DockRadiusMultiplier * dockRadius);
    const Vec3 point = dock->GetTransform().GetPosition() + Geometry::RandomXZUnitVector() * distance;
    return PhysicsNonOverlappingPositionFinder::Find(
        point, FreeSpotRadius, GameController::GetInstance()->NonOVerlappingUnitsMask, FreeSpotIterations);
}

void AIActiveAttackTargetObjective::AssignRandomPositionNearDockedTarget() {
    currentPositionNearDockedTarget = GetRandomPositionNearTargetDock();
}

bool AIActiveAttackTargetObjective::IsTargetDocked() const {
    if (!target || !target->IsValidAndNotDestroyed())
        return false;
    const Ref<UnitComponentHolder> holder = target->GetComponents();
    return holder && holder->GetDockUnit();
}

void AIActiveAttackTargetObjective::onGroupReachedTarget() {
    // Arriving at an undocked target changes nothing here: hostility, dialog and waiting spot
    // concern only a sheltered one.
    if (!IsTargetDocked())
        return;
    AIGroup& group = *GetGroup();
    const Ref<Faction> faction = group.GetFaction();
    const Ref<Faction> targetFaction = target->GetFaction();
    // A target without a faction, or of the group's own, gives no one to turn hostile to.
    if (faction && targetFaction && faction != targetFaction)
        faction->SetNeutralityWith(*targetFaction, Neutrality::Hostile);
    const Ref<Unit> leaderUnit = group.GetLeaderUnit();
    const Ref<AIUnitController> leader = group.GetLeader();
    if (leaderUnit && leaderUnit->IsInActiveScene() && leader && leader->GetPerson() && engine &&
        engine->DialogEvents && engine->DialogEvents->AttackTargetIsDockedEvent)
        leader->GetPerson()->RaiseDialogEvent(*engine->DialogEvents->AttackTargetIsDockedEvent);
    // Only stores the new spot. The group heads there at the next target reset, for example when
    // update finds it idle, and so wanders around the station while it waits.
    currentPositionNearDockedTarget = GetRandomPositionNearTargetDock();
}

float AIActiveAttackTargetObjective::GetAdditionalCombatTargetPriority(const Unit& combatTarget) const {
    if (!target || !target->IsDocked())
        return 0;
    const Ref<UnitComponentHolder> holder = target->GetComponents();
    if (!holder || holder->GetDockUnit() != &combatTarget)
        return 0;
    const Ref<Faction> faction = GetGroup()->GetFaction();
    // The station earns its bonus only after hostility exists, which onGroupReachedTarget normally
    // brings about; until then it scores 0.
    return faction && faction->IsHostileTo(combatTarget) ? DockedTargetShelterPriority : 0;
}

void AIActiveAttackTargetObjective::AddSpecificTargets(std::vector<AISpecificTarget>& targets) {
    // A docked unit is not offered as a target; its station is scored instead.
    if (!target || target->IsDocked())
        return;
    targets.push_back({.unit = target, .AdditionalPriority = GetAttackTargetObjective()->AttackPriority});
}

} // namespace gatewake
