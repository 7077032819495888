/*
 * Checks the UnitExtensions queries on docking, location text and station names. Most tests build
 * a chain of a fighter in a carrier in a station, set the three factions through Dock, and then
 * ask the same questions at different links of the chain. The names test needs only a single
 * station.
 */
#include "support/TestSupport.h"

#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/physics/Collider.h"

#include <string>
#include <utility>

namespace gatewake {

namespace {

/// A unit with a holder, a cargo bay and a collider, and with a one-bay hangar when it carries others.
struct Craft {
    Ref<UnitClass> unitClass;
    Ref<GameObject> object;
    Ref<Unit> unit;
    Ref<UnitComponentHolder> holder;
    Ref<UnitHangarBay> bay;

    // The order matters: the hangar and its bay are in place before the holder is added and
    // initialised, and the hangar is reached through the holder's HangarComponent, so its own Init
    // comes last.
    Craft(std::string name, UnitType type, ShipHullType hullType, ShipHullType carries = ShipHullType::None) {
        unitClass = GameObject::Create(name + " class")->AddComponent<UnitClass>();
        unitClass->unitType = type;
        unitClass->HullType = hullType;
        object = GameObject::Create(std::move(name));
        object->AddComponent<SphereCollider>();
        unit = object->AddComponent<Unit>();
        unit->SetUnitClass(unitClass.Get());
        unit->UnitName = object->GetName();
        object->AddComponent<CargoBayComponent>();
        if (carries != ShipHullType::None) {
            const Ref<GameObject> hangar = GameObject::Create("Hangar", object);
            hangar->AddComponent<UnitHangar>();
            bay = GameObject::Create("Bay", hangar)->AddComponent<UnitHangarBay>();
            bay->BayId = 1;
            bay->MaxHullType = carries;
        }
        holder = object->AddComponent<UnitComponentHolder>();
        holder->Init();
        if (bay)
            holder->HangarComponent->Init();
    }

    // Empties the bay before the craft's references go, so that no docked unit is left in it.
    ~Craft() {
        if (bay)
            bay->SetDockedUnit(nullptr);
    }
};

Ref<Faction> MakeFaction(std::string name) {
    return GameObject::Create(std::move(name))->AddComponent<Faction>();
}

/// A fighter docked in a carrier that is docked in a station.
struct DockChain : testing::Test {
    // Each carrier's bay takes the hull type of the craft docked in it: Cruiser for the Ark,
    // Fighter for the Wasp.
    Craft station{"Depot", UnitType::Station, ShipHullType::Station, ShipHullType::Cruiser};
    Craft carrier{"Ark", UnitType::Ship, ShipHullType::Cruiser, ShipHullType::Fighter};
    Craft fighter{"Wasp", UnitType::Ship, ShipHullType::Fighter};
    Ref<Faction> a = MakeFaction("A");
    Ref<Faction> b = MakeFaction("B");

    // Factions are set before docking. ASSERT_TRUE needs a function that returns void, and a
    // failure in here ends Dock, not the test that called it.
    void Dock(Faction* fighterFaction, Faction* carrierFaction, Faction* stationFaction) {
        fighter.unit->SetFaction(fighterFaction);
        carrier.unit->SetFaction(carrierFaction);
        station.unit->SetFaction(stationFaction);
        ASSERT_TRUE(carrier.holder->TryDockInUnit(station.unit.Get()));
        ASSERT_TRUE(fighter.holder->TryDockInUnit(carrier.unit.Get()));
    }
};

} // namespace

TEST_F(DockChain, CountsTheCarriersAboveAShipAndThoseOfItsOwnFaction) {
    Dock(a.Get(), a.Get(), b.Get());
    // Fighter to carrier to station makes two levels, while the station itself has none above it.
    EXPECT_EQ(UnitExtensions::GetDockLevel(*fighter.unit), 2);
    EXPECT_EQ(UnitExtensions::GetDockLevel(*station.unit), 0);
    EXPECT_EQ(UnitExtensions::GetDockUnitOrSelf(*fighter.unit), carrier.unit);
    EXPECT_EQ(UnitExtensions::GetDockUnitOrSelf(*station.unit), station.unit);
    // Only the carrier shares faction A with the fighter; the station belongs to B, so the count
    // is 1.
    EXPECT_EQ(UnitExtensions::GetDockLevelOwnFaction(*fighter.unit), 1);
    EXPECT_TRUE(UnitExtensions::IsImmediateDockOwnFaction(*fighter.unit));
    EXPECT_FALSE(UnitExtensions::IsImmediateDockOwnFaction(*carrier.unit));

    // A ship at the same root only counts while one of the two is docked.
    EXPECT_TRUE(UnitExtensions::AtTheSameRootUnitAs(*fighter.unit, *station.unit));
    EXPECT_FALSE(UnitExtensions::AtTheSameRootUnitAs(*station.unit, *station.unit));
    EXPECT_TRUE(UnitExtensions::HasSameRootUnitAs(*station.unit, station.unit.Get()));
}

// The station shares the fighter's faction again, but the carrier between them does not, so the
// count ends at 0 instead of skipping ahead.
TEST_F(DockChain, TheOwnFactionCountStopsAtTheFirstCarrierOfAnother) {
    Dock(a.Get(), b.Get(), a.Get());
    EXPECT_EQ(UnitExtensions::GetDockLevelOwnFaction(*fighter.unit), 0);
}

TEST_F(DockChain, ADockedShipIsFoundByItsOutermostCarrierAndAFreeOneByItsPlaceInTheSector) {
    const Ref<Sector> alpha = GameObject::Create("Alpha")->AddComponent<Sector>();
    alpha->Name = "Alpha";
    alpha->GetTransform().SetPosition(Vec3{16000, 0, 0});
    station.unit->SetSector(alpha.Get());
    // The text gives the place relative to the sector: 17500 - 16000 = 1,500. The Y shown is the
    // scene's z, here -20.
    station.unit->GetTransform().SetPosition(Vec3{17500, 0, -20});
    Dock(a.Get(), a.Get(), a.Get());

    EXPECT_EQ(UnitExtensions::GetSectorAndLocationText(*station.unit), "Alpha, {X:1,500.00 Y:-20.00}");
    EXPECT_EQ(UnitExtensions::GetSectorAndLocationTextOrDockName(*station.unit), "Alpha, {X:1,500.00 Y:-20.00}");
    // The fighter's text names the station at the root of the chain, not the carrier it sits in.
    EXPECT_EQ(UnitExtensions::GetSectorAndLocationTextOrDockName(*fighter.unit), "Depot - Alpha");

    for (const Ref<Unit>& unit : {fighter.unit, carrier.unit, station.unit})
        unit->SetSector(nullptr);
    // Without a sector there is nothing to subtract, so the world position 17,500 appears.
    EXPECT_EQ(UnitExtensions::GetSectorAndLocationText(*station.unit), "Unknown, {X:17,500.00 Y:-20.00}");
}

TEST(UnitExtensionsNames, ANumberedStationCarriesTheLettersOfItsNumberUnlessItIsADefence) {
    Craft depot{"Depot", UnitType::Station, ShipHullType::Station};
    // No number has been set yet, so the name carries no letter.
    EXPECT_EQ(UnitExtensions::GetFriendlyName(*depot.unit, false), "Depot");
    // Numbers count from 0, so 0 is A. After Z the letter is doubled: 27 is one past 26, which
    // gives the second letter twice, BB and not AB.
    for (const auto& [number, expected] : {std::pair{0, "Depot A"}, {27, "Depot BB"}}) {
        depot.holder->StationUnitClassNumber = number;
        EXPECT_EQ(UnitExtensions::GetFriendlyName(*depot.unit, false), expected);
    }
    // The number is still 27 here; the purpose alone takes the letters away.
    depot.unitClass->stationPurpose = StationPurpose::Defence;
    EXPECT_EQ(UnitExtensions::GetFriendlyName(*depot.unit, false), "Depot");
}

} // namespace gatewake
