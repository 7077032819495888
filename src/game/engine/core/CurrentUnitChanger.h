#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace gatewake {

class EngineWQD;
class Person;
class Unit;

/// Moves the player's person into another unit. A unit in another sector is reached with time stopped and no active
/// sector until unused assets are unloaded; then the time scale found at the start comes back.
class CurrentUnitChanger : public Component {
public:
    void ChangeUnit(Person& player, Unit& unit);

private:
    Routine changeUnitInOtherSector(Ref<EngineWQD> engine, Ref<Person> player, Ref<Unit> unit);
    void changeNow(EngineWQD& engine, Person& player, Unit& unit);
};

} // namespace gatewake
