#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/objectives/AIActiveDockObjective.h"
#include "game/ai/objectives/definitions/movement/DockObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {
namespace {

using DockAt = ObjectiveWorld;

TEST_F(DockAt, AGroupWithNoShipsInSpaceCompletesAtOnceRatherThanWaitingForAnArrival) {
    // An empty group has every ship docked at any dock; the group sets no target there.
    const Ref<Unit> station = addUnit(*stationClass, *home);
    const Ref<AIGroup> group = makeGroup(makeFaction("Pilots").Get(), *home);
    const Ref<DockObjective> definition = makeDefinition<DockObjective>();
    definition->TargetDock = station;
    const Ref<AIActiveDockObjective> dock = start<AIActiveDockObjective>(*group, *definition);
    ASSERT_TRUE(group->AllUnitsAtDock(*station));
    ASSERT_TRUE(dock->IsValid());
    ObjectiveUpdate::Run(*dock);
    EXPECT_FALSE(group->GetActiveObjective());
}

TEST_F(DockAt, AGroupAlreadySittingInTheDockCompletesWhileOneInSpaceWaitsForItsArrival) {
    const Ref<Unit> station = addUnit(*stationClass, *home, {500, 0, 0});
    addHangar(*station);
    const Ref<Unit> ship = addUnit(*MakeClass(UnitType::Ship), *home);
    ship->GetComponents()->Init();
    const Ref<AIGroup> group = makeGroup(makeFaction("Pilots").Get(), *home);
    const Ref<GameObject> brain = GameObject::Create("Pilot", ship->GetGameObject());
    const Ref<AIUnitController> pilot = brain->AddComponent<AIUnitController>();
    pilot->SetPerson(brain->AddComponent<Person>().Get());
    pilot->SetPilottedUnitComponents(ship->GetComponents().Get());
    pilot->SetAIGroup(group.Get());
    const Ref<DockObjective> definition = makeDefinition<DockObjective>();
    definition->TargetDock = station;

    const Ref<AIActiveDockObjective> inSpace = start<AIActiveDockObjective>(*group, *definition);
    ObjectiveUpdate::Run(*inSpace);
    EXPECT_EQ(group->GetActiveObjective(), inSpace);

    ASSERT_TRUE(ship->GetComponents()->TryDockInHangar(station->GetComponents()->HangarComponent.Get()));
    ObjectiveUpdate::Run(*inSpace);
    EXPECT_FALSE(group->GetActiveObjective());
}

TEST_F(DockAt, IsInvalidOnceTheDockIsGoneOrUnfinished) {
    const Ref<AIGroup> group = makeGroup(makeFaction("Pilots").Get(), *home);
    const Ref<DockObjective> definition = makeDefinition<DockObjective>();
    const Ref<AIActiveDockObjective> dock = start<AIActiveDockObjective>(*group, *definition);
    EXPECT_FALSE(dock->IsValid());
    definition->TargetDock = addUnit(*stationClass, *home);
    EXPECT_TRUE(dock->IsValid());
    Destroy(Ref<GameObject>(definition->TargetDock->GetGameObject()));
    RunFrames(1);
    EXPECT_FALSE(dock->IsValid());
}

} // namespace
} // namespace gatewake
