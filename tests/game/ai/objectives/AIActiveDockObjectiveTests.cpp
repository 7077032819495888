#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/objectives/AIActiveDockObjective.h"
#include "game/ai/objectives/definitions/movement/DockObjective.h"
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
