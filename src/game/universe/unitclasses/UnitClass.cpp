/*
 * Implements the data shared by units of one class: it binds the fields, derives purposes, names
 * and hull values, rolls loot quantities, creates debris and checks the class for mistakes. Debris
 * creation first picks a debris class and a scrap quantity, which uses the same loot draw that is
 * open to other callers, and only then makes a unit. Validation goes from the template's component
 * holder to the ship rules and then to the active unit; the class's own checks log what they find
 * and change nothing.
 */
#include "game/universe/unitclasses/UnitClass.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/economy/EngineEconomySettings.h"
#include "game/economy/trade/UnitSeries.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/drives/UnitEngineClass.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/holder/UnitComponentTrader.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/PwrGeneratorClass.h"
#include "game/universe/components/power/ShieldClass.h"
#include "game/universe/unitclasses/UnitClassDisplayData.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitDebris.h"
#include "game/util/collections/CollectionExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace gatewake {

GATEWAKE_COMPONENT(UnitClass);

namespace {

/// A uniform draw with both ends included, also when `max` is the largest int.
int DrawInclusive(int min, int max) {
    Random& random = Random::Shared();
    if (max < MaxInt)
        return random.Range(min, max + 1);
    // Here max + 1 would overflow, so the range is shifted down by one and the result back up: for
    // a minimum of 5 the draw starts at 4 and 1 is added. The minimum must be above the lowest
    // int, or the shift itself would overflow.
    return random.Range(min - 1, max) + 1;
}

} // namespace

// The quoted names are independent of the member names: StationPurpose, ShipType, UnitType and
// UnitSeries feed members that begin with a lower-case letter. Renaming a member does not call for
// a change to its quoted name.
void UnitClass::Describe(Fields& fields) {
    fields("PassengerGroupCountMultiplier", PassengerGroupCountMultiplier);
    fields("Legal", Legal);
    fields("AICreditsReserve", AICreditsReserve);
    fields("StationPurpose", stationPurpose);
    // Optional: a class without display data simply has no in-sector form.
    fields("DisplayData", DisplayData, Optional);
    fields("CanTradeAtOwnStation", CanTradeAtOwnStation);
    fields("PurposeWarship", PurposeWarship);
    fields("PurposeTrader", PurposeTrader);
    fields("PurposeMiner", PurposeMiner);
    fields("PurposeStealth", PurposeStealth);
    fields("PurposePassengerTransport", PurposePassengerTransport);
    fields("PurposeCourier", PurposeCourier);
    fields("PurposeEquipmentDealer", PurposeEquipmentDealer);
    fields("CombatRating", CombatRating);
    fields("AIMaxAttackDist", AIMaxAttackDist);
    fields("BaseCost", BaseCost);
    fields("CanFireAt", CanFireAt);
    fields("className", className);
    fields("ShortClassName", ShortClassName);
    fields("Description", Description);
    fields("Drag", Drag);
    fields("ExcludeFromDeliverShipMission", ExcludeFromDeliverShipMission);
    fields("GenerateMissions", GenerateMissions);
    fields("HasRepairFacilities", HasRepairFacilities);
    fields("RepairFacilitiesCostMultiplier", RepairFacilitiesCostMultiplier);
    fields("HullType", HullType);
    fields("ShipType", shipType);
    fields("IsArmed", IsArmed);
    fields("IsCivilian", IsCivilian);
    fields("IsFreighter", IsFreighter);
    fields("IsPilottable", IsPilottable);
    fields("IsUsable", IsUsable);
    fields("SeedInSandbox", SeedInSandbox);
    fields("Manufacturer", Manufacturer, Optional);
    fields("Mass", Mass, Positive);
    fields("maxHealth", maxHealth, Positive);
    fields("RepairCostMultiplier", RepairCostMultiplier);
    fields("RpCost", RpCost);
    fields("AIBuildPreferenceMultiplierFudge", AIBuildPreferenceMultiplierFudge);
    fields("SaleCost", SaleCost);
    fields("ShowInSkirmishUI", ShowInSkirmishUI);
    fields("TurnAcceleration", TurnAcceleration);
    fields("turnRate", turnRate);
    fields("UniqueID", UniqueID);
    fields("UnitPrefab", UnitPrefab, Optional);
    fields("ConstructionRateMultiplier", ConstructionRateMultiplier);
    fields("UnitSeries", unitSeries, Optional);
    fields("UnitType", unitType);
}

UnitPurpose UnitClass::GetPurposes() const {
    // The switches are independent, so a class with both the warship and the courier switch gets a
    // value that holds both flags, and a class with no switch gets None.
    const std::pair<bool, UnitPurpose> switches[] = {
        {PurposeWarship, UnitPurpose::Warship},
        {PurposeMiner, UnitPurpose::Miner},
        {PurposeTrader, UnitPurpose::Trader},
        {PurposePassengerTransport, UnitPurpose::PassengerTransport},
        {PurposeCourier, UnitPurpose::Courier},
        {PurposeStealth, UnitPurpose::Stealth},
        {PurposeEquipmentDealer, UnitPurpose::EquipmentDealer},
    };
    UnitPurpose purposes = UnitPurpose::None;
    for (const auto& [isSet, purpose] : switches)
        if (isSet)
            purposes = purposes | purpose;
    return purposes;
}

bool UnitClass::IsTurret() const {
    // The whole value has to match: a station that combines Defence (64) with Repair (32) holds 96
    // and is not a turret.
    return stationPurpose == StationPurpose::Defence;
}

bool UnitClass::IsBarebonesShip() const {
    // A ship without a className counts as barebones, and validation then limits which components
    // its bays may start with.
    return unitType == UnitType::Ship && className.empty();
}

bool UnitClass::HasComponentTrader() const {
    // The trader is looked up on the template, so the answer holds for the class and ignores
    // changes to a single unit.
    return UnitPrefab && UnitPrefab->GetComponent<UnitComponentTrader>();
}

float UnitClass::GetShieldRingRadius() const {
    // Without display data the class has no extent, so a distance reduced by this radius stays a
    // distance to the centre.
    return DisplayData ? DisplayData->Radius : 0.0f;
}

std::string UnitClass::GetActiveUnitClassName() const {
    return DisplayData ? DisplayData->ActiveUnitClassName : std::string();
}

std::string UnitClass::GetUnderConstructionActiveUnitClassName() const {
    return DisplayData ? DisplayData->UnderConstructionActiveUnitClassName : std::string();
}

bool UnitClass::GetApplyThumbnailHullColor() const {
    // Unlike the getters above, missing display data gives the permissive answer here.
    return !DisplayData || DisplayData->ApplyThumbnailHullColor;
}

int UnitClass::GetXpValue() const {
    // Integer division drops the remainder: an RpCost of 25 gives 12.
    return RpCost / 2;
}

std::string UnitClass::GetClassName(bool shortName) const {
    // An empty short name falls back to the full one, which may be empty too, as it is for
    // barebones ships.
    return shortName && !ShortClassName.empty() ? ShortClassName : className;
}

std::string UnitClass::GetClassAndSeriesName(bool shortName) const {
    std::string name = GetClassName(shortName);
    const Ref<UnitSeries> series = unitSeries;
    // Only ships carry the series in front: series A and class B give "A-B", while a ship without
    // a class name shows the series alone.
    if (unitType != UnitType::Ship || !series)
        return name;
    if (name.empty())
        return series->GetObjectName();
    return Format("{0}-{1}", series->GetObjectName(), name);
}

int UnitClass::CalculateHullValue(float healthPoints, const EngineEconomySettings& settings) {
    return CalculateHullValue(healthPoints, settings.HullValuePerHullPoint);
}

int UnitClass::CalculateHullValue(float healthPoints, float hullValuePerHullPoint) {
    // The product is formed in double and rounded once at the end: 150.5 health at 2 per point
    // gives 301.
    return RoundToInt(static_cast<double>(hullValuePerHullPoint) * healthPoints);
}

int UnitClass::CalculateDefaultHullValue(const EngineEconomySettings& settings) const {
    return CalculateHullValue(maxHealth, settings);
}

int UnitClass::DrawLootableCargoQuantity(const GameSettings& settings, int lootIndex) const {
    // A negative index turns into a huge value here; the sign test below rejects it before any
    // table is read.
    const auto index = static_cast<std::size_t>(lootIndex);
    // The four tables are parallel; an entry that one of them lacks gives nothing rather than reading past it.
    if (lootIndex < 0 || index >= settings.LootableCargoShipValueDivisors.size() ||
        index >= settings.LootableCargoMinValues.size() || index >= settings.LootableCargoMaxValues.size())
        return 0;
    // With a sale cost of 90000, a divisor of 20000, an entry minimum of 3, a multiplier of 2 and
    // an entry maximum of 8, the price gives 4.5, rounded up to 5. The upper limit is 10, cut to
    // 8, so the draw is from 5 to 8. Had the price given 12, both ends would be 8. The divisor
    // must not be zero.
    const float byPrice = static_cast<float>(SaleCost) / settings.LootableCargoShipValueDivisors[index];
    const int min = std::max(CeilToInt(byPrice), settings.LootableCargoMinValues[index]);
    const int max = std::min(CeilToInt(static_cast<double>(min) * settings.LootableCargoMaxMultiplier),
                             settings.LootableCargoMaxValues[index]);
    // A dear class can raise the minimum above the entry's maximum, which caps both.
    return DrawInclusive(std::min(min, max), max);
}

Ref<UnitDebris> UnitClass::CreateDebris(EngineWQD& engine, Sector& scene, const Vec3& position) {
    // Picking comes first, so nothing is placed in the sector when there is no scrap entry or no
    // usable debris class.
    const std::optional<DebrisPick> pick = pickDebris(engine);
    if (!pick)
        return nullptr;
    // The pick guarantees a debris class with a template, which is why neither is tested here.
    const Ref<Unit> debrisUnit =
        Unit::InstantiateInSector(pick->debrisClass->UnitPrefab->GetGameObject(), scene, position);
    if (!debrisUnit)
        return nullptr;
    debrisUnit->Init();
    const Ref<UnitDebris> debris = debrisUnit->GetComponent<UnitDebris>();
    if (!debris)
        return nullptr;
    // This is the class the debris came from, not the debris class that supplied the template.
    debris->RelatedUnitClass = this;
    debrisUnit->SetSector(&scene);
    debris->ScrapQuantity = pick->scrapQuantity;
    debris->Expires = true;
    // The name is updated last, once the related class and the quantity are in place.
    debris->UpdateName();
    return debris;
}

std::optional<UnitClass::DebrisPick> UnitClass::pickDebris(const EngineWQD& engine) const {
    const GameSettings& settings = engine.GetGameSettings();
    for (std::size_t i = 0; i < settings.LootableCargoClasses.size(); ++i) {
        // Only the scrap metal entry counts, and its index selects the matching row of the other
        // loot tables. The null test matters because an empty entry would otherwise equal a
        // missing scrap class.
        if (!engine.ScrapMetalCargoClass || settings.LootableCargoClasses[i] != engine.ScrapMetalCargoClass)
            continue;
        const int quantity = DrawLootableCargoQuantity(settings, static_cast<int>(i));
        // If the random choice yields nothing usable, the loop goes on, and a later scrap entry
        // would get its own draw.
        const Ref<UnitClass> debrisClass = CollectionExtensions::GetRandom(engine.DebrisUnitClasses);
        // A debris class without a template could make nothing.
        if (debrisClass && debrisClass->UnitPrefab)
            return DebrisPick{debrisClass, quantity};
    }
    return std::nullopt;
}

void UnitClass::Validate() const {
    if (UnitPrefab)
        if (const Ref<UnitComponentHolder> holder = UnitPrefab->GetComponent<UnitComponentHolder>())
            holder->Validate();
    // The ship rules apply to ships alone, while the active unit is checked for every unit type.
    if (unitType == UnitType::Ship)
        validateShip();
    validateActiveUnit();
}

void UnitClass::validateActiveUnit() const {
    // An empty name means there is no active unit to check, so it is not reported.
    const std::string name = GetActiveUnitClassName();
    if (name.empty())
        return;
    const Ref<GameObject> activeTemplate = EngineWQD::LoadActiveUnit(name);
    const Ref<ActiveUnit> activeUnit = activeTemplate ? activeTemplate->GetComponent<ActiveUnit>() : nullptr;
    if (!activeUnit) {
        Log::Error("Unit validation error: Class {0} has an unrecognised ActiveUnit name \"{1}\"", GetObjectName(),
                   name);
        return;
    }
    if (!activeUnit->activeUnitClass)
        Log::Error("Unit validation error: Class {0} has an ActiveUnit with a null ActiveUnitClass", GetObjectName());
}

void UnitClass::validateShip() const {
    const GameController* controller = GameController::GetInstance().Get();
    // Without a controller no class counts as the default model; only the description warning
    // depends on this.
    const bool isDefaultModel = controller && className == controller->DefaultUnitModelName;
    if (!className.empty() && !isDefaultModel && Description.empty())
        Log::Warning("{0}: has className but no description", *this);
    const Unit* prefab = UnitPrefab.Get();
    if (!prefab) {
        Log::Error("{0}: no UnitPrefab", *this);
        return;
    }
    // The link has to run both ways, since units copied from the template bring its class
    // reference with them.
    if (prefab->GetUnitClass().Get() != this)
        Log::Error("{0}: UnitClass of prefab differs", *this);
    if (IsBarebonesShip())
        validateBarebonesBays(*prefab);
}

void UnitClass::validateBarebonesBays(const Unit& prefab) const {
    // Only bays on direct children of the template are examined, and a bay that starts empty
    // passes.
    for (const Ref<ComponentBay>& bay : prefab.GetGameObject().GetComponentsInDirectChildren<ComponentBay>()) {
        const Ref<ComponentClass> componentClass = bay->InitialComponentClass;
        if (!componentClass || isBarebonesComponent(*componentClass))
            continue;
        Log::Error("{0}: Barebones ships should only have PowerGenerator / Capacitor / Engine / Shield. Found a {1}",
                   *this, *componentClass);
    }
}

bool UnitClass::isBarebonesComponent(const ComponentClass& componentClass) {
    // The kind of a component class is told by what its object carries; one of these four is
    // enough.
    return componentClass.GetComponent<PwrGeneratorClass>() || componentClass.GetComponent<UnitEngineClass>() ||
           componentClass.GetComponent<CapacitorClass>() || componentClass.GetComponent<ShieldClass>();
}

} // namespace gatewake
