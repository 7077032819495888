/*
 * Checks when a UnitController without a unit removes itself, and what happens when one takes a
 * unit that already has a pilot. Removal needs a tick while the engine's ready flag is up, and the
 * tests run frames before they look at the result.
 */
#include "support/TestSupport.h"

#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitController.h"

namespace gatewake {

namespace {

/// The engine's ready flag, raised for one test.
class ReadyWorld {
public:
    // The flag is static and would outlast the test, so the destructor lowers it again even when
    // an assertion leaves early.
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
    // With no unit and DestroyWhenNoUnit off, this flag alone must not remove the controller.
    kept->DestroyWhenNotPilotting = true;
    // The early controller is ticked again: it outlived its first tick only because the flag was
    // down.
    for (const Ref<UnitController>& controller : {early, doomed, kept})
        controller->Tick(1);
    RunFrames();
    EXPECT_FALSE(early);
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(kept);
}

TEST(UnitControllerBinding, TakingAUnitWhoseSeatIsTakenLeavesThatPilotInIt) {
    const Ref<GameObject> ship = GameObject::Create("Ship");
    const Ref<Unit> unit = ship->AddComponent<Unit>();
    unit->SetUnitClass(LoadYaml("UnitClass: {IsPilottable: true}")->GetComponent<UnitClass>().Get());
    const Ref<UnitComponentHolder> holder = ship->AddComponent<UnitComponentHolder>();
    unit->Init();
    const Ref<Person> captain = GameObject::Create("Captain", ship)->AddComponent<Person>();
    holder->SetPilot(captain.Get());

    const Ref<GameObject> brain = GameObject::Create("Brain", ship);
    const Ref<Person> stranger = brain->AddComponent<Person>();
    const Ref<UnitController> controller = brain->AddComponent<UnitController>();
    controller->SetPerson(stranger.Get());
    // The test creates no engine, so this error is expected here.
    const ExpectedError noEngine("Could not find engine");
    // The captain keeps the seat, yet the controller still takes the holder and its person still
    // counts as aboard the unit.
    controller->SetPilottedUnitComponents(holder.Get());
    EXPECT_EQ(holder->GetPilot(), captain);
    EXPECT_EQ(controller->GetPilottedUnitComponents(), holder);
    EXPECT_EQ(stranger->GetCurrentUnit(), unit);
}

} // namespace gatewake
