/*
 * Chooses a leader by the sale cost of the ship each person pilots, in one pass over the faction's
 * people.
 */
#include "game/factions/ai/FactionLeaderPicker.h"

#include "game/factions/Faction.h"
#include "game/universe/persons/Person.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"

namespace gatewake {

namespace {

// Passengers, and pilots without a ship or ship class, count as 0 and so remain eligible.
int valueOf(const Person& person) {
    const Ref<Unit> unit = person.IsPilot() ? person.GetCurrentUnit() : nullptr;
    return unit && unit->GetUnitClass() ? unit->GetUnitClass()->SaleCost : 0;
}

} // namespace

Ref<Person> FactionLeaderPicker::PickBasedOnShipSize(const Faction& faction) {
    Ref<Person> best;
    int bestValue = 0;
    for (const Ref<Person>& person : faction.GetPeople()) {
        if (!person)
            continue;
        const int value = valueOf(*person);
        // The first person is taken whatever the value, so a faction of people without ships still
        // gets a leader. Values of 0, 900 and 900 pick the second person.
        if (!best || value > bestValue) {
            best = person;
            bestValue = value;
        }
    }
    return best;
}

} // namespace gatewake
