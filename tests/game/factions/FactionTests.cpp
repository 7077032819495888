/*
 * Covers a faction's own bookkeeping: credits and cached net worth, the units it owns, its display
 * names, its id in the engine's registry, and the kill and loss counters. Most tests run a bare
 * Faction with no engine, and the registration test adds an engine to show what changes. Ownership
 * can be changed from the faction (AddUnit, RemoveUnit, ClaimUnit) or from the unit (SetFaction),
 * and both ways must keep the unit lists, type counts and credit reserve in step.
 */
#include "support/TestSupport.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionStats.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

namespace {

Ref<Faction> MakeFaction(std::string name = "Faction") {
    return GameObject::Create(std::move(name))->AddComponent<Faction>();
}

// Builds the class from YAML text, where the doubled braces come out as single ones. "Ship" and
// 300 give UnitClass: {className: Hull, UnitType: Ship, AICreditsReserve: 300}. The type must
// therefore be spelled as the loader knows it.
Ref<UnitClass> MakeClass(std::string_view type, int reserve = 0) {
    return LoadYaml(Format("UnitClass: {{className: Hull, UnitType: {0}, AICreditsReserve: {1}}}", type, reserve))
        ->GetComponent<UnitClass>();
}

// The unit has a class but no owner yet, so each test decides how ownership begins.
Ref<Unit> MakeUnit(UnitClass& unitClass) {
    const Ref<Unit> unit = GameObject::Create("Unit")->AddComponent<Unit>();
    unit->SetUnitClass(&unitClass);
    return unit;
}

} // namespace

TEST(FactionMoney, CreditsNeverGoBelowZero) {
    const Ref<Faction> faction = MakeFaction();
    EXPECT_EQ(faction->GetCredits(), 10000);
    // A negative balance is clamped to 0 without an error, unlike the negative claim count at the
    // end of these tests, which throws.
    faction->SetCredits(-5);
    EXPECT_EQ(faction->GetCredits(), 0);
}

TEST(FactionMoney, AFactionIsMinorBelowTwoAndAHalfMillionOfNetWorth) {
    // The limit is exclusive: exactly 2,500,000 is no longer minor, one credit less is. These
    // factions own no units, so their credits make up their whole net worth.
    const struct {
        std::int64_t credits;
        bool minor;
    } cases[] = {{2500000, false}, {2499999, true}};
    for (const auto& c : cases) {
        const Ref<Faction> faction = MakeFaction();
        faction->SetCredits(c.credits);
        EXPECT_EQ(faction->IsMinor(), c.minor) << c.credits;
    }
}

TEST(FactionMoney, TheTimedNetWorthStaysThirtySecondsOfTheScaledClock) {
    const Ref<Faction> faction = MakeFaction();
    RunFrames();
    // Nothing has been computed yet, so the value counts as stale, and the read below computes
    // 10000 and starts the thirty seconds. At 10 seconds the change to 500 is still hidden. At 31
    // the value is stale again and the next read picks up 500.
    EXPECT_TRUE(faction->IsNetWorthStale());
    EXPECT_EQ(faction->GetCachedNetWorth(), 10000);
    faction->SetCredits(500);
    RunSeconds(10);
    EXPECT_EQ(faction->GetCachedNetWorth(), 10000);
    RunSeconds(21);
    EXPECT_TRUE(faction->IsNetWorthStale());
    EXPECT_EQ(faction->GetCachedNetWorth(), 500);
}

TEST(FactionUnits, AUnitIsOwnedOnceAndItsReserveCountsOnce) {
    const Ref<Faction> faction = MakeFaction();
    const Ref<UnitClass> frigate = MakeClass("Ship", 300);
    const Ref<Unit> ship = MakeUnit(*frigate);
    faction->AddUnit(*ship);
    // A second add of the same unit must change nothing. Counted again, the reserve would be 600
    // and the unit would be listed twice.
    faction->AddUnit(*ship);
    EXPECT_EQ(faction->GetUnits().size(), 1u);
    EXPECT_EQ(faction->GetCountOfUnitType(UnitType::Ship), 1);
    EXPECT_EQ(faction->GetCachedCreditsReserve(), 300);
    EXPECT_EQ(ship->GetFaction(), faction);

    const Ref<Unit> stranger = MakeUnit(*frigate);
    // Removing a unit the faction does not own must not subtract that unit's reserve, although its
    // class is the same as the owned ship's.
    faction->RemoveUnit(*stranger);
    EXPECT_EQ(faction->GetCachedCreditsReserve(), 300);

    // The reserve is forced below the 300 that the ship's departure takes off. 100 less 300 must
    // stop at 0 and not become -200.
    faction->SetCachedCreditsReserve(100);
    ship->SetFaction(nullptr);
    EXPECT_TRUE(faction->GetUnits().empty());
    EXPECT_EQ(faction->GetCountOfUnitType(UnitType::Ship), 0);
    EXPECT_EQ(faction->GetCachedCreditsReserve(), 0);
    EXPECT_EQ(faction->GetCountOfUnitType(UnitType::Station), 0);
    // A type the faction has no units of gives a null list, not an empty one, so callers have to
    // check before they iterate. The count for such a type is simply 0.
    EXPECT_EQ(faction->GetUnitsByType(UnitType::Station), nullptr);
}

TEST(FactionUnits, AFactionThatEndsWithoutUnitsGoesWithItsLastShipOrStationNotWithItsPods) {
    const Ref<UnitClass> frigate = MakeClass("Ship");
    const Ref<UnitClass> pod = MakeClass("Cargo");
    const Ref<Faction> ending = MakeFaction("Ending");
    const Ref<Faction> lasting = MakeFaction("Lasting");
    ending->DestroyWhenNoUnits = true;
    const Ref<Unit> ship = MakeUnit(*frigate);
    const Ref<Unit> cargo = MakeUnit(*pod);
    ship->SetFaction(ending.Get());
    cargo->SetFaction(ending.Get());
    const Ref<Unit> otherShip = MakeUnit(*frigate);
    otherShip->SetFaction(lasting.Get());

    // The cargo pod is still owned at this point, but it does not keep the faction alive. The
    // faction is doomed with its last ship and lets go of the pod, so the pod is not left with an
    // owner that is ending.
    ship->SetFaction(nullptr);
    otherShip->SetFaction(nullptr);
    EXPECT_TRUE(ending->IsDoomed());
    EXPECT_FALSE(cargo->GetFaction());
    EXPECT_FALSE(lasting->IsDoomed());
}

TEST(FactionUnits, AUnitThatChangedTypeWhileOwnedLeavesNoEntryBehind) {
    const Ref<Faction> faction = MakeFaction();
    faction->DestroyWhenNoUnits = true;
    const Ref<UnitClass> shell = MakeClass("Station");
    const Ref<UnitClass> frigate = MakeClass("Ship");
    const Ref<Unit> unit = MakeUnit(*shell);
    faction->AddUnit(*unit);
    // The unit was filed as a Station and is a Ship by the time it is removed. A removal that
    // looked under the current type alone would leave the Station entry behind, and the faction
    // would never run out of units.
    unit->SetUnitClass(frigate.Get());
    faction->RemoveUnit(*unit);
    EXPECT_EQ(faction->GetCountOfUnitType(UnitType::Station), 0);
    EXPECT_EQ(faction->EstimateShipAndStationCount(), 0);
    EXPECT_TRUE(faction->IsDoomed());
}

TEST(FactionUnits, AClaimCountsOnlyShipsThatChangeHands) {
    const Ref<Faction> faction = MakeFaction();
    faction->Stats = faction->GetGameObject().AddComponent<FactionStats>();
    const Ref<UnitClass> frigate = MakeClass("Ship");
    const Ref<UnitClass> pod = MakeClass("Cargo");
    const Ref<Unit> ship = MakeUnit(*frigate);
    faction->ClaimUnit(*ship);
    // The ship is already owned, so this claim adds nothing, and the pod below changes hands
    // without being a ship. The total stays at 1 after three calls.
    faction->ClaimUnit(*ship);
    faction->ClaimUnit(*MakeUnit(*pod));
    EXPECT_EQ(ship->GetFaction(), faction);
    EXPECT_EQ(faction->Stats->GetTotalShipsClaimed(), 1);
}

TEST(FactionIdentity, TheSceneObjectNameShowsIdNameAndASingleKind) {
    // The short name is preferred, then the long one, then "Unnamed". A combination such as Trader
    // and Miner has no single kind to show, so the text ends with the bare underscore.
    const struct {
        const char* shortName;
        const char* name;
        FactionType type;
        const char* expected;
    } cases[] = {
        {"Abc", "Abc League", FactionType::Trader, "Faction_100003_Abc_Trader"},
        {"", "Abc League", FactionType::Navy, "Faction_100003_Abc League_Navy"},
        {"", "", FactionType::Trader | FactionType::Miner, "Faction_100003_Unnamed_"},
    };
    for (const auto& c : cases) {
        const Ref<Faction> faction = MakeFaction();
        faction->UniqueId = 100003;
        faction->ShortName = c.shortName;
        faction->Name = c.name;
        faction->factionType = c.type;
        EXPECT_EQ(faction->GetSceneObjectName(), c.expected);
    }
}

TEST(FactionIdentity, NamesFallBackOnEachOther) {
    const Ref<Faction> faction = MakeFaction();
    // A faction without names still reads as one on a label.
    EXPECT_EQ(faction->GetShortNameElseLong(), "Unknown");
    EXPECT_EQ(faction->GetLongNameElseShort(), "Unknown");
    faction->Name = "Long";
    EXPECT_EQ(faction->GetShortNameElseLong(), "Long");
    faction->ShortName = "Short";
    EXPECT_EQ(faction->GetShortNameElseLong(), "Short");
    EXPECT_EQ(faction->GetLongNameElseShort(), "Long");
    // Having names is not enough to be valid in the game. The registration test shows that
    // validity comes and goes with the engine.
    EXPECT_FALSE(faction->IsValidInGame());
    EXPECT_FALSE(faction->IsPlayerFaction());
}

// Needs the engine object's faction registry.
TEST(FactionRegistration, AFactionWithoutAnIdTakesTheFirstFreeOneAndADuplicateIsNotRegistered) {
    const Ref<EngineWQD> engine = GameObject::Create("Engine")->AddComponent<EngineWQD>();
    const Ref<Faction> first = MakeFaction("First");
    const Ref<Faction> second = MakeFaction("Second");
    first->SetEngine(engine.Get());
    second->SetEngine(engine.Get());
    // Free ids are handed out upwards from 100000, in the order the factions are registered.
    EXPECT_EQ(first->UniqueId, 100000);
    EXPECT_EQ(second->UniqueId, 100001);

    const Ref<Faction> fresh = MakeFaction("Fresh");
    fresh->SetEngine(engine.Get());
    EXPECT_EQ(fresh->UniqueId, 100002);
    EXPECT_EQ(engine->GetFactionByid(100002), fresh);

    const Ref<Faction> duplicate = MakeFaction("Duplicate");
    // This id already belongs to Second. The newcomer keeps both the id and its engine, so it
    // counts as valid in the game, but it stays out of the faction list and a lookup by id still
    // finds Second.
    duplicate->UniqueId = 100001;
    {
        const ExpectedError error("Faction Duplicate has non-unique id (100001)");
        duplicate->SetEngine(engine.Get());
    }
    EXPECT_EQ(duplicate->UniqueId, 100001);
    EXPECT_TRUE(duplicate->IsValidInGame());
    EXPECT_EQ(engine->GetFactionByid(100001), second);
    EXPECT_EQ(std::count(engine->Factions.begin(), engine->Factions.end(), duplicate), 0);

    // Detaching takes the faction out of the registry at once, so its id no longer finds anybody.
    fresh->SetEngine(nullptr);
    EXPECT_FALSE(fresh->IsValidInGame());
    EXPECT_FALSE(engine->GetFactionByid(100002));
}

TEST(FactionStatistics, CountsByClassAndByExactTypeAndRefusesANegativeClaimCount) {
    const Ref<FactionStats> stats = GameObject::Create("Stats")->AddComponent<FactionStats>();
    const Ref<UnitClass> frigate = MakeClass("Ship");
    const Ref<UnitClass> depot = MakeClass("Station");
    stats->RecordKilledUnit(*MakeUnit(*frigate));
    stats->RecordKilledUnit(*MakeUnit(*frigate));
    // Despite its name, this call raises the count by type as well, which is why one Station kill
    // is expected below.
    stats->RecordUnitsKilledCountByClass(*MakeUnit(*depot));
    stats->RecordLostUnit(*MakeUnit(*depot));
    EXPECT_EQ(stats->GetUnitsKilledCountByClass(*frigate), 2);
    EXPECT_EQ(stats->GetUnitsKilledCountByType(UnitType::Ship), 2);
    EXPECT_EQ(stats->GetUnitsKilledCountByType(UnitType::Station), 1);
    // Kills and losses are separate tallies, and a class that was never recorded reads as 0.
    EXPECT_EQ(stats->GetUnitsLostCountByClass(*frigate), 0);
    EXPECT_EQ(stats->GetUnitsLostCountByType(UnitType::Station), 1);
    EXPECT_THROW(stats->SetTotalShipsClaimed(-1), std::out_of_range);
}

} // namespace gatewake
