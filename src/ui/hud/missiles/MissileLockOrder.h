#pragma once

#include "platform/core/Ref.h"

#include <cstddef>
#include <vector>

namespace gatewake {

class CargoClass;
class EngineWQD;
class Missile;
class Unit;

/// The missiles locked on a unit as the HUD shows them: nearest first, those at the same distance in the order in
/// which they locked.
class MissileLockOrder {
public:
    /// Fills `locks` (emptied first) with at most `maxCount` of the locks on the unit; none without an engine, a
    /// registry or a list for the unit.
    static void GetSortedLocks(const EngineWQD* engine, const Unit& unit, std::vector<Ref<Missile>>& locks,
                               std::size_t maxCount = static_cast<std::size_t>(-1));
    /// The missile's unit exists and is neither gone nor destroyed: only then can it be targeted.
    static Ref<Unit> GetTargetableUnit(const Missile* missile);
    /// The ammunition the missile's class uses, whose icon stands for it; none when it uses no cargo.
    static Ref<CargoClass> GetAmmoClass(const Missile* missile);
};

} // namespace gatewake
