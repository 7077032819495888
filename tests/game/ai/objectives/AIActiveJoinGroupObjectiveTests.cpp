/*
 * Sets up two groups of one faction and checks how the joining group is sent to the other and then
 * merged into it. Arrival is reported by a direct call, so no ship has to fly the distance.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/objectives/AIActiveJoinGroupObjective.h"
#include "game/ai/objectives/definitions/movement/JoinGroupObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"

namespace gatewake {
namespace {

/// Two groups of the same faction in the home sector.
class JoinGroup : public ObjectiveWorld {
protected:
    void SetUp() override {
        ObjectiveWorld::SetUp();
        const Ref<Faction> pilots = makeFaction("Pilots");
        joining = makeGroup(pilots.Get(), *home);
        joined = makeGroup(pilots.Get(), *home, {2000, 0, 0});
        addPilot(*joining, {});
        addPilot(*joining, {50, 0, 0});
        addPilot(*joined, {2000, 0, 0});
    }

    void addPilot(AIGroup& group, const Vec3& position) {
        const Ref<Unit> ship = addUnit(*MakeClass(UnitType::Ship), *home, position);
        ship->GetComponents()->Init();
        const Ref<GameObject> brain = GameObject::Create("Pilot", ship->GetGameObject());
        const Ref<AIUnitController> pilot = brain->AddComponent<AIUnitController>();
        pilot->SetPerson(brain->AddComponent<Person>().Get());
        // The pilot is given its ship before it joins the group.
        pilot->SetPilottedUnitComponents(ship->GetComponents().Get());
        pilot->SetAIGroup(&group);
    }

    Ref<AIGroup> joining;
    Ref<AIGroup> joined;
};

TEST_F(JoinGroup, FliesToTheOtherGroupWithinItsThresholdAndHandsItEveryPilotOnArrival) {
    const Ref<JoinGroupObjective> definition = makeDefinition<JoinGroupObjective>();
    const Ref<AIActiveJoinGroupObjective> join = start<AIActiveJoinGroupObjective>(*joining, *definition);
    // Without a target group the objective can be started but is not valid.
    EXPECT_FALSE(join->IsValid());
    definition->TargetGroup = joined;
    ASSERT_TRUE(join->IsValid());

    join->ResetTargetPosition();
    // The target is the group object itself and not a fixed point in space.
    EXPECT_EQ(joining->GetTarget().TargetSceneObject, joined);
    EXPECT_EQ(joining->GetTarget().ArrivalThreshold, 300);

    join->OnGroupReachedTarget();
    EXPECT_TRUE(joining->GetControllers().empty());
    // The two arriving pilots and the one already there make three, and the joining group is left
    // empty.
    EXPECT_EQ(joined->GetControllers().size(), 3u);
}

} // namespace
} // namespace gatewake
