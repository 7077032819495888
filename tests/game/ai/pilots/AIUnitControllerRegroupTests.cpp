/*
 * Sets up a group whose leader is in one sector while a second member is in another, then ticks a
 * pilot to see whether it leaves. A member left behind moves to a group of its own, whose one
 * objective is to join the old group again; the leader stays even when it is the one away from the
 * group's sector.
 */
#include "game/ai/pilots/PilotedShip.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/objectives/ObjectiveCompleteMode.h"
#include "game/ai/objectives/definitions/movement/JoinGroupObjective.h"
#include "game/engine/core/EngineWQD.h"

namespace gatewake {

namespace {

/// The pilot's ship in one sector and its group, led by another pilot, in the next.
class AIUnitControllerRegroupTest : public PilotedShip {
protected:
    void SetUp() override {
        PilotedShip::SetUp();
        // This flag is static and outlives the fixture, so `TearDown` must clear it for the tests
        // that follow.
        EngineWQD::LoadedAndReady = true;
        here = MakeSector("Here", 0);
        there = MakeSector("There", 16000);
        ship->unit->SetSector(here.Get());
        // Built here and not with the fixture, so that the ship is made only after the base
        // `SetUp` has run.
        leaderShip.emplace();
        leaderShip->unit->SetSector(there.Get());
        const Ref<GameObject> leaderBrain = GameObject::Create("Leader", leaderShip->object);
        leader = leaderBrain->AddComponent<AIUnitController>();
        leader->SetPerson(leaderBrain->AddComponent<Person>().Get());
        leader->SetPilottedUnitComponents(leaderShip->unit->GetComponents().Get());
        group = GameObject::Create("Group", there->GetGameObject())->AddComponent<AIGroup>();
        group->SetSector(there.Get());
        group->Init();
        // The leader joins first, and the first test relies on it leading the group; the pilot
        // must come second.
        leader->SetAIGroup(group.Get());
        pilot->SetAIGroup(group.Get());
    }

    void TearDown() override {
        EngineWQD::LoadedAndReady = false;
        PilotedShip::TearDown();
    }

    Ref<Sector> here;
    Ref<Sector> there;
    std::optional<ShieldedShip> leaderShip;
    Ref<AIUnitController> leader;
    Ref<AIGroup> group;
};

} // namespace

TEST_F(AIUnitControllerRegroupTest, APilotLeftBehindFormsAGroupThatJoinsTheOldOneAndGoesWhenEmpty) {
    ASSERT_EQ(group->GetLeader(), leader);
    ASSERT_TRUE(pilot->CheckIfSeparatedFromGroup());
    pilot->Tick(0.1f);

    const Ref<AIGroup> own = pilot->GetAIGroup();
    ASSERT_TRUE(own);
    ASSERT_NE(own, group);
    EXPECT_EQ(own->GetSector(), here);
    EXPECT_EQ(own->GetFaction(), group->GetFaction());
    ASSERT_TRUE(own->Settings);
    EXPECT_TRUE(own->Settings->DestroyWhenNoPilots) << "the emptied group would stay registered and saved";
    ASSERT_EQ(own->ObjectiveQueue.size(), 1u);
    const Ref<JoinGroupObjective> join = own->ObjectiveQueue[0].As<JoinGroupObjective>();
    ASSERT_TRUE(join);
    EXPECT_EQ(join->TargetGroup, group);
    EXPECT_EQ(join->GetCompletionMode(), ObjectiveCompleteMode::Destroy);
    EXPECT_FALSE(pilot->CheckIfSeparatedFromGroup());
}

TEST_F(AIUnitControllerRegroupTest, TheLeaderNeverLeavesItsGroup) {
    // Moves the leader out of the group's sector, so that it counts as separated and only its rank
    // can keep it in the group.
    leaderShip->unit->SetSector(here.Get());
    ASSERT_TRUE(leader->CheckIfSeparatedFromGroup());
    leader->Tick(0.1f);
    EXPECT_EQ(leader->GetAIGroup(), group);
}

} // namespace gatewake
