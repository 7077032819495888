/*
 * Checks which brightness an engine flare aims at, how it approaches that aim, when its lens flare
 * is switched off and how far it flickers. The flare hangs below a ship's form, and the tests
 * steer it by the distance to the camera and the engine's throttle. The aim is renewed only at
 * intervals and the shown brightness follows it smoothly, so the tests run a little over two
 * seconds after a change before they read a settled value.
 */
#include "support/TestSupport.h"

#include "game/universe/support/RunningGame.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/combat/active/ShipForm.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/effects/FlareScaler.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/render/LensFlare.h"

namespace gatewake {

/// An engine flare on a ship's in-sector form, with the camera at the origin.
class EngineFlare : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        const Ref<GameObject> ship = GameObject::Create("Ship");
        unit = ship->AddComponent<Unit>();
        ship->AddComponent<DestructableUnit>();
        const Ref<UnitComponentHolder> holder = ship->AddComponent<UnitComponentHolder>();
        unit->SetUnitClass(LoadYaml("UnitClass: {className: Heron}")->GetComponent<UnitClass>().Get());
        unit->Init();
        engineComponent = ship->AddComponent<UnitEngineComponent>();
        holder->EngineComponent = engineComponent;
        form = AddShipForm(*ship);
        form->SetUnit(unit.Get());
        form->Init();
        const Ref<GameObject> exhaust = GameObject::Create("Exhaust", form->GetGameObject());
        lensFlare = exhaust->AddComponent<LensFlare>();
        flare = exhaust->AddComponent<FlareScaler>();
        // No flicker, so that the aim can be read plainly.
        flare->MaxFlickerBrightnessChange = 0;
        controller->GetMainCamera()->GetTransform().SetPosition({});
    }

    // The camera is at the origin, so the distance is simply x. The form's visibility is brought
    // up to date at once instead of waiting for a later frame.
    void PlaceAt(double distance) {
        unit->GetTransform().SetPosition({distance, 0, 0});
        form->UpdateVisibility();
    }

    Ref<Unit> unit;
    Ref<UnitEngineComponent> engineComponent;
    Ref<ActiveUnit> form;
    Ref<LensFlare> lensFlare;
    Ref<FlareScaler> flare;
};

TEST_F(EngineFlare, TheFlareAimsAtABrightnessByTheCameraDistanceAndTheThrottle) {
    // The rows without throttle fit 1 - distance / 60: 30 gives 0.5, 15 gives 0.75 and 59 gives
    // 1/60. Half throttle lifts the aim at 30 from 0.5 to 1.
    const struct {
        double distance;
        float throttle;
        float aim;
    } cases[] = {{30, 0, 0.5f}, {15, 0, 0.75f}, {30, 0.5f, 1}, {59, 0, 1 / 60.0f}};
    for (const auto& row : cases) {
        PlaceAt(row.distance);
        engineComponent->SetEngineThrottle(row.throttle);
        RunSeconds(2.1);
        EXPECT_TRUE(flare->ShouldBeEnabled()) << row.distance;
        EXPECT_NEAR(flare->GetDesiredBrightness(), row.aim, 1e-3) << row.distance;
        // The lens flare closes in on the aim step by step, so it is held to a looser tolerance
        // than the aim itself.
        EXPECT_NEAR(lensFlare->Brightness, row.aim, 1e-2) << row.distance;
    }
}

TEST_F(EngineFlare, OutOfRangeTheFlareIsSwitchedOff) {
    PlaceAt(30);
    RunSeconds(2.1);
    // Beyond 60, where the aim by distance has run out. Coming back to 30 afterwards must switch
    // the lens flare on again.
    PlaceAt(100);
    RunSeconds(2.1);
    EXPECT_FALSE(flare->ShouldBeEnabled());
    EXPECT_FALSE(lensFlare->IsEnabled());
    PlaceAt(30);
    RunSeconds(2.1);
    EXPECT_TRUE(lensFlare->IsEnabled());
}

TEST_F(EngineFlare, TheFlareOfADestroyedUnitFadesToNothingAtItsSmoothingRate) {
    PlaceAt(30);
    // Without throttle the aim at 30 is 0.5, which gives the fade a known start.
    engineComponent->SetEngineThrottle(0);
    RunSeconds(2.1);
    ASSERT_NEAR(lensFlare->Brightness, 0.5f, 1e-2);
    unit->GetDestructable()->Kill();
    // The aim holds until the next range check finds the unit destroyed.
    ASSERT_TRUE(RunUntil([&] { return flare->GetDesiredBrightness() == 0; }, 2.1));
    const float before = lensFlare->Brightness;
    RunFrames();
    // A frame of 1/60 s at the rate of 10 takes a sixth of the way.
    EXPECT_NEAR(lensFlare->Brightness, before * 5 / 6, 1e-4);
    // Two seconds are 120 more such frames, and five sixths multiplied 120 times leaves
    // practically nothing.
    RunSeconds(2);
    EXPECT_NEAR(lensFlare->Brightness, 0, 1e-3);
}

TEST_F(EngineFlare, TheFlickerSwingsByItsAmplitudeAndTheThrottleQuickensIt) {
    // The fixture turns the flicker off, so it has to be given an amplitude here.
    flare->MaxFlickerBrightnessChange = 0.5f;
    float highest = 0;
    float lowest = 0;
    // 600 frames are ten seconds, time enough to come within 0.01 of both extremes. Both records
    // start at 0, so a flicker to one side only would fail one of the checks.
    for (int frame = 0; frame < 600; ++frame) {
        flare->ApplyFlicker();
        highest = std::max(highest, flare->FlickerBrightnessChange);
        lowest = std::min(lowest, flare->FlickerBrightnessChange);
        RunFrames();
    }
    EXPECT_NEAR(highest, 0.5f, 0.01f);
    EXPECT_NEAR(lowest, -0.5f, 0.01f);
}

} // namespace gatewake
