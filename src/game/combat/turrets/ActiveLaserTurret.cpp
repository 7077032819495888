/*
 * Fires a laser beam and takes it through its cycle: it grows toward the target, holds on it after
 * contact, fades and switches off. Firing borrows a line from the pool, and each update then
 * checks the target, measures the distance, lets the current state act and redraws the line.
 * Damage is dealt once, at the moment the beam first touches the target's collider. The beam state
 * and the turret's fire state end together: switching off the beam stops firing, and a fire state
 * other than Firing switches off the beam and gives the line back.
 */
#include "game/combat/turrets/ActiveLaserTurret.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/damage/ShieldHitInfo.h"
#include "game/combat/damage/UnitDamageInfo.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/engine/settings/DebugSettings.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/PerformanceSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/ShieldComponent.h"
#include "game/universe/components/turrets/LaserTurretClass.h"
#include "game/universe/components/turrets/LaserTurretComponent.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/DestroyedUnitArgs.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/effects/Beam.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/KeptFinds.h"
#include "platform/scene/KeptSearch.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(ActiveLaserTurret);

// One record serves all laser turrets and is refilled at each hit, so a reference to it shows the
// values of the latest hit, whichever turret made it.
DamageType ActiveLaserTurret::damageType;

namespace {

constexpr int DamageLogLevel = 3;
/// The alpha of the beam where it leaves the turret.
constexpr float BeamStartAlpha = 0.8f;

void resetSharedDamageType() {
    ActiveLaserTurret::ResetSharedDamageType();
}

const StaticReset reset{resetSharedDamageType};

/// The beam of a laser line's template, looked for again only when the template's components or children change:
/// every firing laser tints its line from it each frame.
KeptFinds<Ref<Beam>, Searched::Subtree> keptLooks;

const StaticReset keptLooksReset{[] { keptLooks.Clear(); }};

// Null when the template has no beam, in which case SetLineColors uses white.
const Beam* lookOf(const GameObject& prefab) {
    return keptLooks.Of(prefab, [&] { return prefab.GetComponentInChildren<Beam>(Inactive::Include); }).Get();
}

/// The beam of each pooled laser line, found once for each copy: a copy is taken, switched on and put below the
/// turret at every shot, which changes none of the objects that the search met.
KeptSearches<Ref<Beam>> keptBeams;

const StaticReset keptBeamsReset{[] { keptBeams.Clear(); }};

Ref<Beam> beamOf(const GameObject& copy) {
    return keptBeams.Of(copy).Of([&](auto& meet) { return ComponentInChildren<Beam>(copy, meet, Inactive::Include); });
}

} // namespace

void ActiveLaserTurret::ResetSharedDamageType() {
    damageType = DamageType();
}

const DamageType& ActiveLaserTurret::GetSharedDamageType() {
    return damageType;
}

void ActiveLaserTurret::SetLaserTurretClass(LaserTurretClass* value) {
    laserTurretClass = value;
}

// Start of a shot.

void ActiveLaserTurret::onInit() {
    // Null when the turret's class is not a laser class; taking a beam and updating both check for
    // that.
    laserTurretClass = GetTurretClass().As<LaserTurretClass>();
    SetLaserState(ActiveLaserState::NotActive);
}

void ActiveLaserTurret::fire(Unit* target) {
    if (!target) {
        // A class that needs no target fires without one: there is no beam to wait for, so the shot ends here.
        FinishFiring();
        return;
    }
    // The aimed point is kept in the target's own space, so it follows the target as that moves
    // and turns.
    lastFireSubTargetPosition = turretComponent ? turretComponent->GetUnitSubTargetLocalPosition(*target) : Vec3();
    hasHitTarget = false;
    // The line must be taken before the state becomes Firing, because that change sets the line's
    // colours.
    takeBeam();
    // The last shot's shield hit is forgotten, so that this beam does not prolong an effect it did
    // not cause.
    lastShieldHitInfo = nullptr;
    SetLaserState(ActiveLaserState::Firing);
    // Needs the local aim point set above; it gives the beam a place to head for even if the
    // target becomes invalid before the first update.
    UpdateLastTargetPosition();
}

// Borrows a line and puts it at the turret's origin. If the class, template, engine or pool is
// absent there is simply no line: the beam still grows and can hit, since only the drawing depends
// on it.
void ActiveLaserTurret::takeBeam() {
    const Ref<EngineWQD> engine = GetEngine();
    if (!laserTurretClass || !laserTurretClass->LaserLineRendererPrefab || !engine || !engine->Pooler)
        return;
    const Ref<GameObject> copy = engine->Pooler->GetPooledObjectOrCreate(*laserTurretClass->LaserLineRendererPrefab);
    if (!copy)
        return;
    copy->SetActive(true);
    copy->SetParent(Ref<GameObject>(GetGameObject()), Keep::LocalPose);
    copy->GetTransform().SetLocalPosition(Vec3::Zero);
    copy->GetTransform().SetLocalRotation(Quat::Identity);
    lastFireLineRenderer = beamOf(*copy);
    if (lastFireLineRenderer) {
        const Vec3 position = GetTransform().GetPosition();
        // Both ends start at the turret, so the line does not show the end points of its last use
        // before the first update.
        lastFireLineRenderer->SetPoints(position, position);
    }
}

// Beam state.

void ActiveLaserTurret::SetLaserState(ActiveLaserState value) {
    // Ends the recursion between the two states: switching the fire state off can lead back here
    // through OnFireStateChanged, and the second call finds NotActive already set. The new state
    // must therefore be stored before SetFireState is called.
    if (laserState == value)
        return;
    const ActiveLaserState old = laserState;
    laserState = value;
    // The fade is timed from this moment.
    laserStateChangeTime = Time::Now();
    if (value == ActiveLaserState::NotActive)
        SetFireState(TurretFireState::NotFiring);
    if (value == ActiveLaserState::Firing) {
        laserLength = 0;
        if (lastFireLineRenderer)
            SetLineColors(1);
    }
    OnLaserStateChanged(old);
}

void ActiveLaserTurret::OnLaserStateChanged(ActiveLaserState) {
    if (laserState != ActiveLaserState::NotActive || !lastFireLineRenderer)
        return;
    const Ref<EngineWQD> engine = GetEngine();
    if (engine && engine->Pooler)
        engine->Pooler->RecyclePoolObject(lastFireLineRenderer->GetGameObject());
    // After recycling, the line may be handed to another turret, so this one must let go of it.
    lastFireLineRenderer = nullptr;
}

// A fire state other than Firing cuts the beam off at once, without a fade.
void ActiveLaserTurret::OnFireStateChanged(TurretFireState) {
    if (GetFireState() != TurretFireState::Firing)
        SetLaserState(ActiveLaserState::NotActive);
}

// The beam keeps the tint of its template, read there because the pooled copy's colours are the last shot's; only
// the opacity follows the shot.
void ActiveLaserTurret::SetLineColors(float alpha) {
    if (!lastFireLineRenderer)
        return;
    const Ref<GameObject> prefab = laserTurretClass ? laserTurretClass->LaserLineRendererPrefab : nullptr;
    const Beam* look = prefab ? lookOf(*prefab) : nullptr;
    const Color start = look ? look->StartColor : Color::White;
    const Color end = look ? look->EndColor : Color::White;
    // Only the far end follows the given alpha. With template alphas of 1, an alpha of 0.25 gives
    // 0.8 at the turret and 0.25 at the far end.
    lastFireLineRenderer->SetColors(start.WithAlpha(start.a * BeamStartAlpha), end.WithAlpha(end.a * alpha));
}

// Each frame.

void ActiveLaserTurret::update() {
    if (GetFireState() == TurretFireState::NotFiring || !laserTurretClass)
        return;
    const bool valid = lastFireTarget && IsLastFireTargetValid();
    // With an invalid target the last known position stays, and the beam keeps pointing there.
    if (valid)
        UpdateLastTargetPosition();
    // The shot's inaccuracy turns the whole vector, so the same spread applies to the collision
    // ray and to the drawn line.
    const Vec3 vectorToTarget = LastFireInaccuracy * (lastTargetPosition - GetTransform().GetPosition());
    lastDistToTarget = static_cast<float>(vectorToTarget.Length());
    if (valid && isShieldFacingTurret())
        lastDistToTarget = std::max(0.0f, lastDistToTarget - lastFireTarget->GetUnitClass()->GetShieldRingRadius());

    switch (laserState) {
    case ActiveLaserState::FadeOut:
        updateFadeOut();
        break;
    case ActiveLaserState::HitTarget:
        updateOnTarget(valid);
        break;
    case ActiveLaserState::Firing:
        updateGrowing(valid, vectorToTarget);
        break;
    case ActiveLaserState::NotActive:
        break;
    }
    // Tested after the switch because a state's step may have switched the beam off and given the
    // line back.
    if (lastFireLineRenderer)
        UpdateLineRenderer(valid, vectorToTarget);
}

// The caller must have checked the laser class and the target, since both are used here without a
// test.
bool ActiveLaserTurret::isShieldFacingTurret() const {
    if (laserTurretClass->shieldDamageType == ShieldDamageType::Ignore || !lastFireTarget->GetShieldEnabled())
        return false;
    const Ref<UnitComponentHolder> holder = lastFireTarget->GetComponents();
    const Ref<ShieldComponent> shield = holder ? holder->shieldComponent : nullptr;
    // The unit class is part of the condition because update reads the shield radius from it
    // whenever this returns true.
    return shield && !shield->IsShieldDepleted(GetTargetShieldIndex()) && lastFireTarget->GetUnitClass();
}

void ActiveLaserTurret::updateFadeOut() {
    IncreaseLaserLength();
    // With a fade of 0.5 seconds, 0.125 seconds after its start the alpha is 0.75. At zero or
    // below the beam is switched off.
    const float alpha = 1 - static_cast<float>(Time::Now() - laserStateChangeTime) / laserTurretClass->FadeOutTime;
    if (alpha <= 0)
        SetLaserState(ActiveLaserState::NotActive);
    else
        SetLineColors(alpha);
}

void ActiveLaserTurret::updateOnTarget(bool valid) {
    if (!valid) {
        // Losing the target during contact stops the turret at once; there is no fade.
        SetFireState(TurretFireState::NotFiring);
        return;
    }
    // The duration runs from the shot, not from the contact: with 2 seconds in all and 0.5 spent
    // reaching the target, the beam holds for about 1.5.
    if (Time::Now() - lastFireTime > laserTurretClass->Duration)
        SetLaserState(ActiveLaserState::FadeOut);
    UpdateShieldImpact();
    SetLineColors(1);
}

void ActiveLaserTurret::updateGrowing(bool valid, const Vec3& vectorToTarget) {
    // The length grows before the test, because the ray reaches only as far as the beam does.
    IncreaseLaserLength();
    if (!hasHitTarget && valid) {
        float distance = 0;
        Vec3 point;
        if (DetectTargetUnitCollision(*lastFireTarget, vectorToTarget, distance, point)) {
            // Stored in the target's space so that the beam's end and the impact particles stay on
            // the same spot of a moving target.
            lastLaserHitRelativePosition = lastFireTarget->GetTransform().InverseTransformPoint(point);
            hasHitTarget = true;
            // The contact point and this length must be set before OnLaserHitTarget, which works
            // out the damage from them.
            laserLength = distance;
            OnLaserHitTarget();
        }
    }
    if (hasHitTarget || laserState != ActiveLaserState::Firing)
        return;
    // A beam that has not hit gives up on time or on length. With the target 80 units away it
    // fades beyond 160. The length is capped at the firing range, so with a range of 200 and a
    // target at 120 the 240 is out of reach and only the timeout applies.
    if (Time::Now() - lastFireTime > laserTurretClass->FiringTimeout || laserLength > 2 * lastDistToTarget)
        SetLaserState(ActiveLaserState::FadeOut);
}

// Checked afresh each update: the target must still be targettable for this faction, be in the
// turret's sector, and have both its active form and a collider.
bool ActiveLaserTurret::IsLastFireTargetValid() const {
    if (!lastFireTarget || !lastFireTarget->IsTargettable(GetFaction().Get()))
        return false;
    if (lastFireTarget->GetSector() != GetSector())
        return false;
    return lastFireTarget->GetActiveUnit() && getLastFireTargetCollider();
}

Ref<Collider> ActiveLaserTurret::getLastFireTargetCollider() const {
    // The collider is cached together with its owner, so a change of target forces a new search. A
    // target without one is searched again at each call.
    if (!lastFireTargetCollider || lastFireTargetColliderOwner != lastFireTarget) {
        lastFireTargetColliderOwner = lastFireTarget;
        lastFireTargetCollider = lastFireTarget ? lastFireTarget->GetComponent<Collider>() : nullptr;
    }
    return lastFireTargetCollider;
}

void ActiveLaserTurret::UpdateLastTargetPosition() {
    if (lastFireTarget)
        lastTargetPosition = lastFireTarget->GetTransform().TransformPoint(lastFireSubTargetPosition);
}

int ActiveLaserTurret::GetTargetShieldIndex() const {
    // The shield is picked by the turret's position, the side the beam comes from; without a
    // target the index is -1.
    return lastFireTarget ? lastFireTarget->GetShieldIndex(GetTransform().GetPosition()) : -1;
}

void ActiveLaserTurret::IncreaseLaserLength() {
    // At a speed of 500 and a frame of 0.02 seconds the beam gains 10 units, up to the firing
    // range.
    laserLength =
        std::min(laserLength + laserTurretClass->LaserMoveSpd * Time::Delta(), laserTurretClass->MaxFiringRange);
}

void ActiveLaserTurret::UpdateShieldImpact() {
    // Moving the start of the expiry to now on each frame of contact keeps the shield effect from
    // running out while the beam holds.
    if (lastShieldHitInfo)
        lastShieldHitInfo->StartExpiryTime = Time::Now();
}

bool ActiveLaserTurret::DetectTargetUnitCollision(Unit&, const Vec3& vectorToTarget, float& distance,
                                                  Vec3& intersectPoint) {
    distance = 0;
    intersectPoint = Vec3::Zero;
    if (!lastFireTarget)
        return false;
    const Ref<Collider> collider = getLastFireTargetCollider();
    if (!collider)
        return false;
    const Ray ray{GetTransform().GetPosition(), vectorToTarget.Normalized()};
    // Limited to the present length, so the hit is found only when the growing beam gets there.
    const std::optional<RaycastHit> hit = collider->Raycast(ray, laserLength);
    if (!hit)
        return false;
    distance = static_cast<float>(hit->distance);
    intersectPoint = hit->point;
    return true;
}

// Expects a line and a laser class; update checks both before calling.
void ActiveLaserTurret::UpdateLineRenderer(bool lastFireTargetValid, const Vec3& vectorToTarget) {
    lineRendererTextureOffset += laserTurretClass->LaserMaterialScaleRate * Time::Delta();
    lastFireLineRenderer->TextureOffset = lineRendererTextureOffset;
    const Vec3 start = GetTransform().GetPosition();
    const float worldSize = laserTurretClass->LaserTextureRealWorldSize;
    if (hasHitTarget && lastFireTargetValid) {
        const Vec3 end = lastFireTarget->GetTransform().TransformPoint(lastLaserHitRelativePosition);
        lastFireLineRenderer->SetPoints(start, end);
        // Scaling by length keeps the texture at one size in the world: a beam of 50 units with a
        // texture size of 10 gets a scale of 5.
        lastFireLineRenderer->TextureScale = Vec2(static_cast<float>((end - start).Length()) / worldSize, 1);
        return;
    }
    lastFireLineRenderer->SetPoints(start, start + vectorToTarget.Normalized() * laserLength);
    lastFireLineRenderer->TextureScale = Vec2(laserLength / worldSize, 1);
}

// The hit.

void ActiveLaserTurret::OnLaserHitTarget() {
    UpdateShieldImpact();
    const Ref<EngineWQD> engine = GetEngine();
    // Particles are made before the damage is dealt, because the hit may kill the target and the
    // kill handler must already know of them to give them back.
    if (engine && engine->GetPerformanceSettings().CreateImpactParticles)
        CreateImpactParticles();
    // The state changes before the damage too. If the kill switches the beam off, that result
    // stands and is not overwritten with HitTarget.
    SetLaserState(ActiveLaserState::HitTarget);
    if (lastFireTarget)
        ApplyDamage();
}

void ActiveLaserTurret::CreateImpactParticles() {
    const Ref<EngineWQD> engine = GetEngine();
    if (!engine || !lastFireTarget || !laserTurretClass)
        return;
    GameObject& targetObject = lastFireTarget->GetGameObject();
    for (const Ref<ParticleSystem>& prefab : laserTurretClass->ImpactPrefabs) {
        if (!prefab)
            continue;
        const Ref<ParticleSystem> particles = engine->GetPooledObject(*prefab);
        if (!particles)
            continue;
        GameObject& copy = particles->GetGameObject();
        copy.SetParent(Ref<GameObject>(targetObject), Keep::LocalPose);
        copy.GetTransform().SetLocalPosition(lastLaserHitRelativePosition);
        particles->Play();
        watchImpactParticles(copy, *lastFireTarget);
    }
}

void ActiveLaserTurret::watchImpactParticles(GameObject& copy, Unit& target) {
    // Entries whose particles are switched off or no longer below their target are dropped at each
    // new hit, which keeps the list from growing with every shot.
    std::erase_if(impactParticles, [](const ImpactParticles& entry) { return !entry.isBelowTarget(); });
    impactParticles.push_back({Ref<GameObject>(copy), Ref<Unit>(target)});
    // One subscription a target, however many hits it takes.
    target.Killed.Unsubscribe(*this, &ActiveLaserTurret::onImpactTargetKilled);
    target.Killed.Subscribe(*this, &ActiveLaserTurret::onImpactTargetKilled);
}

bool ActiveLaserTurret::ImpactParticles::isBelowTarget() const {
    // Pooled particles may since have been reused elsewhere, so an existing copy is not enough: it
    // must be active and still sit below this same target.
    return copy && target && copy->IsActiveSelf() && copy->GetParent() == &target->GetGameObject();
}

void ActiveLaserTurret::onImpactTargetKilled(Unit& target, const DestroyedUnitArgs&) {
    // The wreck's object goes with everything below it, so the pooled particles still playing on it go back first.
    target.Killed.Unsubscribe(*this, &ActiveLaserTurret::onImpactTargetKilled);
    const Ref<EngineWQD> engine = GetEngine();
    std::vector<ImpactParticles> remaining;
    for (const ImpactParticles& entry : impactParticles) {
        // Entries of other targets are kept. Those of the dead one leave the list, and their
        // particles are recycled only if they are still on it.
        if (entry.target != &target) {
            remaining.push_back(entry);
            continue;
        }
        if (entry.isBelowTarget() && engine && engine->Pooler)
            engine->Pooler->RecyclePoolObject(*entry.copy);
    }
    impactParticles = std::move(remaining);
}

void ActiveLaserTurret::OnDestroy() {
    // The targets may outlive the turret, so their events must stop pointing at it.
    for (const ImpactParticles& entry : impactParticles)
        if (entry.target)
            entry.target->Killed.UnsubscribeAll(*this);
    impactParticles.clear();
    ActiveTurret::OnDestroy();
}

// Damage.

void ActiveLaserTurret::ApplyDamage() {
    float multiplier = 1;
    const Ref<EngineWQD> engine = GetEngine();
    if (engine && engine->GetGameSettings().ReduceLaserDamageWithRange)
        multiplier = ReduceLaserDamageWithRange(1);
    const Ref<TurretClass> turretClass = GetTurretClass();
    // Without a turret class the damage is 0, but the hit still goes through applyDamage.
    const float damage = multiplier * (turretClass ? turretClass->GetDamageFromEnergy() : 0);
    const Vec3 hitPoint =
        lastFireTarget ? lastFireTarget->GetTransform().TransformPoint(lastLaserHitRelativePosition) : Vec3::Zero;
    applyDamage(hitPoint, damage);
}

float ActiveLaserTurret::ReduceLaserDamageWithRange(float damageDistMultiplier) {
    const float maxRange = laserTurretClass->MaxFiringRange;
    if (laserLength >= maxRange)
        return damageDistMultiplier;
    const float least = Random::Shared().Range(laserTurretClass->MaxRangeMinDamageMultiplier,
                                               laserTurretClass->MaxRangeMaxDamageMultiplier);
    // Damage falls in a straight line from full at the turret toward a floor drawn at random for
    // each hit. With a floor of 0.4, a range of 200 and contact at 50 the multiplier is 0.4 + 0.6
    // * 0.75 = 0.85.
    return least + (1 - least) * (1 - laserLength / maxRange);
}

void ActiveLaserTurret::applyDamage(const Vec3&, float damage) {
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(Format("Applying damage {0} to {1}", damage, lastFireTarget ? lastFireTarget->ToString() : ""),
                        &GetGameObject(), DamageLogLevel);
    // The whole shared record is rewritten here, since another turret's hit may have filled it
    // last.
    damageType.shieldDamageType = laserTurretClass ? laserTurretClass->shieldDamageType : ShieldDamageType::Normal;
    damageType.Damage = damage;
    damageType.MiningDamage = (laserTurretClass ? laserTurretClass->MiningDamageMultiplier : 0) * damage;
    const Ref<EngineWQD> engine = GetEngine();
    if (engine && !engine->GetDebugSettings().DamageEnabled)
        return;
    if (!lastFireTarget) {
        if (LogWrapper::LogMsgs())
            Log::Error("Cannot applyDamage. Target is null");
        return;
    }
    const Ref<DestructableUnit> destructable = lastFireTarget->GetDestructable();
    if (!destructable) {
        if (LogWrapper::LogMsgs())
            Log::Error("Cannot applyDamage. Target does not have Destructable");
        return;
    }
    const Vec3 hitPoint = lastFireTarget->GetTransform().TransformPoint(lastLaserHitRelativePosition);
    const UnitDamageInfo info = destructable->ApplyDamage(hitPoint, GetFaction().Get(), GetUnit().Get(), damageType);
    // Kept so that UpdateShieldImpact can prolong the effect of this hit while the beam stays on
    // the target.
    lastShieldHitInfo = info.shieldHitInfo;
}

} // namespace gatewake
