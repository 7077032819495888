/*
 * Checks how a faction's groups are matched to distress calls, stations to defend, patrols and
 * cargo. The fixture sets up three factions, with the navy hostile to the attacker, in a world
 * where Far is joined to home and Island is not. Distress calls go through a static list that
 * outlives a single test, so it is emptied on both sides of each one. The station tests instead
 * vary purpose, stance and turrets, and compare the defence a station needs with what stands
 * nearby.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/objectives/definitions/combat/PatrolObjective.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/ai/FactionAISettings.h"
#include "game/factions/ai/FactionObjectiveAssigner.h"
#include "platform/core/Time.h"

namespace gatewake {
namespace {

class FactionObjectiveAssignerTest : public ObjectiveWorld {
protected:
    void SetUp() override {
        ObjectiveWorld::SetUp();
        far = AddSector("Far", 16000);
        island = AddSector("Island", 32000);
        Join(*home, *far);
        navy = makeFaction("Navy");
        victim = makeFaction("Victim");
        attacker = makeFaction("Attacker");
        navy->SetNeutralityWith(*attacker, Neutrality::Hostile);
        FactionAIBase::ClearRecentDistressCalls();
    }

    // Calls left in the shared list would still refer to this world's factions, groups and
    // sectors, so they go before the world is taken down.
    void TearDown() override {
        FactionAIBase::ClearRecentDistressCalls();
        ObjectiveWorld::TearDown();
    }

    // Puts the call straight into the shared list, stamped with the current time so that its age
    // is close to zero when a test asks for it. Each call gets a new victim group as its sender.
    void callFrom(Sector& sector) const {
        DistressCall call;
        call.SenderFaction = victim;
        call.SenderGroup = makeGroup(victim.Get(), sector);
        call.AttackingFaction = attacker;
        call.sector = &sector;
        call.TimeOfCall = static_cast<float>(Time::Now());
        FactionAIBase::GetRecentDistressCalls().push_back(call);
    }

    Ref<Sector> far;
    Ref<Sector> island;
    Ref<Faction> navy;
    Ref<Faction> victim;
    Ref<Faction> attacker;
};

TEST_F(FactionObjectiveAssignerTest, ACallFromASectorThatCannotBeReachedIsOutOfRange) {
    const Ref<AIGroup> group = makeGroup(navy.Get(), *home);
    callFrom(*island);
    EXPECT_FALSE(FactionObjectiveAssigner::GetRespondableDistressCall(*group));
    callFrom(*far);
    // The result is a position in the list: Island's call stays at 0 and is passed over, so Far's
    // is found at 1.
    EXPECT_EQ(FactionObjectiveAssigner::GetRespondableDistressCall(*group), 1);
}

TEST_F(FactionObjectiveAssignerTest, OneGroupAnswersACallAndOnlyAgainstAFactionItIsAtWarWith) {
    const Ref<AIGroup> first = makeGroup(navy.Get(), *home);
    const Ref<AIGroup> second = makeGroup(navy.Get(), *far);
    callFrom(*home);
    navy->SetNeutralityWith(*attacker, Neutrality::Neutral);
    EXPECT_FALSE(FactionObjectiveAssigner::TryOrderGroupToRespondToDistressCall(*first));
    navy->SetNeutralityWith(*attacker, Neutrality::Hostile);
    // The refusal above must have left the call in the list, since the same group now takes it.
    // Taking it removes it, so the second group finds nothing to answer.
    EXPECT_TRUE(FactionObjectiveAssigner::TryOrderGroupToRespondToDistressCall(*first));
    EXPECT_FALSE(FactionObjectiveAssigner::TryOrderGroupToRespondToDistressCall(*second));
    EXPECT_TRUE(FactionAIBase::GetRecentDistressCalls().empty());
}

TEST_F(FactionObjectiveAssignerTest, AnOffensiveFactionWantsLessDefenceForItsStations) {
    // A refinery's need runs from 15 at stance 0, the figure the turret test below relies on, to
    // 10 at stance 1. A straight line between them gives 13.75 at 0.25, so the expected 13 fits
    // dropping the fraction, not rounding.
    const struct {
        StationPurpose purpose;
        float stance;
        int need;
    } cases[] = {{StationPurpose::Refinery, 1, 10},
                 {StationPurpose::Factory, 1, 0},
                 {StationPurpose::Refinery, 0.25f, 13},
                 {StationPurpose::Equipment, 0, 7},
                 {StationPurpose::Defence, 0, 0}};
    navy->CreateAISettingsIfNull();
    for (const auto& c : cases) {
        const Ref<UnitClass> unitClass = MakeClass(UnitType::Station);
        unitClass->stationPurpose = c.purpose;
        const Ref<Unit> station = addUnit(*unitClass, *home);
        station->SetFaction(navy.Get());
        navy->AISettings->OffensiveStance = c.stance;
        EXPECT_EQ(FactionObjectiveAssigner::GetUnitRequiredDefenceCombatRating(*station), c.need)
            << EnumName(c.purpose) << " " << c.stance;
    }
}

TEST_F(FactionObjectiveAssignerTest, OwnTurretsWithin300DefendAStationAndAreNeverGuardedThemselves) {
    navy->CreateAISettingsIfNull();
    navy->AISettings->OffensiveStance = 0;
    const Ref<UnitClass> refineryClass = MakeClass(UnitType::Station);
    refineryClass->stationPurpose = StationPurpose::Refinery;
    const Ref<UnitClass> turretClass = MakeClass(UnitType::Station);
    turretClass->stationPurpose = StationPurpose::Defence;
    turretClass->CombatRating = 6;
    const Ref<Unit> refinery = addUnit(*refineryClass, *home);
    refinery->SetFaction(navy.Get());
    const auto turret = [&](const Vec3& position, Faction* owner) {
        addUnit(*turretClass, *home, position)->SetFaction(owner);
    };
    turret({250, 0, 0}, navy.Get());
    turret({350, 0, 0}, navy.Get());   // too far out to count
    turret({0, 0, 100}, victim.Get()); // not ours
    EXPECT_FLOAT_EQ(FactionObjectiveAssigner::GetGroupCombatRatingDefendingStation(*navy, *refinery), 6);

    // 6 of the 15 a refinery needs: the refinery is picked every time, the turrets never.
    const Ref<AIGroup> group = makeGroup(navy.Get(), *home);
    // Repeated because a single lucky pick could hide that a turret is among the candidates.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(FactionObjectiveAssigner::GetUnitToDefend(*group, false), refinery);
    // Defended enough: only a forced pick still guards it.
    turret({0, 0, -200}, navy.Get());
    // Both new turrets stand 200 out, so the three in range add up to 18 against 15. With one of
    // them the sum of 12 would still leave the refinery short.
    turret({-200, 0, 0}, navy.Get());
    EXPECT_FALSE(FactionObjectiveAssigner::GetUnitToDefend(*group, false));
    EXPECT_EQ(FactionObjectiveAssigner::GetUnitToDefend(*group, true), refinery);
}

TEST_F(FactionObjectiveAssignerTest, APatrolVisitsAtLeastOneSectorAndNeverFewerThanItsMinimum) {
    // A range of 0 to 0 still gives one node, and for 3 to 2 the minimum wins over the smaller
    // maximum.
    const struct {
        int min;
        int max;
        std::size_t nodes;
    } cases[] = {{0, 0, 1}, {3, 2, 3}};
    for (const auto& c : cases) {
        const Ref<PatrolObjective> patrol =
            FactionObjectiveAssigner::CreatePatrolObjective(*navy, *home, c.min, c.max, 1, 1, 3, nullptr);
        ASSERT_TRUE(patrol);
        EXPECT_EQ(patrol->Nodes.size(), c.nodes);
        EXPECT_EQ(patrol->Nodes.front().GetSector(), home);
        EXPECT_FALSE(patrol->IsLooping);
    }
}

// The values 0.49 and 0.5 show that the middle band includes its lower bound. 0.9 lies in the next
// band, but where between 0.5 and 0.9 that one begins is not pinned down here.
TEST(FactionObjectiveAssignerOwnership, VirtueDecidesWhoseCargoAFactionCollects) {
    EXPECT_EQ(FactionObjectiveAssigner::GetCollectCargoOwnerMode(0.49f), CollectCargoOwnerMode::AnyOwnership);
    EXPECT_EQ(FactionObjectiveAssigner::GetCollectCargoOwnerMode(0.5f), CollectCargoOwnerMode::OwnedNoFactionOrHostile);
    EXPECT_EQ(FactionObjectiveAssigner::GetCollectCargoOwnerMode(0.9f), CollectCargoOwnerMode::OwnedOrNoFaction);
}

} // namespace
} // namespace gatewake
