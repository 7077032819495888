/*
 * Checks when AIActiveRTBObjective is valid, what target it gives the group and when it completes.
 * The fixture supplies one piloted ship and a station with a hangar in the same sector, but leaves
 * the group without a home base until a test assigns HomeBaseUnit.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/objectives/AIActiveRTBObjective.h"
#include "game/ai/objectives/definitions/movement/ReturnToBaseObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {
namespace {

/// A group of one ship in space beside a station with a bay.
class ReturnToBase : public ObjectiveWorld {
protected:
    void SetUp() override {
        ObjectiveWorld::SetUp();
        station = addUnit(*stationClass, *home, {500, 0, 0});
        addHangar(*station);
        ship = addUnit(*MakeClass(UnitType::Ship), *home);
        ship->GetComponents()->Init();
        group = makeGroup(makeFaction("Pilots").Get(), *home);
        const Ref<GameObject> brain = GameObject::Create("Pilot", ship->GetGameObject());
        const Ref<AIUnitController> pilot = brain->AddComponent<AIUnitController>();
        pilot->SetPerson(brain->AddComponent<Person>().Get());
        pilot->SetPilottedUnitComponents(ship->GetComponents().Get());
        pilot->SetAIGroup(group.Get());
    }

    Ref<Unit> station;
    Ref<Unit> ship;
    Ref<AIGroup> group;
};

TEST_F(ReturnToBase, HeadsForTheHomeBaseAndCompletesOnceEveryShipIsDockedThere) {
    // Assigned before the start, so the group's target already points at the station when the
    // objective begins.
    group->HomeBaseUnit = station;
    const Ref<AIActiveRTBObjective> rtb = start<AIActiveRTBObjective>(*group, *makeDefinition<ReturnToBaseObjective>());
    ASSERT_TRUE(rtb->IsValid());
    EXPECT_EQ(group->GetTarget().TargetSceneObject, station);
    EXPECT_EQ(group->GetTarget().TargetType, WorldNavpointTargetType::Dock);
    // The ship is still in space, so an update leaves the objective active.
    ObjectiveUpdate::Run(*rtb);
    EXPECT_EQ(group->GetActiveObjective(), rtb);

    // Docks the ship directly instead of flying it in; the objective notices on its next update,
    // not at the moment of docking.
    ASSERT_TRUE(ship->GetComponents()->TryDockInHangar(station->GetComponents()->HangarComponent.Get()));
    ObjectiveUpdate::Run(*rtb);
    EXPECT_FALSE(group->GetActiveObjective());
}

TEST_F(ReturnToBase, IsInvalidWithoutAHomeBaseOrOnceItIsGone) {
    const Ref<AIActiveRTBObjective> rtb = start<AIActiveRTBObjective>(*group, *makeDefinition<ReturnToBaseObjective>());
    EXPECT_FALSE(rtb->IsValid());
    // Validity is worked out at each call, so a base assigned after the start makes the running
    // objective valid without a restart.
    group->HomeBaseUnit = station;
    EXPECT_TRUE(rtb->IsValid());
    Destroy(Ref<GameObject>(&station->GetGameObject()));
    // Lets the destruction take effect; the group's reference to the station then no longer counts
    // as a home base.
    RunFrames(1);
    EXPECT_FALSE(rtb->IsValid());
}

} // namespace
} // namespace gatewake
