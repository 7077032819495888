/*
 * Gives faction tests a small working world on top of Universe, with helpers that build sectors,
 * factions, units, stations and pilots and register them with the engine. SetUp prepares the
 * faction settings and the unit classes, so a derived fixture must call it before using the
 * helpers. The order of steps within a helper matters, because components are attached and
 * initialised before the unit is registered.
 */
#pragma once

#include "game/universe/support/Universe.h"

#include "game/economy/trade/CargoTrader.h"
#include "game/factions/Faction.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"

#include <string>

namespace gatewake {

/// Registered sectors, factions, stations with a cargo trader, and ships with a pilot aboard.
class FactionModelWorld : public Universe {
protected:
    void SetUp() override {
        Universe::SetUp();
        settings().factionSettings = GameObject::Create("FactionSettings")->AddComponent<FactionSettings>();
        shipClass = MakeClass(UnitType::Ship);
        // addPilot puts a person at the controls of this class.
        shipClass->IsPilottable = true;
        asteroidClass = MakeClass(UnitType::Asteroid);
    }

    Ref<Faction> makeFaction(std::string name) const {
        // The name is copied into the object first and moved into the faction afterwards; the
        // other way round the object would get an emptied string.
        const Ref<Faction> faction = GameObject::Create(name)->AddComponent<Faction>();
        faction->Name = std::move(name);
        faction->SetEngine(engine.Get());
        return faction;
    }

    Ref<Sector> addSector(const std::string& name, double x) {
        const Ref<Sector> sector = AddSector(name, x);
        sector->SetEngine(engine.Get());
        return sector;
    }

    /// Registered with the engine, with a component holder, owned by the faction when one is given.
    Ref<Unit> addUnit(UnitClass& unitClass, Sector& sector, Faction* owner, const Vec3& position = {}) {
        const Ref<Unit> unit = AddUnit(unitClass, sector, position);
        unit->GetGameObject().AddComponent<UnitComponentHolder>()->Init();
        unit->SetEngine(engine.Get());
        // The owner may be null, as for an asteroid.
        unit->SetFaction(owner);
        return unit;
    }

    Ref<Unit> addStation(Sector& sector, Faction* owner, const Vec3& position = {}) {
        const Ref<Unit> station = AddUnit(*stationClass, sector, position);
        const Ref<UnitComponentHolder> holder = station->GetGameObject().AddComponent<UnitComponentHolder>();
        // The trader is attached before the holder's Init, so it is already there when the holder
        // sets itself up. addUnit runs Init at once and leaves no room for this.
        station->GetGameObject().AddComponent<CargoTrader>();
        holder->Init();
        station->SetEngine(engine.Get());
        station->SetFaction(owner);
        return station;
    }

    /// A pilot of the faction flying a ship of its own in the sector.
    Ref<Person> addPilot(Faction& faction, Sector& sector, const std::string& name = "Pilot") {
        const Ref<Unit> ship = addUnit(*shipClass, sector, &faction);
        const Ref<Person> person = GameObject::Create(name)->AddComponent<Person>();
        person->Name = name;
        person->UniqueId = nextPersonId++;
        person->SetFaction(&faction);
        // Person and ship are linked from both sides, since tests go from the pilot to the ship
        // and from the ship to its pilot. Setting one link alone would leave the other lookup to
        // chance.
        person->SetCurrentUnit(ship.Get());
        ship->GetComponents()->SetPilot(person.Get());
        return person;
    }

    Ref<UnitClass> shipClass;
    Ref<UnitClass> asteroidClass;
    // Each test has its own fixture object, so ids start at 500 again and differ within one test.
    int nextPersonId = 500;
};

} // namespace gatewake
