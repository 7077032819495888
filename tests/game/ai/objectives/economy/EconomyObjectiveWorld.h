#pragma once

#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/pilots/AIUnitController.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/EngineEconomySettings.h"
#include "game/economy/EngineStats.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/economy/trade/CargoTraderPriceSetter.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/persons/Person.h"

#include <string>

namespace gatewake {

/// Guild stations that trade the game's rations, and a trading faction whose ships dock in them. With the default
/// settings a station holding 60 of 100 asks and pays about the base price of 60, an empty one pays more.
class EconomyObjectiveWorld : public ObjectiveWorld {
protected:
    void SetUp() override {
        ObjectiveWorld::SetUp();
        economy = GameObject::Create("Economy")->AddComponent<EngineEconomySettings>();
        engine->EconomySettings = economy;
        engine->Stats = economy->GetGameObject().AddComponent<EngineStats>();
        engine->Stats->Init();
        RunFrames();
        for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses())
            if (cargoClass->GetObjectName() == "Food")
                food = cargoClass;
        ASSERT_TRUE(food);
        guild = makeFaction("Guild");
        traders = makeFaction("Traders");
        setter = GameObject::Create("Setter")->AddComponent<CargoTraderPriceSetter>();
        setter->SetSpecificPrices = {food};
        shipClass = MakeClass(UnitType::Ship);
        // Searches measure travel from the nearest station or gate, so the home sector has a gate.
        far = AddSector("Far", 16000);
        Join(*home, *far);
    }

    /// A guild station with a hold of `capacity`, a trader, and `bays` hangar bays, holding `stock` rations.
    Ref<CargoTrader> addStation(Sector& sector, int stock, const Vec3& position = {}, float capacity = 1000,
                                int bays = 3) {
        const Ref<Unit> station = addUnit(*stationClass, sector, position);
        GameObject& object = station->GetGameObject();
        object.AddComponent<CargoBayComponent>();
        station->GetComponents()->CargoCapacity = capacity;
        const Ref<CargoTrader> trader = object.AddComponent<CargoTrader>();
        trader->PriceSetter = setter;
        station->SetFaction(guild.Get());
        const Ref<GameObject> hangarObject = GameObject::Create("Hangar", object);
        const Ref<UnitHangar> hangar = hangarObject->AddComponent<UnitHangar>();
        for (int i = 0; i < bays; ++i)
            GameObject::Create("Bay", hangarObject)->AddComponent<UnitHangarBay>()->MaxHullType = ShipHullType::Cruiser;
        station->GetComponents()->Init();
        hangar->Init();
        if (stock > 0)
            station->GetCargoBayComponent()->AddToCargo(*food, stock);
        traders->GetValidTraderTargets().push_back(trader);
        return trader;
    }

    /// A ship with a hold of `capacity` and a pilot in the group, and a hull when asked.
    Ref<Unit> addShip(AIGroup& group, float capacity, const Vec3& position = {}, bool withHull = false) {
        const Ref<Unit> ship = addUnit(*shipClass, *group.GetSector(), position);
        ship->GetGameObject().AddComponent<CargoBayComponent>();
        if (withHull)
            ship->GetGameObject().AddComponent<DestructableUnit>();
        ship->GetComponents()->CargoCapacity = capacity;
        ship->GetComponents()->Init();
        const Ref<GameObject> brain = GameObject::Create("Pilot", ship->GetGameObject());
        const Ref<AIUnitController> pilot = brain->AddComponent<AIUnitController>();
        pilot->SetPerson(brain->AddComponent<Person>().Get());
        pilot->SetPilottedUnitComponents(ship->GetComponents().Get());
        pilot->SetAIGroup(&group);
        return ship;
    }

    static void dock(Unit& ship, const CargoTrader& at) {
        ASSERT_TRUE(ship.GetComponents()->TryDockInUnit(at.GetUnit().Get()));
    }

    static int countOf(const Unit& unit, const CargoClass& cargoClass) {
        return unit.GetCargoBayComponent()->GetCountOf(cargoClass);
    }

    /// Scenario time moves on; the time-outs and waits of objectives read it.
    void advanceScenario(double seconds) { engine->ScenarioElapsedTime += seconds; }

    Ref<EngineEconomySettings> economy;
    Ref<CargoClass> food;
    Ref<Faction> guild;
    Ref<Faction> traders;
    Ref<CargoTraderPriceSetter> setter;
    Ref<UnitClass> shipClass;
    Ref<Sector> far;
};

} // namespace gatewake
