/*
 * Checks the game's content for goods that cannot circulate and returns one line of text per
 * fault, or an empty list. The overload without arguments loads cargo classes, stations and
 * salvage from the resources and hands them to the other, which can also be given an economy built
 * by hand. That one first collects what all stations make and buy, and only then judges each good.
 */
#include "game/economy/GoodsCheck.h"

#include "game/economy/EngineEconomySettings.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/factories/CargoFactoryProfile.h"
#include "game/economy/factories/UnitCargoFactory.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/economy/trade/CargoTraderPriceSetter.h"
#include "game/engine/core/ContentFault.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/content/Resources.h"
#include "platform/core/Format.h"

#include <algorithm>
#include <set>

namespace gatewake {

namespace {

constexpr std::string_view CargoClassesFolder = "Prefabs/WorldData/CargoClasses";
constexpr std::string_view UnitClassesFolder = "Prefabs/WorldData/UnitClasses";
constexpr std::string_view GameSettingsPath = "Prefabs/WorldData/Settings/GameSettings";

using ClassSet = std::set<const CargoClass*>;

/// What one station's trader buys and sells, split by whether the price follows its stock.
struct StationTrade {
    // The sets compare addresses, so a class matches only if recipes, price setters and the class
    // list refer to the same object.
    ClassSet boughtOnStock;
    ClassSet soldOnStock;
    ClassSet boughtOrSold;
};

/// The classes of a recipe list with at least one unit, as the trader bands them.
template <class Part>
void addParts(const std::vector<Part>& parts, ClassSet& into) {
    // An entry without a class or with a quantity below 1 is passed over and makes its station
    // neither a maker nor a buyer.
    for (const Part& part : parts)
        if (part.cargoClass && part.Quantity >= 1)
            into.insert(part.cargoClass.Get());
}

/// Read from the template as the trader prices it: a factory's inputs are bought and its other outputs sold on
/// stock, and a trader without a factory trades its listed classes both ways on stock; fixed prices go both ways.
StationTrade tradeOf(const Unit& prefab, const std::vector<Ref<CargoClass>>& classes) {
    StationTrade trade;
    const Ref<CargoTrader> trader = prefab.GetComponent<CargoTrader>();
    // Without a trader nothing is bought or sold, though the station's factory still counts as a
    // maker through madeByFactories.
    if (!trader)
        return trade;
    const Ref<UnitCargoFactory> factory = prefab.GetComponent<UnitCargoFactory>();
    // Station templates are read without an engine, so the default settings stand in.
    // SetMiscPrices is false there, which leaves HasSpecificPrice to decide for a trader without a
    // factory.
    const EngineEconomySettings defaults;
    for (const Ref<CargoClass>& cargoClass : classes) {
        if (!cargoClass)
            continue;
        // A fixed price does not follow the stock, so this step keeps the class out of both stock
        // sets.
        if (trader->HasFixedPrice(*cargoClass)) {
            trade.boughtOrSold.insert(cargoClass.Get());
            continue;
        }
        // A factory's stock goods come from its recipes below, not from the price setter.
        if (factory)
            continue;
        const Ref<CargoTraderPriceSetter> setter = trader->PriceSetter;
        if (setter && ((defaults.SetMiscPrices && setter->SetAllPrices) || setter->HasSpecificPrice(*cargoClass))) {
            trade.boughtOnStock.insert(cargoClass.Get());
            trade.soldOnStock.insert(cargoClass.Get());
        }
    }
    if (factory && factory->cargoFactoryProfile) {
        ClassSet inputs;
        ClassSet outputs;
        // Recipes are pooled before they are banded. If one makes steel and another uses it, steel
        // ends up both bought and sold on stock, which CheckGoods reports.
        for (const CargoFactoryProfileItem& recipe : factory->cargoFactoryProfile->GetItems()) {
            addParts(recipe.Inputs, inputs);
            addParts(recipe.Outputs, outputs);
        }
        // A class that is both an input and an output is banded as an input to buy and as an output to sell.
        trade.boughtOnStock.insert(inputs.begin(), inputs.end());
        trade.soldOnStock.insert(outputs.begin(), outputs.end());
    }
    trade.boughtOrSold.insert(trade.boughtOnStock.begin(), trade.boughtOnStock.end());
    trade.boughtOrSold.insert(trade.soldOnStock.begin(), trade.soldOnStock.end());
    return trade;
}

ClassSet madeByFactories(const Unit& prefab) {
    ClassSet made;
    const Ref<UnitCargoFactory> factory = prefab.GetComponent<UnitCargoFactory>();
    if (!factory || !factory->cargoFactoryProfile)
        return made;
    for (const CargoFactoryProfileItem& recipe : factory->cargoFactoryProfile->GetItems())
        addParts(recipe.Outputs, made);
    return made;
}

} // namespace

bool IsTradedGood(const CargoClass& cargoClass) {
    return cargoClass.IsTraded && !cargoClass.IsEquipment && !cargoClass.IsDeployable && !cargoClass.IsReserved;
}

std::vector<std::string> CheckGoods(const GoodsEconomy& economy) {
    std::vector<std::string> faults;
    ClassSet made;
    ClassSet bought;
    // Salvage counts as a source, so a lootable good needs no factory.
    for (const Ref<CargoClass>& salvaged : economy.salvagedClasses)
        if (salvaged)
            made.insert(salvaged.Get());
    for (const Ref<UnitClass>& station : economy.stationClasses) {
        if (!station || !station->UnitPrefab)
            continue;
        const StationTrade trade = tradeOf(*station->UnitPrefab, economy.cargoClasses);
        const ClassSet output = madeByFactories(*station->UnitPrefab);
        made.insert(output.begin(), output.end());
        bought.insert(trade.boughtOnStock.begin(), trade.boughtOnStock.end());
        // By the default multipliers a trader pays at least 1.1 and asks at most 0.9 of the base
        // price. A good traded both ways at one station could then be bought there for 90 and sold
        // back for 110.
        for (const CargoClass* both : trade.boughtOnStock)
            if (trade.soldOnStock.contains(both) && IsTradedGood(*both))
                faults.push_back(
                    Format("{0}: buys and sells {1} at stock prices", ContentFaultAt(*station), both->GetObjectName()));
    }
    for (const Ref<CargoClass>& cargoClass : economy.cargoClasses) {
        if (!cargoClass || !IsTradedGood(*cargoClass))
            continue;
        const std::string name = ContentFaultAt(*cargoClass);
        // Ore is excused from having a maker but still needs a buyer. A good that lacks both gets
        // two lines.
        if (!cargoClass->IsOre && !made.contains(cargoClass.Get()))
            faults.push_back(Format("{0}: a good that nobody makes", name));
        if (!bought.contains(cargoClass.Get()))
            faults.push_back(Format("{0}: a good that nobody buys", name));
    }
    return faults;
}

std::vector<std::string> CheckGoods() {
    GoodsEconomy economy;
    for (const Ref<CargoClass>& cargoClass : Resources::LoadAll<CargoClass>(CargoClassesFolder))
        economy.cargoClasses.push_back(cargoClass);
    // Other kinds of unit are left out, so a factory or trader on a ship does not count.
    for (const Ref<UnitClass>& unitClass : Resources::LoadAll<UnitClass>(UnitClassesFolder))
        if (unitClass && unitClass->unitType == UnitType::Station)
            economy.stationClasses.push_back(unitClass);
    // If the settings cannot be loaded, the salvage list stays empty and each traded good other
    // than ore needs a factory that makes it.
    if (const Ref<GameSettings> settings = Resources::Load<GameSettings>(GameSettingsPath))
        economy.salvagedClasses = settings->LootableCargoClasses;
    return CheckGoods(economy);
}

} // namespace gatewake
