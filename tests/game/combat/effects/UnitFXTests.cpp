/*
 * Checks the life of a damage spot's smoke and fire: started by Play or by hull damage, taken from
 * the engine's pool on a later frame, and returned when the spot expires or is too far from the
 * camera. The fixture registers two templates with the pool, names them in the form's class and
 * places a spot under the form. Tests steer it through PlaceAt and the clock, and judge it by the
 * spot's active state and by the particle systems found beneath it.
 */
#include "support/TestSupport.h"

#include "game/universe/support/RunningGame.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/combat/active/ShipForm.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/damage/UnitDamageParticlesInfo.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Time.h"
#include "platform/render/effects/ParticleSystem.h"

namespace gatewake {

/// A ship's in-sector form with one damage spot on a child 3 units above it, and pooled smoke and fire templates.
class DamageSmoke : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        // The pool must exist before the templates are made, because MakeTemplate registers each
        // one with it.
        if (!engine->Pooler)
            engine->Pooler = GameObject::Create("Pool")->AddComponent<EnginePooler>();
        smoke = MakeTemplate("Smoke");
        fire = MakeTemplate("Fire");
        const Ref<GameObject> ship = GameObject::Create("Ship");
        unit = ship->AddComponent<Unit>();
        ship->AddComponent<DestructableUnit>();
        unit->SetUnitClass(LoadYaml("UnitClass: {className: Heron, maxHealth: 1000}")->GetComponent<UnitClass>().Get());
        unit->Init();
        form = AddShipForm(*ship, [&](ActiveUnitClass& made) {
            made.DamageSmokeParticlePrefabs = {smoke};
            made.DamageFlameParticlePrefabs = {fire};
        });
        // Kept so that a test can swap the class's particle templates after the form is set up.
        formClass = form->activeUnitClass;
        form->SetUnit(unit.Get());
        form->Init();
        const Ref<GameObject> spotObject = GameObject::Create("Spot", form->GetGameObject());
        spotObject->GetTransform().SetLocalPosition({0, 3, 0});
        spot = spotObject->AddComponent<UnitDamageParticlesInfo>();
        // With the camera at the origin, the x coordinate given to PlaceAt is the ship's distance
        // from it.
        controller->GetMainCamera()->GetTransform().SetPosition({});
        PlaceAt(200);
    }

    Ref<ParticleSystem> MakeTemplate(const std::string& name) {
        const Ref<ParticleSystem> particles = GameObject::CreateTemplate(name)->AddComponent<ParticleSystem>();
        engine->Pooler->AddNewToPoolFromPrefab(particles->GetGameObject(), true);
        return particles;
    }

    /// The form measures its distance from the camera.
    void PlaceAt(double distance) {
        // Visibility is updated straight after the move, so the new distance counts before the
        // next frame.
        unit->GetTransform().SetPosition({distance, 0, 0});
        form->UpdateVisibility();
    }

    // Inactive systems are included, so an empty result means the effects have left the spot, not
    // that they are merely hidden under it.
    std::vector<Ref<ParticleSystem>> Shown() const {
        return spot->GetGameObject().GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    }

    Ref<ParticleSystem> smoke;
    Ref<ParticleSystem> fire;
    Ref<Unit> unit;
    Ref<ActiveUnit> form;
    Ref<ActiveUnitClass> formClass;
    Ref<UnitDamageParticlesInfo> spot;
};

TEST_F(DamageSmoke, APlayedSpotShowsSmokeAndFireOnItsNextFrameAndHandsThemBackWhenItExpires) {
    // The form lists the spot although it was added after the form's Init.
    EXPECT_EQ(form->GetDamageParticlesInfo().size(), 1u);
    EXPECT_EQ(form->GetDamageParticlesInfo()[0], spot);
    RunFrames();
    EXPECT_FALSE(spot->IsActive());
    spot->Play();
    RunFrames();
    ASSERT_TRUE(spot->IsActive());
    // This copy outlives the spot's hold on the systems, so the same two can be examined once they
    // are back in the pool.
    const std::vector<Ref<ParticleSystem>> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    for (const Ref<ParticleSystem>& particles : shown) {
        // The ship stands at x = 200 and the spot 3 above it; the effects must sit on the spot,
        // not on the ship's origin.
        EXPECT_THAT(particles->GetTransform().GetPosition(), IsNear(Vec3{200, 3, 0}, 1e-9));
        EXPECT_TRUE(particles->GetGameObject().IsActiveSelf());
    }

    // The two runs bracket the expiry: half a second before the duration ends, then half a second
    // after it.
    RunSeconds(spot->Duration - 0.5);
    EXPECT_TRUE(spot->IsActive());
    RunSeconds(1);
    EXPECT_FALSE(spot->IsActive());
    EXPECT_TRUE(Shown().empty());
    for (const Ref<ParticleSystem>& particles : shown) {
        EXPECT_FALSE(particles->GetGameObject().IsActiveSelf());
        EXPECT_EQ(particles->GetGameObject().GetParent(), &engine->Pooler->GetGameObject());
    }
}

TEST_F(DamageSmoke, BetweenItsNearAndFarLimitsASpotKeepsItsStateAndOnReturnBurnsAFreshDuration) {
    spot->Play();
    RunFrames();
    const struct {
        double distance;
        bool shown;
    } steps[] = {{320, true}, {360, false}, {320, false}, {290, true}};
    for (const auto& step : steps) {
        PlaceAt(step.distance);
        RunSeconds(2);
        EXPECT_EQ(spot->IsActive(), step.shown) << step.distance;
        EXPECT_EQ(Shown().size(), step.shown ? 2u : 0u) << step.distance;
    }
    // Eight seconds have passed since it was first shown; it came back 2 s ago.
    RunSeconds(spot->Duration - 3);
    EXPECT_TRUE(spot->IsActive());
    RunSeconds(1.5);
    EXPECT_FALSE(spot->IsActive());
}

TEST_F(DamageSmoke, ASpotPlayedWhereItCanNotBeSeenIsNotShownLaterEither) {
    PlaceAt(500);
    RunFrames();
    // A play request made out of sight is dropped, not held until the ship comes near.
    spot->Play();
    RunFrames();
    EXPECT_FALSE(spot->IsActive());
    PlaceAt(100);
    RunFrames(3);
    EXPECT_FALSE(spot->IsActive());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(DamageSmoke, AClassWithoutSmokeOrFireTemplatesShowsWhatItHasAndNothingElse) {
    const struct {
        bool withSmoke;
        bool withFire;
    } cases[] = {{false, true}, {true, false}, {false, false}};
    for (const auto& row : cases) {
        formClass->DamageSmokeParticlePrefabs.clear();
        formClass->DamageFlameParticlePrefabs.clear();
        if (row.withSmoke)
            formClass->DamageSmokeParticlePrefabs = {smoke};
        if (row.withFire)
            formClass->DamageFlameParticlePrefabs = {fire};
        spot->Play();
        RunFrames();
        // The spot runs its time even with no template at all, so its active state does not depend
        // on having particles to show.
        EXPECT_TRUE(spot->IsActive());
        EXPECT_EQ(Shown().size(), (row.withSmoke ? 1u : 0u) + (row.withFire ? 1u : 0u));
        // Each row has to expire before the next one changes the templates and plays the spot
        // again.
        RunSeconds(spot->Duration + 0.5);
        EXPECT_FALSE(spot->IsActive());
    }
}

TEST_F(DamageSmoke, ABadlyHurtHullStartsASpotThroughItsDamageBudget) {
    // 100 of 1000 leaves the hull at a tenth of its health; no test code calls Play here, so the
    // form itself must start the spot.
    unit->GetDestructable()->SetCurrentHealth(100);
    form->CreateDamageParticles(1000);
    RunFrames();
    EXPECT_TRUE(spot->IsActive());
    EXPECT_EQ(form->GetActiveDamageParticles(), 1);
}

TEST_F(DamageSmoke, ASpotThatEndsTakesItsSmokeAlongAndThePoolServesTheNextSpotAfresh) {
    spot->Play();
    RunFrames();
    const std::vector<Ref<ParticleSystem>> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    // The borrowed systems are children of the spot's object and are destroyed with it, so they
    // never return to the pool and their refs turn null.
    Destroy(Ref<GameObject>(&spot->GetGameObject()));
    RunFrames();
    for (const Ref<ParticleSystem>& particles : shown)
        EXPECT_FALSE(particles);

    const Ref<GameObject> spotObject = GameObject::Create("Another spot", form->GetGameObject());
    const Ref<UnitDamageParticlesInfo> another = spotObject->AddComponent<UnitDamageParticlesInfo>();
    // The pool must now supply two live systems, although the pair lent before is gone.
    another->Play();
    RunFrames();
    EXPECT_TRUE(another->IsActive());
    EXPECT_EQ(spotObject->GetComponentsInChildren<ParticleSystem>().size(), 2u);
}

} // namespace gatewake
