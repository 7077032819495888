/*
 * Steers and pushes a missile toward the target stored in its projectile. Each Update first brings
 * the lock in line with that target, then measures distance and angle, turns, may acquire or lose
 * the target, and sets the thrust that FixedUpdate applies along the missile's forward. Awake has
 * to come before either set-up method, since both use the projectile it finds without a test.
 */
#include "game/combat/projectiles/Missile.h"

#include "game/combat/projectiles/MissileLockController.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/projectiles/ProjectileClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/drives/UnitEngineClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/maths/Geometry.h"
#include "platform/core/Quat.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(Missile);

void Missile::Awake() {
    projectile = GetComponent<Projectile>();
    rBody = GetComponent<Rigidbody>();
}

void Missile::Init() {
    const Ref<Unit> source = projectile->GetSourceUnit();
    const Ref<Rigidbody> sourceBody = source ? source->GetRBody() : nullptr;
    // A new shot starts with the launcher's velocity and adds its own thrust to it.
    if (rBody && sourceBody)
        rBody->SetVelocity(sourceBody->GetVelocity());
    resetFlight();
}

void Missile::InitAfterLoad() {
    resetFlight();
}

void Missile::resetFlight() {
    disrupted = false;
    hasAquiredTarget = false;
    lastDotToTarget = 0;
    thrust = 1;
    // Comes before the top speed is worked out, which reads the body's drag and mass.
    if (const Ref<Unit> unit = projectile->GetUnit())
        unit->UpdateRBody();
    const Ref<ProjectileClass> projectileClass = projectile->projectileClass;
    maxSpd = rBody && projectileClass
                 ? UnitEngineClass::CalculateMaxSpeed(projectileClass->ThrustPower, rBody->Drag, rBody->Mass)
                 : 0;
}

void Missile::Disrupt(Unit& decoy) {
    disrupted = true;
    // Only the projectile's target changes here; the lock follows at the next UpdateTarget.
    projectile->SetTarget(&decoy);
    hasAquiredTarget = true;
}

Ref<Unit> Missile::GetTarget() const {
    return projectile ? projectile->GetTarget() : nullptr;
}

Ref<ProjectileClass> Missile::GetProjectileClass() const {
    return projectile ? projectile->projectileClass : nullptr;
}

void Missile::SetThrust(float value) {
    // Holds only until the next Update with a target at some distance, which sets the thrust from
    // the angle.
    thrust = std::max(value, MinThrust);
}

// ---- Flight ----

void Missile::Update() {
    // Goes first so that a target changed since the last frame has its lock moved before any
    // guidance.
    UpdateTarget();
    const Ref<Unit> target = GetTarget();
    const Ref<ProjectileClass> projectileClass = GetProjectileClass();
    if (target && projectileClass) {
        const Vec3 toTarget = target->GetTransform().GetPosition() - GetTransform().GetPosition();
        const auto distance = static_cast<float>(toTarget.Length());
        lastTargetDist = distance;
        // On top of the target there is no direction to it: no turn and no new reading this frame.
        if (distance > 0) {
            // Dividing by the distance gives a unit vector, so this is a cosine: 1 dead ahead, 0
            // to the side, negative behind. It is read before the turn, and the steps below use
            // that earlier angle.
            lastDotToTarget = static_cast<float>(Dot(toTarget / distance, GetTransform().GetForward()));
            RotateTowardsTarget();
            // Has to follow the turn, which dereferences the target, because this step may clear
            // it. UpdateThrust needs only the stored cosine.
            if (projectileClass->HomingCanLoseTarget)
                UpdateHomingTargetting();
            UpdateThrust();
        }
    }
    const float travelled = rBody ? static_cast<float>(rBody->GetVelocity().Length()) : 0;
    // Fuel is spent by distance, with or without a target: 50 units a second over 0.02 seconds
    // takes 1.
    projectile->ReduceFuel(travelled * Time::Delta());
}

void Missile::UpdateTarget() {
    const Ref<Unit> target = GetTarget();
    if (target == oldTarget)
        return;
    const Ref<ProjectileClass> projectileClass = GetProjectileClass();
    const bool homing = projectileClass && projectileClass->IsHoming;
    const Ref<EngineWQD> engine = projectile->GetEngine();
    const std::shared_ptr<MissileLockController> locks = engine ? engine->missileLockController : nullptr;
    if (oldTarget && homing && locks)
        locks->RemoveMissileLock(*this, *oldTarget);
    // Recorded even when no lock is kept, so the next call sees no change and returns early.
    oldTarget = target;
    if (target && homing && locks)
        locks->AddMissileLock(*this, *target);
}

// Needs a target, a projectile class and this frame's lastTargetDist, all of which Update
// provides.
void Missile::RotateTowardsTarget() {
    const Ref<Unit> target = GetTarget();
    const Vec3 position = GetTransform().GetPosition();
    Vec3 aimPoint = target->GetTransform().GetPosition();
    if (lastTargetDist < InterceptionDistance) {
        const Ref<Rigidbody> targetBody = target->GetRBody();
        const Vec3 targetVelocity = targetBody ? targetBody->GetVelocity() : Vec3::Zero;
        Vec3 interception;
        // With no interception point the missile keeps its heading for this frame.
        if (!Geometry::GetInteceptPosition(position, maxSpd, aimPoint, targetVelocity, interception))
            return;
        aimPoint = interception;
    }
    const Vec3 direction = aimPoint - position;
    // A zero vector has no direction to look along.
    if (direction.SqrLength() <= 0)
        return;
    // A turn rate of 90 degrees a second allows 1.8 degrees in a frame of 0.02 seconds.
    const double maxDegrees = GetProjectileClass()->TurnRate * Time::Delta();
    GetTransform().SetRotation(RotateTowards(GetTransform().GetRotation(), Quat::LookRotation(direction), maxDegrees));
}

void Missile::UpdateHomingTargetting() {
    const Ref<ProjectileClass> projectileClass = GetProjectileClass();
    // A target can be lost only after it has been acquired, so a missile launched facing away from
    // its target has time to turn. Acquiring and losing never happen in the same call.
    if (hasAquiredTarget) {
        if (lastDotToTarget < projectileClass->HomingLostTargetDotThreshold)
            projectile->SetTarget(nullptr);
        return;
    }
    if (lastDotToTarget > projectileClass->HomingAquiredTargetThreshold)
        hasAquiredTarget = true;
}

void Missile::UpdateThrust() {
    // A cosine of 0.8 gives a thrust of 0.8; at 0.5 or less, including a target behind, the thrust
    // stays at 0.5.
    thrust = lastDotToTarget > MinHomingDot ? lastDotToTarget : MinThrust;
}

void Missile::FixedUpdate() {
    const Ref<ProjectileClass> projectileClass = GetProjectileClass();
    if (!projectileClass || !rBody)
        return;
    // Scaled by the time step so that the push per second does not depend on its length. Without a
    // target the last thrust still applies.
    rBody->AddImpulse(GetTransform().GetForward() * (thrust * projectileClass->ThrustPower * Time::Delta()));
}

void Missile::OnDisable() {
    if (!projectile)
        return;
    // Clearing the target first is what makes UpdateTarget see a change and remove the lock.
    projectile->SetTarget(nullptr);
    UpdateTarget();
}

} // namespace gatewake
