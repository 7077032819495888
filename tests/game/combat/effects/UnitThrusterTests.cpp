/*
 * Checks how a nozzle turns its engine's throttle and power, and its ship's distance from the
 * camera, into particle emission. The fixture builds the chain this needs: a unit with its engine
 * in a component holder, a form showing that unit, and a nozzle below the form. Tests change one
 * link, run a frame so the thruster can react, then read the particle systems hanging under the
 * nozzle, which go back to the engine's pool when it hides.
 */
#include "support/TestSupport.h"

#include "game/universe/support/RunningGame.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/combat/active/ShipForm.h"
#include "game/combat/effects/UnitThruster.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/render/effects/ParticleSystem.h"

namespace gatewake {

/// A ship with an engine and a nozzle whose two templates emit 100 and 40 particles a second at full rate.
class Thruster : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        if (!engine->Pooler)
            engine->Pooler = GameObject::Create("Pool")->AddComponent<EnginePooler>();
        flame = MakeTemplate("Flame", 100);
        glow = MakeTemplate("Glow", 40);
        const Ref<GameObject> ship = GameObject::Create("Ship");
        unit = ship->AddComponent<Unit>();
        holder = ship->AddComponent<UnitComponentHolder>();
        unit->SetUnitClass(LoadYaml("UnitClass: {className: Heron}")->GetComponent<UnitClass>().Get());
        unit->Init();
        engineComponent = ship->AddComponent<UnitEngineComponent>();
        holder->EngineComponent = engineComponent;
        engineComponent->SetUserPowered(true);
        form = AddShipForm(*ship);
        form->SetUnit(unit.Get());
        form->Init();
        const Ref<GameObject> nozzle = GameObject::Create("Nozzle", form->GetGameObject());
        // The nozzle stays off until its templates and minimum shares are set, so its first
        // activation already finds both lists filled.
        nozzle->SetActive(false);
        thruster = nozzle->AddComponent<UnitThruster>();
        thruster->ParticleSystemPrefabs = {flame, glow};
        thruster->MinEmissionRates = {0.2f, 0.5f};
        nozzle->SetActive(true);
        // With the camera at the origin, the x that PlaceAt sets is the distance to the camera.
        controller->GetMainCamera()->GetTransform().SetPosition({});
        PlaceAt(100);
    }

    Ref<ParticleSystem> MakeTemplate(const std::string& name, float rate) {
        const Ref<ParticleSystem> particles = GameObject::CreateTemplate(name)->AddComponent<ParticleSystem>();
        particles->Rate = rate;
        engine->Pooler->AddNewToPoolFromPrefab(particles->GetGameObject(), true);
        return particles;
    }

    void PlaceAt(double distance) {
        unit->GetTransform().SetPosition({distance, 0, 0});
        form->UpdateVisibility();
    }

    // Inactive systems count too, so an empty result means the particles have left the nozzle and
    // were not merely switched off.
    std::vector<Ref<ParticleSystem>> Shown() const {
        return thruster->GetGameObject().GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    }

    Ref<ParticleSystem> flame;
    Ref<ParticleSystem> glow;
    Ref<Unit> unit;
    Ref<UnitComponentHolder> holder;
    Ref<UnitEngineComponent> engineComponent;
    Ref<ActiveUnit> form;
    Ref<UnitThruster> thruster;
};

// Above zero throttle the rate is full * (min + (1 - min) * throttle): at 0.5 the flame gives 100
// * (0.2 + 0.8 * 0.5) = 60 and the glow 40 * (0.5 + 0.5 * 0.5) = 30. Zero throttle gives 0, not
// the minimum share, yet still counts as emitting. Without power the rates stay and the emitting
// flag drops.
TEST_F(Thruster, EmissionRunsFromItsMinimumShareAtTheSmallestThrottleToTheFullRateAndStopsUnpowered) {
    const struct {
        float throttle;
        bool powered;
        float flameRate;
        float glowRate;
        bool emitting;
    } cases[] = {
        {0, true, 0, 0, true},
        {0.5f, true, 60, 30, true},
        {1, true, 100, 40, true},
        {0.5f, false, 60, 30, false},
    };
    for (const auto& row : cases) {
        engineComponent->SetEngineThrottle(row.throttle);
        engineComponent->SetUserPowered(row.powered);
        RunFrames();
        const std::vector<Ref<ParticleSystem>> shown = Shown();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_FLOAT_EQ(shown[0]->Rate, row.flameRate) << row.throttle;
        EXPECT_FLOAT_EQ(shown[1]->Rate, row.glowRate) << row.throttle;
        EXPECT_EQ(shown[0]->Emitting, row.emitting) << row.throttle << row.powered;
    }
}

// The glow has no entry in the shorter list, so its minimum counts as 0: 40 * 0.5 = 20 instead of
// 30.
TEST_F(Thruster, ATemplateWithoutItsMinimumShareRunsFromNothing) {
    thruster->MinEmissionRates = {0.2f};
    engineComponent->SetEngineThrottle(0.5f);
    RunFrames();
    const std::vector<Ref<ParticleSystem>> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FLOAT_EQ(shown[0]->Rate, 60);
    EXPECT_FLOAT_EQ(shown[1]->Rate, 20);
}

TEST_F(Thruster, TheNozzleKeepsItsStateWithinItsBandAndHandsItsParticlesBackWithTheirFullRate) {
    engineComponent->SetEngineThrottle(0.5f);
    RunFrames();
    const std::vector<Ref<ParticleSystem>> first = Shown();
    const struct {
        double distance;
        // 280 hides the nozzle and 240 shows it, while at 260 and at 0 it keeps the state it had,
        // so the order of the steps matters.
        bool shown;
    } steps[] = {{260, true}, {280, false}, {260, false}, {0, false}, {240, true}, {0, true}};
    for (const auto& step : steps) {
        PlaceAt(step.distance);
        RunFrames();
        EXPECT_EQ(thruster->IsActive(), step.shown) << step.distance;
        EXPECT_EQ(Shown().size(), step.shown ? 2u : 0u) << step.distance;
    }
    ASSERT_EQ(first.size(), 2u);
    PlaceAt(300);
    RunFrames();
    // At half throttle the two systems run at 60 and 30. They must return to the pool at 100 and
    // 40, or their next user would start from a reduced rate.
    EXPECT_EQ(first[0]->GetGameObject().GetParent(), &engine->Pooler->GetGameObject());
    EXPECT_FLOAT_EQ(first[0]->Rate, 100);
    EXPECT_FLOAT_EQ(first[1]->Rate, 40);
}

TEST_F(Thruster, AFormThatMayShowNoEffectsShowsNoThrust) {
    RunFrames();
    EXPECT_TRUE(thruster->IsActive());
    form->SetUnit(nullptr);
    RunFrames();
    EXPECT_FALSE(thruster->IsActive());
}

// This nozzle has no form above it, so there is no unit to read a throttle from.
TEST(ThrusterWithoutAUnit, ANozzleOutsideAnInSectorFormComplainsAndShowsNothing) {
    const ExpectedError missing("Missing ActiveUnit");
    const Ref<UnitThruster> thruster = GameObject::Create("Nozzle")->AddComponent<UnitThruster>();
    RunFrames();
    EXPECT_FALSE(thruster->IsActive());
}

} // namespace gatewake
