/*
 * Checks the trade route scenario's rules on its running world, and the helper that turns on
 * equipment sales in sell orders. The fixture loads the scenario and keeps the world under its own
 * type; the tests then raise kill events by hand and follow the world's count of downed pirates to
 * the trigger group it switches on. The helper is tested without a world, on objectives spawned
 * from YAML.
 */
#include "game/engine/RunningWorld.h"

#include "game/ai/objectives/definitions/economy/SellCargoObjective.h"
#include "game/ai/objectives/definitions/movement/WaitObjective.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/scripting/triggers/TriggerGroup.h"
#include "game/universe/player/GamePlayer.h"
#include "game/worldgen/modes/FixScavengersNotSellingEquipment.h"
#include "game/worldgen/modes/TradeRouteScenarioWorld.h"

namespace gatewake {

namespace {

constexpr int TradeRouteId = 110;

class TradeRouteScenarioTest : public RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        ASSERT_NO_FATAL_FAILURE(startWorld(TradeRouteId, "TradeRouteWorld"));
        tradeRoute = world.As<TradeRouteScenarioWorld>();
        ASSERT_TRUE(tradeRoute && tradeRoute->PirateFaction);
    }

    // Raises the kill event without destroying the unit, so the same name can be used again later
    // in a test. The name must belong to a unit of the scene, as the result is dereferenced
    // unchecked.
    void kill(std::string_view name, Ref<Faction> attacker) {
        const Ref<Unit> unit = unitNamed(name);
        engine->UnitKilled.Raise(*engine, *unit, nullptr, std::move(attacker));
    }

    Ref<TradeRouteScenarioWorld> tradeRoute;
};

} // namespace

TEST_F(TradeRouteScenarioTest, TheWholeMapIsKnownFromTheStart) {
    for (const Ref<Sector>& sector : engine->GetSectors())
        EXPECT_TRUE(engine->GetLocalFaction()->GetDiscovery()->IsSectorDiscovered(*sector));
}

TEST_F(TradeRouteScenarioTest, OnlyThePlayersKillsOfThePiratesCount) {
    const Ref<Faction> guild = engine->GetFactionByid(1);
    // A pirate killed by another faction, one killed by nobody and a player's kill of something
    // that is no pirate must each leave the count at zero.
    kill("Raider1", guild);
    kill("Raider2", nullptr);
    kill("LanternMarket", engine->GetLocalFaction());
    EXPECT_EQ(tradeRoute->GetNumBlackSailShipsDestroyed(), 0);
    kill("Raider3", engine->GetLocalFaction());
    kill("Shade1", engine->GetLocalFaction());
    EXPECT_EQ(tradeRoute->GetNumBlackSailShipsDestroyed(), 2);
}

// The fifth pirate the player downs switches the scenario's trigger group on, which pays for the lane and says so;
// a game that is already past the count never switches it on again.
TEST_F(TradeRouteScenarioTest, TheFifthPirateDownSwitchesTheLaneTriggerOnOnce) {
    const Ref<TriggerGroup> laneCleared = tradeRoute->ShipsKilledTrigger;
    ASSERT_TRUE(laneCleared);
    const std::int64_t creditsBefore = engine->GetLocalFaction()->GetCredits();
    // Four kills stop one short of the threshold, so the trigger group must still be inactive and
    // unfired after the frames below.
    for (const std::string_view pirate : {"Raider1", "Raider2", "Raider3", "Shade1"})
        kill(pirate, engine->GetLocalFaction());
    RunFrames(2);
    EXPECT_FALSE(laneCleared->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(laneCleared->HasFired());

    kill("Raider4", engine->GetLocalFaction());
    // The Guild's message comes a moment after its pay.
    RunSeconds(3);
    EXPECT_TRUE(laneCleared->HasFired());
    // The balance is compared with the one read before the first kill, so the pay must have come
    // exactly once.
    EXPECT_EQ(engine->GetLocalFaction()->GetCredits(), creditsBefore + 5000);
    EXPECT_TRUE(engine->GetLocalPlayer()->GetMessageById(1));

    // The group is switched off again first, since a repeated switch-on could not be seen on a
    // group that is still active. With the count set to five, the next kill is the sixth.
    laneCleared->GetGameObject().SetActive(false);
    tradeRoute->SetNumBlackSailShipsDestroyed(5);
    kill("Raider1", engine->GetLocalFaction());
    EXPECT_FALSE(laneCleared->GetGameObject().IsActiveSelf()) << "past the count";
}

TEST(FixScavengersNotSellingEquipment, SwitchesOnEquipmentSalesOfSellOrdersOnly) {
    const Ref<SellCargoObjective> sell = SpawnYaml("SellCargoObjective: {}")->GetComponent<SellCargoObjective>();
    const Ref<WaitObjective> wait = SpawnYaml("WaitObjective: {}")->GetComponent<WaitObjective>();
    ASSERT_TRUE(sell && wait);
    FixScavengersNotSellingEquipment::FixObjective(sell.Get());
    FixScavengersNotSellingEquipment::FixObjective(wait.Get());
    // An order of another type and a null one are both accepted and left alone.
    FixScavengersNotSellingEquipment::FixObjective(nullptr);
    EXPECT_TRUE(sell->SellEquipment);
}

} // namespace gatewake
