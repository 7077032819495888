/*
 * Keeps, for each unit under homing attack, the list of missiles locked on it, keyed by the unit's
 * id. Adding the first lock creates the entry and raises an event; removing the last one drops the
 * entry and raises the opposite event. The nearest-missile queries scan one unit's list and differ
 * only in whether disrupted missiles count.
 */
#include "game/combat/projectiles/MissileLockController.h"

#include "game/combat/projectiles/Missile.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitController.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <limits>

namespace gatewake {

namespace {

/// Room made for the missiles of a newly locked unit.
constexpr std::size_t LockListCapacity = 8;

Ref<Missile> nearestOf(const std::vector<Ref<Missile>>* locks, const Unit& unit, bool skipDisrupted,
                       float& nearestDist) {
    nearestDist = std::numeric_limits<float>::max();
    if (!locks)
        return nullptr;
    const Vec3 position = unit.GetTransform().GetPosition();
    Ref<Missile> nearest;
    for (const Ref<Missile>& missile : *locks) {
        if (!missile || (skipDisrupted && missile->IsDisrupted()))
            continue;
        const auto distance = static_cast<float>(Distance(missile->GetTransform().GetPosition(), position));
        // The strict comparison keeps the earlier missile on a tie: at distances 50, 30 and 30 the
        // second one is returned.
        if (distance < nearestDist) {
            nearestDist = distance;
            nearest = missile;
        }
    }
    return nearest;
}

} // namespace

void MissileLockController::AddMissileLock(Missile& missile, Unit& target) {
    std::vector<Ref<Missile>>* locks = missileLocks.Find(target.UniqueId);
    if (!locks) {
        std::vector<Ref<Missile>> created;
        created.reserve(LockListCapacity);
        missileLocks.Add(target.UniqueId, std::move(created));
        // Raised while the new list is still empty, so a handler finds that HasMissileLock is true
        // but meets no missile in the list.
        EntityGotMissileLock.Raise(*this, target);
        // A handler may have changed the registry.
        locks = missileLocks.Find(target.UniqueId);
        if (!locks)
            return;
    }
    locks->push_back(&missile);
    // The count includes the missile just added, so a first lock reports 1.
    const auto count = static_cast<int>(locks->size());
    if (const Ref<UnitController> controller = target.GetController())
        controller->NotifyMissileLock(missile, count);
}

void MissileLockController::RemoveMissileLock(Missile& missile, Unit& unit) {
    std::vector<Ref<Missile>>* locks = missileLocks.Find(unit.UniqueId);
    if (!locks)
        return;
    if (const auto place = std::ranges::find(*locks, Ref<Missile>(&missile)); place != locks->end())
        locks->erase(place);
    if (!locks->empty())
        return;
    // The entry goes before the event, so a handler that asks HasMissileLock gets false. The list
    // pointer must not be used after this.
    missileLocks.Remove(unit.UniqueId);
    EntityLostMissleLock.Raise(*this, unit);
}

void MissileLockController::RemoveMissileLocks(const Unit& unit) {
    missileLocks.Remove(unit.UniqueId);
}

bool MissileLockController::HasMissileLock(const Unit& unit) const {
    return missileLocks.Contains(unit.UniqueId);
}

const std::vector<Ref<Missile>>* MissileLockController::GetMissileLocks(const Unit& unit) const {
    return missileLocks.Find(unit.UniqueId);
}

Ref<Missile> MissileLockController::GetNearestMissileLock(const Unit& unit, float& nearestDist) const {
    return nearestOf(GetMissileLocks(unit), unit, false, nearestDist);
}

Ref<Missile> MissileLockController::GetNearestNonDisruptedMissileLock(const Unit& unit, float& nearestDist) const {
    return nearestOf(GetMissileLocks(unit), unit, true, nearestDist);
}

} // namespace gatewake
