/*
 * Drives a group through choosing an asteroid, flying to a parking point beside it and mining it,
 * as a state machine advanced by update. SetMineTarget and SetState call each other: a new
 * asteroid starts the approach, arrival starts mining, and None gives the asteroid up, after which
 * a later tick looks for another while the hold has room. The mining laser and its cached damage
 * rate are picked on entering Mining, so both depend on who leads the group at that moment. Pods
 * are left to the base class, whose tick runs first and whose own search is switched on only while
 * mining.
 */
#include "game/ai/objectives/economy/AIActiveMineObjective.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupState.h"
#include "game/ai/objectives/definitions/economy/MineObjective.h"
#include "game/combat/active/ActiveUnit.h"
#include "game/economy/EngineStats.h"
#include "game/economy/asteroids/Asteroid.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/LaserTurretClass.h"
#include "game/universe/components/turrets/LaserTurretComponent.h"
#include "game/universe/components/turrets/TractorTurretComponent.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Quat.h"
#include "platform/core/Random.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveMineObjective);

namespace {

Ref<Unit> asteroidUnit(const Ref<Asteroid>& asteroid) {
    return asteroid ? asteroid->GetUnit() : Ref<Unit>();
}

// False for a null asteroid as well as for one whose unit is missing or destroyed, so the mining
// tick needs a single test.
bool asteroidIsPresent(const Ref<Asteroid>& asteroid) {
    const Ref<Unit> unit = asteroidUnit(asteroid);
    return unit && unit->IsValidAndNotDestroyed();
}

} // namespace

Ref<MineObjective> AIActiveMineObjective::GetMineObjective() const {
    return GetObjectiveData().As<MineObjective>();
}

// ---- State ----

void AIActiveMineObjective::SetState(MineObjectiveState value) {
    // Dropping a repeated state is also what ends the recursion with SetMineTarget, since each of
    // the two calls the other when the asteroid is cleared.
    if (state == value || endedAsInvalid)
        return;
    state = value;
    // Off for every state; the Mining case alone turns it on again, so pods do not distract the
    // group during the approach.
    AutoFindCargoEnabled = false;
    if (value == MineObjectiveState::None) {
        SetTractorTarget(nullptr);
        SetMineTarget(nullptr);
        return;
    }
    // The other states need an asteroid, so SetMineTarget must store the new one before it calls
    // here.
    if (!mineTarget) {
        Log::Warning("MineObjective: Cannot change state because no mine target set");
        state = MineObjectiveState::None;
        return;
    }
    switch (value) {
    case MineObjectiveState::MoveToTarget:
        SetTractorTarget(nullptr);
        SetTargetToMineTarget();
        break;
    case MineObjectiveState::Mining: {
        SetTractorTarget(nullptr);
        SetIsIdle(false);
        AutoFindCargoEnabled = true;
        SetTargetToMineTarget();
        // Both turrets are looked up again on each arrival, because the leader or its fittings may
        // have changed since the last one.
        const Ref<Unit> leader = GetGroup() ? GetGroup()->GetLeaderUnit() : Ref<Unit>();
        SetMineTurret(leader ? GetBestMineTurret(*leader).Get() : nullptr);
        UpdateTractorTurret();
        if (!GetTractorTurret())
            failForMissingTurret("{0}: Cannot mine asteroid as have no turret to tractor with");
        else if (!mineTurret)
            failForMissingTurret("{0}: Cannot mine asteroid as have no turret to fire with");
        break;
    }
    default:
        break;
    }
}

void AIActiveMineObjective::failForMissingTurret(const char* what) {
    Log::Warning(what, *this);
    // Flying out again would fail the same way on every arrival and never time out.
    state = MineObjectiveState::None;
    AutoFindCargoEnabled = false;
    // The state is already None here, so the nested SetState call returns at once and this only
    // takes the group off the asteroid's list.
    SetMineTarget(nullptr);
    endedAsInvalid = true;
    OnInvalid();
}

void AIActiveMineObjective::SetMineTarget(Asteroid* value) {
    if (mineTarget == value)
        return;
    // The list of assigned groups lowers an asteroid's score in FindBestMineTargetInScene, so a
    // group that leaves must be taken off or it would go on putting others off.
    if (mineTarget && GetGroup())
        mineTarget->UnassignGroup(*GetGroup());
    // The parking offsets are drawn first, so that the approach the state change sets already keeps its distance.
    randomAngleFromAsteroid = Random::Shared().Value() * 360;
    randomDistanceFromAsteroid = Random::Shared().Range(MinDistanceFromMine, MaxDistanceFromMine);
    mineTarget = value;
    if (!mineTarget) {
        // SetState calls back with null, but mineTarget is already null by then and the inner call
        // returns at its first test.
        SetState(MineObjectiveState::None);
        return;
    }
    if (GetGroup())
        mineTarget->AssignGroup(*GetGroup());
    SetState(MineObjectiveState::MoveToTarget);
}

void AIActiveMineObjective::SetMineTurret(LaserTurretComponent* value) {
    if (mineTurret == value)
        return;
    // The damage rate is cached for the simulated firing and refreshed only when the turret
    // changes; anything that alters the turret's class values in place must call the update
    // itself.
    mineTurret = value;
    UpdateMineTurretDamagePerSecond();
}

// ---- Turret ----

Ref<LaserTurretComponent> AIActiveMineObjective::GetBestMineTurret(const Unit& unit) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (!holder)
        return nullptr;
    Ref<LaserTurretComponent> best;
    float bestMultiplier = 0;
    for (const Ref<TurretComponent>& turret : holder->Turrets) {
        const Ref<LaserTurretComponent> laser = turret.As<LaserTurretComponent>();
        if (!laser || turret.As<TractorTurretComponent>())
            continue;
        const Ref<LaserTurretClass> laserClass = laser->turretClass.As<LaserTurretClass>();
        // The comparison is strict and starts from 0, so a laser that cannot mine is never chosen
        // and the first of equals wins: multipliers 0, 1.5 and 1.5 give the second turret.
        if (!laserClass || !(laserClass->MiningDamageMultiplier > bestMultiplier))
            continue;
        best = laser;
        bestMultiplier = laserClass->MiningDamageMultiplier;
    }
    return best;
}

float AIActiveMineObjective::CalculateMineTurretDamagePerSecond() const {
    const Ref<LaserTurretClass> laserClass =
        mineTurret ? mineTurret->turretClass.As<LaserTurretClass>() : Ref<LaserTurretClass>();
    // Both values take part in divisions: a zero charge rate would make the shot time infinite,
    // and a zero cost would make it zero.
    if (!laserClass || laserClass->EnergyChargeRate <= 0 || laserClass->EnergyCost <= 0)
        return 0;
    // The time to recharge one shot sets the rate. A cost of 10 at a charge rate of 5 is 2 seconds
    // a shot, so 20 damage with a multiplier of 1.5 gives 20 * 1.5 / 2 = 15 a second.
    const float secondsPerShot = laserClass->EnergyCost / laserClass->EnergyChargeRate;
    return laserClass->GetDamageFromEnergy() * laserClass->MiningDamageMultiplier / secondsPerShot;
}

void AIActiveMineObjective::UpdateMineTurretDamagePerSecond() {
    mineTurretDamagePerSecond = mineTurret ? CalculateMineTurretDamagePerSecond() : 0.0f;
}

// ---- Choosing an asteroid ----

void AIActiveMineObjective::LookForMineTarget() {
    const Ref<MineObjective> definition = GetMineObjective();
    // A manually chosen asteroid is taken as it is, without the discovery, jump range and excluded
    // sector tests of the search.
    if (definition && definition->ManualMineTarget) {
        SetMineTarget(definition->ManualMineTarget.Get());
        return;
    }
    if (GetGroup() && GetGroup()->GetSector())
        SetMineTarget(FindBestMineTarget().Get());
}

Ref<Asteroid> AIActiveMineObjective::FindBestMineTarget() const {
    const Ref<AIGroup> group = GetGroup();
    if (!group || !group->GetSector() || !engine)
        return nullptr;
    const Ref<Faction> faction = group->GetFaction();
    const Ref<Sector> home = group->GetHomeSceneOrCurrent();
    if (!faction || !home)
        return nullptr;
    const Vec3 position = group->GetHomePositionOrCurrent();
    Ref<Asteroid> best;
    float bestScore = 0;
    const int maxJump = GetActualMaxJumpDist();
    OrderedSet<int>& excluded = faction->GetAutopilotExcludedSectors();
    // The home sector is searched alone first, and a find there ends the search: even a distant or
    // crowded asteroid at home is preferred to one a jump away.
    if (!excluded.Contains(home->UniqueId) && maxJump >= home->GetJumpDistanceTo(*home))
        FindBestMineTargetInScene(*home, position, best, bestScore, 0);
    if (best)
        return best;
    forEachDiscoveredSectorInReach(*faction, *home, maxJump, [&](const Sector& sector, int jumps) {
        FindBestMineTargetInScene(sector, position, best, bestScore, jumps);
    });
    return best;
}

void AIActiveMineObjective::FindBestMineTargetInScene(const Sector& scene, const Vec3& currentPosition,
                                                      Ref<Asteroid>& bestTarget, float& bestScore, int jumpDist) const {
    const Ref<Faction> faction = GetGroup() ? GetGroup()->GetFaction() : Ref<Faction>();
    const Ref<FactionDiscovery> discovery = faction ? faction->GetDiscovery() : Ref<FactionDiscovery>();
    const std::vector<Ref<Unit>>* asteroids = scene.GetUnitsByType(UnitType::Asteroid);
    if (!discovery || !asteroids)
        return;
    const WorldBase* world = engine ? engine->world.Get() : nullptr;
    // The fallback keeps the division below from meeting a missing or zero gate distance.
    const float gateDistance = world && world->GateDistance > 0 ? world->GateDistance : 3000.0f;
    for (const Ref<Unit>& unit : *asteroids) {
        if (!unit || !discovery->IsUnitDiscovered(*unit))
            continue;
        const Ref<Asteroid> asteroid = unit->GetComponent<Asteroid>();
        if (!asteroid)
            continue;
        // Scores are mostly penalties. At home, 1500 away with a gate distance of 3000 and two
        // groups assigned, the score is -7 * 0.5 - 2 = -5.5 plus the random bonus. In other
        // sectors the position is ignored, as coordinates of different sectors cannot be compared,
        // and each jump costs 10, as much as ten assigned groups.
        float score = -mineTargetScoreJumpDistanceScore * static_cast<float>(jumpDist);
        if (jumpDist == 0)
            score = static_cast<float>(
                score - (mineTargetScoreDistanceScore *
                         (Distance(currentPosition, unit->GetTransform().GetPosition()) / gateDistance)));
        score -= mineTargetScoreGroupsScore * static_cast<float>(asteroid->GetAssignedGroups().size());
        score += mineTargetScoreRandomness * Random::Shared().Value();
        // The test for an existing target matters because bestScore starts at 0 and scores are
        // usually negative; without it the first asteroid would often be refused. Both references
        // carry over from sector to sector, so one maximum is kept for the whole search.
        if (bestTarget && !(score > bestScore))
            continue;
        bestTarget = asteroid;
        bestScore = score;
    }
}

// ---- Flying and firing ----

void AIActiveMineObjective::SetTargetToMineTarget() {
    const Ref<AIGroup> group = GetGroup();
    const Ref<Unit> unit = asteroidUnit(mineTarget);
    if (!group || !unit || !unit->GetSector())
        return;
    // The angle and stand-off were drawn once in SetMineTarget, so repeated calls give the same
    // parking point. With a radius of 40 and a stand-off of 80 it lies 120 from the asteroid's
    // centre.
    const Vec3 direction = Quat::AngleAxis(randomAngleFromAsteroid, Vec3::Up) * Vec3::Forward;
    const Ref<UnitClass> unitClass = unit->GetUnitClass();
    const float radius = unitClass ? unitClass->GetShieldRingRadius() : 0.0f;
    const Vec3 asteroidPosition = unit->GetTransform().GetPosition();
    const Vec3 point = asteroidPosition + direction * (randomDistanceFromAsteroid + radius);
    group->SetTargetToScenePos(this, *unit->GetSector(), point);
    AIObjectiveTarget& target = group->GetTarget();
    const Vec3 toAsteroid = asteroidPosition - group->GetTransform().GetPosition();
    // The heading is taken from where the group is now, not from the parking point. A zero vector
    // has no direction to look along, so the rotation is then left alone.
    if (toAsteroid != Vec3{})
        target.Rotation = Quat::LookRotation(toAsteroid, Vec3::Up);
    target.ArrivalThreshold = ParkingArrivalThreshold;
}

bool AIActiveMineObjective::UseActiveMining() const {
    const Ref<Unit> unit = mineTurret ? mineTurret->GetUnit() : Ref<Unit>();
    if (!unit || !engine || unit->GetSector() != engine->GetActiveSector())
        return false;
    // Even in the active sector, a unit without an active counterpart has no camera distance and
    // is mined for by simulation.
    const Ref<ActiveUnit> active = unit->GetActiveUnit();
    return active && active->GetLastDistanceFromCamera() < ActiveMiningCameraDistance;
}

void AIActiveMineObjective::UpdateFiringWhenActive() {
    const Ref<Unit> target = asteroidUnit(mineTarget);
    if (mineTurret && target && mineTurret->IsReadyToFire(target.Get(), false))
        mineTurret->Fire(target.Get());
}

void AIActiveMineObjective::UpdateFiringWhenInactive(float elapsedTime) {
    const Ref<Unit> target = asteroidUnit(mineTarget);
    if (!mineTurret || !target || !mineTurret->IsReadyToFire(target.Get(), false))
        return;
    // Stands in for real shots: 15 damage a second over a tick of 0.1 seconds registers 1.5. The
    // tick goes on to a yield only when the asteroid reports one by returning true.
    if (!mineTarget->RegisterDamage(mineTurretDamagePerSecond * elapsedTime))
        return;
    const Ref<CargoClass> yield = mineTarget->GetRandomCargoYieldType();
    const Ref<Unit> leader = GetGroup() ? GetGroup()->GetLeaderUnit() : Ref<Unit>();
    const Ref<CargoBayComponent> bay = leader ? leader->GetCargoBayComponent() : Ref<CargoBayComponent>();
    if (!yield || !bay)
        return;
    // The yield is cut to the room left and the rest is lost: a yield of 8 with room for 5 stores
    // 5, and the statistics count 5 as well.
    const int amount = std::min(mineTarget->GetRandomYieldQuantity(), bay->GetFreeSpaceFor(*yield));
    if (amount <= 0)
        return;
    if (engine && engine->Stats)
        engine->Stats->AddCargoMined(*yield, amount);
    bay->AddToCargo(*yield, amount);
}

// ---- Hooks ----

void AIActiveMineObjective::update(float elapsedTime) {
    // The group and the ended flag are read after this call, so that whatever it changes already
    // holds for the rest of the tick.
    updateCollect();
    const Ref<AIGroup> group = GetGroup();
    if (!group || endedAsInvalid)
        return;
    switch (state) {
    case MineObjectiveState::None:
        if (!CheckFullCargoBay())
            LookForMineTarget();
        break;
    case MineObjectiveState::MoveToTarget:
        if (!mineTarget)
            SetState(MineObjectiveState::None);
        break;
    case MineObjectiveState::Mining:
        // A fight only suspends mining; the state is kept so that OnReturningFromCombatState can
        // tell that the group has to fly back.
        if (group->GetCurState() == AIGroupState::CombatInterception)
            break;
        if (!asteroidIsPresent(mineTarget) || !mineTurret || !group->GetLeader()) {
            SetState(MineObjectiveState::None);
            break;
        }
        if (UseActiveMining())
            UpdateFiringWhenActive();
        else
            UpdateFiringWhenInactive(elapsedTime);
        break;
    case MineObjectiveState::CollectCargo:
        break;
    }
}

void AIActiveMineObjective::onGroupReachedTarget() {
    // Arrivals in other states are ignored, among them any that follow from Mining setting the
    // same parking point again.
    if (state == MineObjectiveState::MoveToTarget)
        SetState(MineObjectiveState::Mining);
}

void AIActiveMineObjective::OnReturningFromCombatState() {
    AIActiveObjective::OnReturningFromCombatState();
    // The fight may have drawn the group away, so it approaches again, and the new arrival picks
    // the turrets afresh.
    if (state == MineObjectiveState::Mining || state == MineObjectiveState::CollectCargo)
        SetState(MineObjectiveState::MoveToTarget);
}

void AIActiveMineObjective::resetTargetPosition() {
    if (state == MineObjectiveState::MoveToTarget || state == MineObjectiveState::Mining) {
        if (mineTarget)
            SetTargetToMineTarget();
        return;
    }
    AIActiveCollectCargoObjective::resetTargetPosition();
}

void AIActiveMineObjective::onFinalizeObjective() {
    SetState(MineObjectiveState::None);
    // Releases the asteroid even if SetState returned early.
    SetMineTarget(nullptr);
}

void AIActiveMineObjective::OnTractorTargetChanged(Unit* /*oldTractorTarget*/) {
    // Sets only a delay and no flight target, so the group stays parked while the beam works: at
    // game time 100 a draw of 2 holds the beam until 102.
    if (GetTractorTarget())
        tractorTime = gameTime() + Random::Shared().Range(MinTractorDelay, MaxTractorDelay);
}

void AIActiveMineObjective::onInit() {
    // Assigned directly, so that the clearing calls below find None already in place and set off
    // no state change.
    state = MineObjectiveState::None;
    SetMineTurret(nullptr);
    SetMineTarget(nullptr);
    SetTractorTarget(nullptr);
    // Needed although SetState does the same, because with a full hold or no asteroid no state
    // change follows.
    AutoFindCargoEnabled = false;
    if (!CheckFullCargoBay())
        LookForMineTarget();
    UpdateTractorTurret();
}

std::string AIActiveMineObjective::GetStatusText() const {
    const Ref<Unit> pod = GetTractorTarget();
    // A pod being collected takes precedence over the asteroid; one without a cargo class falls
    // through to the mining text.
    if (pod && pod->IsValidAndNotDestroyed()) {
        const Ref<Cargo> cargo = pod->GetComponent<Cargo>();
        if (cargo && cargo->GetCargoClass())
            return Format("Collecting {0} ({1})", cargo->GetCargoClass()->GetShortNameIfAssigned(), cargo->Quantity);
    }
    const Ref<Unit> unit = asteroidUnit(mineTarget);
    if (unit && unit->IsValidAndNotDestroyed()) {
        const Ref<Sector> sector = unit->GetSector();
        return Format("Mining [{0}] in {1}", UnitExtensions::GetFriendlyName(*unit, false),
                      sector ? sector->Name : std::string("Unknown"));
    }
    return {};
}

} // namespace gatewake
