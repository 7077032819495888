/*
 * Runs a dying unit's explosion from Play until the object goes back to the pool. Play either
 * jumps straight to the final explosion or draws an end time; until then Update follows the unit
 * and sets off small blasts. Both ways end in CreateFinalExplosion, which spawns the last effect
 * and the debris and then calls cleanUp. Draws that decide how long the wreck lasts come from the
 * shared generator, those that only affect looks from the cosmetic one.
 */
#include "game/combat/damage/AnimatedUnitExplosion.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/damage/DebrisMaker.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/damage/ExplosionClass.h"
#include "game/combat/damage/UnitDamageParticlesInfo.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AnimatedUnitExplosion);

namespace {

/// Without damage points a small blast goes off this far out, as a share of the shield ring's radius.
constexpr double FallbackBlastRadiusShare = 0.75;

} // namespace

void AnimatedUnitExplosion::Describe(Fields& fields) {
    fields("DebrisPrefab", DebrisPrefab, Optional);
    fields("ExplosionClasses", ExplosionClasses);
    fields("ExplosionMaxInterval", ExplosionMaxInterval);
    fields("ExplosionMinInterval", ExplosionMinInterval);
    fields.Ordered("ExplosionMinInterval", "ExplosionMaxInterval");
    fields("FinalExplosionClass", FinalExplosionClass, Optional);
    fields("InstaDeathProbability", InstaDeathProbability, Fraction);
    fields("MaxDuration", MaxDuration);
    fields("MinDuration", MinDuration);
    fields.Ordered("MinDuration", "MaxDuration");
}

void AnimatedUnitExplosion::Play() {
    engine = unit->GetEngine();
    const Ref<DestructableUnit> hull = unit->GetDestructable();
    // The draw decides when the wreck goes, so it comes from the game's own source.
    if (hull && hull->AllowInstantDestruction()) {
        // At the default of 0.25, about one in four of the hulls that allow it skips the sequence.
        instaDeath = Random::Shared().Value() < InstaDeathProbability;
        if (instaDeath) {
            CreateFinalExplosion();
            return;
        }
    }
    instaDeath = false;
    expireTime = Time::Now() + Random::Shared().Range(MinDuration, MaxDuration);
}

bool AnimatedUnitExplosion::IsPlaying() const {
    // Because cleanUp empties unit, an object handed back reads as idle whether or not it is still
    // active in the hierarchy.
    return GetGameObject().IsActiveInHierarchy() && unit;
}

void AnimatedUnitExplosion::Update() {
    if (!unit) {
        Log::Warning("Cleaning up AnimatedUnitExplosion because it has no unit reference");
        cleanUp();
        return;
    }
    // Keeps the fallback in getSmallExplosionPosition, which measures from this transform, centred
    // on the wreck.
    GetTransform().SetPosition(unit->GetTransform().GetPosition());
    const double now = Time::Now();
    // Tested ahead of the small blasts, so none goes off in the update that ends the sequence.
    if (now > expireTime) {
        CreateFinalExplosion();
        return;
    }
    // NextExplosionTime starts at 0, so a new object sets off its first small blast at once rather
    // than after an interval.
    if (now <= NextExplosionTime)
        return;
    Random& random = Random::Cosmetic();
    if (!ExplosionClasses.empty()) {
        // The upper bound is left out of an integer range, so three classes give 0, 1 or 2.
        const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(ExplosionClasses.size())));
        if (const Ref<ExplosionClass> explosion = ExplosionClasses[pick])
            createSmallExplosion(*explosion);
    }
    // Set even when the list or the picked slot was empty, so a missing blast still uses up its
    // interval.
    NextExplosionTime = now + random.Range(ExplosionMinInterval, ExplosionMaxInterval);
}

void AnimatedUnitExplosion::createSmallExplosion(ExplosionClass& explosion) {
    if (!engine)
        return;
    // Parented to the wreck, so that the flames ride along with it.
    explosion.CreateExplosionEffect(*engine, getSmallExplosionPosition(), &unit->GetGameObject());
}

Vec3 AnimatedUnitExplosion::getSmallExplosionPosition() const {
    Random& random = Random::Cosmetic();
    const Ref<ActiveUnit> form = unit->GetActiveUnit();
    if (!form) {
        Log::Warning("Positioning explosion using shield ring radius");
    } else {
        const std::vector<Ref<UnitDamageParticlesInfo>>& points = form->GetDamageParticlesInfo();
        // The empty list is ruled out before drawing, as it has no index to pick.
        const Ref<UnitDamageParticlesInfo> point =
            points.empty() ? nullptr
                           : points[static_cast<std::size_t>(random.Range(0, static_cast<int>(points.size())))];
        if (point)
            return point->GetTransform().GetPosition();
        Log::Warning("Could not get DamageParticlesInfo from ActiveUnit");
    }
    const Ref<UnitClass> unitClass = unit->GetUnitClass();
    // A ring radius of 40 puts the blast 30 units out in a random direction. Without a unit class
    // the reach is 0 and it goes off at the centre.
    const double reach = FallbackBlastRadiusShare * (unitClass ? unitClass->GetShieldRingRadius() : 0);
    return GetTransform().GetPosition() + random.Rotation() * Vec3{0, 0, reach};
}

void AnimatedUnitExplosion::CreateFinalExplosion() {
    // A direct call may come before Play has fetched the engine.
    if (!engine && unit)
        engine = unit->GetEngine();
    // Taken before cleanUp drops the unit; without a unit, this object's own place serves.
    const Vec3 position = unit ? unit->GetTransform().GetPosition() : GetTransform().GetPosition();
    if (engine) {
        // Given no parent, unlike the small blasts, so the effect is not tied to the wreck.
        if (FinalExplosionClass)
            FinalExplosionClass->CreateExplosionEffect(*engine, position, nullptr);
        if (DebrisPrefab)
            DebrisPrefab->CreateDebris(*engine, position);
    }
    cleanUp();
}

void AnimatedUnitExplosion::cleanUp() {
    unit = nullptr;
    if (engine && engine->Pooler)
        engine->Pooler->RecyclePoolObject(GetGameObject());
}

} // namespace gatewake
