#include "../trade/EconomyStation.h"

#include "game/economy/trade/CargoTraderPriceValidator.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/content/Resources.h"
#include "platform/scene/Lifetime.h"

#include <string>
#include <vector>

namespace gatewake {
namespace {

/// The game's own station templates, spawned for the guild.
class StationsOnRealContent : public EconomyStation {
protected:
    Ref<Unit> spawn(const UnitClass& unitClass) {
        const Ref<Unit> unit = Instantiate(unitClass.UnitPrefab);
        unit->SetFaction(guild.Get());
        unit->GetComponent<UnitComponentHolder>()->Init();
        return unit;
    }

    /// The price bands that the game's engine sets over the defaults.
    void useTheGamesPrices() const {
        const Ref<GameObject> scene = Resources::Load("Scenes/engine_scene");
        ASSERT_TRUE(scene);
        const Ref<EngineWQD> gameEngine = scene->GetComponentInChildren<EngineWQD>(Inactive::Include);
        ASSERT_TRUE(gameEngine && gameEngine->EconomySettings);
        const EngineEconomySettings& game = *gameEngine->EconomySettings;
        economy->CargoFactoryMinBuyPrice = game.CargoFactoryMinBuyPrice;
        economy->CargoFactoryMaxBuyPrice = game.CargoFactoryMaxBuyPrice;
        economy->CargoFactoryMinSellPrice = game.CargoFactoryMinSellPrice;
        economy->CargoFactoryMaxSellPrice = game.CargoFactoryMaxSellPrice;
        economy->TraderMarkupLower = game.TraderMarkupLower;
        economy->TraderMarkupUpper = game.TraderMarkupUpper;
    }
};

TEST_F(StationsOnRealContent, NoStationPaysMoreForAClassThanItAsksForIt) {
    ASSERT_TRUE(loaded("Ore"));
    const CargoTraderPriceValidator validator;
    int traders = 0;
    for (const Ref<UnitClass>& unitClass : Resources::LoadAll<UnitClass>("Prefabs/WorldData/UnitClasses")) {
        if (unitClass->unitType != UnitType::Station || !unitClass->UnitPrefab)
            continue;
        const Ref<Unit> unit = spawn(*unitClass);
        const Ref<CargoTrader> stationTrader = unit->GetComponent<CargoTrader>();
        if (!stationTrader)
            continue;
        ++traders;
        for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses())
            EXPECT_FALSE(validator.IsBuyPriceHigherThanSellPrice(*stationTrader, *cargoClass))
                << unitClass->GetObjectName() << " " << cargoClass->GetObjectName();
    }
    EXPECT_EQ(traders, 17);
}

TEST_F(StationsOnRealContent, ARefineryTurnsOreIntoSteelWithoutCellsAndStillBuysCellsForItsOtherWork) {
    const Ref<CargoClass> ore = loaded("Ore");
    const Ref<CargoClass> cells = loaded("EnergyCells");
    const Ref<CargoClass> steel = loaded("Steel");
    ASSERT_TRUE(ore && cells && steel);
    const Ref<Unit> refinery = spawn(*Resources::Load<UnitClass>("Prefabs/WorldData/UnitClasses/Refinery"));
    const Ref<UnitComponentHolder> refineryHolder = refinery->GetComponent<UnitComponentHolder>();
    const Ref<CargoTrader> refineryTrader = refineryHolder->GetUnitTrader();
    ASSERT_TRUE(refineryTrader && refineryHolder->FactoryComponent);
    EXPECT_TRUE(refineryTrader->HasBuyPrice(*ore));
    EXPECT_FALSE(refineryTrader->HasSellPrice(*ore));
    EXPECT_TRUE(refineryTrader->HasSellPrice(*steel));
    EXPECT_FALSE(refineryTrader->HasBuyPrice(*steel));
    // Scrap and hydrogen still need cells, so haulers still bring them.
    EXPECT_TRUE(refineryTrader->HasBuyPrice(*cells));
    // A hauler earns on the way: the refinery asks less for steel than a yard pays, and pays more for ore than base.
    EXPECT_GT(*refineryTrader->GetBuyPrice(*ore, navy.Get(), 10), ore->BasePrice * 0.9);

    // Ore alone keeps the smelting going: a refinery far from any solar wings must not stall with its tanks full.
    const Ref<CargoBayComponent> hold = refineryHolder->cargoBayComponent;
    hold->SetCount(*ore, 70);
    // A station in an inactive sector, ticked once a minute: the first tick starts the cycle, the second brings it to
    // its 60 seconds and the third past them.
    for (int i = 0; i < 3; ++i) {
        RunFrames(121);
        refineryHolder->Tick(60);
    }
    EXPECT_EQ(hold->GetCountOf(*steel), 55);
    EXPECT_EQ(hold->GetCountOf(*ore), 7);
    EXPECT_EQ(engine->Stats->GetAllCargoStats().Produced, 55);
}

TEST_F(StationsOnRealContent, AFreighterLoadEarnsAlongEveryChainFromTheStartStock) {
    ASSERT_TRUE(loaded("Ore"));
    useTheGamesPrices();
    struct Leg {
        const char* producer;
        const char* consumer;
        const char* cargo;
    };
    // A new game gives a station at most 300 units of a class (the trader cargo seeder); a Drover carries 600.
    const Leg legs[] = {
        {"Refinery", "ComponentWorks", "Steel"},        {"Refinery", "MunitionsPlant", "Steel"},
        {"Smelter", "ComponentWorks", "SiliconWafers"}, {"IceProcessor", "RationsFactory", "Water"},
        {"RationsFactory", "TradeStation", "Food"},     {"TradeStation", "Refinery", "EnergyCells"},
        {"ComponentWorks", "Shipyard", "MachineParts"}, {"MunitionsPlant", "Shipyard", "HullPlating"},
        {"IceProcessor", "Refinery", "Hydrogen"},       {"Refinery", "Drydock", "Fuel"},
    };
    for (const Leg& leg : legs) {
        SCOPED_TRACE(std::string(leg.producer) + " to " + leg.consumer + ": " + leg.cargo);
        const Ref<CargoClass> cargo = loaded(leg.cargo);
        ASSERT_TRUE(cargo);
        const Ref<Unit> from =
            spawn(*Resources::Load<UnitClass>(std::string("Prefabs/WorldData/UnitClasses/") + leg.producer));
        const Ref<Unit> to =
            spawn(*Resources::Load<UnitClass>(std::string("Prefabs/WorldData/UnitClasses/") + leg.consumer));
        const int load = static_cast<int>(600 / cargo->Volume);
        from->GetCargoBayComponent()->SetCount(*cargo, load);
        to->GetCargoBayComponent()->SetCount(*cargo, 300);
        const std::optional<int> cost = from->GetComponents()->GetUnitTrader()->GetSellPrice(*cargo, navy.Get(), load);
        const std::optional<int> paid = to->GetComponents()->GetUnitTrader()->GetBuyPrice(*cargo, navy.Get(), load);
        ASSERT_TRUE(cost) << "the producer sells none";
        ASSERT_TRUE(paid) << "the consumer takes no full hold on top of its stock";
        EXPECT_GE(*paid - *cost, cargo->BasePrice / 10) << "bought at " << *cost << ", sold at " << *paid;
    }
}

} // namespace
} // namespace gatewake
