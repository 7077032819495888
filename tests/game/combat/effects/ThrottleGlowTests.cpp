/*
 * Checks that engine glows on a ship's model follow the throttle while the hull keeps its own
 * tint. The fixture links a unit, its engine component and an in-sector form, hangs a small model
 * tree below the form and puts the ThrottleGlow on the form's object. The test then sets a
 * throttle on the engine component, runs a frame and reads the renderers' tints.
 */
#include "support/TestSupport.h"

#include "game/universe/support/RunningGame.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ShipForm.h"
#include "game/combat/effects/ThrottleGlow.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/render/MeshRenderer.h"

namespace gatewake {

/// A ship's in-sector form whose model has a glow for its own engines and one in an engine pod.
class EngineGlowOnAShip : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        const Ref<GameObject> ship = GameObject::Create("Ship");
        const Ref<Unit> unit = ship->AddComponent<Unit>();
        const Ref<UnitComponentHolder> holder = ship->AddComponent<UnitComponentHolder>();
        unit->SetUnitClass(LoadYaml("UnitClass: {className: Heron}")->GetComponent<UnitClass>().Get());
        unit->Init();
        engineComponent = ship->AddComponent<UnitEngineComponent>();
        holder->EngineComponent = engineComponent;
        const Ref<ActiveUnit> form = AddShipForm(*ship);
        form->SetUnit(unit.Get());
        form->Init();
        const Ref<GameObject> model = GameObject::Create("Model", form->GetGameObject());
        hull = model->AddComponent<MeshRenderer>();
        engines = GameObject::Create("Engines", model)->AddComponent<MeshRenderer>();
        // This glow has the same object name as the one above but sits a level deeper, under the
        // pod, so a search of the model's direct children alone would miss it.
        pod = GameObject::Create("Engines", GameObject::Create("Pod", model))->AddComponent<MeshRenderer>();
        const Ref<ThrottleGlow> glow = form->GetGameObject().AddComponent<ThrottleGlow>();
        // Both ends are set before the first frame runs, so no tint is computed from other values.
        glow->Idle = 0.5f;
        glow->Full = 1;
    }

    Ref<UnitEngineComponent> engineComponent;
    Ref<MeshRenderer> hull;
    Ref<MeshRenderer> engines;
    Ref<MeshRenderer> pod;
};

TEST_F(EngineGlowOnAShip, EveryEngineGlowSmouldersAtIdleAndBrightensWithTheThrottleBeyondFullUnderBoost) {
    const struct {
        float throttle;
        // Brightness is Idle + (Full - Idle) * throttle, with no cap at 1: throttle 0.5 gives 0.5
        // + 0.5 * 0.5 = 0.75, and throttle 3 gives 0.5 + 0.5 * 3 = 2.
        float brightness;
    } cases[] = {{0, 0.5f}, {0.5f, 0.75f}, {1, 1}, {3, 2}};
    for (const auto& row : cases) {
        engineComponent->SetEngineThrottle(row.throttle);
        RunFrames(1);
        EXPECT_FLOAT_EQ(engines->Tint.r, row.brightness) << row.throttle;
        // Only the colour channels scale; opacity stays at 1 even at idle.
        EXPECT_FLOAT_EQ(engines->Tint.a, 1) << row.throttle;
        EXPECT_FLOAT_EQ(pod->Tint.b, row.brightness) << row.throttle;
        // The hull is lit by the sun alone.
        EXPECT_FLOAT_EQ(hull->Tint.r, 1) << row.throttle;
    }
}

} // namespace gatewake
