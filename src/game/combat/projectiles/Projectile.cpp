/*
 * Carries a pooled shot from firing to its end. Initialise registers the shot's unit anew, copies
 * the damage and target, and points the shot; after that each physics step moves a plain shot
 * forward, burns fuel and ray-tests its target. Shots with a missile part are skipped by that
 * step. A hit, spent fuel and the death of the shot's own unit all lead to FinalizeProjectile,
 * which acts once per flight: it explodes if asked, cleans up the unit and gives the object back.
 */
#include "game/combat/projectiles/Projectile.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/damage/ExplosionClass.h"
#include "game/combat/projectiles/Countermeasure.h"
#include "game/combat/projectiles/Missile.h"
#include "game/combat/projectiles/ProjectileClass.h"
#include "game/combat/turrets/ActiveTurret.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/engine/settings/DebugSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/turrets/TurretClass.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/DestroyedUnitArgs.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "game/util/maths/Geometry.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/effects/Trail.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/KeptSearch.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

namespace {

/// The trails on a pooled shot and below it, switched on or not, found once for each copy and again only once one of
/// the copy's objects has gained or lost a component or a child: a copy is switched off and on at every shot, which
/// changes none of them.
KeptSearches<std::vector<Ref<Trail>>> keptTrails;

const StaticReset reset{[] { keptTrails.Clear(); }};

const std::vector<Ref<Trail>>& trailsOf(const GameObject& copy) {
    return keptTrails.Of(copy).Of(
        [&](auto& meet) { return ComponentsInChildren<Trail>(copy, meet, Inactive::Include); });
}

} // namespace

GATEWAKE_COMPONENT(Projectile);

void Projectile::Describe(Fields& fields) {
    fields("ProjectileClass", projectileClass, Optional);
}

void Projectile::Awake() {
    countermeasure = GetComponent<Countermeasure>();
    unit = GetComponent<Unit>();
    missile = GetComponent<Missile>();
    engine = EngineWQD::GetInstance();
}

// ---- Firing ----

void Projectile::Initialise(Sector& scene, ProjectileClass& shotClass, ActiveTurret& sourceActiveUnit, Unit* newTarget,
                            std::optional<Vec3> targetPosition) {
    // The world pose is kept because the turret has already placed the shot; taking the sector's
    // frame must not move it.
    GetGameObject().SetParent(Ref<GameObject>(&scene.GetGameObject()), Keep::WorldPose);

    // A pooled shot is a new unit each time it is fired: it takes a fresh id and registers again. Its parts were
    // set up the first time; the sector it lives in is found again.
    unit->UniqueId = -1;
    unit->Init();
    unit->FindEngine();
    // The shot has just been put below the sector's object: without bays of its own it lies in that sector, where
    // a search up from it would end.
    if (unit->GetComponents())
        unit->FindParents();
    else
        unit->SetSector(&scene);
    ended = false;
    restoredFromSave = false;

    const Ref<EngineWQD> unitEngine = unit->GetEngine();
    fireTime = unitEngine ? unitEngine->ScenarioElapsedTime : 0;

    const Ref<Sector> turretSector = sourceActiveUnit.GetSector();
    if (newTarget && newTarget->GetSector() != turretSector)
        Log::Warning("projectile given a target in a different scene from source turret. Projectile Scene: {0} Target "
                     "Scene: {1}",
                     turretSector.Get(), newTarget->GetSector().Get());

    // The class must be in place before the damage, the target and the orientation are set, since
    // all three read it.
    projectileClass = &shotClass;
    sourceUnit = sourceActiveUnit.GetUnit();
    if (const Ref<TurretClass> turretClass = sourceActiveUnit.GetTurretClass())
        SetDamage(*turretClass);
    unit->SetFaction(sourceUnit ? sourceUnit->GetFaction().Get() : nullptr);
    // The collider and body are cached again, also when the last flight of this object had the same target.
    SetTarget(nullptr);
    SetTarget(newTarget);
    // The full range goes in before Orient, because a timed shot replaces it there with the
    // distance to its burst point.
    remainingMovement = shotClass.MaxMoveRange;

    Orient(sourceActiveUnit, targetPosition);
    // Multiplying on the right turns the shot about its own axes, so the spread is applied to the
    // direction that Orient has just chosen. Done earlier, it would be overwritten.
    GetTransform().SetRotation(GetTransform().GetRotation() * sourceActiveUnit.LastFireInaccuracy);

    if (missile)
        missile->Init();
    if (countermeasure)
        countermeasure->Init();

    // Unsubscribing first leaves a single subscription however often the object is fired, so one
    // death calls the handler once.
    unit->Killed.Unsubscribe(*this, &Projectile::OnUnitKilled);
    unit->Killed.Subscribe(*this, &Projectile::OnUnitKilled);
    // The hull may have been destroyed in the last flight, so a reused shot has its destroyed mark
    // taken off and its health restored.
    if (const Ref<DestructableUnit> hull = unit->GetDestructable()) {
        hull->SetIsDestroyed(false);
        hull->RestoreHealth();
    }
}

void Projectile::RestoreAfterLoad() {
    // The engine is looked up again in case Awake ran before there was one.
    if (!engine)
        engine = EngineWQD::GetInstance();
    ended = false;
    restoredFromSave = true;
    if (missile)
        missile->InitAfterLoad();
    if (countermeasure)
        countermeasure->Init();
    if (!unit)
        return;
    unit->Killed.Unsubscribe(*this, &Projectile::OnUnitKilled);
    unit->Killed.Subscribe(*this, &Projectile::OnUnitKilled);
}

// Gives the shot its starting direction, and a timed shot its travel distance. It needs the class,
// the target and the full fuel to be set already.
void Projectile::Orient(const ActiveTurret& sourceTurret, const std::optional<Vec3>& targetPosition) {
    const Transform& turretTransform = sourceTurret.GetTransform();
    if (missile) {
        if (projectileClass->IsHoming) {
            const Vec3 turretAngles = turretTransform.GetEulerAngles();
            // The first angle is dropped, so a homing missile leaves level whatever the elevation
            // of the turret: turret angles of (30, 90, 0) give (0, 90, 0).
            GetTransform().SetLocalRotation(Quat::Euler(0, turretAngles.y, turretAngles.z));
        } else {
            GetTransform().SetRotation(turretTransform.GetRotation());
        }
        // Missiles stop here: they are neither turned to an aim point nor given a timed burst.
        return;
    }
    // A pooled object still has the rotation of its last flight: a shot that is not turned starts as the launcher
    // points.
    GetTransform().SetRotation(turretTransform.GetRotation());
    std::optional<Vec3> aimPoint;
    if (UsesAimPoint(targetPosition)) {
        aimPoint = GetAdjustedTargetPosition(targetPosition);
        const Vec3 direction = *aimPoint - GetTransform().GetPosition();
        // An aim point at the shot's own position gives no direction to look in, so the launcher's
        // rotation stays.
        if (direction.SqrLength() > 0)
            GetTransform().SetRotation(Quat::LookRotation(direction, Vec3::Up));
    }
    if (projectileClass->TimedDestruction)
        ApplyTimedExplosion(aimPoint);
}

void Projectile::SetDamage(const TurretClass& turretClass) {
    damageType.shieldDamageType = projectileClass->shieldDamageType;
    damageType.Damage = projectileClass->SetDamageUsingEnergyCost
                            ? turretClass.GetDamageFromEnergy() / static_cast<float>(projectileClass->BurstRounds)
                            : projectileClass->GetFuzzyDamage();
    damageType.MiningDamage = damageType.Damage * projectileClass->MiningDamageMultiplier;
}

bool Projectile::UsesAimPoint(const std::optional<Vec3>& targetPosition) const {
    return projectileClass && projectileClass->RotateTowardsTarget && targetPosition && !projectileClass->IsHoming;
}

Vec3 Projectile::GetAdjustedTargetPosition(const std::optional<Vec3>& targetPosition) const {
    if (!targetPosition || !UsesAimPoint(targetPosition))
        return Vec3::Zero;
    // A target without a physics body is led as if it stood still.
    const Vec3 targetVelocity = targetRigidBody ? targetRigidBody->GetVelocity() : Vec3::Zero;
    Vec3 interception;
    if (Geometry::GetInteceptPosition(GetTransform().GetPosition(), projectileClass->MoveSpeed, *targetPosition,
                                      targetVelocity, interception))
        return interception;
    // When no interception is found, for instance because the target outruns the shot, the shot is
    // pointed at where the target is now.
    return target ? target->GetTransform().GetPosition() : interception;
}

void Projectile::ApplyTimedExplosion(const std::optional<Vec3>& aimPoint) {
    if (!target)
        return;
    // Without a led aim point the burst is measured to the target itself, not to the world's origin.
    const Vec3 burstPoint = aimPoint ? *aimPoint : target->GetTransform().GetPosition();
    // This replaces the class's range. A burst point 120 units away, an inaccuracy of 30 and a
    // random value of 0.5 give 135 units. Running out of this distance ends the shot through
    // ReduceFuel, so a blast also needs CreateExplosionWhenExpired.
    remainingMovement = static_cast<float>(Distance(GetTransform().GetPosition(), burstPoint)) +
                        Random::Shared().Value() * projectileClass->TimedExplosionInaccuracy;
}

// ---- Flight ----

void Projectile::Update() {
    // A target that docks, cloaks or is switched off is let go for good. The shot then flies
    // straight on until its fuel is gone, as both ways of hitting need a target.
    if (target && !IsTargetValid(target.Get()))
        SetTarget(nullptr);
}

bool Projectile::IsTargetValid(const Unit* candidate) {
    if (!candidate || !candidate->GetGameObject().IsActiveInHierarchy())
        return false;
    return !candidate->IsDocked() && !candidate->IsCloaked();
}

void Projectile::FixedUpdate() {
    // Without a pool an ended shot stays where it is.
    if (ended || missile || !projectileClass)
        return;
    // At a speed of 100 and a step of 0.02 seconds the shot moves 2 units and burns 2 units of
    // fuel.
    const float distance = projectileClass->MoveSpeed * Time::Delta();
    GetTransform().Translate(GetTransform().GetForward() * distance);
    // Fuel is burnt first, and the hit test is skipped when that ended the shot, since its object
    // may by then be back in the pool.
    if (ReduceFuel(distance) && projectileClass->CollisionEnabled && target)
        UpdateCollision(distance);
}

bool Projectile::ReduceFuel(float distance) {
    remainingMovement -= distance;
    // Exactly zero still counts as flying; the shot ends on the step that takes the fuel below
    // zero.
    if (remainingMovement >= 0)
        return true;
    FinalizeProjectile(projectileClass && projectileClass->CreateExplosionWhenExpired);
    return false;
}

void Projectile::UpdateCollision(float distance) {
    // The shot has already moved, so the ray covers the stretch that a next step of equal length
    // would cross. Testing a stretch rather than a point keeps a fast shot from jumping over a
    // thin collider.
    const Ray ray{GetTransform().GetPosition(), GetTransform().GetForward()};
    if (!target || target->IsDestroyed() || !targetCollider)
        return;
    if (targetCollider->Raycast(ray, distance))
        OnHitTarget(target.Get());
}

void Projectile::OnTriggerEnter(Collider& other) {
    if (!projectileClass || !projectileClass->DestroyOnCollide || !target)
        return;
    // Contact counts only once the flight has lasted longer than the delay: with a delay of 2
    // seconds, a touch at 1.5 seconds does nothing.
    if (GetLifeTime() <= projectileClass->DestroyOnCollideDelayTime)
        return;
    // Touching anything but the target is ignored, so other units in the way do not set the shot
    // off.
    if (other.GetGameObject().GetComponent<Unit>() != target)
        return;
    OnHitTarget(target.Get());
}

// ---- Ending ----

void Projectile::OnHitTarget() {
    OnHitTarget(target.Get());
}

void Projectile::OnHitTarget(Unit* hitTarget) {
    if (!engine)
        return;
    if (!hitTarget) {
        FinalizeProjectile(true);
        return;
    }
    const Ref<DestructableUnit> hull = hitTarget->GetDestructable();
    // Switching damage off in the debug settings skips only this direct hit; the shot still ends
    // with its explosion below.
    if (engine->GetDebugSettings().DamageEnabled && hull)
        hull->ApplyDamage(GetTransform().GetPosition(), GetSourceFaction().Get(), sourceUnit.Get(), damageType);
    FinalizeProjectile(true);
}

void Projectile::OnUnitKilled(Unit& sender, const DestroyedUnitArgs&) {
    sender.Killed.Unsubscribe(*this, &Projectile::OnUnitKilled);
    FinalizeProjectile(true);
}

// Ends the flight once; later calls return at the guard. The explosion comes before the unit's
// cleanup because it reads the unit's sector and faction.
void Projectile::FinalizeProjectile(bool createExplosion) {
    if (ended)
        return;
    ended = true;
    if (createExplosion)
        Explode();
    unit->CleanupUnit();
    if (!engine || !engine->Pooler)
        return;
    if (restoredFromSave) {
        // The pool never made it, so it would only be switched off and kept for good.
        Destroy(Ref<GameObject>(&GetGameObject()));
        return;
    }
    // Trail points left over from this flight would otherwise show up when the object is fired
    // again from somewhere else.
    for (const Ref<Trail>& trail : trailsOf(GetGameObject()))
        trail->Clear();
    engine->Pooler->RecyclePoolObject(GetGameObject());
}

void Projectile::Explode() {
    const Ref<ExplosionClass> explosion = projectileClass ? projectileClass->explosionClass : nullptr;
    const Ref<Sector> sector = unit->GetSector();
    if (!explosion || !sector || !engine)
        return;
    const Vec3 position = GetTransform().GetPosition();
    // The visible effect is made only in the active sector, while the damage below is applied in
    // whichever sector the shot is.
    if (sector == engine->GetActiveSector())
        explosion->CreateExplosionEffect(*engine, position, nullptr);
    explosion->ApplyToAllSceneUnits(*engine, sector.Get(), position, GetSourceFaction().Get(), sourceUnit.Get(),
                                    unit.Get());
}

void Projectile::OnDisable() {
    if (unit)
        unit->Killed.Unsubscribe(*this, &Projectile::OnUnitKilled);
}

// ---- Access ----

void Projectile::SetTarget(Unit* value) {
    // An unchanged target keeps its cached collider and body. To have them looked up again, set
    // the target to null first, as Initialise does.
    if (target == value)
        return;
    target = value;
    targetCollider = nullptr;
    targetRigidBody = nullptr;
    if (!value)
        return;
    // The collider is looked up only here, so a target that gains its in-sector form later is not
    // ray-tested until it is set anew.
    if (value->GetActiveUnit() && projectileClass && projectileClass->CollisionEnabled)
        targetCollider = value->GetComponent<Collider>();
    targetRigidBody = value->GetRBody();
}

void Projectile::SetSourceUnit(Unit* value) {
    sourceUnit = value;
}

void Projectile::CheckTargetHasCollider() const {
    if (!LogWrapper::LogMsgs())
        return;
    if (!target || !target->GetActiveUnit() || !projectileClass || !projectileClass->CollisionEnabled || targetCollider)
        return;
    Log::Warning("Projectile fired against target which has no collider. Will not be able to collide. Target:{0}",
                 *target);
}

Ref<Faction> Projectile::GetSourceFaction() const {
    return unit ? unit->GetFaction() : nullptr;
}

bool Projectile::IsMine() const {
    return projectileClass && projectileClass->IsMine;
}

bool Projectile::IsMissile() const {
    return static_cast<bool>(missile);
}

double Projectile::GetLifeTime() const {
    return (engine ? engine->ScenarioElapsedTime : 0) - fireTime;
}

float Projectile::GetRemainingTimeBeforeFuelDepletionAtMaxMoveSpeed() const {
    // 50 units left at a speed of 100 give 0.5 seconds. The class must be set and its speed must
    // not be zero.
    return remainingMovement / projectileClass->MoveSpeed;
}

} // namespace gatewake
