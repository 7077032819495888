#include "support/TestSupport.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>

namespace gatewake {

namespace {

/// An engine that has woken but not started, with one sector and a ship class.
class UnitWorld : public testing::Test {
protected:
    void SetUp() override {
        engine = GameObject::Create("Engine")->AddComponent<EngineWQD>();
        sector = GameObject::Create("Alpha")->AddComponent<Sector>();
        sector->SetEngine(engine.Get());
        shipClass = LoadYaml("UnitClass: {className: Hawk, UnitType: Ship}")->GetComponent<UnitClass>();
    }

    /// Registered with the engine, as initialisation would, but with no other part set up.
    Ref<Unit> RegisterShip(int id = -1) {
        const Ref<Unit> unit = MakeShip(id);
        unit->SetEngine(engine.Get());
        return unit;
    }

    Ref<Unit> InitShip(Faction* faction) {
        const Ref<Unit> unit = MakeShip(-1);
        unit->SetFaction(faction);
        unit->Init();
        return unit;
    }

    Ref<Faction> MakeTraders() const {
        const Ref<Faction> traders = GameObject::Create("Traders")->AddComponent<Faction>();
        traders->factionType = FactionType::Trader;
        return traders;
    }

    int CountListed(const Unit& unit, FactionType type) const {
        const std::vector<Ref<Unit>>* ships = engine->GetShipsByFactionType(type);
        return ships ? static_cast<int>(std::ranges::count(*ships, Ref<Unit>(const_cast<Unit*>(&unit)))) : 0;
    }

    Ref<Unit> MakeShip(int id) const {
        const Ref<GameObject> object = GameObject::Create("Ship", Ref<GameObject>(&sector->GetGameObject()));
        const Ref<Unit> unit = object->AddComponent<Unit>();
        unit->UniqueId = id;
        unit->SetUnitClass(shipClass.Get());
        return unit;
    }

    Ref<EngineWQD> engine;
    Ref<Sector> sector;
    Ref<UnitClass> shipClass;
};

} // namespace

TEST_F(UnitWorld, ANewUnitTakesTheFirstFreeIdAndAPlacedIdStaysWithItsFirstHolder) {
    RegisterShip(Unit::FirstUniqueId);
    RegisterShip(Unit::FirstUniqueId + 1);
    EXPECT_EQ(RegisterShip()->UniqueId, Unit::FirstUniqueId + 2);
    EXPECT_EQ(RegisterShip()->UniqueId, Unit::FirstUniqueId + 3);

    const Ref<Unit> first = RegisterShip(5);
    const ExpectedError duplicate("has non-unique id");
    const Ref<Unit> second = RegisterShip(5);
    EXPECT_EQ(engine->GetUnitByid(5), first);
    // Leaving the engine must not take the first holder's entry with it.
    second->SetEngine(nullptr);
    EXPECT_EQ(engine->GetUnitByid(5), first);
}

TEST_F(UnitWorld, ChangingFactionMovesTheShipInAndOutOfTheListOfItsFactionType) {
    const Ref<Faction> traders = MakeTraders();
    const Ref<Unit> ship = RegisterShip();
    ship->SetFaction(traders.Get());
    EXPECT_EQ(CountListed(*ship, FactionType::Trader), 1);
    ship->SetFaction(traders.Get());
    EXPECT_EQ(CountListed(*ship, FactionType::Trader), 1);
    ship->SetFaction(nullptr);
    EXPECT_EQ(CountListed(*ship, FactionType::Trader), 0);
}

TEST_F(UnitWorld, AShipThatComesWithItsFactionIsListedOnceAfterInitialisation) {
    const Ref<Faction> traders = MakeTraders();
    const Ref<Unit> ship = InitShip(traders.Get());
    EXPECT_EQ(CountListed(*ship, FactionType::Trader), 1);
    ship->SetFaction(nullptr);
    EXPECT_EQ(CountListed(*ship, FactionType::Trader), 0);
}

TEST_F(UnitWorld, ASectorChangeMovesTheUnitBetweenTheSectorsListsAndTellsItsListeners) {
    const Ref<Sector> beta = GameObject::Create("Beta")->AddComponent<Sector>();
    beta->SetEngine(engine.Get());
    const Ref<Unit> ship = RegisterShip();
    Sector* reported = nullptr;
    int changes = 0;
    ship->SectorChanged.Subscribe(*ship, [&](Unit&, Sector* oldSector) {
        reported = oldSector;
        ++changes;
    });
    ship->SetSector(sector.Get());
    ship->SetSector(beta.Get());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(reported, sector.Get());
    EXPECT_EQ(sector->GetCountOfUnitType(UnitType::Ship), 0);
    EXPECT_EQ(beta->GetCountOfUnitType(UnitType::Ship), 1);
    EXPECT_TRUE(ship->GetGameObject().IsWithin(beta->GetGameObject()));
    // Neither sector is the active one, so the unit has no in-sector form.
    EXPECT_FALSE(ship->IsActiveInEngine());
    // The ship leaves its sector when the world ends, after this test's counters are gone.
    ship->SectorChanged.UnsubscribeAll(*ship);
}

TEST_F(UnitWorld, AShipWhoseSectorIsDestroyedLeavesItsListsWithoutMoving) {
    const Ref<Unit> ship = MakeShip(-1);
    ship->GetGameObject().AddComponent<UnitComponentHolder>();
    ship->Init();
    ASSERT_EQ(ship->GetSector(), sector);
    ASSERT_EQ(sector->GetCountOfUnitType(UnitType::Ship), 1);
    const int id = ship->UniqueId;

    // An unloading scene takes the sector and its units at once; the ship's clean-up must not try to move it out.
    DestroyImmediate(Ref<GameObject>(&sector->GetGameObject()));
    EXPECT_FALSE(engine->GetUnitByid(id));
}

} // namespace gatewake
