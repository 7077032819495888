// What a unit is worth, in credits.

#include "game/combat/damage/DestructableUnit.h"
#include "game/economy/EngineEconomySettings.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/cargo/UnitCargoLoadout.h"
#include "game/economy/cargo/UnitCargoLoadoutProfile.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Scalar.h"

#include <cstdint>

namespace gatewake {

// A unit that has no destructable part counts as having 0 hull points.
int Unit::CalculateCurrentHullValue(const EngineEconomySettings& settings) const {
    const float hullPoints = destructable ? destructable->GetCurrentHealth() : 0;
    return UnitClass::CalculateHullValue(hullPoints, settings);
}

int Unit::CalculateCurrentMoneyValue(bool includeCargo, bool includeComponents) const {
    const EngineWQD* running = EngineWQD::GetInstance().Get();
    if (running && running->EconomySettings)
        return currentMoneyValue(*running->EconomySettings, includeCargo, includeComponents);
    // An engine without economy settings values its units at the default prices, as it does its price colours.
    return currentMoneyValue(EngineEconomySettings(), includeCargo, includeComponents);
}

// Starts from an intact unit and takes off the repair cost: base 1000, full hull 500 and repairs
// of 200 give 1300. Fitted components and cargo aboard are then added if asked for. Needs
// unitClass.
int Unit::currentMoneyValue(const EngineEconomySettings& settings, bool includeCargo, bool includeComponents) const {
    // Widening the first operand makes the whole sum 64-bit. 2,000,000,000 plus 500,000,000 would
    // overflow an int; here it survives until the final step clamps it to the int range.
    std::int64_t value = std::int64_t{unitClass->BaseCost} + unitClass->CalculateDefaultHullValue(settings);
    if (destructable)
        value -= destructable->GetHullRepairCost(settings);
    // Components and cargo are both reached through the holder, so without one the two flags have
    // no effect.
    if (!components)
        return SaturateToInt(value);
    if (includeComponents)
        value += components->GetCurrentComponentsMoneyValue(false);
    if (includeCargo && components->cargoBayComponent)
        value += components->cargoBayComponent->CalculateCargoValue();
    return SaturateToInt(value);
}

namespace {

/// The base price of the class's default loadout, from the profile on the class's object.
std::int64_t defaultLoadoutValue(const UnitClass& unitClass) {
    const Ref<UnitCargoLoadoutProfile> profile = unitClass.GetComponent<UnitCargoLoadoutProfile>();
    // A class without a profile, or a profile without a loadout, adds nothing to the value.
    if (!profile || !profile->CargoLoadout)
        return 0;
    std::int64_t value = 0;
    // Entries without a cargo class are skipped. The price is widened before the multiplication,
    // since 100,000 times 30,000 already exceeds an int.
    for (const UnitCargoLoadoutItem& item : profile->CargoLoadout->Items)
        if (item.cargoClass)
            value += std::int64_t{item.cargoClass->BasePrice} * item.Quantity;
    return value;
}

} // namespace

// Values the unit as its class sets it up: damage is ignored, and the initial components and
// default loadout count instead of what is fitted or carried now.
int Unit::CalculateDefaultMoneyValue(const EngineEconomySettings& settings, bool includeCargo,
                                     bool includeComponents) const {
    std::int64_t value = std::int64_t{unitClass->BaseCost} + unitClass->CalculateDefaultHullValue(settings);
    if (includeComponents)
        value += GetDefaultComponentsMoneyValue();
    if (includeCargo)
        value += defaultLoadoutValue(*unitClass);
    return SaturateToInt(value);
}

int Unit::GetDefaultComponentsMoneyValue() const {
    std::int64_t value = 0;
    // Bays on inactive children count too, and a bay with no initial component adds nothing. The
    // total is clamped here once, before the caller adds it to its own sum.
    for (const Ref<ComponentBay>& bay : GetComponentsInChildren<ComponentBay>(Inactive::Include))
        if (bay->InitialComponentClass)
            value += bay->InitialComponentClass->GetActualCost();
    return SaturateToInt(value);
}

} // namespace gatewake
