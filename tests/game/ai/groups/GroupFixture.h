/*
 * Builds a small world for tests of AI groups, assembling ships, pilots and stations out of single
 * components. SetUp makes the sectors first, then the faction, then the group, since MakeGroup
 * reads the faction and hangs the group under a sector. MakeShip returns a piloted ship outside
 * any group, and AddMember runs it and then hands the pilot to a group. Unit ids come from a
 * counter shared by the ships of one fixture.
 */
#pragma once

#include "game/universe/support/Universe.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSettings.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "platform/core/Format.h"

#include <string>
#include <vector>

namespace gatewake {

/// A ship of its own class with a holder and an AI pilot.
struct GroupMember {
    Ref<UnitClass> unitClass;
    Ref<Unit> unit;
    Ref<UnitComponentHolder> holder;
    Ref<Person> person;
    Ref<AIUnitController> pilot;
};

/// Two joined sectors "A" and "B" and a third, "C", joined to neither; a faction and a group in A with no members.
/// The world counts as ready, so a group ticks when the test asks it to.
class GroupFixture : public Universe {
protected:
    void SetUp() override {
        Universe::SetUp();
        a = AddSector("A", 0);
        b = AddSector("B", 16000);
        c = AddSector("C", 32000);
        Join(*a, *b);
        faction = GameObject::Create("Faction")->AddComponent<Faction>();
        faction->ShortName = "FAC";
        group = MakeGroup(*a);
        // Set last, once sectors, faction and group exist. The flag is static and outlives the
        // fixture, so TearDown clears it before the base class takes the world apart.
        EngineWQD::LoadedAndReady = true;
    }

    void TearDown() override {
        EngineWQD::LoadedAndReady = false;
        Universe::TearDown();
    }

    Ref<AIGroup> MakeGroup(Sector& sector, int id = -1) {
        // The sector comes in only as the parent object; no separate setter is called for it.
        const Ref<AIGroup> made = GameObject::Create("Group", sector.GetGameObject())->AddComponent<AIGroup>();
        made->UniqueId = id;
        made->SetFaction(faction.Get());
        // Id and faction are set before Init, so they are already in place when it runs.
        made->Init();
        return made;
    }

    /// Not yet in a group.
    GroupMember MakeShip(Sector& sector, const Vec3& position, float maxHealth = 100, float radius = 10) {
        GroupMember member;
        // Each ship gets a class object of its own, so health and radius can differ between ships
        // without affecting others. The cast drops any fraction: 99.9 becomes 99 in the YAML.
        const Ref<GameObject> classObject =
            SpawnYaml(Format("UnitClass: {className: Ship, maxHealth: {0}}", static_cast<int>(maxHealth)));
        member.unitClass = classObject->GetComponent<UnitClass>();
        member.unitClass->DisplayData = classObject->AddComponent<UnitClassDisplayData>();
        member.unitClass->DisplayData->Radius = radius;
        const Ref<GameObject> object = GameObject::Create("Ship", sector.GetGameObject());
        object->GetTransform().SetPosition(position);
        member.unit = object->AddComponent<Unit>();
        member.holder = object->AddComponent<UnitComponentHolder>();
        member.unit->UniqueId = nextUnitId++;
        member.unit->SetUnitClass(member.unitClass.Get());
        member.unit->SetSector(&sector);
        // Class, id and sector are assigned before Init.
        member.unit->Init();
        // The pilot lives on a child object of the ship, beside its person, which is handed over
        // before the holder.
        const Ref<GameObject> brain = GameObject::Create("Pilot", object);
        member.person = brain->AddComponent<Person>();
        member.pilot = brain->AddComponent<AIUnitController>();
        member.pilot->SetPerson(member.person.Get());
        member.pilot->SetPilottedUnitComponents(member.holder.Get());
        return member;
    }

    GroupMember AddMember(const Vec3& position, float maxHealth = 100, float radius = 10) {
        // Dereferences the fixture group's sector, so the group must still be alive and in one.
        return AddMember(*group, *group->GetSector(), position, maxHealth, radius);
    }

    GroupMember AddMember(AIGroup& into, Sector& sector, const Vec3& position, float maxHealth = 100,
                          float radius = 10) {
        GroupMember member = MakeShip(sector, position, maxHealth, radius);
        member.pilot->SetAIGroup(&into);
        return member;
    }

    /// A station in the sector whose hangar has `bays` frigate bays.
    Ref<Unit> AddStation(Sector& sector, const Vec3& position, int bays) {
        const Ref<Unit> station = AddUnit(*stationClass, sector, position);
        station->GetGameObject().AddComponent<UnitComponentHolder>();
        const Ref<GameObject> hangarObject = GameObject::Create("Hangar", station->GetGameObject());
        const Ref<UnitHangar> hangar = hangarObject->AddComponent<UnitHangar>();
        for (int i = 0; i < bays; ++i) {
            const Ref<UnitHangarBay> bay = GameObject::Create("Bay", hangarObject)->AddComponent<UnitHangarBay>();
            // Ids count from 1: three bays get 1, 2 and 3, and a count of 0 leaves the hangar
            // empty.
            bay->BayId = i + 1;
            bay->MaxHullType = ShipHullType::Battleship;
        }
        // Runs after the loop, so the bays already sit under the hangar when the station and then
        // the hangar are initialised.
        station->Init();
        hangar->Init();
        return station;
    }

    Ref<Sector> a;
    Ref<Sector> b;
    Ref<Sector> c;
    Ref<Faction> faction;
    Ref<AIGroup> group;
};

} // namespace gatewake
