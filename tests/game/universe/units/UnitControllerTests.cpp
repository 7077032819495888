#include "support/TestSupport.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/units/UnitController.h"

namespace gatewake {

namespace {

/// The engine's ready flag, raised for one test.
class ReadyWorld {
public:
    ReadyWorld() { EngineWQD::LoadedAndReady = true; }
    ~ReadyWorld() { EngineWQD::LoadedAndReady = false; }
};

Ref<UnitController> MakeController(bool destroyWhenNoUnit) {
    const Ref<UnitController> controller = GameObject::Create("Pilot")->AddComponent<UnitController>();
    controller->DestroyWhenNoUnit = destroyWhenNoUnit;
    return controller;
}

} // namespace

TEST(UnitControllerCheck, AControllerWithoutUnitGoesOnlyWhenItMayAndOnlyOnceTheWorldIsReady) {
    const Ref<UnitController> early = MakeController(true);
    early->Tick(1);
    RunFrames();
    EXPECT_TRUE(early) << "ticked before the world is ready";

    const ReadyWorld ready;
    const Ref<UnitController> doomed = MakeController(true);
    const Ref<UnitController> kept = MakeController(false);
    kept->DestroyWhenNotPilotting = true;
    for (const Ref<UnitController>& controller : {early, doomed, kept})
        controller->Tick(1);
    RunFrames();
    EXPECT_FALSE(early);
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(kept);
}

} // namespace gatewake
