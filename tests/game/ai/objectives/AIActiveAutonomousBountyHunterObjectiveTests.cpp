/*
 * Builds a small world in which a group of hunters without ships weighs up one wanted pilot, then
 * questions the objective directly instead of letting it run. The tests cover two decisions: what
 * a bounty is worth to the group, and whether a pilot may be hunted at all. They share the
 * sectors, factions and quarry made in the set-up, and each test changes only the opinion, bounty
 * or place that it is about.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/objectives/AIActiveAutonomousBountyHunterObjective.h"
#include "game/ai/objectives/definitions/combat/AutonomousBountyHunterObjective.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/persons/Person.h"

#include <optional>

namespace gatewake {
namespace {

/// A hunter group at home, three sectors in a row beyond it, and a wanted pilot two jumps away.
class BountyHunter : public ObjectiveWorld {
protected:
    void SetUp() override {
        ObjectiveWorld::SetUp();
        const Ref<Sector> near = AddSector("Near", 16000);
        far = AddSector("Far", 32000);
        // Home, Near and Far form a chain, so the quarry's ship is two jumps from the group. That
        // is the -2 in the scores below.
        Join(*home, *near);
        Join(*near, *far);
        hunters = makeFaction("Hunters");
        group = makeGroup(hunters.Get(), *home);
        hunter =
            start<AIActiveAutonomousBountyHunterObjective>(*group, *makeDefinition<AutonomousBountyHunterObjective>());
        const Ref<UnitClass> quarryClass = MakeClass(UnitType::Ship);
        // This rating is the -6 in the expected scores.
        quarryClass->CombatRating = 6;
        quarryShip = addUnit(*quarryClass, *far);
        quarry = GameObject::Create("Quarry")->AddComponent<Person>();
        quarry->SetCurrentUnit(quarryShip.Get());
    }

    Ref<Sector> far;
    Ref<Faction> hunters;
    Ref<AIGroup> group;
    Ref<AIActiveAutonomousBountyHunterObjective> hunter;
    Ref<Unit> quarryShip;
    Ref<Person> quarry;
};

TEST_F(BountyHunter, ScoresRatingsJumpsAndAGreedWeightedRewardAndPassesOverAnUnreachableQuarry) {
    // With no ship of its own the group's rating is 0: the worked figures of 10 - 6 less the 10.
    const struct {
        int bounty;
        float greed;
        float score;
    } cases[] = {{50000, 0, -6 - 2 + 2.5f}, {200000, 1, -6 - 2 + 10}, {0, 0.5f, -6 - 2}};
    // The item goes straight to the scoring and is never given to the engine. It carries no last
    // known place, so the jumps can only come from where the quarry's ship is.
    FactionBountyItem item;
    item.person = quarry;
    for (const auto& c : cases) {
        item.Bounty = c.bounty;
        hunters->Greed = c.greed;
        // The first case gives -6 - 2 + 2.5 = -5.5 and the second -6 - 2 + 10 = 2. With no bounty
        // the reward adds nothing, even at a greed of 0.5, which leaves -8.
        const std::optional<float> score = hunter->GetBountyScore(item);
        ASSERT_TRUE(score);
        EXPECT_FLOAT_EQ(*score, c.score) << c.bounty;
    }
    const Ref<Sector> island = AddSector("Island", 64000);
    // No gate leads to Island. Moving the ship there is enough to turn the score into an empty
    // optional, which is different from a low score.
    quarryShip->SetSector(island.Get());
    EXPECT_FALSE(hunter->GetBountyScore(item));
}

TEST_F(BountyHunter, FactionsWithoutABountyBoardAreSkipped) {
    makeFaction("Boardless");
    // Every faction is given a board when it is made; here they have lost theirs.
    for (const Ref<Faction>& faction : engine->Factions)
        if (faction)
            faction->SetBountyBoard(nullptr);
    ASSERT_FALSE(hunters->GetBountyBoard());
    EXPECT_FALSE(hunter->FindTarget());
}

TEST_F(BountyHunter, APilotIsQuarryOnlyWhileTheHuntersThinkPoorlyOfItsFactionAndItsWhereaboutsAreKnown) {
    const Ref<Faction> outlaws = makeFaction("Outlaws");
    quarry->SetFaction(outlaws.Get());
    quarryShip->SetFaction(outlaws.Get());
    // No bounty has been placed on the pilot yet, so there is no last known place to hunt it at.
    EXPECT_FALSE(hunter->IsTargetPilotValid(quarry.Get()));

    FactionBountyItem item;
    item.person = quarry;
    item.Source = hunters;
    item.LastKnownScene = far;
    item.LastKnownPosition = Vec3{};
    engine->AddBountyOnPerson(*quarry, item);
    const struct {
        float opinion;
        bool quarry;
    } cases[] = {{0.29f, true}, {0.3f, false}, {-1, true}};
    // The limit is strict: an opinion of 0.29 makes the pilot quarry, while exactly 0.3 does not.
    for (const auto& c : cases) {
        hunters->GetOrCreateAttitude(*outlaws)->SetOpinion(c.opinion);
        EXPECT_EQ(hunter->IsTargetPilotValid(quarry.Get()), c.quarry) << c.opinion;
    }
    engine->RemoveBounty(item);
}

TEST_F(BountyHunter, APilotOfTheHuntersOwnFactionIsNeverQuarry) {
    quarry->SetFaction(hunters.Get());
    EXPECT_FALSE(hunter->IsTargetPilotValid(quarry.Get()));
    EXPECT_FALSE(hunter->IsTargetPilotValid(nullptr));
}

} // namespace
} // namespace gatewake
