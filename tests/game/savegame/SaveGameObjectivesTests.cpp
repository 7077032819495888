/*
 * Takes AI objectives through a save and a load, both the definitions that belong to a group and
 * the running forms made from them. Most tests build a group in the home sector, give it a
 * definition under a known id, set that definition running, and then save and load. Whatever is
 * checked afterwards is looked up again by id, because references taken before a load do not lead
 * to the loaded objects. The first test also compares written records byte by byte, and the last
 * uses a started game, where a real trader is at hand.
 */
#include "game/savegame/SavedFleetWorld.h"
#include "game/savegame/SavedGameWorld.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSpawn.h"
#include "game/ai/groups/AIGroupSpawnParams.h"
#include "game/ai/objectives/AIActiveAutonomousBountyHunterObjective.h"
#include "game/ai/objectives/AIActivePatrolObjective.h"
#include "game/ai/objectives/definitions/combat/AutonomousBountyHunterObjective.h"
#include "game/ai/objectives/definitions/combat/PatrolObjective.h"
#include "game/ai/objectives/definitions/economy/AutonomousTransportPassengersObjective.h"
#include "game/ai/objectives/definitions/economy/ScavengeObjective.h"
#include "game/ai/objectives/definitions/economy/SellCargoObjective.h"
#include "game/ai/objectives/definitions/economy/TradeObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/ai/objectives/economy/AIActiveAutonomousTransportPassengersObjective.h"
#include "game/ai/objectives/economy/AIActiveScavengeObjective.h"
#include "game/ai/objectives/economy/AIActiveSellCargoObjective.h"
#include "game/ai/objectives/economy/AIActiveTradeObjective.h"
#include "game/ai/objectives/economy/AITradeRoute.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/units/Unit.h"

#include <memory>

namespace gatewake {
namespace {

class SavedObjectives : public SavedGameWorld {
protected:
    // The base comes first because home is used below. The id is set before Init, the order that
    // addDefinition keeps too.
    void SetUp() override {
        SavedGameWorld::SetUp();
        group = GameObject::Create("Group")->AddComponent<AIGroup>();
        group->UniqueId = GroupId;
        group->Init();
        group->SetSector(home.Get());
    }

    // Makes the definition on a child object of the group, so that it is saved and loaded with it.
    // It neither queues the definition nor sets it running; that is left to run. The caller picks
    // the id and must not use one twice in the same world.
    template <class T>
    Ref<T> addDefinition(int id) {
        const Ref<T> definition =
            GameObject::Create("Objective", Ref<GameObject>(&group->GetGameObject()))->AddComponent<T>();
        definition->UniqueId = id;
        definition->Init();
        return definition;
    }

    /// The definition's running form, made the group's.
    template <class TActive>
    Ref<TActive> run(AIObjective& definition) {
        // TActive has to be the type that the definition creates, since callers use the result
        // without a check.
        const Ref<AIActiveObjective> running = definition.CreateActiveObject();
        group->SetActiveObjective(running.Get());
        return running.As<TActive>();
    }

    // The running objective of the group as it stands after a load. A group that did not come back
    // gives null, so the ASSERT_TRUE that follows each call covers a lost group as well as a lost
    // objective.
    template <class TActive>
    Ref<TActive> loadedRunning() const {
        const Ref<AIGroup> read = engine->GetAIGroupByid(GroupId);
        return read ? read->GetActiveObjective().As<TActive>() : nullptr;
    }

    /// The kind and the fields that every kind has, as a new definition holds them.
    static void writeCommon(BinaryWriter& bytes, int kind, int id) {
        // The shared part takes 26 bytes: five 32-bit integers, two flags of one byte and a float.
        // The fields of the kind begin right after it. Only kind and id vary here, so a test that
        // compares through this helper must leave the other shared fields of its definition as
        // they were made.
        bytes.WriteInt32(kind);
        bytes.WriteInt32(id);
        bytes.WriteInt32(1);
        bytes.WriteBool(true);
        bytes.WriteInt32(0);
        bytes.WriteInt32(-1);
        bytes.WriteBool(true);
        bytes.WriteFloat32(180);
    }

    // Components go out as 32-bit floats, so a position compared exactly after a load must fit
    // that size without rounding, as 100 and 5 do.
    static void writeVector(BinaryWriter& bytes, const Vec3& vector) {
        bytes.WriteFloat32(static_cast<float>(vector.x));
        bytes.WriteFloat32(static_cast<float>(vector.y));
        bytes.WriteFloat32(static_cast<float>(vector.z));
    }

    // Runs the writer on one objective alone, which lets a layout be compared without the rest of
    // a save around it.
    static std::vector<std::uint8_t> recordOf(AIObjective& objective, EngineWQD& engine) {
        BinaryWriter writer;
        SaveGameWriter160::WriteAIObjective(writer, engine, objective);
        return writer.TakeBytes();
    }

    // Fixed here so that loadedRunning can find the group after a load.
    static constexpr int GroupId = 7001;
    // Refers to the group of the world before a load. A test that goes on working with the group
    // afterwards has to fetch it again, as the timeout test does at the end of its loop.
    Ref<AIGroup> group;
};

// The byte comparison and the round trip catch different mistakes. A writer and a reader that swap
// the same two fields would agree with each other and pass the round trip, but the bytes written
// out by hand would differ.
TEST_F(SavedObjectives, DefinitionsKeepTheFieldsOfTheirKindInTheOrderOfTheFormat) {
    const Ref<PatrolObjective> patrol = addDefinition<PatrolObjective>(9001);
    patrol->PathDirection = -1;
    // The two flags have similar names but separate places in the record, so they get opposite
    // values: one taken for the other shows at once.
    patrol->IsLooping = false;
    patrol->IsLoop = true;
    patrol->Nodes.resize(2);
    patrol->Nodes[0].SetSector(home.Get());
    patrol->Nodes[0].SetPosition({100, 0, 5});
    // This node gets no sector, which the record must show as the id -1, while the first node
    // carries the id of home.
    patrol->Nodes[1].SetPosition({-100, 0, 5});
    BinaryWriter patrolBytes;
    writeCommon(patrolBytes, 3, 9001);
    patrolBytes.WriteInt32(-1);
    patrolBytes.WriteBool(false);
    // The number of nodes, then 16 bytes for each: a sector id and three floats. Two nodes make 32
    // bytes.
    patrolBytes.WriteInt32(2);
    patrolBytes.WriteInt32(home->UniqueId);
    writeVector(patrolBytes, {100, 0, 5});
    patrolBytes.WriteInt32(-1);
    writeVector(patrolBytes, {-100, 0, 5});
    // IsLoop comes after the nodes, whereas IsLooping stands before their count.
    patrolBytes.WriteBool(true);

    const Ref<MoveToObjective> move = addDefinition<MoveToObjective>(9002);
    move->CompleteOnReachTarget = true;
    move->ArrivalThreshold = 75;
    move->Target = std::make_shared<SceneTarget>();
    move->Target->Position = {1, 2, 3};
    move->Target->sector = home;
    BinaryWriter moveBytes;
    writeCommon(moveBytes, 13, 9002);
    moveBytes.WriteBool(true);
    moveBytes.WriteFloat32(75);
    // Values that the test did not set are expected as a new objective and a new target hold them,
    // around the position and the sector id that it did set.
    moveBytes.WriteBool(false);
    moveBytes.WriteBool(true);
    writeVector(moveBytes, {1, 2, 3});
    moveBytes.WriteInt32(home->UniqueId);
    moveBytes.WriteInt32(-1);
    moveBytes.WriteInt32(-1);
    moveBytes.WriteBool(false);

    const Ref<SellCargoObjective> sell = addDefinition<SellCargoObjective>(9003);
    sell->FreeUnitsCompleteThreshold = 7;
    sell->MinBuyPriceMultiplier = 0.5f;
    sell->SellOnlyListedCargos = true;
    sell->CompleteWhenNoBuyerFound = true;
    sell->CompleteWhenNoCargoToSell = false;
    sell->CustomSellCargoTime = 30;
    sell->SellEquipment = true;
    BinaryWriter sellBytes;
    writeCommon(sellBytes, 14, 9003);
    sellBytes.WriteInt32(7);
    sellBytes.WriteFloat32(0.5f);
    // The flags for listed cargos, for no buyer and for no cargo to sell, in that order; the last
    // is the one set to false.
    sellBytes.WriteBool(true);
    sellBytes.WriteBool(true);
    sellBytes.WriteBool(false);
    sellBytes.WriteInt32(-1);
    sellBytes.WriteFloat32(30);
    sellBytes.WriteInt32(0);
    sellBytes.WriteBool(true);

    EXPECT_EQ(recordOf(*patrol, *engine), patrolBytes.GetBytes());
    EXPECT_EQ(recordOf(*move, *engine), moveBytes.GetBytes());
    EXPECT_EQ(recordOf(*sell, *engine), sellBytes.GetBytes());

    // Kept as a number, because the sector has to be looked up afresh in the loaded world.
    const int homeId = home->UniqueId;
    SaveAndLoad();

    const Ref<PatrolObjective> readPatrol = engine->GetAIObjectiveById(9001).As<PatrolObjective>();
    ASSERT_TRUE(readPatrol);
    EXPECT_EQ(readPatrol->PathDirection, -1);
    EXPECT_FALSE(readPatrol->IsLooping);
    EXPECT_TRUE(readPatrol->IsLoop);
    ASSERT_EQ(readPatrol->Nodes.size(), 2u);
    EXPECT_EQ(readPatrol->Nodes[0].GetSector(), engine->GetSectorById(homeId));
    EXPECT_EQ(readPatrol->Nodes[1].GetPosition(), Vec3(-100, 0, 5));
    const Ref<MoveToObjective> readMove = engine->GetAIObjectiveById(9002).As<MoveToObjective>();
    // The target is part of the assertion because its fields are read through the pointer further
    // down.
    ASSERT_TRUE(readMove && readMove->Target);
    EXPECT_TRUE(readMove->CompleteOnReachTarget);
    EXPECT_EQ(readMove->ArrivalThreshold, 75);
    EXPECT_EQ(readMove->Target->Position, Vec3(1, 2, 3));
    EXPECT_EQ(readMove->Target->sector, engine->GetSectorById(homeId));
    const Ref<SellCargoObjective> readSell = engine->GetAIObjectiveById(9003).As<SellCargoObjective>();
    ASSERT_TRUE(readSell);
    EXPECT_EQ(readSell->FreeUnitsCompleteThreshold, 7);
    EXPECT_TRUE(readSell->SellOnlyListedCargos);
    EXPECT_FALSE(readSell->CompleteWhenNoCargoToSell);
    EXPECT_EQ(readSell->CustomSellCargoTime, 30);
    EXPECT_TRUE(readSell->SellEquipment);
}

TEST_F(SavedObjectives, ATradeKeepsItsSavedWaitThroughItsStateSetter) {
    const Ref<AIActiveTradeObjective> trade = run<AIActiveTradeObjective>(*addDefinition<TradeObjective>(9001));
    // Nothing is filled in on the route; the test only asks that the trade has one again after the
    // load.
    trade->SetTradeRoute(std::make_shared<AITradeRoute>());
    trade->SetCurrentState(AIActiveTradeObjective::TradeObjectiveState::PostSell);
    // Both times are set after the state, so that nothing the state setter does can replace them.
    // Loading must end the same way, with 1250 and 980 and not with times counted from the moment
    // of the load.
    trade->SetEndBuySellTime(1250);
    trade->SetLastStateChangeTime(980);

    SaveAndLoad();

    const Ref<AIActiveTradeObjective> read = loadedRunning<AIActiveTradeObjective>();
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->GetTradeRoute());
    EXPECT_EQ(read->GetCurrentState(), AIActiveTradeObjective::TradeObjectiveState::PostSell);
    EXPECT_EQ(read->GetEndBuySellTime(), 1250);
    EXPECT_EQ(read->GetLastStateChangeTime(), 980);
}

// The passenger run has a state type and time setters of its own, so the trade test above says
// nothing about it. State and times are set in the same order as there, for the same reason.
TEST_F(SavedObjectives, APassengerRunKeepsTheWaitAfterItsDelivery) {
    using State = AIActiveAutonomousTransportPassengersObjective::TransportObjectiveState;
    const Ref<AIActiveAutonomousTransportPassengersObjective> taxi =
        run<AIActiveAutonomousTransportPassengersObjective>(
            *addDefinition<AutonomousTransportPassengersObjective>(9001));
    taxi->SetCurrentState(State::PostDeliver);
    taxi->SetEndBuySellTime(1234);
    taxi->SetLastStateChangeTime(990);

    SaveAndLoad();

    const Ref<AIActiveAutonomousTransportPassengersObjective> read =
        loadedRunning<AIActiveAutonomousTransportPassengersObjective>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetCurrentState(), State::PostDeliver);
    EXPECT_EQ(read->GetEndBuySellTime(), 1234);
    EXPECT_EQ(read->GetLastStateChangeTime(), 990);
}

// The sale is put into Selling without a trader or a cargo class being given. The objective itself
// must come back, but in the state None, as there is nobody to go on selling to. The last test of
// these shows the opposite case, where the trader is found and Selling is kept.
TEST_F(SavedObjectives, ASaleWithoutItsTraderStopsSelling) {
    using State = AIActiveSellCargoObjective::SellCargoState;
    run<AIActiveSellCargoObjective>(*addDefinition<SellCargoObjective>(9001))->SetState(State::Selling);

    SaveAndLoad();

    const Ref<AIActiveSellCargoObjective> read = loadedRunning<AIActiveSellCargoObjective>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetState(), State::None);
}

// The idle flag and the timeout are checked as a pair: 1500 has to survive in both cases, also for
// the sale that is not idle.
TEST_F(SavedObjectives, AnObjectiveWaitingInVainStillTimesOutAfterALoad) {
    using State = AIActiveSellCargoObjective::SellCargoState;
    // A sale looking for a buyer for the rest of its hold, after selling the first class, and one on its way to a
    // trader; only the first one waits.
    const struct {
        State state;
        bool idle;
    } cases[] = {{State::None, true}, {State::MoveToDock, false}};
    // Each case under an id of its own, as the definition of the case before is loaded with the group.
    int id = 9001;
    for (const auto& c : cases) {
        const Ref<AIActiveSellCargoObjective> sale =
            run<AIActiveSellCargoObjective>(*addDefinition<SellCargoObjective>(id++));
        // Passing through MoveToDock means that None is reached by a change from another state. In
        // the second case the next call merely repeats the state.
        sale->SetState(State::MoveToDock);
        sale->SetState(c.state);
        ASSERT_EQ(sale->IsIdle(), c.idle);
        // Set after the state changes, so that they cannot touch it.
        sale->SetTimeoutTime(1500);

        SaveAndLoad();

        const Ref<AIActiveSellCargoObjective> read = loadedRunning<AIActiveSellCargoObjective>();
        ASSERT_TRUE(read);
        EXPECT_EQ(read->IsIdle(), c.idle) << static_cast<int>(c.state);
        EXPECT_EQ(read->GetTimeoutTime(), 1500) << static_cast<int>(c.state);
        // The next turn adds its definition to this group and runs it there, so it must be the
        // loaded group and not the one from before.
        group = engine->GetAIGroupByid(GroupId);
        ASSERT_TRUE(group);
    }
}

TEST_F(SavedObjectives, APatrolHeadingForANodeThatIsGoneStartsAtTheFirst) {
    const Ref<PatrolObjective> patrol = addDefinition<PatrolObjective>(9001);
    patrol->Nodes.resize(2);
    for (AIPatrolPathNode& node : patrol->Nodes)
        node.SetSector(home.Get());
    patrol->Nodes[0].SetPosition({300, 0, 0});
    // With two nodes only the indices 0 and 1 exist. An index of 5 would reach past the end of
    // Nodes, so the load has to bring it back to 0 and leave the patrol valid.
    run<AIActivePatrolObjective>(*patrol)->NodeIndex = 5;

    SaveAndLoad();

    const Ref<AIActivePatrolObjective> read = loadedRunning<AIActivePatrolObjective>();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->NodeIndex, 0);
    EXPECT_TRUE(read->IsValid());
}

TEST_F(SavedObjectives, ARoamingScavengerRoamsOnInItsOwnSector) {
    // The group stands away from the origin so that a roam position picked around the origin would
    // generally lie at the wrong distance from it.
    group->GetTransform().SetPosition({2000, 0, 0});
    run<AIActiveScavengeObjective>(*addDefinition<ScavengeObjective>(9001))->SetIsRoaming(true);

    SaveAndLoad();

    const Ref<AIActiveScavengeObjective> read = loadedRunning<AIActiveScavengeObjective>();
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->GetIsRoaming());
    // The direction may be any, so just the distance from the group's place is compared, with a
    // small tolerance for rounding.
    EXPECT_NEAR((read->GetRoamPosition() - Vec3(2000, 0, 0)).Length(), AIActiveScavengeObjective::RandomRoamDistance,
                1e-3);
}

// The objective is read with its group, before the people. Its target does not exist at that
// moment, so the link can be made only once the person with the id 100321 has been read.
TEST_F(SavedObjectives, ABountyHunterFindsItsQuarryAmongThePeopleReadAfterTheGroups) {
    const Ref<Person> quarry = GameObject::Create("Quarry")->AddComponent<Person>();
    quarry->UniqueId = 100321;
    quarry->Init();
    run<AIActiveAutonomousBountyHunterObjective>(*addDefinition<AutonomousBountyHunterObjective>(9001))
        ->SetTargetPilot(quarry.Get());

    SaveAndLoad();

    const Ref<AIActiveAutonomousBountyHunterObjective> read = loadedRunning<AIActiveAutonomousBountyHunterObjective>();
    ASSERT_TRUE(read);
    // Without this line the comparison below would also hold if both sides were null.
    ASSERT_TRUE(engine->GetPersonById(100321));
    EXPECT_EQ(read->GetTargetPilot(), engine->GetPersonById(100321));
}

using SavedSale = SavedFleet;

// The counterpart of the sale without a trader: here the cargo class, the trader and the end time
// are all given, and all have to come back.
TEST_F(SavedSale, ASaleUnderWayAtItsTraderKeepsTheTimeItEnds) {
    using State = AIActiveSellCargoObjective::SellCargoState;
    constexpr int StationId = 11;
    constexpr int FoodId = 3;
    // Made before the game starts and kept to the end of the test, so it is in place for the start
    // and for the load alike.
    const ExpectedError badMarker("The unit index 5 is invalid for this game type");
    // A fatal failure inside a helper only leaves that helper; the macro ends the test as well.
    ASSERT_NO_FATAL_FAILURE(startAndInitialise(startOf("Fleet")));
    const Ref<CargoTrader> trader = engine->GetUnitByid(StationId)->GetGameObject().GetComponent<CargoTrader>();
    ASSERT_TRUE(trader);
    AIGroupSpawnParams spawn;
    spawn.TargetScene = player()->GetSector();
    spawn.TargetPosition = {400, 0, 400};
    spawn.GroupPrefab = EngineWQD::LoadAIGroup("Group");
    spawn.faction = player()->GetFaction();
    spawn.Ships = {{EngineWQD::LoadPerson("Pilot"), "", engine->GetUnitByid(WingId)->GetUnitClass()}};
    const Ref<AIGroup> group = AIGroupSpawn::SpawnGroupFromParams(spawn);
    ASSERT_TRUE(group);
    const int groupId = group->UniqueId;
    const Ref<SellCargoObjective> sell = GameObject::Create("Sell")->AddComponent<SellCargoObjective>();
    // Put at the front of the queue and then assigned, so the sale becomes active through the
    // group's own queue and not by being set directly as in run.
    group->InsertObjectiveInQueue(*sell, 0);
    group->AssignNextObjective();
    const Ref<AIActiveSellCargoObjective> selling = group->GetActiveObjective().As<AIActiveSellCargoObjective>();
    ASSERT_TRUE(selling);
    // Far beyond the time that starting a sale afresh would give.
    const double endsAt = engine->ScenarioElapsedTime + 5000;
    selling->RestoreState(engine->GetCargoClassById(FoodId).Get(), trader.Get(), State::Selling, endsAt);

    ASSERT_NO_FATAL_FAILURE(saveAndLoad());

    const Ref<AIGroup> read = engine->GetAIGroupByid(groupId);
    ASSERT_TRUE(read);
    const Ref<AIActiveSellCargoObjective> readSale = read->GetActiveObjective().As<AIActiveSellCargoObjective>();
    ASSERT_TRUE(readSale);
    EXPECT_EQ(readSale->GetState(), State::Selling);
    // Compared exactly: with a clock at 12 the sale ends at 5012, and a sale begun anew by the
    // load would end far earlier.
    EXPECT_EQ(readSale->GetSellExpireTime(), endsAt);
    EXPECT_EQ(readSale->GetTraderTarget(), engine->GetUnitByid(StationId)->GetGameObject().GetComponent<CargoTrader>());
    ASSERT_TRUE(readSale->GetSellCargoClass());
    EXPECT_EQ(readSale->GetSellCargoClass()->UniqueId, FoodId);
}

} // namespace
} // namespace gatewake
