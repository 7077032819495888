/*
 * Answers two read-only queries on a component holder, whether any fitted component is damaged and
 * how its unit is named on display, and keeps no state.
 */
#include "game/universe/components/holder/UnitComponentHolderExtensions.h"

#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Format.h"

#include <algorithm>

namespace gatewake {

bool UnitComponentHolderExtensions::AnyComponentDamaged(const UnitComponentHolder& holder) {
    const auto& components = holder.GetUnitComponents();
    // Empty slots are skipped, and a holder without components counts as undamaged.
    return std::any_of(components.begin(), components.end(),
                       [](const Ref<ComponentBase>& component) { return component && component->IsDamaged(); });
}

std::string UnitComponentHolderExtensions::GetClassAndName(const UnitComponentHolder& holder, bool shortName) {
    const Ref<Unit> unit = holder.GetUnit();
    if (!unit)
        return {};
    std::string classAndSeries = unit->GetClassAndSeriesName(false);
    const Ref<UnitClass> unitClass = holder.GetUnitClass();
    const bool isShip = unitClass && unitClass->unitType == UnitType::Ship;
    if (!isShip || holder.GetShipName().empty())
        return classAndSeries;
    // The middle piece brings its own trailing space: class-and-series Heron and ship Dawn give
    // Heron class "Dawn", or Heron "Dawn" when short.
    return Format("{0} {1}\"{2}\"", classAndSeries, shortName ? "" : "class ", holder.GetShipName());
}

} // namespace gatewake
