/*
 * Checks how component bays, the holder on their ship and a dealer decide which components fit
 * where. Bays register with the holder on their parent object, and the holder answers lookups by
 * id or name, counts components by kind and tells whether the fit departs from its design. A class
 * has to pass the bay's type and hull range, and the holder's count limits when it is to be
 * installed. The ships here are bare objects without a unit class, so tests that need a hull
 * rating pass one in or override it on the bay.
 */
#include "support/TestSupport.h"

#include "game/universe/components/bays/CompatibleComponentsCacher.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/holder/UnitComponentTrader.h"
#include "game/universe/unitclasses/UnitClass.h"

#include <stdexcept>
#include <string>

namespace gatewake {

namespace {

/// A ship object with a component holder, and bays made on demand as its children.
struct Ship {
    Ref<GameObject> object = GameObject::Create("Ship");
    Ref<UnitComponentHolder> holder = object->AddComponent<UnitComponentHolder>();

    Ref<ComponentBay> AddBay(std::string name, int id, Ref<ComponentBayType> bayType = {}) const {
        // The object gets its parent before the bay component is added, so the bay can find the
        // holder there; no test has to register it by hand. The id and type follow only
        // afterwards.
        const Ref<ComponentBay> bay = GameObject::Create(std::move(name), object)->AddComponent<ComponentBay>();
        bay->Id = id;
        bay->bayType = bayType;
        return bay;
    }
};

Ref<ComponentBayType> MakeBayType(std::string name = "Turret bay") {
    const Ref<ComponentBayType> bayType = GameObject::Create(name)->AddComponent<ComponentBayType>();
    // The name is moved only here because creating the object still needs it.
    bayType->FriendlyName = std::move(name);
    return bayType;
}

Ref<ComponentType> MakeComponentType(int minCount, int maxCount) {
    const Ref<ComponentType> type = GameObject::Create("Kind")->AddComponent<ComponentType>();
    type->MinCount = minCount;
    type->MaxCount = maxCount;
    return type;
}

// Both ends of the hull range belong to it: a class from Fighter to Destroyer still fits a
// Destroyer.
Ref<ComponentClass> MakeComponentClass(Ref<ComponentBayType> bayType, ShipHullType minHull, ShipHullType maxHull,
                                       std::string name = "Part") {
    const Ref<ComponentClass> definition = GameObject::Create(std::move(name))->AddComponent<ComponentClass>();
    definition->componentBayType = bayType;
    definition->MinHullType = minHull;
    definition->MaxHullType = maxHull;
    return definition;
}

} // namespace

TEST(ComponentBayRating, AClassFitsWhenItsHullRangeHoldsTheUnitsHullOrTheBaysOverride) {
    const Ref<ComponentBayType> turretBay = MakeBayType();
    const Ref<ComponentClass> light = MakeComponentClass(turretBay, ShipHullType::Fighter, ShipHullType::Destroyer);
    const Ref<ComponentClass> heavy = MakeComponentClass(turretBay, ShipHullType::Cruiser, ShipHullType::Battleship);
    const Ship ship;
    const Ref<ComponentBay> bay = ship.AddBay("Nose", 1, turretBay);
    // MaxClass counts only while the override is on. In the third row it is Fighter, which the
    // light class would accept, yet the Scout hull decides and the class is refused. In the fourth
    // row the override of Cruiser takes the place of the Frigate hull, so light drops out and
    // heavy fits.
    const struct {
        bool overrideRating;
        ShipHullType maxClass;
        ShipHullType unitHull;
        bool lightFits;
        bool heavyFits;
    } cases[] = {
        {false, ShipHullType::Fighter, ShipHullType::Frigate, true, false},
        {false, ShipHullType::Fighter, ShipHullType::Destroyer, true, false},
        {false, ShipHullType::Fighter, ShipHullType::Scout, false, false},
        {true, ShipHullType::Cruiser, ShipHullType::Frigate, false, true},
        {true, ShipHullType::Fighter, ShipHullType::Battleship, true, false},
    };
    for (const auto& test : cases) {
        bay->OverrideUnitClassRating = test.overrideRating;
        bay->MaxClass = test.maxClass;
        // Names the failing row by its hull and whether the override was on, as several rows share
        // a hull or a setting.
        const std::string what = FormatValue(test.unitHull) + (test.overrideRating ? " overridden" : "");
        EXPECT_EQ(bay->IsComponentClassCompatible(*light, test.unitHull), test.lightFits) << what;
        EXPECT_EQ(bay->IsComponentClassCompatible(*heavy, test.unitHull), test.heavyFits) << what;
    }
}

TEST(ComponentBayRating, AClassOfAnotherBayTypeOrABayWithoutTypeNeverFits) {
    const Ref<ComponentBayType> turretBay = MakeBayType();
    // The range from Fighter to Station holds the Frigate asked about below, so only the differing
    // bay type can turn the class away.
    const Ref<ComponentClass> shield =
        MakeComponentClass(MakeBayType("Shield bay"), ShipHullType::Fighter, ShipHullType::Station);
    const Ship ship;
    const Ref<ComponentBay> bay = ship.AddBay("Nose", 1, turretBay);
    EXPECT_FALSE(bay->IsComponentClassCompatible(*shield, ShipHullType::Frigate));

    const Ref<ComponentClass> untyped = MakeComponentClass({}, ShipHullType::Fighter, ShipHullType::Station);
    // Now neither the bay nor the class has a type. Two missing types must not count as equal, or
    // such a bay would accept such a class.
    bay->bayType = nullptr;
    EXPECT_FALSE(bay->IsComponentCorrectType(*untyped));
}

TEST(ComponentBay, ShowsItsOwnObjectNameOnlyWhenItsBayTypeAsksForIt) {
    const Ref<ComponentBayType> turretBay = MakeBayType("Turret");
    const Ship ship;
    const Ref<ComponentBay> bay = ship.AddBay("Port gun", 1, turretBay);
    EXPECT_EQ(bay->GetFriendlyName(), "Turret");
    // The switch sits on the shared bay type, so it applies to every bay of that type, while the
    // name shown comes from each bay's own object.
    turretBay->UseCustomBayNames = true;
    EXPECT_EQ(bay->GetFriendlyName(), "Port gun");
}

TEST(ComponentBay, RegistersOnceWithTheHolderOnItsParentAndLeavesWhenDestroyed) {
    const Ship ship;
    const Ref<ComponentBay> nose = ship.AddBay("Nose", 1);
    const Ref<ComponentBay> tail = ship.AddBay("Tail", 2);
    // A bay on a grandchild belongs to no holder.
    const Ref<ComponentBay> deep =
        GameObject::Create("Deep", Ref<GameObject>(nose->GetGameObject()))->AddComponent<ComponentBay>();
    EXPECT_EQ(deep->GetUnitComponents(), nullptr);
    EXPECT_EQ(nose->GetUnitComponents(), ship.holder);

    // The nose registered itself when it was made, so this second call must leave the list with
    // one entry for it, still in first place.
    ship.holder->RegisterComponentBay(nose.Get());
    EXPECT_EQ(ship.holder->GetBays(), (std::vector<Ref<ComponentBay>>{nose, tail}));
    // Searching for the bays gives the same ones in the same order as the registered list.
    EXPECT_EQ(ship.holder->FindComponentBays(), (std::vector<Ref<ComponentBay>>{nose, tail}));
    EXPECT_THROW(ship.holder->RegisterComponentBay(nullptr), std::invalid_argument);

    Destroy(Ref<GameObject>(nose->GetGameObject()));
    // The bay leaves the list by the time the frames have run; the test does not look at it right
    // after the Destroy call.
    RunFrames();
    EXPECT_EQ(ship.holder->GetBays(), (std::vector<Ref<ComponentBay>>{tail}));
}

TEST(ComponentBay, InitReportsABayWithoutHolderOnce) {
    const Ref<ComponentBay> loose = GameObject::Create("Loose")->AddComponent<ComponentBay>();
    loose->bayType = MakeBayType();
    {
        // The expectation covers only the call in this block. The second Init runs outside it, so
        // it must stay silent.
        const ExpectedError error("ComponentBay has not been parented to a Unit");
        loose->Init();
    }
    loose->Init();
}

TEST(UnitComponentHolderBays, ValidateReportsEachSharedBayIdOnceInTheOrderTheyFirstOccur) {
    const Ship ship;
    // Id 1 occurs three times and is reported once, id 2 twice and is reported once, and id 3 is
    // unique and not reported.
    for (const int id : {1, 2, 1, 3, 2, 1})
        ship.AddBay("Bay", id);
    // Both expectations are set up before Validate runs, since it reports both ids within the one
    // call.
    const ExpectedError first("Unit Ship has bays with a duplicate bay id: 1");
    const ExpectedError second("Unit Ship has bays with a duplicate bay id: 2");
    ship.holder->Validate();
}

TEST(UnitComponentHolderBays, LooksUpTheFirstRegisteredBayByIdOrExactName) {
    const Ship ship;
    const Ref<ComponentBay> first = ship.AddBay("Gun", 4);
    const Ref<ComponentBay> second = ship.AddBay("Gun", 4);
    const Ref<ComponentBay> other = ship.AddBay("Shield", 7);
    EXPECT_EQ(ship.holder->GetBayById(4), first);
    EXPECT_EQ(ship.holder->GetBayById(7), other);
    EXPECT_EQ(ship.holder->GetBayById(5), nullptr);
    EXPECT_EQ(ship.holder->GetBayByName("Gun"), first);
    // Names are compared with case, so the lower-case spelling finds nothing.
    EXPECT_EQ(ship.holder->GetBayByName("gun"), nullptr);
    // Makes sure that the two bays with equal id and name are different objects; otherwise the
    // lookups above would not show which of them wins.
    EXPECT_NE(second, first);
}

TEST(UnitComponentHolderBays, AnEmptyBayMakesTheFitModifiedOnlyWhenItHasADesignedComponent) {
    const Ship ship;
    const Ref<ComponentBay> spare = ship.AddBay("Spare", 1);
    // The spare bay is empty too, but it was designed without a component, so nothing is missing
    // from it.
    EXPECT_FALSE(ship.holder->CalculateIsModded());
    const Ref<ComponentBay> designed = ship.AddBay("Gun", 2);
    // The bay itself stays empty: only the design names a component, and that difference is what
    // counts as a modification.
    designed->InitialComponentClass = MakeComponentClass(MakeBayType(), ShipHullType::Fighter, ShipHullType::Station);
    EXPECT_TRUE(ship.holder->CalculateIsModded());
    // CalculateIsModded only returns its answer; this call stores it in IsModified.
    ship.holder->RefreshIsModded();
    EXPECT_TRUE(ship.holder->IsModified);
    EXPECT_NE(spare, nullptr);
}

TEST(UnitComponentHolderBays, TakesAnotherComponentOfAKindWithinItsCountLimits) {
    const Ship ship;
    // The ship holds none of the kind, so one more makes 1, and 1 must lie within the limits. It
    // does for 0..1 and 1..1, but falls short of 2..3 and exceeds 0..0.
    const struct {
        int minCount;
        int maxCount;
        bool supported;
    } cases[] = {{0, 1, true}, {1, 1, true}, {2, 3, false}, {0, 0, false}};
    for (const auto& test : cases) {
        const Ref<ComponentType> type = MakeComponentType(test.minCount, test.maxCount);
        EXPECT_EQ(ship.holder->CountComponentsOfType(*type), 0);
        EXPECT_EQ(ship.holder->SupportsAdditionalComponentOfType(*type), test.supported)
            << test.minCount << ".." << test.maxCount;
    }
}

TEST(ComponentBay, AnEmptyBayTakesACompatibleClassWhenItsHolderHasRoomForTheKind) {
    const Ref<ComponentBayType> turretBay = MakeBayType();
    const Ship ship;
    const Ref<ComponentBay> bay = ship.AddBay("Nose", 1, turretBay);
    // The override rates the bay without asking the unit's class.
    bay->OverrideUnitClassRating = true;
    bay->MaxClass = ShipHullType::Frigate;
    const Ref<ComponentClass> gun = MakeComponentClass(turretBay, ShipHullType::Fighter, ShipHullType::Cruiser);
    gun->componentType = MakeComponentType(0, 2);
    EXPECT_TRUE(bay->ComponentCanBeInstalled(*gun, false));
    // A limit of 0 leaves no room even though bay type and hull range still match. The kind is
    // shared through a reference, so changing it here reaches the gun without assigning it again.
    gun->componentType->MaxCount = 0;
    EXPECT_FALSE(bay->ComponentCanBeInstalled(*gun, true));
    // The room is given back first, so that the next refusal can come only from the hull:
    // Destroyer to Cruiser no longer holds the bay's Frigate.
    gun->componentType->MaxCount = 2;
    gun->MinHullType = ShipHullType::Destroyer;
    EXPECT_FALSE(bay->ComponentCanBeInstalled(*gun, true));
}

TEST(CompatibleComponentsCacher, CachesOnlyUsableOrdinaryShipClasses) {
    // The first row is the accepted one; each row after it changes a single property, so each
    // refusal points to one cause.
    const struct {
        const char* what;
        UnitType unitType;
        bool usable;
        ShipType shipType;
        bool cached;
    } cases[] = {
        {"ordinary ship", UnitType::Ship, true, ShipType::Normal, true},
        {"container ship", UnitType::Ship, true, ShipType::Container, false},
        {"unusable ship", UnitType::Ship, false, ShipType::Normal, false},
        {"station", UnitType::Station, true, ShipType::Normal, false},
    };
    for (const auto& test : cases) {
        const Ref<UnitClass> unitClass = GameObject::Create("Class")->AddComponent<UnitClass>();
        unitClass->unitType = test.unitType;
        unitClass->IsUsable = test.usable;
        unitClass->shipType = test.shipType;
        // The rule needs only the unit class, so it is asked without making a cacher.
        EXPECT_EQ(CompatibleComponentsCacher::NeedToCacheFor(*unitClass), test.cached) << test.what;
    }
}

TEST(UnitClassCompatibleComponents, ALaterEntryForABayIdReplacesTheEarlierOne) {
    UnitClassCompatibleComponents unitMods;
    // An id that was never set gives null rather than an empty entry.
    EXPECT_EQ(unitMods.GetBayComponents(3), nullptr);
    // The two entries have the same empty content. Shared pointers compare by address, so the last
    // check tells which of them is stored.
    const auto first = std::make_shared<BayCompatibleComponents>();
    const auto second = std::make_shared<BayCompatibleComponents>();
    unitMods.SetBayComponents(3, first);
    unitMods.SetBayComponents(3, second);
    EXPECT_EQ(unitMods.GetBayComponents(3), second);
}

TEST(UnitComponentTrader, ASpecificDealerOffersItsBuyableClassesOfTheBaysType) {
    const Ref<ComponentBayType> turretBay = MakeBayType();
    const Ship ship;
    const Ref<ComponentBay> bay = ship.AddBay("Nose", 1, turretBay);
    const Ref<ComponentClass> laser = MakeComponentClass(turretBay, ShipHullType::Fighter, ShipHullType::Station);
    const Ref<ComponentClass> prototype = MakeComponentClass(turretBay, ShipHullType::Fighter, ShipHullType::Station);
    // Right bay type and hull range, but not for sale; this alone keeps it out of the offer.
    prototype->AllowBuy = false;
    const Ref<ComponentClass> shield =
        MakeComponentClass(MakeBayType("Shield"), ShipHullType::Fighter, ShipHullType::Station);
    const Ref<ComponentClass> cannon = MakeComponentClass(turretBay, ShipHullType::Fighter, ShipHullType::Station);

    const Ref<UnitComponentTrader> trader = GameObject::Create("Dealer")->AddComponent<UnitComponentTrader>();
    trader->SellsSpecificComponents = true;
    // The list may hold null entries, which are passed over. Of the rest, the prototype is not for
    // sale and the shield has another bay type; laser and cannon remain in the order listed.
    trader->AvailableComponentClasses = {laser, nullptr, prototype, shield, cannon};
    EXPECT_EQ(trader->GetOfferedComponentClasses(*bay, false), (std::vector<Ref<ComponentClass>>{laser, cannon}));

    // The ship has no unit class to give a hull, so the override supplies Frigate for the check
    // that follows.
    bay->OverrideUnitClassRating = true;
    bay->MaxClass = ShipHullType::Frigate;
    // The cannon now starts at Cruiser and drops out for a Frigate bay, while the laser's range
    // from Fighter to Station still holds it.
    cannon->MinHullType = ShipHullType::Cruiser;
    EXPECT_EQ(trader->GetOfferedComponentClasses(*bay, true), (std::vector<Ref<ComponentClass>>{laser}));
}

} // namespace gatewake
