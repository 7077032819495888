/*
 * Checks the life of missions, offers and passenger groups in a small hand-built universe:
 * registration by id, completion, failure, abort, expiry and the texts that remain when something
 * they name is gone. Home and Near are joined while Island is cut off, so a test chooses between a
 * route and none by the station it picks. Missions are built with two objectives that match, by
 * index, the two in the shared data, and their texts fall back to that data. Some losses are made
 * immediate and others wait for a frame, depending on whether the test needs the object gone at
 * once.
 */
#include "game/universe/support/Universe.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionManager.h"
#include "game/economy/missions/MissionObjective.h"
#include "game/economy/missions/MissionObjectiveData.h"
#include "game/economy/missions/courier/CourierMission.h"
#include "game/economy/missions/courier/CourierMissionSpec.h"
#include "game/economy/missions/destroy/DestroyUnitsMission.h"
#include "game/economy/missions/generators/MissionGenerator.h"
#include "game/economy/passengers/PassengerGroup.h"
#include "game/economy/passengers/PassengerManager.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/util/LogWrapper.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

/// Hands out the offer the test prepared, as a generator would.
class PreparedOfferGenerator : public MissionGenerator {
public:
    // The same type that the test gives to the manager's one entry, so that the manager has a
    // generator for it.
    MissionManagerMissionType GetMissionType() const override { return MissionManagerMissionType::Courier; }
    // Set by the test before the manager asks. It is handed out again at each request until the
    // test replaces it.
    Ref<MissionSpec> prepared;

protected:
    // The station, faction and engine passed in are ignored, so a prepared offer must already
    // carry its own pickup and destination.
    Ref<MissionSpec> generateMission(Unit&, Faction&, EngineWQD&) override { return prepared; }
};

GATEWAKE_COMPONENT(PreparedOfferGenerator);

namespace {

/// Two sectors joined by gates, a third cut off, a station in each, and a guild that owns them.
class Missions : public Universe {
protected:
    // The base comes first, because the engine and the station class used below belong to it.
    void SetUp() override {
        Universe::SetUp();
        home = AddSector("Home", 0);
        near = AddSector("Near", 16000);
        island = AddSector("Island", 32000);
        Join(*home, *near);
        guild = GameObject::Create("Guild")->AddComponent<Faction>();
        guild->SetEngine(engine.Get());
        homeStation = addStation(*home);
        nearStation = addStation(*near);
        islandStation = addStation(*island);
        data = GameObject::Create("Data")->AddComponent<MissionData>();
        data->Title = "Job";
        // The descriptions become "First step" and "Second step". The tests expect these words
        // once the station or faction that a fuller text would name has gone.
        for (const char* title : {"First", "Second"}) {
            const Ref<MissionObjectiveData> objective = GameObject::Create(title)->AddComponent<MissionObjectiveData>();
            objective->Title = title;
            objective->Description = std::string(title) + " step";
            data->Objectives.push_back(objective);
        }
    }

    // Adds a station with a component holder of its own, which is where the passenger test looks
    // for waiting groups.
    Ref<Unit> addStation(Sector& sector) {
        const Ref<Unit> station = AddUnit(*stationClass, sector, {});
        station->GetGameObject().AddComponent<UnitComponentHolder>();
        station->SetComponents(station->GetGameObject().GetComponent<UnitComponentHolder>().Get());
        station->SetEngine(engine.Get());
        station->SetFaction(guild.Get());
        return station;
    }

    /// A running mission with two objectives on children, as the templates hold them.
    template <class T = Mission>
    Ref<T> makeMission() {
        // The data, the objectives and the giver are all in place before Init. After it, the
        // engine finds the mission by its id.
        const Ref<GameObject> object = GameObject::Create("Mission");
        const Ref<T> mission = object->AddComponent<T>();
        mission->missionData = data;
        // The objectives are added in the order of the data's, so index 0 here belongs to index 0
        // there. A test that marks the data's first objective as optional relies on this.
        for (const char* name : {"First", "Second"})
            mission->Objectives.push_back(GameObject::Create(name, object)->template AddComponent<MissionObjective>());
        mission->MissionGiverFaction = guild;
        mission->Init();
        return mission;
    }

    Ref<Sector> home, near, island;
    Ref<Faction> guild;
    Ref<Unit> homeStation, nearStation, islandStation;
    Ref<MissionData> data;
};

TEST_F(Missions, ADuplicateIdStaysUnregisteredAndLeavingDoesNotEvictTheHolder) {
    // Missions, offers and passenger groups keep one registry each, with the same rule.
    const Ref<Mission> first = makeMission();
    const Ref<Mission> second = GameObject::Create("Copy")->AddComponent<Mission>();
    // The id is copied before the engine is set, since setting the engine is what registers the
    // mission and meets the clash.
    second->SetUniqueId(first->GetUniqueId());
    {
        // The inner scope ends the expectation before the copy leaves, so it covers the
        // registration alone.
        const ExpectedError duplicate("Mission has non-unique id");
        second->SetEngine(engine.Get());
    }
    // The copy leaves with the holder's id. If entries were removed by id without asking whose
    // they are, the first mission would vanish from the registry here.
    second->SetEngine(nullptr);
    EXPECT_EQ(engine->GetMissionByid(first->GetUniqueId()), first);

    const Ref<CourierMissionSpec> offer = GameObject::Create("Offer")->AddComponent<CourierMissionSpec>();
    offer->Init();
    const Ref<CourierMissionSpec> copy = GameObject::Create("OfferCopy")->AddComponent<CourierMissionSpec>();
    copy->SetUniqueId(offer->GetUniqueId());
    {
        const ExpectedError duplicate("Mission spec has non-unique id");
        // Offers register in Init and leave in Cleanup, where missions do both through SetEngine.
        copy->Init();
    }
    copy->Cleanup();
    EXPECT_EQ(engine->GetMissionSpecByid(offer->GetUniqueId()), offer);

    const Ref<PassengerGroup> group = GameObject::Create("Group")->AddComponent<PassengerGroup>();
    group->Init();
    const Ref<PassengerGroup> twin = GameObject::Create("Twin")->AddComponent<PassengerGroup>();
    twin->SetUniqueId(group->GetUniqueId());
    {
        const ExpectedError duplicate("Passenger Group has non-unique id");
        twin->Init();
    }
    // A passenger group leaves when its object is destroyed. Doing that immediately lets the next
    // line check the registry without running a frame.
    DestroyImmediate(Ref<GameObject>(&twin->GetGameObject()));
    EXPECT_EQ(engine->GetPassengerGroupByid(group->GetUniqueId()), group);
}

TEST_F(Missions, AFailedOptionalObjectiveLeavesTheMissionRunningAndARequiredOneFailsIt) {
    data->Objectives[0]->IsOptional = true;
    const Ref<Mission> mission = makeMission();
    mission->Objectives[0]->Complete(false);
    EXPECT_FALSE(mission->IsFinished());
    // A required objective that fails ends the mission on the spot, with no update of the active
    // missions in between.
    mission->Objectives[1]->Complete(false);
    mission->Objectives[1]->Complete(true);
    EXPECT_TRUE(mission->IsFinished());
    EXPECT_FALSE(mission->GetCompletionSuccess());
    EXPECT_FALSE(mission->Objectives[1]->Success) << "a second completion changes nothing";
}

TEST_F(Missions, AnAbortAfterTheGiverIsGoneTakesNoOpinionAndLeavesTheRegistry) {
    const Ref<Mission> mission = makeMission();
    // With no change set, the abort would have no opinion to take, and the missing giver would not
    // matter.
    mission->CompletionOpinionChange = 0.01f;
    // Destroyed at once, so that the mission's reference to its giver is already dead when the
    // abort runs.
    DestroyImmediate(Ref<GameObject>(&guild->GetGameObject()));
    mission->AbortMission();
    EXPECT_TRUE(mission->IsFinished());
    EXPECT_FALSE(engine->GetMissionByid(mission->GetUniqueId()));
    EXPECT_TRUE(mission) << "its object goes at the end of the frame";
}

TEST_F(Missions, ACourierObjectiveNamesItsStationAndFallsBackOnceItIsGone) {
    const Ref<CourierMission> mission = makeMission<CourierMission>();
    const Ref<CargoClass> food = GameObject::Create("Food")->AddComponent<CargoClass>();
    food->ClassName = "Food";
    food->Volume = 1;
    mission->CargoItem = CargoBayItem(food, 5);
    // The text depends on which objective is asked about, so the two plain ones from makeMission
    // are given their roles here.
    mission->PickupObjective = mission->Objectives[0];
    mission->DeliverObjective = mission->Objectives[1];
    mission->PickupUnit = homeStation;
    mission->DestinationUnit = nearStation;
    EXPECT_NE(mission->GetMissionObjectiveText(*mission->PickupObjective).find("Pickup 5x Food at"), std::string::npos);
    // The pickup is completed before its station is lost. The other way round, the job would lose
    // a station it still needs.
    mission->PickupObjective->Complete(true);
    homeStation->DestroyGameObject();
    RunFrames(1);
    EXPECT_EQ(mission->GetMissionObjectiveText(*mission->PickupObjective), "First step");
    EXPECT_TRUE(mission->IsValid()) << "after the pickup only the destination matters";
}

TEST_F(Missions, AnOfferWhoseStationsHaveNoRouteIsDestroyedAndMakesNoOffer) {
    const Ref<GameObject> managerObject = GameObject::Create("Manager");
    // The manager stays inactive while its type and its generator child are added, so both are
    // present when it is switched on.
    managerObject->SetActive(false);
    const Ref<MissionManager> manager = managerObject->AddComponent<MissionManager>();
    manager->MissionTypes.push_back({});
    manager->MissionTypes.back().MissionType = MissionManagerMissionType::Courier;
    const Ref<PreparedOfferGenerator> generator =
        GameObject::Create("Courier", managerObject)->AddComponent<PreparedOfferGenerator>();
    managerObject->SetActive(true);

    const Ref<CourierMissionSpec> offer = GameObject::Create("Offer")->AddComponent<CourierMissionSpec>();
    offer->PickupUnit = homeStation;
    offer->DestinationUnit = islandStation;
    offer->CargoItem.Quantity = 5;
    generator->prepared = offer;
    {
        const ExpectedError noRoute("Could not calculate a path");
        const ExpectedError noDistance("Failed to calculate distance", LogWrapper::LogMsgs());
        // The generator does return an offer here, so it is the manager that turns it down for
        // want of a route. Neither the station's count nor the engine's list may keep a trace of
        // it.
        EXPECT_FALSE(manager->GenerateRandomMissionSpec(*homeStation));
    }
    EXPECT_EQ(manager->GetUnitMissionSpecCount(*homeStation), 0);
    EXPECT_TRUE(engine->GetMissionSpecs().empty());

    // A fresh offer is needed, because the rejected one has been destroyed.
    const Ref<CourierMissionSpec> reachable = GameObject::Create("Reachable")->AddComponent<CourierMissionSpec>();
    reachable->PickupUnit = homeStation;
    reachable->DestinationUnit = nearStation;
    generator->prepared = reachable;
    const Ref<MissionSpec> made = manager->GenerateRandomMissionSpec(*homeStation);
    ASSERT_TRUE(made);
    // The test sets no reward on the offer, so the amount is worked out on its way through the
    // manager.
    EXPECT_GE(made->GetRewardCredits(), 300);
    EXPECT_EQ(manager->GetUnitMissionSpecCount(*homeStation), 1);
}

TEST_F(Missions, ADestroyJobKeepsATitleOnceItsTargetFactionHasRetired) {
    const Ref<DestroyUnitsMission> mission = makeMission<DestroyUnitsMission>();
    const Ref<Faction> raiders = GameObject::Create("Raiders")->AddComponent<Faction>();
    raiders->ShortName = "Raiders";
    raiders->SetEngine(engine.Get());
    mission->SetTargetFaction(raiders.Get());
    EXPECT_EQ(mission->CalculateTitle(), "Destroy Raiders ships");
    // A retired faction leaves its engine.
    raiders->SetEngine(nullptr);
    // The faction's object still exists and the mission still refers to it. Only its engine is
    // gone, so testing the reference for null would not be enough to choose the fallback.
    EXPECT_EQ(mission->CalculateTitle(), "Job");
    EXPECT_EQ(mission->GetMissionObjectiveText(*mission->Objectives[0]), "First step");
}

TEST_F(Missions, AGroupWithoutADestinationGoesOnceItsTimeIsOverButNotOnceAboard) {
    // No other station trades, so neither group gets a destination, nor a fare; and that is no fault to report.
    PassengerManager::CreatePassengerGroup(*homeStation, false);
    // Two groups alike, so that one can stay behind while the other boards and nothing else sets
    // them apart.
    PassengerManager::CreatePassengerGroup(*homeStation, false);
    // A copy of the list, taken before anything moves. The station's own list shrinks as groups
    // board or expire, while these indices stay put.
    const std::vector<Ref<PassengerGroup>> groups = homeStation->GetComponents()->GetPassengerGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_FALSE(groups[0]->GetDestination());
    EXPECT_FALSE(groups[0]->GetCachedRevenue());
    EXPECT_FALSE(groups[0]->IsWaitingForPickup());
    // The helper for stations serves for the ship too, since all that matters here is a unit with
    // a component holder.
    const Ref<Unit> ship = addStation(*home);
    groups[1]->SetCurrentUnit(ship.Get());
    engine->ScenarioElapsedTime += 1000;
    // The station and the ship are both swept, so the group aboard survives because it is spared
    // and not because nobody looked at it.
    PassengerManager::RemoveExpiredGroups(*homeStation);
    PassengerManager::RemoveExpiredGroups(*ship);
    RunFrames(1);
    EXPECT_FALSE(groups[0]);
    EXPECT_TRUE(groups[1]) << "passengers aboard a ship never expire";
    // One group has boarded and the other has expired, so nothing is left waiting.
    EXPECT_TRUE(homeStation->GetComponents()->GetPassengerGroups().empty());
}

} // namespace
} // namespace gatewake
