#pragma once

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"

#include <vector>

namespace gatewake {

class Missile;
class Unit;

/// The engine's registry of homing missiles by the unit they are locked on; a unit has an entry exactly while a
/// missile targets it.
class MissileLockController : public Object {
public:
    /// A unit got its first lock.
    Event<MissileLockController&, Unit&> EntityGotMissileLock;
    /// A unit lost its last lock.
    Event<MissileLockController&, Unit&> EntityLostMissleLock;

    void AddMissileLock(Missile& missile, Unit& target);
    void RemoveMissileLock(Missile& missile, Unit& unit);
    /// Drops the unit's entry without an event.
    void RemoveMissileLocks(const Unit& unit);
    bool HasMissileLock(const Unit& unit) const;
    /// In the order the locks were made; none without an entry. The registry's own list.
    const std::vector<Ref<Missile>>* GetMissileLocks(const Unit& unit) const;
    /// `nearestDist` starts at the largest float and stays so without a lock; the earlier missile wins a tie.
    Ref<Missile> GetNearestMissileLock(const Unit& unit, float& nearestDist) const;
    Ref<Missile> GetNearestNonDisruptedMissileLock(const Unit& unit, float& nearestDist) const;

private:
    /// Keyed by the locked unit's id.
    OrderedMap<int, std::vector<Ref<Missile>>> missileLocks;
};

} // namespace gatewake
