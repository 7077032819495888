/*
 * Pins down how a unit class reads its YAML, derives values from its fields, prices a hull, draws
 * loot and reports gaps in its content. Classes come either from YAML text, used wherever a class
 * name is needed, or from MakeClass, which starts from the defaults and changes single fields. Two
 * fixtures add shared state: one holds settings with a single loot entry and gathers repeated
 * random draws, the other collects what validation logs.
 */
#include "support/TestSupport.h"

#include "game/engine/settings/GameSettings.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "platform/core/Scalar.h"

#include <functional>
#include <limits>
#include <set>
#include <vector>

namespace gatewake {

namespace {

// The object is called Heron but the class name stays empty, so an untuned class counts as a bare
// ship. The tuning runs on the finished component and so overrides the defaults; an empty function
// must be skipped, as calling it would throw.
Ref<UnitClass> MakeClass(const std::function<void(UnitClass&)>& tune = {}) {
    const Ref<UnitClass> definition = GameObject::Create("Heron")->AddComponent<UnitClass>();
    if (tune)
        tune(*definition);
    return definition;
}

TEST(UnitClassContent, ReadsEveryKindOfFieldAndKeepsTheDefaultsOfTheRest) {
    // The dot in DisplayData points at the component on the same object, which is how the radius
    // and the active unit's name reach the getters checked below.
    const Ref<GameObject> object = LoadYaml(R"(
UnitClass:
  className: Hawk
  ShortClassName: Hk
  maxHealth: 450
  turnRate: 2.5
  StationPurpose: Defence
  HullType: Cruiser
  ShipType: Container
  UnitType: Station
  PurposeMiner: true
  SaleCost: 75000
  UniqueID: 1201
  DisplayData: .
UnitClassDisplayData: {Radius: 32, ActiveUnitClassName: HawkActive, ApplyThumbnailHullColor: false}
)");
    const Ref<UnitClass> definition = object->GetComponent<UnitClass>();
    EXPECT_EQ(definition->GetClassName(false), "Hawk");
    EXPECT_EQ(definition->GetClassName(true), "Hk");
    EXPECT_EQ(definition->GetMaxHealth(), 450);
    EXPECT_EQ(definition->GetTurnRate(), 2.5f);
    // The purpose read from the text shows itself here: Defence alone makes the station a turret.
    EXPECT_TRUE(definition->IsTurret());
    EXPECT_EQ(definition->HullType, ShipHullType::Cruiser);
    EXPECT_EQ(definition->shipType, ShipType::Container);
    EXPECT_EQ(definition->unitType, UnitType::Station);
    EXPECT_EQ(definition->GetPurposes(), UnitPurpose::Miner);
    EXPECT_EQ(definition->SaleCost, 75000);
    EXPECT_EQ(definition->UniqueID, 1201);
    EXPECT_EQ(definition->GetShieldRingRadius(), 32);
    EXPECT_EQ(definition->GetActiveUnitClassName(), "HawkActive");
    EXPECT_FALSE(definition->GetApplyThumbnailHullColor());
    // The text sets none of these last three, so they must still hold their defaults.
    EXPECT_EQ(definition->BaseCost, 10000);
    EXPECT_EQ(definition->Drag, 0.5f);
    EXPECT_TRUE(definition->IsUsable);
}

// The HUD, the map and the brackets read the ring of every class they show.
TEST(UnitClassContent, AClassWithoutDisplayDataLoadsAndReadsAsShowingNothing) {
    const Ref<UnitClass> definition = LoadYaml("UnitClass: {className: Hawk}")->GetComponent<UnitClass>();
    EXPECT_FALSE(definition->DisplayData);
    // Each getter that draws on the display data has its own answer without it: no name, a ring of
    // 0, and for the hull colour true rather than false.
    EXPECT_EQ(definition->GetActiveUnitClassName(), "");
    EXPECT_EQ(definition->GetUnderConstructionActiveUnitClassName(), "");
    EXPECT_EQ(definition->GetShieldRingRadius(), 0);
    EXPECT_TRUE(definition->GetApplyThumbnailHullColor());
}

// The seven switches stand for the bits 1 to 64, so all of them together give 127, and two of them
// give just the union of their own bits.
TEST(UnitClassDerived, PurposesCombineOneBitForEachSwitch) {
    EXPECT_EQ(MakeClass()->GetPurposes(), UnitPurpose::None);
    const Ref<UnitClass> all = MakeClass([](UnitClass& c) {
        c.PurposeWarship = c.PurposeTrader = c.PurposeMiner = c.PurposeStealth = c.PurposePassengerTransport =
            c.PurposeCourier = c.PurposeEquipmentDealer = true;
    });
    EXPECT_EQ(static_cast<int>(all->GetPurposes()), 127);
    const Ref<UnitClass> some = MakeClass([](UnitClass& c) { c.PurposeTrader = c.PurposeStealth = true; });
    EXPECT_EQ(some->GetPurposes(), UnitPurpose::Trader | UnitPurpose::Stealth);
}

// The whole purpose counts, not just the Defence bit: a station that defends and repairs has that
// bit set and is still no turret.
TEST(UnitClassDerived, OnlyAPurelyDefensiveStationIsATurret) {
    const struct {
        StationPurpose purpose;
        bool isTurret;
    } cases[] = {
        {StationPurpose::Defence, true},
        {StationPurpose::Defence | StationPurpose::Repair, false},
        {StationPurpose::None, false},
        {StationPurpose::Shipyard, false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(MakeClass([&](UnitClass& c) { c.stationPurpose = test.purpose; })->IsTurret(), test.isTurret)
            << static_cast<int>(test.purpose);
}

// Both conditions are needed. The default class is a ship without a name and passes, the Hawk
// fails by its name, and the nameless station fails by its type alone.
TEST(UnitClassDerived, ABareHullIsAShipWithoutClassName) {
    const Ref<GameObject> named = LoadYaml("UnitClass: {className: Hawk}");
    const Ref<GameObject> station = LoadYaml("UnitClass: {UnitType: Station}");
    EXPECT_TRUE(MakeClass()->IsBarebonesShip());
    EXPECT_FALSE(named->GetComponent<UnitClass>()->IsBarebonesShip());
    EXPECT_FALSE(station->GetComponent<UnitClass>()->IsBarebonesShip());
}

// An odd cost loses its half: 3 gives 1, and 1 gives nothing at all.
TEST(UnitClassDerived, ExperienceIsHalfTheRequisitionCostRoundedDown) {
    for (const auto& [rpCost, xp] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {3, 1}, {600, 300}})
        EXPECT_EQ(MakeClass([&](UnitClass& c) { c.RpCost = rpCost; })->GetXpValue(), xp) << rpCost;
}

// Asking for the short name of a class that has none gives the full name. With neither set the
// result is empty; the object's own name, Heron, does not step in.
TEST(UnitClassNames, TheShortNameStandsInOnlyWhenAskedForAndSet) {
    const Ref<UnitClass> withoutShort = LoadYaml("UnitClass: {className: Hawk}")->GetComponent<UnitClass>();
    EXPECT_EQ(withoutShort->GetClassName(true), "Hawk");
    EXPECT_EQ(withoutShort->GetClassAndSeriesName(true), "Hawk");
    const Ref<UnitClass> station =
        LoadYaml("UnitClass: {className: Depot, ShortClassName: Dp, UnitType: Station}")->GetComponent<UnitClass>();
    EXPECT_EQ(station->GetClassAndSeriesName(false), "Depot");
    EXPECT_EQ(station->GetClassAndSeriesName(true), "Dp");
    EXPECT_EQ(MakeClass()->GetClassAndSeriesName(false), "");
}

TEST(UnitClassMoney, HullValueIsThePriceOfAPointTimesThePointsRoundedHalfToEven) {
    const struct {
        float points;
        float pricePerPoint;
        int expected;
    } cases[] = {
        {100, 12.5f, 1250},
        {1, 2.5f, 2},
        {1, 3.5f, 4},
        {5, 0.5f, 2},
        {0, 20, 0},
        {3.4e38f, 20, MaxInt}, // saturates rather than overflowing
        {std::numeric_limits<float>::quiet_NaN(), 20, 0},
    };
    for (const auto& test : cases)
        EXPECT_EQ(UnitClass::CalculateHullValue(test.points, test.pricePerPoint), test.expected)
            << test.points << " x " << test.pricePerPoint;
}

class LootableCargoQuantity : public testing::Test {
protected:
    /// One lootable entry: credits of ship price per unit, the least, the multiplier and the most.
    Ref<GameSettings> settings = GameObject::Create("Settings")->AddComponent<GameSettings>();

    // Replaces the tables with one entry each, so index 0 is the only valid one. The divisor, the
    // least and the most are looked up by index, while the multiplier is a single value for all
    // entries.
    void SetEntry(float divisor, int min, float multiplier, int max) {
        settings->LootableCargoShipValueDivisors = {divisor};
        settings->LootableCargoMinValues = {min};
        settings->LootableCargoMaxMultiplier = multiplier;
        settings->LootableCargoMaxValues = {max};
    }

    // Collects the distinct results, so a test can compare the whole range at once. If eleven
    // values are equally likely, the chance that 400 draws miss a given one is (10/11)^400, about
    // 3 in 10^17, so the random draws do not make the tests waver.
    std::set<int> Draws(const UnitClass& definition, int index = 0) {
        std::set<int> seen;
        for (int draw = 0; draw < 400; ++draw)
            seen.insert(definition.DrawLootableCargoQuantity(*settings, index));
        return seen;
    }
};

TEST_F(LootableCargoQuantity, DrawsEveryValueFromThePriceShareUpToTheMultipliedOrCappedMost) {
    // The default class has a price share of 20 at this divisor. Twice that is 40, which the entry
    // caps at 30, so the draws run from 20 to 30 with both ends included.
    SetEntry(1000, 5, 2, 30);
    std::set<int> expected;
    for (int quantity = 20; quantity <= 30; ++quantity)
        expected.insert(quantity);
    EXPECT_EQ(Draws(*MakeClass()), expected);

    // A cheap class is raised to the entry's least, and the multiplier then sets the most: 5 to 10.
    EXPECT_EQ(*Draws(*MakeClass([](UnitClass& c) { c.SaleCost = 100; })).begin(), 5);
    EXPECT_EQ(*Draws(*MakeClass([](UnitClass& c) { c.SaleCost = 100; })).rbegin(), 10);
}

TEST_F(LootableCargoQuantity, ADearClassWhoseLeastPassesTheMostGetsTheMost) {
    SetEntry(1000, 5, 2, 30);
    // The price share is 1000000 / 1000 = 1000, far above the most of 30, so the range shrinks to
    // that single value.
    EXPECT_EQ(Draws(*MakeClass([](UnitClass& c) { c.SaleCost = 1000000; })), std::set<int>{30});
    // A most of 0 means no pod, however dear the class.
    SetEntry(1000, 5, 2, 0);
    EXPECT_EQ(Draws(*MakeClass()), std::set<int>{0});
}

TEST_F(LootableCargoQuantity, AnEntryMissingFromOneOfTheTablesGivesNothing) {
    SetEntry(1000, 5, 2, 30);
    // The other tables still have an entry at index 0, so this shows that one short table is
    // enough to give 0.
    settings->LootableCargoMaxValues.clear();
    EXPECT_EQ(MakeClass()->DrawLootableCargoQuantity(*settings, 0), 0);
    SetEntry(1000, 5, 2, 30);
    // Indices past the end and below zero are both answered with 0 instead of reading outside the
    // tables.
    EXPECT_EQ(MakeClass()->DrawLootableCargoQuantity(*settings, 1), 0);
    EXPECT_EQ(MakeClass()->DrawLootableCargoQuantity(*settings, -1), 0);
}

TEST_F(LootableCargoQuantity, ADivisorOfZeroOrAnUnboundedMostStaysWithinTheEntry) {
    // A divisor of 0 counts as a share without limit, so the entry's most decides and each draw
    // gives 30.
    SetEntry(0, 5, 2, 30);
    EXPECT_EQ(Draws(*MakeClass()), std::set<int>{30});
    // Share and most are both MaxInt here, so any step beyond the top of the range would show as a
    // wrapped or smaller value.
    SetEntry(1, 5, 1, MaxInt);
    EXPECT_EQ(Draws(*MakeClass([](UnitClass& c) { c.SaleCost = MaxInt; })), std::set<int>{MaxInt});
}

class UnitClassValidation : public testing::Test {
protected:
    std::vector<std::pair<LogLevel, std::string>> logged;

    // Catches messages only while the definition is validated. The earlier sink has to go back
    // afterwards, because the temporary one refers to this fixture. Messages pile up over several
    // calls until a test clears the list.
    void Validate(const UnitClass& definition) {
        const Log::Sink outer =
            Log::SetSink([&](LogLevel level, const std::string& message) { logged.emplace_back(level, message); });
        definition.Validate();
        Log::SetSink(outer);
    }
};

TEST_F(UnitClassValidation, AShipWithoutTemplateIsAnErrorAndANamedOneWithoutDescriptionAWarning) {
    Validate(*LoadYaml("{name: Hawk, UnitClass: {className: Hawk}}")->GetComponent<UnitClass>());
    // The order is part of the check: the warning about the description comes before the error
    // about the template. The top-level name in the text is what the messages begin with.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].first, LogLevel::Warning);
    EXPECT_THAT(logged[0].second, testing::HasSubstr("Hawk (UnitClass): has className but no description"));
    EXPECT_EQ(logged[1].first, LogLevel::Error);
    EXPECT_THAT(logged[1].second, testing::HasSubstr("Hawk (UnitClass): no UnitPrefab"));
}

TEST_F(UnitClassValidation, ADescribedOrBareShipOnlyLacksItsTemplateAndOtherKindsNeedNone) {
    Validate(*LoadYaml("UnitClass: {className: Hawk, Description: A scout.}")->GetComponent<UnitClass>());
    Validate(*MakeClass());
    // One message from each call: the first ship has its description, and the second has no class
    // name and so needs none.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_THAT(logged[0].second, testing::HasSubstr("no UnitPrefab"));
    EXPECT_THAT(logged[1].second, testing::HasSubstr("no UnitPrefab"));

    logged.clear();
    // A named asteroid without description or template logs nothing, so both demands are made of
    // ships and not of this kind.
    Validate(*LoadYaml("UnitClass: {className: Rock, UnitType: Asteroid}")->GetComponent<UnitClass>());
    EXPECT_TRUE(logged.empty());
}

} // namespace

} // namespace gatewake
