/*
 * Answers questions about the group as a whole by walking its members: cargo sums, unit types,
 * sectors and the place it calls home. Members without a controller or a ship are passed over, so
 * an empty group gives zero for the sums and true for the tests that ask about all units. The
 * cargo queries share forEachCargoBay and differ in what they gather from each bay.
 */
#include "game/ai/groups/AIGroup.h"

#include "game/ai/pilots/AIUnitController.h"
#include "game/factions/Faction.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace gatewake {

namespace {

// The callers add up in 64 bits and narrow once at the end: two bays that each report the largest
// int give the largest int, where an int sum would overflow.
int saturate(std::int64_t sum) {
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

// A ship without a cargo bay adds nothing to the sums.
template <class Visit>
void AIGroup::forEachCargoBay(Visit&& visit) const {
    for (const Ref<AIUnitController>& member : controllers) {
        const Ref<UnitComponentHolder> holder = member ? member->GetPilottedUnitComponents() : nullptr;
        if (holder && holder->cargoBayComponent)
            visit(*holder->cargoBayComponent);
    }
}

float AIGroup::GetFreeCargoSpace() const {
    float space = 0;
    forEachCargoBay([&](const CargoBayComponent& bay) { space += bay.GetFreeSpace(); });
    return space;
}

float AIGroup::GetTotalCapacity() const {
    float capacity = 0;
    forEachCargoBay([&](const CargoBayComponent& bay) { capacity += bay.GetCapacity(); });
    return capacity;
}

float AIGroup::GetTotalCargoCapacity() const {
    return GetTotalCapacity();
}

float AIGroup::GetFreeCargoSpace01() const {
    const float capacity = GetTotalCapacity();
    // Without capacity the result is 0, the same as for full bays, and the division is avoided. 30
    // free of 120 gives 0.25.
    return capacity > 0 ? GetFreeCargoSpace() / capacity : 0;
}

// A class without volume fits without limit in every bay: the sum stays at the largest count.
int AIGroup::GetTotalCapacityForCargoCount(const CargoClass& cargoClass) const {
    std::int64_t count = 0;
    forEachCargoBay([&](const CargoBayComponent& bay) { count += bay.GetFreeSpaceFor(cargoClass); });
    return saturate(count);
}

int AIGroup::GetCargoCount(const CargoClass& cargoClass) const {
    std::int64_t count = 0;
    forEachCargoBay([&](const CargoBayComponent& bay) { count += bay.GetCountOf(cargoClass); });
    return saturate(count);
}

const std::vector<Ref<CargoClass>>& AIGroup::GetCargoBayClasses() const {
    // The list isn't a member of the group, as the lambda below uses it without a capture. A
    // returned reference therefore holds its content just until the next call, whichever group
    // that is made on; copy it to keep it.
    cargoBayClassesCache.clear();
    forEachCargoBay([](const CargoBayComponent& bay) {
        for (const Ref<CargoClass>& cargoClass : bay.GetCargoClasses())
            if (std::ranges::find(cargoBayClassesCache, cargoClass) == cargoBayClassesCache.end())
                cargoBayClassesCache.push_back(cargoClass);
    });
    return cargoBayClassesCache;
}

bool AIGroup::HasTradableCargos() const {
    bool tradable = false;
    // Once one bay has said yes, the remaining ones are visited but no longer asked.
    forEachCargoBay([&](const CargoBayComponent& bay) { tradable = tradable || bay.HasTradableCargos(); });
    return tradable;
}

bool AIGroup::IsMobile() const {
    for (const Ref<AIUnitController>& member : controllers) {
        const Ref<UnitComponentHolder> holder = member ? member->GetPilottedUnitComponents() : nullptr;
        const Ref<Unit> ship = holder ? holder->GetUnit() : nullptr;
        const Ref<UnitClass> unitClass = ship ? ship->GetUnitClass() : nullptr;
        // Goes by the type of the class and not by engines: one unit that isn't a ship makes the
        // group immobile, while a ship without a drive doesn't.
        if (unitClass && unitClass->unitType != UnitType::Ship)
            return false;
    }
    return true;
}

bool AIGroup::AllUnitsInScene(const Sector& scene) const {
    for (const Ref<AIUnitController>& member : controllers) {
        const Ref<Unit> ship = member ? member->GetPilottedUnit() : nullptr;
        if (ship && ship->GetSector() != &scene)
            return false;
    }
    return true;
}

Ref<Sector> AIGroup::GetHomeSceneOrCurrent() const {
    // A home base decides alone: if it has no sector, the result is null and the faction's home
    // sector isn't tried.
    if (HomeBaseUnit)
        return HomeBaseUnit->GetSector();
    if (const Ref<FactionAIBase> ai = faction ? faction->GetFactionAI() : nullptr)
        if (ai->HomeSector)
            return ai->HomeSector;
    return GetSector();
}

// Has no step for the faction's home sector: where GetHomeSceneOrCurrent returns that one, this
// still gives the anchor's position.
Vec3 AIGroup::GetHomePositionOrCurrent() const {
    if (HomeBaseUnit)
        return HomeBaseUnit->GetTransform().GetPosition();
    return GetTransform().GetPosition();
}

} // namespace gatewake
