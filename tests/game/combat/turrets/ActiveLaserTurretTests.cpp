/*
 * Fires one laser turret at a drone and steps simulated time to check the course of a shot: the
 * beam grows from the turret, damages the hull on contact, may hold there, then fades until the
 * turret is idle. The fixture builds the class, component and live turret in that order, and tests
 * adjust the class before firing. Tests of pooled sparks and beams also put a pooler on the engine
 * first.
 */
#include "support/TestSupport.h"

#include "game/combat/turrets/TurretRange.h"

#include "game/combat/turrets/ActiveLaserTurret.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/engine/settings/DebugSettings.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/turrets/LaserTurretClass.h"
#include "game/universe/components/turrets/LaserTurretComponent.h"
#include "platform/render/effects/Beam.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

// A laser at the ship's origin and a drone of radius 2 at 50 units straight ahead.
class LaserShot : public TurretRange {
protected:
    void SetUp() override {
        TurretRange::SetUp();
        // Aim scatter would shift the point of impact, and the tests count on a beam that runs
        // straight to the hull at a known distance.
        settings().TurretInaccuracyEnabled = false;
        laserClass = MakeComponentClass<LaserTurretClass>("Laser");
        component = ship.Install<LaserTurretComponent>(*laserClass);
        turret = MakeActive<ActiveLaserTurret>(*component);
        ASSERT_TRUE(turret);
    }

    float TargetHealth() const { return targetHull->GetCurrentHealth(); }

    Ref<LaserTurretClass> laserClass;
    Ref<LaserTurretComponent> component;
    Ref<ActiveLaserTurret> turret;
};

TEST_F(LaserShot, TheBeamReachesTheHullAfterAbout2point4SecondsDamagesItOnceAndFadesForASecond) {
    ASSERT_TRUE(turret->Fire(target.Get()));
    RunFrames(1);
    EXPECT_EQ(turret->GetLaserState(), ActiveLaserState::Firing);
    // At 2.2 seconds the beam is still short of the hull; at 2.6 it has struck. Covering the 48
    // units in about 2.4 seconds means roughly 20 units a second, so a change of speed or distance
    // moves these checks.
    RunSeconds(2.2);
    EXPECT_EQ(turret->GetLaserState(), ActiveLaserState::Firing);
    EXPECT_EQ(TargetHealth(), 10000);

    RunSeconds(0.4);
    // The shot began more than 2 s ago, so the beam fades out right after the hit.
    EXPECT_EQ(turret->GetLaserState(), ActiveLaserState::FadeOut);
    const float afterHit = TargetHealth();
    EXPECT_GE(10000 - afterHit, 80 - 1e-3);
    EXPECT_LE(10000 - afterHit, 100 + 1e-3);
    EXPECT_EQ(turret->GetFireState(), TurretFireState::Firing);

    RunSeconds(0.6);
    EXPECT_EQ(turret->GetLaserState(), ActiveLaserState::FadeOut);
    RunSeconds(0.5);
    EXPECT_EQ(turret->GetLaserState(), ActiveLaserState::NotActive);
    EXPECT_EQ(turret->GetFireState(), TurretFireState::NotFiring);
    EXPECT_EQ(TargetHealth(), afterHit);
}

TEST_F(LaserShot, ABeamThatLosesItsTargetGrowsToTwiceTheLastDistanceThenFades) {
    // At 50 units a second, twice the distance of about 50 takes about 2 seconds: near 75 units
    // out at 1.5 seconds the beam still grows, and by 2.2 seconds it has reached its end and
    // fades. The range of 500 keeps that limit out of play.
    laserClass->LaserMoveSpd = 50;
    laserClass->MaxFiringRange = 500;
    ASSERT_TRUE(turret->Fire(target.Get()));
    RunFrames(1);
    Destroy(target->GetComponent<Collider>());
    RunSeconds(1.5);
    EXPECT_EQ(turret->GetLaserState(), ActiveLaserState::Firing);
    RunSeconds(0.7);
    EXPECT_EQ(turret->GetLaserState(), ActiveLaserState::FadeOut);
    RunSeconds(1.1);
    EXPECT_EQ(turret->GetFireState(), TurretFireState::NotFiring);
    EXPECT_EQ(TargetHealth(), 10000);
}

TEST_F(LaserShot, ATargetLostWhileTheBeamHoldsEndsTheShotAtOnce) {
    // A long duration keeps the beam on the hull at 3 seconds, when a default shot would already
    // be fading.
    laserClass->Duration = 10;
    ASSERT_TRUE(turret->Fire(target.Get()));
    RunSeconds(3);
    ASSERT_EQ(turret->GetLaserState(), ActiveLaserState::HitTarget);
    target->SetSector(otherSector.Get());
    RunFrames(1);
    EXPECT_EQ(turret->GetFireState(), TurretFireState::NotFiring);
    EXPECT_EQ(turret->GetLaserState(), ActiveLaserState::NotActive);
}

TEST_F(LaserShot, WithDamageSwitchedOffTheSharedTypeIsFilledButTheHullIsUntouched) {
    engine->GetDebugSettings().DamageEnabled = false;
    laserClass->MiningDamageMultiplier = 0.5f;
    ASSERT_TRUE(turret->Fire(target.Get()));
    RunSeconds(3);
    EXPECT_EQ(TargetHealth(), 10000);
    const DamageType& shared = ActiveLaserTurret::GetSharedDamageType();
    EXPECT_GE(shared.Damage, 80 - 1e-3);
    EXPECT_FLOAT_EQ(shared.MiningDamage, 0.5f * shared.Damage);
    engine->GetDebugSettings().DamageEnabled = true;
}

TEST_F(LaserShot, RangeReducesTheDamageOnlyBelowTheFiringRange) {
    laserClass->Duration = 10;
    ASSERT_TRUE(turret->Fire(target.Get()));
    RunSeconds(2.6);
    // The beam stopped at the hull, 48 units out: between 0.2 + 0.8 x 0.52 and 0.25 + 0.75 x 0.52 of the damage.
    const float multiplier = turret->ReduceLaserDamageWithRange(1);
    // An input of 1 makes the result the multiplier itself, and the bounds are the two sums worked
    // out: 0.2 + 0.416 = 0.616 and 0.25 + 0.39 = 0.64.
    EXPECT_GE(multiplier, 0.616f - 1e-3);
    EXPECT_LE(multiplier, 0.64f + 1e-3);
}

TEST_F(LaserShot, ImpactParticlesOnAKilledTargetGoBackToThePoolFirst) {
    engine->Pooler = GameObject::Create("Pool")->AddComponent<EnginePooler>();
    const Ref<ParticleSystem> spark = GameObject::CreateTemplate("Spark")->AddComponent<ParticleSystem>();
    engine->Pooler->AddNewToPoolFromPrefab(spark->GetGameObject(), true);
    // The empty entry must be passed over: one spark is expected on the target, from the second
    // entry.
    laserClass->ImpactPrefabs = {nullptr, spark};
    ASSERT_TRUE(turret->Fire(target.Get()));
    RunSeconds(2.6);
    const std::vector<Ref<ParticleSystem>> below = target->GetComponentsInChildren<ParticleSystem>();
    ASSERT_EQ(below.size(), 1u);
    const Ref<GameObject> copy(below[0]->GetGameObject());

    targetHull->Kill();
    // Checked before any frame runs, because the spark has to leave the target during the kill
    // itself; as a child still attached it would be destroyed along with the target below.
    EXPECT_EQ(copy->GetParent(), &engine->Pooler->GetGameObject());
    Destroy(Ref<GameObject>(target->GetGameObject()));
    RunFrames(1);
    ASSERT_TRUE(copy);
    EXPECT_EQ(engine->Pooler->GetPooledObject(spark->GetGameObject()), copy);
}

// The beam shows the tint of its template through the whole shot, also from a pooled copy that the last shot faded:
// only the opacity changes.
TEST_F(LaserShot, TheBeamKeepsItsTemplatesTintAndFadesOnlyItsOpacity) {
    engine->Pooler = GameObject::Create("Pool")->AddComponent<EnginePooler>();
    const Ref<Beam> look = GameObject::CreateTemplate("Red")->AddComponent<Beam>();
    look->StartColor = Color{1, 0.3f, 0.35f, 0.9f};
    look->EndColor = Color{1, 0.5f, 0.25f, 1};
    engine->Pooler->AddNewToPoolFromPrefab(look->GetGameObject(), true);
    laserClass->LaserLineRendererPrefab = Ref<GameObject>(look->GetGameObject());
    const auto expectTint = [&](const Beam& beam, float startAlpha, float endAlphaAtMost) {
        EXPECT_EQ(beam.StartColor, look->StartColor.WithAlpha(startAlpha));
        // Setting the alpha to 1 leaves just the tint to compare, which works because the
        // template's end colour has an alpha of 1.
        EXPECT_EQ(beam.EndColor.WithAlpha(1), look->EndColor);
        EXPECT_LE(beam.EndColor.a, endAlphaAtMost);
    };

    // The start alpha must be 0.9 x 0.8 = 0.72 both times. If the second shot scaled the colour
    // left on the pooled copy instead of the template's, it would show 0.72 x 0.8 = 0.576.
    for (int shot = 0; shot < 2; ++shot) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(turret->Fire(target.Get()));
        RunFrames(1);
        const Ref<Beam> beam = turret->GetComponentInChildren<Beam>();
        ASSERT_TRUE(beam);
        expectTint(*beam, 0.9f * 0.8f, 1);
        EXPECT_FLOAT_EQ(beam->EndColor.a, 1);
        RunSeconds(3);
        ASSERT_EQ(turret->GetLaserState(), ActiveLaserState::FadeOut);
        expectTint(*beam, 0.9f * 0.8f, 0.9f);
        RunSeconds(1.5);
        ASSERT_EQ(turret->GetFireState(), TurretFireState::NotFiring);
    }
}

TEST_F(LaserShot, TheBeamTakesTheTintOfABeamThatReplacesTheTemplatesOwn) {
    const Ref<GameObject> look = GameObject::CreateTemplate("Look");
    const Ref<Beam> red = look->AddComponent<Beam>();
    red->StartColor = Color{1, 0, 0, 1};
    engine->Pooler = GameObject::Create("Pool")->AddComponent<EnginePooler>();
    engine->Pooler->AddNewToPoolFromPrefab(*look, true);
    laserClass->LaserLineRendererPrefab = look;
    const auto shotStartColor = [&] {
        EXPECT_TRUE(turret->Fire(target.Get()));
        RunFrames(1);
        const Ref<Beam> beam = turret->GetComponentInChildren<Beam>();
        const Color color = beam ? beam->StartColor : Color{};
        RunSeconds(4.5);
        EXPECT_EQ(turret->GetFireState(), TurretFireState::NotFiring);
        return color;
    };
    EXPECT_EQ(shotStartColor(), Color(1, 0, 0, 0.8f));

    // The red beam has to be off the template before the blue one is added, as the next shot
    // starts without a frame in between.
    DestroyImmediate(Ref<Component>(red));
    look->AddComponent<Beam>()->StartColor = Color{0, 0, 1, 1};
    EXPECT_EQ(shotStartColor(), Color(0, 0, 1, 0.8f));
}

} // namespace gatewake
