/*
 * Ships are docked into hangars built from a list of bay sizes, and the link between ship and bay
 * is then read back from both ends. Docking starts either at the ship's holder, which lets the
 * hangar pick a bay, or at a bay directly, which skips that choice. Either way the ship's parent
 * object, collider, activity and faction may change along with the link, and the hangar raises
 * DockedUnitsChanged. Hull types are compared by size, so a bay takes its own hull type and
 * smaller ones.
 */
#include "support/TestSupport.h"

#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/physics/Collider.h"

#include <string>
#include <vector>

namespace gatewake {

namespace {

/// A unit of one hull type with a holder, a cargo bay and a collider.
struct Craft {
    Ref<UnitClass> unitClass;
    Ref<GameObject> object;
    Ref<Unit> unit;
    Ref<UnitComponentHolder> holder;

    // The name is copied for the class object before it is moved into the ship's object; swapping
    // those steps would read a moved-from string. The holder is initialised last, when the unit
    // has its class and the collider and cargo bay are in place.
    Craft(std::string name, ShipHullType hullType) {
        unitClass = GameObject::Create(name + " class")->AddComponent<UnitClass>();
        unitClass->HullType = hullType;
        object = GameObject::Create(std::move(name));
        object->AddComponent<SphereCollider>();
        unit = object->AddComponent<Unit>();
        unit->SetUnitClass(unitClass.Get());
        object->AddComponent<CargoBayComponent>();
        holder = object->AddComponent<UnitComponentHolder>();
        holder->Init();
    }
};

/// A station whose hangar has one bay per hull type given, in that order, with ids from 1.
struct Station : Craft {
    // Index i holds the bay with BayId i + 1 until a test changes the ids.
    std::vector<Ref<UnitHangarBay>> bays;
    Ref<UnitHangar> hangar;

    explicit Station(const std::vector<ShipHullType>& bayHullTypes) : Craft("Station", ShipHullType::Station) {
        // The hangar sits below the station's object, and the bays below the hangar. A hangar with
        // no holder above it has no unit components, and a bay with no hangar above it reports an
        // error.
        const Ref<GameObject> hangarObject = GameObject::Create("Hangar", object);
        hangar = hangarObject->AddComponent<UnitHangar>();
        for (const ShipHullType hullType : bayHullTypes) {
            const Ref<UnitHangarBay> bay = GameObject::Create("Bay", hangarObject)->AddComponent<UnitHangarBay>();
            // The size is read before the bay is added, so the first bay gets id 0 + 1 = 1.
            bay->BayId = static_cast<int>(bays.size()) + 1;
            bay->MaxHullType = hullType;
            bays.push_back(bay);
        }
        // Init has to wait until the bays exist, because a hangar initialised without any reports
        // an error.
        hangar->Init();
    }

    // Ships still aboard leave before the test ends: what a carrier destroyed with ships aboard does is the holder's.
    ~Station() {
        for (const Ref<UnitHangarBay>& bay : bays)
            if (bay)
                bay->SetDockedUnit(nullptr);
    }
};

} // namespace

TEST(UnitHangar, GivesEachShipTheSmallestFreeBayThatFitsTheEarliestOfEqualOnes) {
    Station station({ShipHullType::Frigate, ShipHullType::Cruiser, ShipHullType::Cruiser});
    ASSERT_EQ(station.holder->HangarComponent, station.hangar);
    EXPECT_EQ(station.hangar->GetLargestDockableHullType(), ShipHullType::Cruiser);

    Craft fighter("Fighter", ShipHullType::Fighter);
    Craft destroyer("Destroyer", ShipHullType::Destroyer);
    Craft second("Second destroyer", ShipHullType::Destroyer);
    Craft battleship("Battleship", ShipHullType::Battleship);
    // A fighter would fit all three bays; the frigate bay wins because it is the smallest of them.
    EXPECT_EQ(station.hangar->GetBestUnoccupiedBay(*fighter.holder), station.bays[0]);
    // A destroyer is too large for the frigate bay, which leaves two equal cruiser bays. The
    // earlier one goes first, and the second destroyer then gets the other.
    ASSERT_TRUE(destroyer.holder->TryDockInHangar(station.hangar.Get()));
    EXPECT_EQ(destroyer.holder->GetDockedInHangarBay(), station.bays[1]);
    ASSERT_TRUE(second.holder->TryDockInHangar(station.hangar.Get()));
    EXPECT_EQ(second.holder->GetDockedInHangarBay(), station.bays[2]);
    // No bay takes a battleship, whether free or not, and the failed attempt leaves the ship
    // undocked. The check that ignores occupancy shows that size alone rules it out.
    EXPECT_FALSE(battleship.holder->TryDockInHangar(station.hangar.Get()));
    EXPECT_FALSE(battleship.holder->IsDocked());
    EXPECT_FALSE(station.hangar->CanUnitFitInHangarIgnoreOccupancy(*battleship.holder));

    EXPECT_EQ(station.hangar->GetDockedUnitCount(), 2);
    const std::vector<Ref<UnitComponentHolder>> docked{destroyer.holder, second.holder};
    EXPECT_EQ(station.hangar->GetDockedUnits(), docked);
    EXPECT_EQ(station.hangar->GetUnoccupiedBays(), std::vector{station.bays[0]});
    EXPECT_EQ(station.hangar->GetBayById(3), station.bays[2]);
    // An id that no bay has gives null rather than an error.
    EXPECT_EQ(station.hangar->GetBayById(7), nullptr);

    // A smaller bay that comes later still wins.
    Station reversed({ShipHullType::Cruiser, ShipHullType::Frigate});
    EXPECT_EQ(reversed.hangar->GetBestUnoccupiedBay(ShipHullType::Fighter), reversed.bays[1]);
}

TEST(UnitHangar, AGroupFitsOnlyWhenEveryHullFindsABayAtOnce) {
    Station station({ShipHullType::Frigate, ShipHullType::Cruiser});
    // The two bays are shared out among the whole list, one hull per bay. Two fighters take one
    // bay each, while two destroyers both need the cruiser bay and fail, although either would fit
    // alone. Three hulls exceed two bays, and an empty list fits trivially.
    const struct {
        std::vector<ShipHullType> hullTypes;
        bool fits;
    } cases[] = {
        {{ShipHullType::Fighter, ShipHullType::Fighter}, true},
        {{ShipHullType::Cruiser, ShipHullType::Frigate}, true},
        {{ShipHullType::Destroyer, ShipHullType::Destroyer}, false},
        {{ShipHullType::Fighter, ShipHullType::Fighter, ShipHullType::Fighter}, false},
        {{}, true},
    };
    for (const auto& [hullTypes, fits] : cases)
        EXPECT_EQ(station.hangar->CanUnitsFitInHangar(hullTypes), fits) << hullTypes.size();

    // The frigate takes the frigate bay, so one bay is left for two fighters. Ignoring occupancy
    // counts both bays again.
    Craft frigate("Frigate", ShipHullType::Frigate);
    ASSERT_TRUE(frigate.holder->TryDockInHangar(station.hangar.Get()));
    EXPECT_FALSE(station.hangar->CanUnitsFitInHangar({ShipHullType::Fighter, ShipHullType::Fighter}));
    EXPECT_TRUE(station.hangar->CanUnitsFitInHangarIgnoreOccupancy({ShipHullType::Fighter, ShipHullType::Fighter}));
}

TEST(UnitHangar, ADockedShipSitsInItsBayWithoutColliderAndComesBackWhenItLeaves) {
    Station station({ShipHullType::Cruiser, ShipHullType::Frigate});
    Craft ship("Ship", ShipHullType::Fighter);
    // The unit is made active first so that the switch to inactive on docking can be seen.
    ship.unit->SetActiveInEngine(true);
    std::vector<std::string> events;
    station.hangar->DockedUnitsChanged.Subscribe(
        *station.object,
        [&](UnitHangar&, UnitHangarBay& bay, UnitComponentHolder* oldUnit, UnitComponentHolder* newUnit) {
            // The text is the bay id, then " out" if a unit left and " in" if one arrived, so
            // docking in bay 2 gives "2 in".
            events.push_back(std::to_string(bay.BayId) + (oldUnit ? " out" : "") + (newUnit ? " in" : ""));
        });

    // The fighter goes to the second bay, as a frigate bay is smaller than a cruiser bay.
    ASSERT_TRUE(ship.holder->TryDockInHangar(station.hangar.Get()));
    EXPECT_TRUE(ship.unit->IsDocked());
    EXPECT_EQ(ship.holder->GetDockUnit(), station.unit);
    EXPECT_EQ(station.bays[1]->GetDockedUnit(), ship.holder);
    EXPECT_EQ(ship.object->GetParent(), &station.bays[1]->GetGameObject());
    // The position is local to the bay, so zero puts the ship exactly at the bay's origin.
    EXPECT_EQ(ship.object->GetTransform().GetLocalPosition(), Vec3());
    EXPECT_FALSE(ship.object->GetComponent<Collider>()->IsEnabled());
    EXPECT_FALSE(ship.unit->IsActiveInEngine());

    // Already in this hangar: it stays where it is.
    EXPECT_TRUE(ship.holder->TryDockInHangar(station.hangar.Get()));
    EXPECT_EQ(ship.holder->GetDockedInHangarBay(), station.bays[1]);

    // Clearing the bay is enough to undo the ship's side too: its holder, parent and collider are
    // all restored.
    station.bays[1]->SetDockedUnit(nullptr);
    EXPECT_FALSE(ship.holder->IsDocked());
    EXPECT_EQ(ship.object->GetParent(), nullptr);
    EXPECT_TRUE(ship.object->GetComponent<Collider>()->IsEnabled());
    EXPECT_EQ(station.hangar->GetUnoccupiedBays().size(), 2u);
    // There are just two entries, so docking again in the same hangar raised no event.
    EXPECT_EQ(events, (std::vector<std::string>{"2 in", "2 out"}));
}

TEST(UnitHangar, MovingToAnotherCarrierFreesTheOldBayNewHangarFirst) {
    Station first({ShipHullType::Frigate});
    Station second({ShipHullType::Frigate});
    Craft ship("Ship", ShipHullType::Fighter);
    std::vector<std::string> events;
    // Builds one handler per hangar. The name is captured by value because the argument is a
    // temporary string that is gone before any event is raised; the list is shared by reference so
    // that both hangars write into one sequence.
    const auto record = [&](const std::string& name) {
        return [&events, name](UnitHangar&, UnitHangarBay&, UnitComponentHolder*, UnitComponentHolder* newUnit) {
            events.push_back(name + (newUnit ? " in" : " out"));
        };
    };
    first.hangar->DockedUnitsChanged.Subscribe(*first.object, record("first"));
    second.hangar->DockedUnitsChanged.Subscribe(*second.object, record("second"));

    ASSERT_TRUE(ship.holder->TryDockInHangar(first.hangar.Get()));
    ASSERT_TRUE(ship.holder->TryDockInHangar(second.hangar.Get()));
    EXPECT_EQ(first.bays[0]->GetDockedUnit(), nullptr);
    EXPECT_EQ(second.bays[0]->GetDockedUnit(), ship.holder);
    // The new hangar announces the ship before the old one announces its departure. A handler that
    // counts ships across hangars must allow for this order.
    EXPECT_EQ(events, (std::vector<std::string>{"first in", "second in", "first out"}));
    // The list of events ends with the test; the ship leaves its bay later.
    second.hangar->DockedUnitsChanged.UnsubscribeAll(*second.object);
}

TEST(UnitHangar, AShipOrStationWithoutFactionTakesTheOthersOnDocking) {
    const Ref<Faction> traders = GameObject::Create("Traders")->AddComponent<Faction>();
    Station station({ShipHullType::Frigate, ShipHullType::Frigate});
    Craft ship("Ship", ShipHullType::Fighter);
    // Here the station has the faction and the ship has none; below, the trader brings its faction
    // to a station without one.
    station.unit->SetFaction(traders.Get());
    ASSERT_TRUE(ship.holder->TryDockInHangar(station.hangar.Get()));
    EXPECT_EQ(ship.unit->GetFaction(), traders);

    Station empty({ShipHullType::Frigate});
    Craft trader("Trader", ShipHullType::Fighter);
    trader.unit->SetFaction(traders.Get());
    ASSERT_TRUE(trader.holder->TryDockInHangar(empty.hangar.Get()));
    EXPECT_EQ(empty.unit->GetFaction(), traders);
}

TEST(UnitHangarBay, ABayGivenAnotherUnitLetsTheFirstGo) {
    Station station({ShipHullType::Frigate, ShipHullType::Frigate});
    Craft first("First", ShipHullType::Fighter);
    Craft second("Second", ShipHullType::Fighter);
    station.bays[0]->SetDockedUnit(first.holder.Get());
    // The bay releases its first unit on both sides of the link before the check below. That unit
    // is left without a parent and is not moved to the free second bay.
    station.bays[0]->SetDockedUnit(second.holder.Get());
    EXPECT_FALSE(first.holder->IsDocked());
    EXPECT_EQ(first.object->GetParent(), nullptr);
    EXPECT_EQ(second.holder->GetDockedInHangarBay(), station.bays[0]);
    EXPECT_EQ(station.bays[0]->GetDockedUnit(), second.holder);
    EXPECT_EQ(station.hangar->GetUnoccupiedBays(), std::vector{station.bays[1]});
}

TEST(UnitHangarBay, AUnitTooLargeForTheBayIsKeptWithAnErrorAndABayOfItsOwnUnitIsRefused) {
    Station station({ShipHullType::Fighter});
    Craft frigate("Frigate", ShipHullType::Frigate);
    {
        // The braces end the expectation right after the one call it covers. Unlike
        // TryDockInHangar, setting the unit on the bay reports the size but still docks the
        // frigate.
        const ExpectedError tooLarge("UnitHangarBay received unit that is too large");
        station.bays[0]->SetDockedUnit(frigate.holder.Get());
    }
    EXPECT_EQ(frigate.holder->GetDockedInHangarBay(), station.bays[0]);

    // The station cannot become its own passenger from either side of the link.
    Station carrier({ShipHullType::Station});
    {
        const ExpectedError refused("would carry itself");
        carrier.bays[0]->SetDockedUnit(carrier.holder.Get());
    }
    EXPECT_EQ(carrier.bays[0]->GetDockedUnit(), nullptr);
    EXPECT_FALSE(carrier.holder->IsDocked());
}

TEST(UnitHangarBay, ABayWithoutHangarAndAHangarWithoutBaysOrHolderAreReported) {
    const Ref<UnitHangarBay> loose = GameObject::Create("Loose")->AddComponent<UnitHangarBay>();
    {
        const ExpectedError error("Hangar bay does not have a parent hangar");
        loose->Init();
    }
    EXPECT_EQ(loose->GetHangar(), nullptr);

    // This hangar has no parent object, hence no holder to find.
    const Ref<UnitHangar> orphan = GameObject::Create("Orphan")->AddComponent<UnitHangar>();
    orphan->Init();
    EXPECT_EQ(orphan->GetUnitComponents(), nullptr);

    Craft empty("Empty", ShipHullType::Station);
    const Ref<UnitHangar> bare = GameObject::Create("Hangar", empty.object)->AddComponent<UnitHangar>();
    {
        const ExpectedError error("Unit has hangar without any bays");
        bare->Init();
    }
    // With no bays even a single scout finds no place.
    EXPECT_FALSE(bare->CanUnitsFitInHangar({ShipHullType::Scout}));
}

TEST(UnitHangar, ReportsEachRepeatedBayIdOnceAndNamesBays) {
    Station station({ShipHullType::Frigate, ShipHullType::Frigate, ShipHullType::Cruiser, ShipHullType::Cruiser});
    // The ids 1, 2, 3, 4 become 1, 1, 3, 3. The message lists each repeated id once, in the order
    // "1,3".
    station.bays[1]->BayId = 1;
    station.bays[3]->BayId = 3;
    {
        const ExpectedError error("UnitHangar contains bay with non-unique Id: 1,3");
        station.hangar->OutputDuplicateBayIds();
    }
    // The name is built from the bay's id and its largest hull type, here 3 and Cruiser.
    station.bays[2]->AutoNameGameObject();
    EXPECT_EQ(station.bays[2]->GetGameObject().GetName(), "Bay_3_Cruiser");
}

} // namespace gatewake
