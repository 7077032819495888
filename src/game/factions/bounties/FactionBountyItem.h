#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <optional>

namespace gatewake {

class Faction;
class Person;
class Sector;
class Unit;

/// A bounty one faction has placed on one person. It stands once on its source's board and once in the engine's
/// index for the person.
class FactionBountyItem : public Object {
public:
    /// Places and pays the bounty.
    Ref<Faction> Source;
    Ref<Person> person;
    /// Credits; 0 once paid to a killer.
    int Bounty = 0;
    Ref<Sector> LastKnownScene;
    std::optional<Vec3> LastKnownPosition;
    Ref<Unit> LastKnownPilottedShip;

    /// The person is set and active in the game, and the source is set.
    bool IsValid() const;
    /// Null clears the last known sector, ship and position.
    void UpdateLastKnownPilottedShip(Unit* unit);
};

} // namespace gatewake
