/*
 * Builds the world a cargo trade needs, then lets tests act on either side and compare totals
 * before and after. SetUp mounts the content, puts a headless interface in place, starts the
 * controller and the engine, and only then makes the factions, the station, the ship and the
 * player, because each step uses objects from the earlier ones. Tests reach all of these through
 * the protected members, and TearDown clears the two static interface instances.
 */
#pragma once

// A guild station with a hold of 1000 and a trader, and beside it a navy freighter with a hold of 50 flown by the
// local player: the two sides of every cargo trade, on the game's own settings behind the headless interface, with
// helpers that total the cargo and the credits on both sides. Goods are priced by the station's stock; missiles are
// equipment at one fixed price from an endless supply; scrap is equipment worth nothing.

#include "support/TestSupport.h"

#include "game/economy/EngineEconomySettings.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/economy/trade/CargoTraderPriceSetter.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/headless/HeadlessInterface.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/content/Resources.h"
#include "platform/render/Camera.h"

#include <cstdint>
#include <string>

namespace gatewake {

// Apart from the three cargo classes, which member initialisers create, the references are filled
// in SetUp. A derived fixture that overrides SetUp must call this one before using them.
class TradeStation : public testing::Test {
protected:
    void SetUp() override {
        // Mounted first, since the game settings below are loaded from this content by path.
        MountContent();
        MountTestContent("Sectors");
        ui = GameObject::Create("Interface")->AddComponent<HeadlessUIController>();
        dockUI = GameObject::Create("Dock")->AddComponent<HeadlessDockUI>();
        const Ref<GameObject> dormant = GameObject::Create("Controller");
        // The object stays inactive while the controller's fields are filled, so activating it
        // below finds the settings, scene name and camera already assigned.
        dormant->SetActive(false);
        controller = dormant->AddComponent<GameController>();
        controller->gameSettings = Resources::Load<GameSettings>("Prefabs/WorldData/Settings/GameSettings");
        controller->UIControllerScene = "SectorsEmpty";
        controller->MainCameraPrefab = GameObject::CreateTemplate("Camera")->AddComponent<Camera>();
        dormant->SetActive(true);
        engine = GameObject::Create("Engine")->AddComponent<EngineWQD>();
        engine->EconomySettings = GameObject::Create("Economy")->AddComponent<EngineEconomySettings>();

        // The order matters: makeFaction reads engine, makeStation needs guild, makeShip needs
        // navy, and makePlayer needs engine, navy and ship.
        guild = makeFaction("Guild");
        navy = makeFaction("Navy");
        makeStation();
        makeShip();
        makePlayer();
    }

    void TearDown() override {
        // Static instances outlast the fixture, so they are cleared to keep a later test from
        // finding this one's interface.
        UIController::SetInstance(nullptr);
        DockUI::SetInstance(nullptr);
    }

    /// The class on both sides together.
    int totalOf(const CargoClass& cargoClass) const {
        // With 3 aboard and 7 in the station this gives 10, and moving 2 across still gives 10.
        return shipBay->GetCountOf(cargoClass) + bay->GetCountOf(cargoClass);
    }
    // A payment between the two factions cancels out: 500 and 1000 make 1500, and after the navy
    // pays 200, 300 and 1200 still do.
    std::int64_t totalCredits() const { return navy->GetCredits() + guild->GetCredits(); }
    HeadlessQuickMsg& quickMsg() const { return *ui->GetHeadlessQuickMsg(); }

    Ref<CargoClass> makeClass(std::string name, int basePrice, bool equipment) {
        // Create gets a copy of the name, because the string is moved into ClassName afterwards.
        const Ref<CargoClass> cargoClass = GameObject::Create(name)->AddComponent<CargoClass>();
        cargoClass->UniqueId = nextClassId++;
        cargoClass->ClassName = std::move(name);
        cargoClass->BasePrice = basePrice;
        cargoClass->IsEquipment = equipment;
        return cargoClass;
    }

    Ref<HeadlessUIController> ui;
    Ref<HeadlessDockUI> dockUI;
    Ref<GameController> controller;
    Ref<EngineWQD> engine;
    Ref<Faction> guild;
    Ref<Faction> navy;
    Ref<CargoClass> goods = makeClass("Goods", 100, false);
    Ref<CargoClass> missiles = makeClass("Missiles", 150, true);
    Ref<CargoClass> scrap = makeClass("Scrap", 0, true);
    Ref<Unit> station;
    Ref<CargoBayComponent> bay;
    Ref<CargoTrader> trader;
    Ref<Unit> ship;
    Ref<CargoBayComponent> shipBay;
    Ref<UnitComponentHolder> shipHolder;
    Ref<GamePlayer> player;

private:
    Ref<Faction> makeFaction(std::string name) const {
        const Ref<Faction> faction = GameObject::Create(std::move(name))->AddComponent<Faction>();
        // Dereferences nothing itself, but engine must already be set or the faction is given a
        // null engine.
        faction->SetEngine(engine.Get());
        return faction;
    }

    void makeStation() {
        const Ref<GameObject> object = GameObject::Create("Station");
        station = object->AddComponent<Unit>();
        bay = object->AddComponent<CargoBayComponent>();
        const Ref<UnitComponentHolder> holder = object->AddComponent<UnitComponentHolder>();
        // Set before Init, so the holder initialises with its capacity in place.
        holder->CargoCapacity = 1000;
        const Ref<CargoTraderPriceSetter> setter = GameObject::Create("Setter")->AddComponent<CargoTraderPriceSetter>();
        // Goods are priced by being listed here, while missiles and scrap are covered by the
        // equipment flag below. A further class that is not equipment is in neither setting until
        // a test adds it.
        setter->SetSpecificPrices.push_back(goods);
        setter->SetAllEquipmentPrices = true;
        trader = object->AddComponent<CargoTrader>();
        trader->PriceSetter = setter;
        station->SetFaction(guild.Get());
        holder->Init();
    }

    void makeShip() {
        const Ref<UnitClass> freighter = GameObject::Create("Freighter")->AddComponent<UnitClass>();
        freighter->IsPilottable = true;
        const Ref<GameObject> object = GameObject::Create("Ship");
        ship = object->AddComponent<Unit>();
        ship->SetUnitClass(freighter.Get());
        shipBay = object->AddComponent<CargoBayComponent>();
        // Kept as a member, unlike the station's holder, so tests can reach it.
        shipHolder = object->AddComponent<UnitComponentHolder>();
        shipHolder->CargoCapacity = 50;
        shipHolder->Init();
        ship->SetFaction(navy.Get());
    }

    void makePlayer() {
        const Ref<GameObject> object = GameObject::Create("Player");
        const Ref<Person> person = object->AddComponent<Person>();
        person->Name = "Ann";
        person->Init();
        person->SetEngine(engine.Get());
        person->SetFaction(navy.Get());
        player = object->AddComponent<GamePlayer>();
        // The engine knows its local player before the person takes the ship, and the person
        // already has the ship's faction by then.
        engine->SetLocalPlayer(player);
        person->SetCurrentUnit(ship.Get());
    }

    int nextClassId = 9000;
};

} // namespace gatewake
