#pragma once

#include "game/universe/support/RunningGame.h"

#include "game/economy/EngineEconomySettings.h"
#include "game/economy/EngineStats.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/factories/CargoFactoryProfile.h"
#include "game/economy/factories/UnitCargoFactory.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/economy/trade/CargoTraderPriceSetter.h"
#include "game/factions/Faction.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"

#include <string>

namespace gatewake {

/// A running engine with its economy settings and statistics, two factions, and a station of the guild with a hold
/// of 1000 volume and a trader with an empty price setter. `build` makes it, after a test has given it a factory.
class EconomyStation : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        economy = GameObject::Create("Economy")->AddComponent<EngineEconomySettings>();
        engine->EconomySettings = economy;
        engine->Stats = economy->GetGameObject().AddComponent<EngineStats>();
        engine->Stats->Init();
        guild = makeFaction("Guild");
        navy = makeFaction("Navy");
        setter = GameObject::Create("Setter")->AddComponent<CargoTraderPriceSetter>();
        stationObject = GameObject::Create("Station");
        station = stationObject->AddComponent<Unit>();
        bay = stationObject->AddComponent<CargoBayComponent>();
        holder = stationObject->AddComponent<UnitComponentHolder>();
        holder->CargoCapacity = 1000;
        trader = stationObject->AddComponent<CargoTrader>();
        trader->PriceSetter = setter;
        station->SetFaction(guild.Get());
    }

    Ref<Faction> makeFaction(std::string name) const {
        const Ref<Faction> faction = GameObject::Create(std::move(name))->AddComponent<Faction>();
        faction->SetEngine(engine.Get());
        return faction;
    }

    /// Each with an id of its own: factories and traders tell classes apart by id.
    Ref<CargoClass> makeClass(std::string name, int basePrice, float volume = 1) {
        const Ref<CargoClass> cargoClass = GameObject::Create(name)->AddComponent<CargoClass>();
        cargoClass->UniqueId = nextClassId++;
        cargoClass->ClassName = std::move(name);
        cargoClass->BasePrice = basePrice;
        cargoClass->Volume = volume;
        return cargoClass;
    }

    /// A factory whose profile the test fills before `build`.
    CargoFactoryProfile& addFactory() {
        profile = GameObject::Create("Profile")->AddComponent<CargoFactoryProfile>();
        factory = stationObject->AddComponent<UnitCargoFactory>();
        factory->cargoFactoryProfile = profile;
        return *profile;
    }

    void build() { holder->Init(); }

    /// The game's own class of that name, as the engine loaded it when it started.
    Ref<CargoClass> loaded(const std::string& name) const {
        if (engine->GetCargoClasses().empty())
            RunFrames();
        for (const Ref<CargoClass>& cargoClass : engine->GetCargoClasses())
            if (cargoClass->GetObjectName() == name)
                return cargoClass;
        return {};
    }

    int nextClassId = 9000;
    Ref<EngineEconomySettings> economy;
    Ref<Faction> guild;
    Ref<Faction> navy;
    Ref<CargoTraderPriceSetter> setter;
    Ref<GameObject> stationObject;
    Ref<Unit> station;
    Ref<CargoBayComponent> bay;
    Ref<UnitComponentHolder> holder;
    Ref<CargoTrader> trader;
    Ref<CargoFactoryProfile> profile;
    Ref<UnitCargoFactory> factory;
};

} // namespace gatewake
