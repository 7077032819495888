/*
 * Each tick sends a group after the nearest collectable cargo pod and fires the leader's tractor
 * beam at it. A timed search picks the pod and passes it to SetTractorTarget, which also updates
 * the idle flag and the group's navigation target. The beam step then runs on every tick, whether
 * or not a search was due, and drops a pod that has become invalid. Both steps share the cached
 * target and turret, and use the same validity test for pods. A full hold replaces the search and
 * may complete the objective.
 */
#include "game/ai/objectives/economy/AIActiveCollectCargoObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupState.h"
#include "game/ai/objectives/definitions/economy/CollectCargoObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/combat/turrets/ActiveTractorTurret.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/TractorTurretClass.h"
#include "game/universe/components/turrets/TractorTurretComponent.h"
#include "game/universe/persons/DialogEvent.h"
#include "game/universe/persons/EngineDialogEvents.h"
#include "game/universe/persons/Person.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Fields.h"
#include "platform/scene/KeptFinds.h"

#include <algorithm>
#include <span>

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveCollectCargoObjective);

namespace {

/// Each objective's data read as its own kind, cast once for each: the group asks after it every frame.
KeptCasts<CollectCargoObjective> collectCargoObjectives;

const StaticReset collectCargoObjectivesReset{[] { collectCargoObjectives.Clear(); }};

} // namespace

Ref<CollectCargoObjective> AIActiveCollectCargoObjective::GetCollectCargoObjective() const {
    return collectCargoObjectives.Of(GetObjectiveData());
}

float AIActiveCollectCargoObjective::gameTime() {
    return static_cast<float>(Time::Now());
}

// Setting the target already held does nothing, so a search that finds the same pod again doesn't
// reissue the group's order. Otherwise the hook runs once the field holds the new value but before
// the idle flag and navigation change, which is why the old target is saved first.
void AIActiveCollectCargoObjective::SetTractorTarget(Unit* value) {
    if (tractorTarget == value)
        return;
    const Ref<Unit> previous = tractorTarget;
    tractorTarget = value;
    OnTractorTargetChanged(previous.Get());
    SetIsIdle(!tractorTarget);
    if (tractorTarget)
        SetTargetToTractorTarget();
}

// ---- Tick ----

void AIActiveCollectCargoObjective::update(float /*elapsedTime*/) {
    updateCollect();
}

void AIActiveCollectCargoObjective::updateCollect() {
    const Ref<AIGroup> group = GetGroup();
    // Interception pauses both search and beam. The search time is left alone, so a search that
    // falls due meanwhile runs on the first tick afterwards.
    if (group && group->GetCurState() == AIGroupState::CombatInterception)
        return;
    if (gameTime() > nextFindTractorTarget) {
        if (CheckFullCargoBay()) {
            // The search time stays, so that a full hold is tested again at every tick.
            OnCargoBayFull();
            // Completing may take the group away, so it is asked for again instead of relying on
            // the local taken at the top.
            if (!GetGroup())
                return;
        } else {
            if (AutoFindCargoEnabled) {
                const Ref<Unit> found = FindTractorTarget();
                // A search that finds nothing also clears the target held so far.
                SetTractorTarget(found.Get());
                if (!found)
                    onSearchFoundNothing();
            }
            // This is set even with automatic search off, so a hold with room is tested once per
            // interval, not every tick.
            nextFindTractorTarget =
                gameTime() + Random::Shared().Range(minFindTractorTargetInterval, maxFindTractorTargetInterval);
        }
    }
    if (GetGroup())
        UpdateAutoTractorCargo();
}

// Needed because SetTractorTarget returns early when the target was already null and so would not
// set the idle flag.
void AIActiveCollectCargoObjective::onSearchFoundNothing() {
    SetIsIdle(true);
}

bool AIActiveCollectCargoObjective::CheckFullCargoBay() const {
    const Ref<Unit> leader = GetGroup() ? GetGroup()->GetLeaderUnit() : Ref<Unit>();
    const Ref<CargoBayComponent> bay = leader ? leader->GetCargoBayComponent() : Ref<CargoBayComponent>();
    // A leader without a cargo bay never counts as full, and free space exactly at the threshold
    // still counts as room.
    return bay && bay->GetFreeSpace() < FullCargoBayFreeSpace;
}

void AIActiveCollectCargoObjective::OnCargoBayFull() {
    const Ref<CollectCargoObjective> definition = GetCollectCargoObjective();
    if (definition && definition->CompleteWhenCargoFull)
        CompleteDueToFullCargoBay();
}

// The pilot's line is optional: combat, a missing pilot or a missing event skips it, but the
// objective completes in every case.
void AIActiveCollectCargoObjective::CompleteDueToFullCargoBay() {
    const Ref<AIGroup> group = GetGroup();
    if (group && !group->GetInCombat()) {
        const Ref<AIUnitController> leader = group->GetLeader();
        const Ref<Person> pilot = leader ? leader->GetPerson() : Ref<Person>();
        const Ref<DialogEvent> chatter =
            engine && engine->DialogEvents ? engine->DialogEvents->CargoBayFull : Ref<DialogEvent>();
        if (pilot && chatter)
            pilot->RaiseDialogEvent(*chatter);
    }
    OnComplete();
}

// ---- Beam ----

void AIActiveCollectCargoObjective::UpdateTractorTurret() {
    tractorTurret = FindTractorTurret();
}

bool AIActiveCollectCargoObjective::hasValidTractorTurret() const {
    return IsTractorTurretValid(tractorTurret.Get());
}

bool AIActiveCollectCargoObjective::IsTractorTurretValid(const TractorTurretComponent* turret) {
    if (!turret)
        return false;
    const Ref<Unit> unit = turret->GetUnit();
    if (!unit || unit->IsDestroyed())
        return false;
    const Ref<UnitComponentHolder> holder = unit->GetComponents();
    // Cloaking is read from the component holder, so a unit without one passes.
    return !holder || !holder->IsCloaked();
}

// Only the leader's ship is looked at, and the first usable tractor turret in list order wins.
Ref<TractorTurretComponent> AIActiveCollectCargoObjective::FindTractorTurret() const {
    const Ref<Unit> leader = GetGroup() ? GetGroup()->GetLeaderUnit() : Ref<Unit>();
    const Ref<UnitComponentHolder> holder = leader ? leader->GetComponents() : Ref<UnitComponentHolder>();
    if (!holder)
        return nullptr;
    for (const Ref<TurretComponent>& turret : holder->Turrets) {
        const Ref<TractorTurretComponent> tractor = turret.As<TractorTurretComponent>();
        if (IsTractorTurretValid(tractor.Get()))
            return tractor;
    }
    return nullptr;
}

// Takes at most one step per tick: finding a turret, dropping a bad target or dropping a bad
// turret each end the call, so firing waits for a later tick. The target is tested before the
// tractorTime wait, so an invalid pod is let go even while that wait runs.
void AIActiveCollectCargoObjective::UpdateAutoTractorCargo() {
    if (!tractorTarget || !AutoTractorCargoEnabled)
        return;
    if (!tractorTurret) {
        UpdateTractorTurret();
        return;
    }
    if (!IsTractorTargetValid(tractorTarget.Get())) {
        OnTractorTargetInvalid(tractorTarget.Get());
        return;
    }
    if (!(gameTime() > tractorTime))
        return;
    if (!IsTractorTurretValid(tractorTurret.Get())) {
        tractorTurret = nullptr;
        return;
    }
    if (tractorTurret->IsReadyToFire(tractorTarget.Get(), false))
        tractorTurret->Fire(tractorTarget.Get());
}

void AIActiveCollectCargoObjective::OnTractorTargetInvalid(Unit* /*target*/) {
    SetTractorTarget(nullptr);
}

void AIActiveCollectCargoObjective::OnTractorTargetChanged(Unit* /*oldTractorTarget*/) {}

// ---- Choosing a pod ----

Ref<Unit> AIActiveCollectCargoObjective::FindTractorTarget() const {
    const Ref<AIGroup> group = GetGroup();
    const Ref<Unit> leader = group ? group->GetLeaderUnit() : Ref<Unit>();
    const Ref<UnitComponentHolder> holder = leader ? leader->GetComponents() : Ref<UnitComponentHolder>();
    const Ref<CollectCargoObjective> definition = GetCollectCargoObjective();
    const Ref<GameController> controller = GameController::GetInstance();
    // A holder implies a leader and therefore a group, so the group needs no test of its own
    // below.
    if (!holder || !definition || !controller)
        return nullptr;
    // The shorter range wins: a scan range of 800 with a cargo limit of 500 searches 500.
    const float radius = std::min(holder->ScanRange, definition->MaxCargoDistance);
    const Vec3 centre = group->GetTransform().GetPosition();
    // The results go into a buffer shared through EngineWQD, so they must be read before another
    // query overwrites it.
    const int found = Physics::OverlapSphere(centre, radius, controller->CargoLayer,
                                             std::span(EngineWQD::ColliderCache), Triggers::Include);
    const int count = std::min(found, EngineWQD::ColliderCacheSize);
    // The nearest pod wins. The query reports pods in no lasting order, so taking the first would switch a group
    // on its way to one pod to another, farther one at the next search, and it would reach neither.
    Ref<Unit> nearest;
    double nearestDistance = 0;
    for (int i = 0; i < count; ++i) {
        const Ref<Collider> collider = EngineWQD::ColliderCache[static_cast<std::size_t>(i)];
        const Ref<Cargo> pod = collider ? collider->GetComponentInParent<Cargo>() : Ref<Cargo>();
        if (!pod)
            continue;
        // With OresOnly set, a pod that has no cargo class is refused too.
        if (definition->OresOnly && !(pod->GetCargoClass() && pod->GetCargoClass()->IsOre))
            continue;
        const Ref<Unit> podUnit = pod->GetUnit();
        // This also refuses a null unit, which the distance line below relies on.
        if (!IsTractorTargetValid(podUnit.Get()))
            continue;
        const double distance = Distance(podUnit->GetTransform().GetPosition(), centre);
        // The comparison is strict, so a tie keeps the earlier pod: of distances 300, 120 and 120,
        // the second is returned.
        if (!nearest || distance < nearestDistance) {
            nearest = podUnit;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool AIActiveCollectCargoObjective::IsTractorTargetValid(const Unit* unit) const {
    if (!unit || !unit->IsValidAndNotDestroyed())
        return false;
    const Ref<ActiveTractorTurret> tractorer = unit->GetTractorer();
    // Whose turret holds the pod is not compared, so an active beam from this group's own ship
    // rules it out as well.
    if (tractorer && tractorer->GetLaserState() != ActiveLaserState::NotActive)
        return false;
    const Ref<CollectCargoObjective> definition = GetCollectCargoObjective();
    if (!definition)
        return false;
    const Faction* podFaction = unit->GetFaction().Get();
    const Faction* ourFaction = GetGroup() ? GetGroup()->GetFaction().Get() : nullptr;
    switch (definition->CollectOwnerMode) {
    case CollectCargoOwnerMode::OwnedOrNoFaction:
        return !podFaction || podFaction == ourFaction;
    case CollectCargoOwnerMode::OwnedOnly:
        // The null test keeps an unowned pod from matching a group that has no faction, where both
        // pointers would be null.
        return podFaction && podFaction == ourFaction;
    case CollectCargoOwnerMode::AnyOwnership:
        return true;
    case CollectCargoOwnerMode::OwnedNoFactionOrHostile:
        // Hostility is asked from our faction's side, so a group without a faction gets only
        // unowned pods in this mode.
        return !podFaction || podFaction == ourFaction || (ourFaction && ourFaction->IsHostileTo(podFaction));
    }
    return false;
}

// ---- Navigation ----

void AIActiveCollectCargoObjective::SetTargetToTractorTarget() {
    const Ref<AIGroup> group = GetGroup();
    if (!group || !tractorTarget)
        return;
    group->SetTargetToUnit(this, *tractorTarget);
    if (!tractorTurret)
        return;
    const Ref<TractorTurretClass> turretClass = tractorTurret->turretClass.As<TractorTurretClass>();
    // The group counts as arrived three quarters of the way from minimum to maximum firing range:
    // 100 and 500 give 400. It must follow SetTargetToUnit, as it adjusts the target set there.
    // Without a turret the threshold stays as that call left it.
    if (turretClass)
        group->GetTarget().ArrivalThreshold = Lerp(turretClass->MinFiringRange, turretClass->MaxFiringRange, 0.75f);
}

// An invalid target is neither followed nor cleared here; clearing is left to the search and the
// beam step.
void AIActiveCollectCargoObjective::resetTargetPosition() {
    if (IsTractorTargetValid(tractorTarget.Get()))
        SetTargetToTractorTarget();
}

void AIActiveCollectCargoObjective::onInit() {
    // Having the turret early lets the first target get its arrival distance. If none is found,
    // the beam step looks again once there is a target.
    UpdateTractorTurret();
}

} // namespace gatewake
