#include "game/universe/units/ColliderUnit.h"

#include "game/universe/units/Unit.h"
#include "platform/core/StaticReset.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace gatewake {

namespace {

/// Where a collider's search for its unit ended: the unit's object, or the root above the collider when none was
/// found. A change of components, children or parents anywhere between the collider and that object raises that
/// object's structure version, so the answer holds while the version stands.
struct FoundUnit {
    Ref<GameObject> searchEnd;
    std::uint32_t structureVersion = 0;
    Ref<Unit> unit;
};

/// The records of colliders that have gone are dropped each time the table has doubled since the last sweep.
constexpr std::size_t FirstSweepSize = 256;

std::unordered_map<std::uint64_t, FoundUnit> foundUnits;
std::size_t nextSweepSize = FirstSweepSize;

const StaticReset reset{[] {
    foundUnits.clear();
    nextSweepSize = FirstSweepSize;
}};

std::uint64_t keyOf(const Collider& collider) {
    const Handle handle = collider.GetHandle();
    return (std::uint64_t{handle.generation} << 32) | handle.slot;
}

void sweepGoneColliders() {
    if (foundUnits.size() < nextSweepSize)
        return;
    std::erase_if(foundUnits, [](const auto& entry) {
        const Handle handle{static_cast<std::uint32_t>(entry.first), static_cast<std::uint32_t>(entry.first >> 32)};
        return !Object::Resolve(handle);
    });
    nextSweepSize = std::max(FirstSweepSize, foundUnits.size() * 2);
}

} // namespace

Ref<Unit> UnitOfCollider(const Collider& collider) {
    const auto kept = foundUnits.find(keyOf(collider));
    if (kept != foundUnits.end()) {
        const GameObject* searchEnd = kept->second.searchEnd.Get();
        if (searchEnd && searchEnd->GetStructureVersion() == kept->second.structureVersion)
            return kept->second.unit;
    }
    sweepGoneColliders();
    const Ref<Unit> unit = collider.GetComponentInParent<Unit>();
    GameObject& searchEnd = unit ? unit->GetGameObject() : *collider.GetGameObject().GetRoot();
    foundUnits[keyOf(collider)] = {&searchEnd, searchEnd.GetStructureVersion(), unit};
    return unit;
}

} // namespace gatewake
