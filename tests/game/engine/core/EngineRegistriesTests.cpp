/*
 * Checks the registries in which EngineWQD files units and factions by id, class, type and
 * purpose, and ships by the type of their faction. The engine is disabled and the helpers build
 * their units and factions on inactive objects, so entries come from the explicit calls in each
 * test. A unit needs its id and class before it is registered, and its faction before it is
 * offered to the list by faction type, because those values decide where it is filed.
 */
#include "support/TestSupport.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {
namespace {

class EngineRegistriesTest : public testing::Test {
protected:
    void SetUp() override {
        engine = GameObject::Create("Engine")->AddComponent<EngineWQD>();
        // The registries need no start-up, and so no game controller.
        engine->SetEnabled(false);
    }

    // Classes are made as templates and need no scene of their own. The defaults describe a class
    // without a station purpose and with the normal ship type.
    static Ref<UnitClass> makeClass(int id, UnitType type, StationPurpose purpose = StationPurpose::None,
                                    ShipType shipType = ShipType::Normal) {
        const Ref<UnitClass> unitClass = GameObject::CreateTemplate("Class")->AddComponent<UnitClass>();
        unitClass->UniqueID = id;
        unitClass->unitType = type;
        unitClass->stationPurpose = purpose;
        unitClass->shipType = shipType;
        return unitClass;
    }

    /// Switched off, so that it stays out of the game's own lifecycle.
    static Ref<Unit> makeUnit(int id, UnitClass& unitClass) {
        const Ref<GameObject> object = GameObject::Create("Unit" + std::to_string(id));
        object->SetActive(false);
        const Ref<Unit> unit = object->AddComponent<Unit>();
        unit->UniqueId = id;
        unit->SetUnitClass(&unitClass);
        return unit;
    }

    static Ref<Faction> makeFaction(int id, FactionType type) {
        const Ref<GameObject> object = GameObject::Create("Faction" + std::to_string(id));
        // Inactive for the same reason as the units: a faction enters the engine only when a test
        // registers it.
        object->SetActive(false);
        const Ref<Faction> faction = object->AddComponent<Faction>();
        faction->UniqueId = id;
        faction->factionType = type;
        return faction;
    }

    // Takes a pointer because some lookups return null for a key without a list. The unit has to
    // appear exactly once, so a double entry fails just as a missing one does.
    static bool lists(const std::vector<Ref<Unit>>* list, const Unit& unit) {
        return list &&
               std::ranges::count_if(*list, [&unit](const Ref<Unit>& entry) { return entry.Get() == &unit; }) == 1;
    }

    Ref<EngineWQD> engine;
};

TEST_F(EngineRegistriesTest, IndexesAStationUnderItsWholePurposeOnly) {
    // The purposes are flags joined into one value, and that joined value is the key of the list.
    // Looking up Refinery alone therefore finds no list, although the station is a refinery too.
    const auto purposes = static_cast<StationPurpose>(static_cast<int>(StationPurpose::Refinery) |
                                                      static_cast<int>(StationPurpose::Factory));
    const Ref<UnitClass> refinery = makeClass(10, UnitType::Station, purposes);
    const Ref<Unit> station = makeUnit(1, *refinery);
    engine->RegisterUnit(*station);

    EXPECT_EQ(engine->GetUnitByid(1), station);
    EXPECT_EQ(engine->GetUnitsbyStationPurpose(StationPurpose::Refinery), nullptr);
    EXPECT_TRUE(lists(engine->GetUnitsbyStationPurpose(purposes), *station));
    EXPECT_TRUE(lists(&engine->GetStations(), *station));
    EXPECT_TRUE(lists(engine->GetUnitsByClass(refinery.Get()), *station));
    EXPECT_EQ(engine->GetCountOfUnitType(UnitType::Station), 1);
    EXPECT_EQ(engine->GetCountOfUnitType(UnitType::Ship), 0);
    EXPECT_EQ(engine->GetUnitsByClass(nullptr), nullptr);

    engine->DeregisterUnit(*station);
    EXPECT_FALSE(engine->GetUnitByid(1));
    EXPECT_TRUE(engine->GetStations().empty());
    // The list for this purpose stays after its last station has left, empty but not null. A
    // purpose that never had a station gives null instead, as checked above.
    EXPECT_TRUE(engine->GetUnitsbyStationPurpose(purposes)->empty());
    EXPECT_EQ(engine->GetCountOfUnitClass(refinery.Get()), 0);
}

TEST_F(EngineRegistriesTest, ARefusedDuplicateThatLeavesDoesNotEvictTheFirstHolder) {
    const Ref<UnitClass> shipClass = makeClass(20, UnitType::Ship);
    const Ref<Unit> first = makeUnit(7, *shipClass);
    const Ref<Unit> duplicate = makeUnit(7, *shipClass);
    engine->RegisterUnit(*first);
    engine->RegisterUnit(*duplicate);
    EXPECT_EQ(engine->GetUnits().size(), 1u);

    // Both units carry the id 7, so leaving has to compare the unit itself. Removal by id alone
    // would take out the first unit, which is still in the game.
    engine->DeregisterUnit(*duplicate);
    EXPECT_EQ(engine->GetUnitByid(7), first);
    EXPECT_TRUE(lists(&engine->GetUnits(), *first));
    EXPECT_TRUE(lists(engine->GetUnitsByClass(shipClass.Get()), *first));
    EXPECT_EQ(engine->GetCountOfUnitType(UnitType::Ship), 1);

    // Factions follow the same rule: the second holder of id 3 is refused, and its leaving must
    // not remove the first.
    const Ref<Faction> faction = makeFaction(3, FactionType::Trader);
    const Ref<Faction> sameId = makeFaction(3, FactionType::Miner);
    engine->RegisterFaction(*faction);
    engine->RegisterFaction(*sameId);
    engine->DeregisterFaction(*sameId);
    EXPECT_EQ(engine->GetFactionByid(3), faction);
    EXPECT_EQ(engine->Factions.size(), 1u);
}

TEST_F(EngineRegistriesTest, ListsAnOrdinaryShipOnceUnderItsFactionsWholeType) {
    const auto traderMiner =
        static_cast<FactionType>(static_cast<int>(FactionType::Trader) | static_cast<int>(FactionType::Miner));
    const Ref<Faction> faction = makeFaction(1, traderMiner);
    // The ship is never registered here, since the list by faction type is filled and emptied by
    // calls of its own.
    const Ref<Unit> ship = makeUnit(1, *makeClass(20, UnitType::Ship));
    ship->SetFaction(faction.Get());
    // A ship that got its faction before it initialised is offered again.
    engine->AddUnitToShipsByFactionType(*ship);
    engine->AddUnitToShipsByFactionType(*ship);
    EXPECT_EQ(engine->GetShipCountByFactionType(traderMiner), 1);
    EXPECT_EQ(engine->GetShipCountByFactionType(FactionType::Trader), 0);

    // One removal has to undo both offers, which holds only if the second offer added nothing.
    engine->RemoveUnitFromShipsByFactionType(*ship);
    EXPECT_EQ(engine->GetShipCountByFactionType(traderMiner), 0);

    struct Case {
        const char* what;
        ShipType shipType;
        UnitType unitType;
        FactionType factionType;
    };
    // Each case breaks one condition and keeps the others: a container is a ship but not an
    // ordinary one, a station is no ship, and the last ship's faction has no type to file it
    // under.
    for (const Case& c : {Case{"container", ShipType::Container, UnitType::Ship, FactionType::Trader},
                          Case{"station", ShipType::Normal, UnitType::Station, FactionType::Trader},
                          Case{"no type", ShipType::Normal, UnitType::Ship, FactionType::None}}) {
        const Ref<Faction> owner = makeFaction(2, c.factionType);
        const Ref<Unit> unit = makeUnit(2, *makeClass(30, c.unitType, StationPurpose::None, c.shipType));
        unit->SetFaction(owner.Get());
        engine->AddUnitToShipsByFactionType(*unit);
        // Expects null and not an empty list, so a refused unit must not even create the list. The
        // earlier ship was filed under the joined type, which leaves the Trader key unused until
        // here.
        EXPECT_EQ(engine->GetShipsByFactionType(c.factionType), nullptr) << c.what;
    }
}

TEST_F(EngineRegistriesTest, CountsOnlyTheUnitsOfAClassThatStillExist) {
    const Ref<UnitClass> shipClass = makeClass(20, UnitType::Ship);
    const Ref<Unit> kept = makeUnit(1, *shipClass);
    const Ref<Unit> gone = makeUnit(2, *shipClass);
    engine->RegisterUnit(*kept);
    engine->RegisterUnit(*gone);
    // Gone without leaving the engine, as a unit that never had it as its own.
    DestroyImmediate(Ref<GameObject>(gone->GetGameObject()));
    // Two units were registered and neither was deregistered, so the count has to pass over the
    // destroyed one and give 1, not 2.
    EXPECT_EQ(engine->GetCountOfUnitClass(shipClass.Get()), 1);
    EXPECT_EQ(engine->GetCountOfUnitClass(nullptr), 0);
}

} // namespace
} // namespace gatewake
