/*
 * Takes the four kinds of job through the game's own content, from the offer to payment, failure
 * or abort. The parameterised tests share one path: an offer is made from its template, turned
 * into a mission for the player and discarded, and the mission is then ended in the way its kind
 * calls for. The single tests cover endings of one kind, the range at which a group turns hostile,
 * the choice of ships for deliveries and the text of a courier brief. They all build on the world,
 * station and factions found in the setup, and judge the outcome by credits, opinion, objective
 * states and the engine's lookup of missions by id.
 */
#include "game/engine/RunningWorld.h"

#include "game/ai/groups/AIGroup.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionKindParameter.h"
#include "game/economy/missions/MissionObjective.h"
#include "game/economy/missions/courier/CourierMission.h"
#include "game/economy/missions/courier/CourierMissionSpec.h"
#include "game/economy/missions/delivery/DeliverShipMission.h"
#include "game/economy/missions/delivery/DeliverShipMissionSpec.h"
#include "game/economy/missions/destroy/DestroyGroupMissionSpec.h"
#include "game/economy/missions/destroy/DestroyUnitsMission.h"
#include "game/economy/missions/generators/DeliverShipMissionGenerator.h"
#include "game/economy/missions/recovery/BreakdownMission.h"
#include "game/economy/missions/recovery/BreakdownMissionSpec.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/persons/Person.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/content/Resources.h"
#include "platform/core/Format.h"
#include "platform/scene/Lifetime.h"

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace gatewake {
namespace {

// Given to an offer as both reward and profit, so that a payment can be checked as an exact
// difference in credits.
constexpr int Reward = 4321;

using Kind = MissionKind;

/// The first flight, playing, with the messages of missions switched off: a reward is paid whether or not the end
/// is announced. Each kind is taken from the game's own offer template at the Haven station of the Union.
class MissionKindsOnRealContent : public RunningWorld, public testing::WithParamInterface<Kind> {
protected:
    // The world has to be started before a unit or faction can be looked up in it. A fatal
    // assertion inside a helper returns only from that helper, so the wrapper is what stops the
    // setup from running on without a world.
    void SetUp() override {
        RunningWorld::SetUp();
        ASSERT_NO_FATAL_FAILURE(startFirstFlightWorld());
        // Finished objectives turn into a finished mission only while the scenario plays, so the
        // state is set before a test takes a job.
        world->SetObjectiveState(ScenarioState::Playing);
        controller->gameSettings->ShowMissionMsgs = false;
        station = unitNamed("HavenStation");
        player = engine->GetLocalFaction();
        ASSERT_TRUE(station && player && station->GetFaction());
        union_ = station->GetFaction();
        // The abort test compares this faction's opinion of the player before and after, so an
        // attitude must exist from the start.
        union_->CreateAttitudeIfNone(*player);
    }

    // Makes a live offer from the template at the path. It is instantiated first, so that what a
    // test changes goes into the copy and not into the loaded resource. The caller adds whatever
    // is particular to the kind, such as cargo or a destination.
    template <class Spec>
    Ref<Spec> offer(const char* path) {
        const Ref<Spec> spec = Instantiate(Resources::Load<Spec>(path));
        spec->Init();
        spec->SetUnit(station.Get());
        spec->SetFaction(union_.Get());
        spec->SetRewardCredits(Reward);
        spec->SetProfitCredits(Reward);
        return spec;
    }

    // Offers a job and accepts it for the player in one step. The switch fills in what the kind
    // needs; the common end creates the mission and drops the offer, so a test holds only the
    // mission.
    Ref<Mission> take(Kind kind) {
        Ref<MissionSpec> spec;
        switch (kind) {
        case Kind::Courier: {
            const Ref<CourierMissionSpec> courier =
                offer<CourierMissionSpec>("Prefabs/WorldData/Missions/CourierOffer");
            // Pickup and destination are both the Haven, so the job can be completed without
            // moving a ship.
            courier->PickupUnit = station;
            courier->DestinationUnit = station;
            courier->CargoItem = CargoBayItem(Resources::Load<CargoClass>("Prefabs/WorldData/CargoClasses/Food"), 5);
            spec = courier;
            break;
        }
        case Kind::DeliverShip: {
            const Ref<DeliverShipMissionSpec> delivery =
                offer<DeliverShipMissionSpec>("Prefabs/WorldData/Missions/DeliverShipOffer");
            delivery->DestinationUnit = station;
            // The class the player flies will do here, because completing the job marks the
            // objective as done and hands over no ship.
            delivery->unitClass = engine->GetPlayerUnit()->GetUnitClass();
            spec = delivery;
            break;
        }
        case Kind::Recovery: {
            const Ref<BreakdownMissionSpec> recovery =
                offer<BreakdownMissionSpec>("Prefabs/WorldData/Missions/RecoveryOffer");
            recovery->BreakdownUnitClass = Resources::Load<UnitClass>("Prefabs/WorldData/UnitClasses/Kestrel");
            recovery->BreakdownDestinationSector = station->GetSector();
            // Placed 40 away from the player, near enough for the objective of flying to the ship
            // to be met within the two frames that complete() allows.
            recovery->BreakdownDestinationPosition =
                engine->GetPlayerUnit()->GetTransform().GetPosition() + Vec3(0, 0, 40);
            spec = recovery;
            break;
        }
        case Kind::DestroyGroup: {
            const Ref<DestroyGroupMissionSpec> destroy =
                offer<DestroyGroupMissionSpec>("Prefabs/WorldData/Missions/DestroyGroupOffer");
            AIGroupSpawnParams& params = destroy->TargetGroupParams;
            params.faction = unitNamed("RaiderShip")->GetFaction();
            params.GroupPrefab = Resources::Load<AIGroup>("Prefabs/WorldData/AIGroups/MissionTargets");
            // The group goes to Drift unless a test has set targetScene before the call, as the
            // range test does to bring it into the player's own sector.
            params.TargetScene = targetScene ? targetScene : sectorNamed("Drift");
            params.TargetPosition = targetPosition;
            AIGroupSpawnShipParams ship;
            ship.unitClass = Resources::Load<UnitClass>("Prefabs/WorldData/UnitClasses/Raider");
            ship.PilotPrefab = Resources::Load<Person>("Prefabs/WorldData/People/MissionTarget");
            // The group is given a single ship, so the tests can look at the front of TargetUnits
            // and need not search for it.
            params.Ships.push_back(ship);
            spec = destroy;
            break;
        }
        }
        // The mission is made from the offer, so the offer may be destroyed only after this.
        const Ref<Mission> mission = spec->CreateMission(*player);
        spec->SafeDestroy();
        return mission;
    }

    /// Completes the mission the way its kind is completed in play.
    void complete(Kind kind, Mission& mission) {
        // The casts below rely on the kind being the one the mission was taken with; another kind
        // would be undefined behaviour. An assertion that fails in here leaves only this function,
        // so a caller has to wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
        switch (kind) {
        case Kind::Courier: {
            auto& courier = static_cast<CourierMission&>(mission);
            // The cargo is picked up through the option a player would choose, named by its
            // method. The delivery is confirmed by hand only after the pickup is known to have
            // worked.
            ASSERT_TRUE(mission.InvokeOption(CourierMission::PickupOptionMethod));
            ASSERT_TRUE(courier.GetHasPlayerPickedUpCargo());
            courier.ManualComplete();
            break;
        }
        case Kind::DeliverShip:
            // Completing the last objective with success does not finish the mission by itself.
            // That is left to UpdateActiveMissions, which is why the call follows.
            static_cast<DeliverShipMission&>(mission).DeliverShipObjective->Complete(true);
            world->UpdateActiveMissions();
            break;
        case Kind::Recovery: {
            auto& recovery = static_cast<BreakdownMission&>(mission);
            RunFrames(2);
            ASSERT_TRUE(recovery.FlyToShipObjective->IsComplete) << "the player came within reach of the ship";
            // Moving the ship to 200 from the station takes the place of the tow. The first
            // objective is asserted before the move, so that the two steps are proved one after
            // the other, and two more frames let the mission notice the new position.
            recovery.BreakdownUnit->GetTransform().SetPosition(station->GetTransform().GetPosition() + Vec3(0, 0, 200));
            RunFrames(2);
            ASSERT_TRUE(recovery.ReturnToBaseObjective->IsComplete) << "the ship was towed home";
            world->UpdateActiveMissions();
            break;
        }
        case Kind::DestroyGroup: {
            auto& destroy = static_cast<DestroyUnitsMission&>(mission);
            // With no targets the loop below would destroy nothing and the ending would prove
            // nothing.
            ASSERT_FALSE(destroy.TargetUnits.empty());
            for (const Ref<Unit>& target : destroy.TargetUnits)
                target->DestroyGameObject();
            // The world runs on so that the loss of the ships can be noticed before the missions
            // are updated.
            RunSeconds(1.5);
            world->UpdateActiveMissions();
            break;
        }
        }
    }

    Ref<Unit> station;
    Ref<Faction> player;
    Ref<Faction> union_;
    // The sector for a group to destroy; null stands for Drift. Like the position below, it is
    // read while the job is being taken, so a later change has no effect on that job.
    Ref<Sector> targetScene;
    Vec3 targetPosition{2000, 0, 2000};
};

TEST_P(MissionKindsOnRealContent, IsTakenAndPaysOnceWhenCompleted) {
    // Read before the job is taken, so that a payment or charge on acceptance would show up too.
    const std::int64_t before = player->GetCredits();
    const Ref<Mission> mission = take(GetParam());
    ASSERT_TRUE(mission);
    // The lookup by id is checked at both ends: it finds the mission while it runs, and no longer
    // does once it is finished, although the object still exists then.
    EXPECT_EQ(engine->GetMissionByid(mission->GetUniqueId()), mission);
    EXPECT_EQ(mission->MissionRewardCredits, Reward);
    EXPECT_TRUE(mission->IsValid());
    ASSERT_NO_FATAL_FAILURE(complete(GetParam(), *mission));
    // A Ref tests false once its object is destroyed, so it is checked before it is used.
    ASSERT_TRUE(mission && mission->IsFinished()) << "finished, and its object stays to the end of the frame";
    EXPECT_TRUE(mission->GetCompletionSuccess());
    EXPECT_EQ(player->GetCredits(), before + Reward);
    // A finished mission neither pays again nor turns into a failure.
    mission->ForceAccomplished();
    mission->ForceFailed();
    mission->AbortMission();
    mission->UpdateObjectiveState();
    EXPECT_TRUE(mission->GetCompletionSuccess());
    EXPECT_EQ(player->GetCredits(), before + Reward);
    EXPECT_FALSE(engine->GetMissionByid(mission->GetUniqueId()));
    RunFrames(1);
    EXPECT_FALSE(mission) << "a finished dynamic mission goes at the end of the frame";
}

TEST_P(MissionKindsOnRealContent, PaysNothingWhenFailed) {
    const std::int64_t before = player->GetCredits();
    const Ref<Mission> mission = take(GetParam());
    ASSERT_TRUE(mission);
    // The first ending decides. The success forced afterwards must neither change the result nor
    // pay the reward.
    mission->ForceFailed();
    mission->ForceAccomplished();
    EXPECT_TRUE(mission->IsFinished());
    EXPECT_FALSE(mission->GetCompletionSuccess());
    EXPECT_EQ(player->GetCredits(), before);
    EXPECT_FALSE(engine->GetMissionByid(mission->GetUniqueId()));
}

TEST_P(MissionKindsOnRealContent, AbortingCostsFourTimesTheSuccessOpinionAndPaysNothing) {
    const std::int64_t before = player->GetCredits();
    const float opinion = union_->GetOpinion(*player);
    const Ref<Mission> mission = take(GetParam());
    ASSERT_TRUE(mission);
    const float change = mission->CompletionOpinionChange;
    // A change close to zero would let the comparison below pass with no penalty at all. Above
    // 0.005 the expected loss is more than 0.02, far outside the tolerance of 0.0001.
    EXPECT_GT(change, 0.005f);
    EXPECT_TRUE(mission->GetAllowAbortMission());
    // The second abort must cost nothing more: with a change of 0.01 the opinion falls by 0.04 and
    // not by 0.08.
    mission->AbortMission();
    mission->AbortMission();
    EXPECT_TRUE(mission->IsFinished());
    EXPECT_FALSE(mission->GetCompletionSuccess());
    EXPECT_EQ(player->GetCredits(), before);
    EXPECT_NEAR(union_->GetOpinion(*player), opinion - 4 * change, 1e-4);
    EXPECT_FALSE(engine->GetMissionByid(mission->GetUniqueId()));
}

// Runs the three TEST_P cases above once for each of the four kinds, which makes twelve. The
// TEST_F cases on the same fixture run once and have no parameter, so they name their kind
// themselves and must not call GetParam.
INSTANTIATE_TEST_SUITE_P(EachKind, MissionKindsOnRealContent, EachMissionKind(), MissionKindName);

/// The kinds' own endings: a recovery fails when its ship is lost; an aborted destroy-group job hands the survivors
/// back to their faction's AI; a courier job whose destination is lost aborts itself.
TEST_F(MissionKindsOnRealContent, ARecoveryFailsWhenItsShipIsLostAndKeepsItsTitle) {
    const Ref<Mission> mission = take(Kind::Recovery);
    auto& recovery = static_cast<BreakdownMission&>(*mission);
    ASSERT_TRUE(recovery.BreakdownUnit);
    EXPECT_EQ(recovery.CalculateTitle(), "Recover the " + recovery.BreakdownUnit->GetClassAndSeriesName(false));
    recovery.BreakdownUnit->DestroyGameObject();
    RunFrames(2);
    // Two frames have passed, so the finished mission may already be gone along with its object.
    // Either state is accepted here.
    ASSERT_TRUE(!mission || mission->IsFinished());
    // With the ship gone the title and the objective texts fall back to the data's.
    if (mission) {
        // The recovery reference points into the mission's object, so it may be used only in this
        // branch, where that object still exists.
        EXPECT_FALSE(mission->GetCompletionSuccess());
        EXPECT_EQ(mission->CalculateTitle(), "Ship Recovery");
        EXPECT_EQ(mission->GetMissionObjectiveText(*recovery.FlyToShipObjective), "Fly to the broken-down ship.");
    }
}

TEST_F(MissionKindsOnRealContent, AMissionWhoseObjectivesAreDoneWaitsUntilTheScenarioPlays) {
    const Ref<Mission> mission = take(Kind::DeliverShip);
    static_cast<DeliverShipMission&>(*mission).DeliverShipObjective->Complete(true);
    world->SetObjectiveState(ScenarioState::Intro);
    world->UpdateActiveMissions();
    // The update made during the intro leaves the mission alone, but the finished objective is not
    // forgotten: the first update after the return to Playing ends it with success.
    EXPECT_FALSE(mission->IsFinished());
    world->SetObjectiveState(ScenarioState::Playing);
    world->UpdateActiveMissions();
    EXPECT_TRUE(mission->IsFinished());
    EXPECT_TRUE(mission->GetCompletionSuccess());
}

TEST_F(MissionKindsOnRealContent, AnAbortedDestroyJobReleasesTheSurvivorsToTheirFaction) {
    const Ref<Mission> mission = take(Kind::DestroyGroup);
    auto& destroy = static_cast<DestroyUnitsMission&>(*mission);
    // Fetched before the abort, so that the group can still be examined whatever becomes of the
    // mission.
    const Ref<AIGroup> group = destroy.GetTargetGroup();
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->ExcludeFromFactionAI);
    mission->AbortMission();
    EXPECT_FALSE(group->ExcludeFromFactionAI);
    // No frame has run since the abort, so the mission's object and its list of targets are still
    // there to be read. The ships themselves must have outlived the job.
    EXPECT_TRUE(destroy.TargetUnits.front() && !destroy.TargetUnits.front()->IsDestroyed());
}

TEST_F(MissionKindsOnRealContent, ACourierJobWhoseDestinationIsLostAbortsItself) {
    const Ref<Mission> mission = take(Kind::Courier);
    auto& courier = static_cast<CourierMission&>(*mission);
    // A second station of the Haven's class is made only to be lost, so that the Haven, which is
    // the pickup and the giver, stays intact.
    const Ref<Unit> other = Unit::InstantiateInSector(station->GetUnitClass()->UnitPrefab->GetGameObject(),
                                                      *sectorNamed("Drift"), Vec3(500, 0, 500));
    other->Init();
    courier.DestinationUnit = other;
    EXPECT_TRUE(mission->IsValid());
    other->DestroyGameObject();
    // Called directly and not left to a running frame, so the mission's object still exists when
    // it is asked for its result.
    engine->AbortInvalidMissions();
    EXPECT_TRUE(mission->IsFinished());
    EXPECT_FALSE(mission->GetCompletionSuccess());
}

TEST_F(MissionKindsOnRealContent, ADestroyGroupTurnsOnThePlayerOnlyOnceTheyComeWithin1200InTheSameSector) {
    const Ref<Unit> ship = engine->GetPlayerUnit();
    targetScene = ship->GetSector();
    // At 3000 the group starts well out of range, so that taking the job does not set it off.
    targetPosition = ship->GetTransform().GetPosition() + Vec3(0, 0, 3000);
    const Ref<Mission> mission = take(Kind::DestroyGroup);
    auto& destroy = static_cast<DestroyUnitsMission&>(*mission);
    ASSERT_FALSE(destroy.TargetUnits.empty());
    const Ref<Unit> first = destroy.TargetUnits.front();
    ASSERT_EQ(first->GetSector(), ship->GetSector());
    const Ref<Faction> raiders = first->GetFaction();
    // A faction that was hostile from the start would make the later checks pass for the wrong
    // reason.
    raiders->SetAsNeutralWith(*player);
    ASSERT_FALSE(raiders->IsHostileTo(player.Get()));

    // The two distances tried, 1300 and then 1100, lie 100 to either side of the limit. Each is
    // measured from where the ship is at that moment, and 1.5 seconds give the mission time to
    // look.
    first->GetTransform().SetPosition(ship->GetTransform().GetPosition() + Vec3(0, 0, 1300));
    RunSeconds(1.5);
    EXPECT_FALSE(destroy.GetHasSetGroupHostileToPlayer()) << "1300 away is still out of range";
    EXPECT_FALSE(raiders->IsHostileTo(player.Get()));

    first->GetTransform().SetPosition(ship->GetTransform().GetPosition() + Vec3(0, 0, 1100));
    RunSeconds(1.5);
    EXPECT_TRUE(destroy.GetHasSetGroupHostileToPlayer());
    EXPECT_TRUE(raiders->IsHostileTo(player.Get())) << "the group's faction turns on the player at once";

    // Once only: a truce made afterwards is not broken again by the same job.
    raiders->SetAsNeutralWith(*player);
    // The target has not been moved away again, so it is the record of having turned hostile once
    // that keeps the truce, not the distance.
    RunSeconds(1.5);
    EXPECT_FALSE(raiders->IsHostileTo(player.Get()));
}

TEST_F(MissionKindsOnRealContent, ADeliveryAsksForAnAffordableShipNeitherStationSellsAndNeverTheSameOfferTwice) {
    const Ref<DeliverShipMissionGenerator> generator =
        GameObject::Create("Delivery")->AddComponent<DeliverShipMissionGenerator>();
    generator->MissionSpecPrefab =
        Resources::Load<DeliverShipMissionSpec>("Prefabs/WorldData/Missions/DeliverShipOffer");
    // Rich enough for any hull: the Haven sells the cheapest classes itself, so those are never asked for, and no bay
    // of a small station takes a battleship, so none is asked for there.
    player->SetCredits(player->GetCredits() + 2000000);
    // The net worth is a cached value, so it is worked out again after the credits change; the
    // limit read below would otherwise rest on the old sum.
    player->CacheNetWorth();
    const std::int64_t worth = player->GetCachedNetWorth();
    // The pairs already asked for. The same class may be wanted at another station, and one
    // station may want several classes; only the same pair twice is a fault.
    std::set<std::pair<const UnitClass*, const Unit*>> asked;
    int made = 0;
    // The 200 only keeps the test from running forever. The loop is meant to end at the break,
    // when the generator finds nothing left to ask for and returns null.
    for (; made < 200; ++made) {
        const Ref<MissionSpec> spec = generator->GenerateMissionSpec(*station, *union_, *engine);
        if (!spec)
            break;
        const auto* delivery = dynamic_cast<const DeliverShipMissionSpec*>(spec.Get());
        ASSERT_TRUE(delivery && delivery->unitClass && delivery->DestinationUnit);
        const UnitClass& wanted = *delivery->unitClass;
        EXPECT_LT(wanted.SaleCost, worth) << wanted.GetObjectName();
        EXPECT_FALSE(UnitExtensions::IsSellerOfUnitClass(*station, wanted)) << wanted.GetObjectName();
        EXPECT_FALSE(UnitExtensions::IsSellerOfUnitClass(*delivery->DestinationUnit, wanted)) << wanted.GetObjectName();
        EXPECT_EQ(delivery->DestinationUnit->GetFaction(), union_);
        const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(delivery->DestinationUnit.Get());
        ASSERT_TRUE(hangar);
        // Hull types are compared by their enum numbers, which relies on the enum running from
        // small hulls to large.
        EXPECT_LE(static_cast<int>(wanted.HullType), static_cast<int>(hangar->GetLargestDockableHullType()))
            << "no bay takes " << wanted.GetObjectName();
        // The second member of what emplace returns is false when the pair was already in the set.
        EXPECT_TRUE(asked.emplace(&wanted, delivery->DestinationUnit.Get()).second)
            << "asked twice for " << wanted.GetObjectName();
        // Standing on the board, the offer keeps the next one from asking the same.
        spec->Init();
        spec->SetFaction(union_.Get());
        spec->SetUnit(station.Get());
    }
    // A break in the first round leaves the count at 0 and a loop that never breaks leaves it at
    // 200, so the two checks together prove that offers were made and then ran out.
    EXPECT_GT(made, 0) << "the player can afford some ship";
    EXPECT_LT(made, 200) << "the affordable ships run out";
}

TEST_F(MissionKindsOnRealContent, ACourierBriefWarnsOfAFullHoldAndOfWarEachAfterAnEmptyLine) {
    const Ref<CourierMissionSpec> courier = offer<CourierMissionSpec>("Prefabs/WorldData/Missions/CourierOffer");
    const Ref<CargoClass> food = Resources::Load<CargoClass>("Prefabs/WorldData/CargoClasses/Food");
    const Ref<CargoBayComponent> bay = engine->GetPlayerUnit()->GetCargoBayComponent();
    ASSERT_TRUE(bay);
    courier->PickupUnit = station;
    courier->DestinationUnit = station;
    // Works out the brief anew at each call, so it follows changes to the cargo and to the
    // factions' relations. An empty line comes out as an empty string, which lets the checks
    // address lines by index and find the gaps.
    const auto lines = [&] {
        std::vector<std::string> split;
        std::string line;
        for (std::istringstream stream(courier->CalculateBrief()); std::getline(stream, line);)
            split.push_back(line);
        return split;
    };
    // Only a warning colours the line.
    const std::string warningStart = "<color=";
    struct Case {
        int quantity;
        bool warned;
    };
    // The second quantity is one more than fits. With 100 free and a volume of 2 it would be 100 /
    // 2 + 1 = 51. The cast drops a fraction, so 10.5 becomes 10 and the 11 that results is still
    // too many.
    for (const Case& test : {Case{1, false}, Case{static_cast<int>(bay->GetFreeSpace() / food->Volume) + 1, true}}) {
        courier->CargoItem = CargoBayItem(food, test.quantity);
        const std::vector<std::string> brief = lines();
        ASSERT_GE(brief.size(), 7u);
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the line begins with the quantity. The colour check below works in the same way.
        EXPECT_EQ(brief[2].rfind(Format("{0} x ", test.quantity), 0), 0u) << brief[2];
        EXPECT_EQ(brief[5], "");
        EXPECT_NE(brief[6].find("Your current ship has"), std::string::npos) << brief[6];
        // The line about the hold is there in both cases; only its colour tells whether the cargo
        // fits.
        EXPECT_EQ(brief[6].rfind(warningStart, 0) == 0, test.warned) << brief[6];
    }
    // The station is the destination, so war with its faction concerns this job. The oversized
    // load of the last round is still set, and the war adds its own gap and warning at indices 7
    // and 8, after the line about the hold.
    union_->SetAsHostileTo(*player, 0, false, false);
    ASSERT_TRUE(union_->IsHostileTo(player.Get()));
    const std::vector<std::string> brief = lines();
    ASSERT_GE(brief.size(), 9u);
    EXPECT_EQ(brief[7], "");
    EXPECT_NE(brief[8].find("Warning: You are currently at war with the destination faction"), std::string::npos)
        << brief[8];
}

} // namespace
} // namespace gatewake
