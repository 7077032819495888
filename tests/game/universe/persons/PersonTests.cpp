/*
 * Checks how a person registers with the engine, boards a unit, takes the pilot seat, joins a
 * faction and is killed. Each test creates a PersonRegistry first, so that a later Init finds an
 * engine to register with. Persons come from MakePerson, which leaves Init to the test, because
 * the id and the parent must be set before it runs. Results are mostly read from the other end of
 * a link, such as the engine's lookup by id, the holder's crew and pilot or the faction's list of
 * people, so a change made on one side only is noticed.
 */
#include "support/TestSupport.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/components/InstalledComponents.h"
#include "game/universe/persons/Person.h"
#include "game/universe/persons/PersonExtensions.h"

#include <vector>

namespace gatewake {

namespace {

/// An engine that registers persons; no frame runs, so it never starts the world.
struct PersonRegistry {
    Ref<EngineWQD> engine = GameObject::Create("Engine")->AddComponent<EngineWQD>();
};

// An id of -1 means none yet, and Init then assigns one; any other id given here is kept, as for a
// person of a loaded game. With a parent, the person's object starts below it, which is how Init
// finds the unit to board.
Ref<Person> MakePerson(const Ref<GameObject>& parent = {}, int uniqueId = -1) {
    const Ref<Person> person = GameObject::Create("Person", parent)->AddComponent<Person>();
    person->UniqueId = uniqueId;
    return person;
}

} // namespace

TEST(Person, TakesTheLowestFreeIdFromTheCounterOnAndReportsADuplicateId) {
    PersonRegistry registry;
    const Ref<Person> first = MakePerson();
    first->Init();
    EXPECT_EQ(first->UniqueId, Person::FirstUniqueId);
    EXPECT_EQ(first->GetEngine(), registry.engine);
    EXPECT_EQ(registry.engine->GetPersonById(Person::FirstUniqueId), first);

    // Persons of a loaded game hold the next ids already.
    for (int id = Person::FirstUniqueId + 1; id <= Person::FirstUniqueId + 4; ++id)
        MakePerson({}, id)->Init();
    // The first person took 100000 and the loop took 100001 to 100004, so the search has to step
    // over four used ids and ends at 100005.
    const Ref<Person> next = MakePerson();
    next->Init();
    EXPECT_EQ(next->UniqueId, Person::FirstUniqueId + 5);

    const Ref<Person> copy = MakePerson({}, Person::FirstUniqueId);
    {
        // The block limits the expected error to this one Init.
        const ExpectedError error("has non-unique id");
        copy->Init();
    }
    // The earlier holder of the id keeps its entry; the copy must not replace it.
    EXPECT_EQ(registry.engine->GetPersonById(Person::FirstUniqueId), first);

    // Init runs once; leaving the engine deregisters.
    first->Init();
    first->SetEngine(nullptr);
    EXPECT_EQ(registry.engine->GetPersonById(Person::FirstUniqueId), nullptr);
}

TEST(Person, BoardsTheUnitAboveItAndMovesBetweenCrewsLeavingThePilotSeatEmpty) {
    PersonRegistry registry;
    TestShip ship;
    TestShip other;
    // Made below the ship's object and given no unit: Init alone puts the person into the crew.
    const Ref<Person> pilot = MakePerson(ship.object);
    pilot->Init();
    EXPECT_EQ(pilot->GetCurrentUnit(), ship.unit);
    EXPECT_EQ(ship.holder->GetCrew(), std::vector{pilot});
    pilot->SetIsPilot(true);
    EXPECT_TRUE(pilot->IsPilot());
    EXPECT_EQ(pilot->GetPilottedUnit(), ship.unit);
    EXPECT_EQ(PersonExtensions::GetRootUnit(*pilot), ship.unit);

    // The same unit again changes nothing.
    pilot->SetCurrentUnit(ship.unit.Get());
    EXPECT_EQ(ship.holder->GetCrew().size(), 1u);

    // One call has to undo the old place completely: crew entry, pilot seat and parent object. The
    // seat does not carry over, so the pilot arrives in the other ship as ordinary crew.
    pilot->SetCurrentUnit(other.unit.Get());
    EXPECT_TRUE(ship.holder->GetCrew().empty());
    EXPECT_EQ(ship.holder->GetPilot(), nullptr);
    EXPECT_EQ(other.holder->GetCrew(), std::vector{pilot});
    EXPECT_FALSE(pilot->IsPilot());
    EXPECT_EQ(pilot->GetGameObject().GetParent(), other.object);

    // Only crew: leaving a seat it does not hold does nothing.
    const Ref<Person> captain = MakePerson(other.object);
    captain->Init();
    captain->SetIsPilot(true);
    pilot->SetIsPilot(false);
    EXPECT_EQ(other.holder->GetPilot(), captain);
    captain->SetIsPilot(false);
    EXPECT_EQ(other.holder->GetPilot(), nullptr);
}

TEST(Person, RefusesAUnitWithoutComponentsAndAPilotSeatWithoutAUnit) {
    PersonRegistry registry;
    const Ref<Person> person = MakePerson();
    person->Init();
    // A bare unit has no holder to keep a crew, so boarding is refused and the person stays
    // without a unit.
    const Ref<Unit> rock = GameObject::Create("Rock")->AddComponent<Unit>();
    {
        const ExpectedError error("Cannot place a pilot on a unit without UnitComponentHolder component");
        person->SetCurrentUnit(rock.Get());
    }
    EXPECT_EQ(person->GetCurrentUnit(), nullptr);
    {
        const ExpectedError error("Cannot set pilot as no current unit or unit is not pilottable");
        person->SetIsPilot(true);
    }
    // Both queries must answer false for a person without a unit instead of failing on the null
    // unit.
    EXPECT_FALSE(person->IsActiveInGame());
    EXPECT_FALSE(person->IsRootUnitSameFaction());
}

TEST(Person, MovesBetweenTheFactionsPilotListsAndAnnouncesEachChange) {
    PersonRegistry registry;
    const Ref<Faction> guild = GameObject::Create("Guild")->AddComponent<Faction>();
    const Ref<Faction> navy = GameObject::Create("Navy")->AddComponent<Faction>();
    const Ref<Person> person = MakePerson();
    std::vector<std::pair<Faction*, Faction*>> changes;
    person->FactionChanged.Subscribe(*person,
                                     [&](Person&, Faction* from, Faction* to) { changes.emplace_back(from, to); });

    person->SetFaction(guild.Get());
    // Setting the same faction again must not raise the event; the expected list below has two
    // changes for three calls.
    person->SetFaction(guild.Get());
    person->SetFaction(navy.Get());
    EXPECT_TRUE(guild->GetPeople().empty());
    EXPECT_EQ(navy->GetPeople(), std::vector{person});
    // Each pair is the old and the new faction, and the first change starts from null because the
    // person had none.
    const std::vector<std::pair<Faction*, Faction*>> expected{{nullptr, guild.Get()}, {guild.Get(), navy.Get()}};
    EXPECT_EQ(changes, expected);

    TestShip ship;
    // The ship joins the navy before the person boards, so both sides of the comparison are the
    // same faction.
    ship.unit->SetFaction(navy.Get());
    person->SetCurrentUnit(ship.unit.Get());
    EXPECT_TRUE(person->IsRootUnitSameFaction());
    // The list of changes ends with the test; the person's clean-up comes later.
    person->FactionChanged.UnsubscribeAll(*person);
}

TEST(Person, AKillLeavesAPersonAsItWasUnlessItsObjectGoesWithIt) {
    PersonRegistry registry;
    const Ref<Faction> guild = GameObject::Create("Guild")->AddComponent<Faction>();
    TestShip ship;
    const Ref<Person> crew = MakePerson(ship.object);
    crew->SetFaction(guild.Get());
    crew->Init();
    // DestroyGameObjectOnKill is left as it was created, so the kill takes nothing away: id,
    // faction and unit all stay.
    crew->Kill();
    EXPECT_EQ(registry.engine->GetPersonById(crew->UniqueId), crew);
    EXPECT_EQ(crew->GetFaction(), guild);
    EXPECT_EQ(crew->GetCurrentUnit(), ship.unit);

    const Ref<Person> spawned = MakePerson(ship.object);
    spawned->DestroyGameObjectOnKill = true;
    spawned->SetFaction(guild.Get());
    spawned->Init();
    // Read before the kill, because the person goes with its object and its id could not be asked
    // for afterwards.
    const int id = spawned->UniqueId;
    spawned->Kill();
    EXPECT_EQ(registry.engine->GetPersonById(id), nullptr);
    // The first person is still in both lists, so only the entry of the destroyed one was removed.
    EXPECT_EQ(guild->GetPeople(), std::vector{crew});
    EXPECT_EQ(ship.holder->GetCrew(), std::vector{crew});
}

TEST(Person, NamesItsObjectAfterItsId) {
    PersonRegistry registry;
    const Ref<Person> person = MakePerson();
    person->Init();
    person->AutoNameGameObject();
    // The first free id is 100000, as no other person is registered with this engine.
    EXPECT_EQ(person->GetGameObject().GetName(), "Person: 100000");
}

} // namespace gatewake
