/*
 * Runs one whole trade of steel, from an idle freighter to a finished sale. The fixture builds a
 * stocked refinery and a works in West, gives both factions equal credits and limits the
 * freighter's hold. The test then gives the trade order to a group of one and samples the ship
 * while the run lasts, because the cargo and the refinery dock are both gone by the time it ends.
 * Cargo counts and credits before and after show that the goods and the money changed hands.
 */
#include "game/ai/runs/AiRunsWorld.h"

#include "game/ai/objectives/definitions/economy/AutonomousTradeObjective.h"
#include "game/ai/objectives/economy/AIActiveAutonomousTradeObjective.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/content/Resources.h"

#include <algorithm>
#include <string>

namespace gatewake {
namespace {

using State = AIActiveTradeObjective::TradeObjectiveState;

/// Two of the game's own stations of the Union in West, out of the player's sight, and the wing's Drover sent to
/// trade between them as the player's trade order sends it: nothing is docked or moved by hand.
class TradeRun : public AiRunsWorld {
protected:
    void SetUp() override {
        AiRunsWorld::SetUp();
        // A fatal failure in the base set-up returns from that function alone, so it is checked
        // here before the world is used.
        if (HasFatalFailure())
            return;
        for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses())
            if (cargoClass->GetObjectName() == "Steel")
                steel = cargoClass;
        ASSERT_TRUE(steel);
        union_ = engine->GetFactionByid(1);
        ASSERT_TRUE(union_);
        refinery = spawnStation("Refinery", {2500, 0, 1500});
        works = spawnStation("ComponentWorks", {-2500, 0, 1500});
        // Well stocked, the refinery asks less for its steel than the works, which has none, pays.
        refinery->GetCargoBayComponent()->SetCount(*steel, 1600);
        // This is also the baseline that the test compares the player's faction against after the
        // sale.
        pilots->SetCredits(1000000);
        union_->SetCredits(1000000);
        freighter = wing[5];
        // A hold that the works quotes a price for as a whole.
        freighter->GetComponents()->CargoCapacity = 100;
    }

    // Places a station of the given class in West, at an offset from the sector's centre, and
    // makes it known to the wing's faction. The sector must be set already.
    Ref<Unit> spawnStation(const std::string& className, const Vec3& local) {
        const Ref<UnitClass> unitClass = Resources::Load<UnitClass>("Prefabs/WorldData/UnitClasses/" + className);
        const Ref<Unit> unit = Unit::InstantiateInSector(unitClass->UnitPrefab->GetGameObject(), *west,
                                                         west->GetTransform().GetPosition() + local);
        unit->UniqueId = nextId++;
        unit->SetEngine(engine.Get());
        unit->SetSector(west.Get());
        unit->SetFaction(union_.Get());
        if (const Ref<UnitComponentHolder> holder = unit->GetComponent<UnitComponentHolder>())
            holder->Init();
        pilots->GetDiscovery()->DiscoverUnit(unit.Get(), false);
        return unit;
    }

    int count(const Unit& unit) const { return unit.GetCargoBayComponent()->GetCountOf(*steel); }

    // Counts up by one per station: the refinery takes 4200 and the works 4201.
    int nextId = 4200;
    Ref<CargoClass> steel;
    Ref<Faction> union_;
    Ref<Unit> refinery;
    Ref<Unit> works;
    Ref<Unit> freighter;
};

TEST_F(TradeRun, AFreighterOutOfSightFliesBuysDocksAndSellsByItself) {
    const Ref<AIGroup> group =
        OrdersHelper::CreateGroup(pilots.Get(), west.Get(), freighter->GetTransform().GetPosition());
    OrdersHelper::FindOrCreateController(*freighter, true)->SetAIGroup(group.Get());
    const Ref<AutonomousTradeObjective> order = VarnObjectHelper::NewGameObject<AutonomousTradeObjective>();
    order->AllowTimeout = false;
    OrdersHelper::SetAiGroupObjective(*group, *order);
    // The group runs an active objective of its own for the order, and its state is what the run
    // below watches.
    const Ref<AIActiveAutonomousTradeObjective> trade =
        group->GetActiveObjective().As<AIActiveAutonomousTradeObjective>();
    ASSERT_TRUE(trade);

    int bought = 0;
    bool docked = false;
    const int worksHeld = count(*works);
    const bool sold = RunUntil(
        [&] {
            // Keeps the fullest hold seen, as selling empties it: readings of 0, 40 and 0 leave
            // 40.
            bought = std::max(bought, count(*freighter));
            // Once true it stays true, though the ship leaves the refinery for the works.
            docked = docked || freighter->GetComponents()->GetDockUnit() == refinery;
            // Stopping at this state catches the freighter while it is still docked at the works.
            return trade->GetCurrentState() == State::PostSell;
        },
        900);
    ASSERT_TRUE(sold) << "state " << static_cast<int>(trade->GetCurrentState()) << ", bought " << bought << ", "
                      << Distance(freighter->GetTransform().GetPosition(), works->GetTransform().GetPosition())
                      << " from the works";
    EXPECT_TRUE(docked) << "bought without docking at the refinery";
    EXPECT_EQ(freighter->GetComponents()->GetDockUnit(), works);
    EXPECT_GT(bought, 0);
    EXPECT_EQ(count(*freighter), 0);
    // No steel is lost or made on the way: the works gains exactly the fullest load the freighter
    // carried.
    EXPECT_EQ(count(*works), worksHeld + bought);
    EXPECT_GT(pilots->GetCredits(), 1000000) << "the works pays more than the refinery asked";
}

} // namespace
} // namespace gatewake
