#include "game/universe/unitclasses/UnitFitCheck.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/economy/EngineEconomySettings.h"
#include "game/engine/core/ContentFault.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/PwrGeneratorClass.h"
#include "game/universe/components/power/ShieldClass.h"
#include "game/universe/components/turrets/TurretClass.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "platform/content/Resources.h"
#include "platform/core/Format.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Lifetime.h"

#include <map>
#include <numeric>
#include <span>

namespace gatewake {

namespace {

constexpr std::string_view UnitClassesFolder = "Prefabs/WorldData/UnitClasses";
constexpr std::string_view ComponentTypesFolder = "Prefabs/WorldData/ComponentTypes";
constexpr std::string_view GameSettingsPath = "Prefabs/WorldData/Settings/GameSettings";
constexpr std::string_view ActiveUnitsFolder = "Prefabs/WorldData/ActiveUnits/";
/// AI groups fly in sixes and dock together or not at all: a trader ignores a station that cannot take its group.
constexpr std::size_t WholeGroup = 6;
/// Groups stop to dock at twice the station's radius, so its hull must end inside that.
constexpr float DockingStopRadii = 2;

bool requiresRecharge(const ComponentClass& component) {
    return component.componentType && component.componentType->RequiresRecharge;
}

/// Saves keep the bay ids, and a unit with two bays of one id would install and restore only one of them.
template <class Bay>
void checkBayIds(const UnitClass& unitClass, std::span<const Ref<Bay>> bays, std::string_view idField,
                 int (*idOf)(const Bay&), std::vector<std::string>& faults) {
    std::map<int, int> ids;
    for (const Ref<Bay>& bay : bays)
        if (++ids[idOf(*bay)] == 2)
            faults.push_back(Format("{0}: {1}: two bays have the {2} {3}", Resources::Where(*bay, idField),
                                    unitClass.GetObjectName(), idField, idOf(*bay)));
}

/// A save keeps a scene's design of the bay with id n as an entry for bay -1 - n, which no bay may bear: a template
/// with such a bay would take an older save's design for that bay's fit. A bay without an id of its own has -1.
constexpr int LowestBayId = -1;

/// The designed fit as the template describes it, bay by bay, before anything is spawned.
void checkBays(const UnitClass& unitClass, const Unit& prefab, std::vector<std::string>& faults) {
    const std::string& name = unitClass.GetObjectName();
    const std::vector<Ref<ComponentBay>> bays = prefab.GetGameObject().GetComponentsInDirectChildren<ComponentBay>();
    checkBayIds<ComponentBay>(unitClass, bays, "Id", [](const ComponentBay& bay) { return bay.Id; }, faults);
    for (const Ref<ComponentBay>& bay : bays)
        if (bay->Id < LowestBayId)
            faults.push_back(Format("{0}: {1}: bay {2} has the Id {3}, below {4}, which saves keep for their own",
                                    Resources::Where(*bay, "Id"), name, bay->GetObjectName(), bay->Id, LowestBayId));
    const std::vector<Ref<UnitHangarBay>> hangarBays = prefab.GetComponentsInChildren<UnitHangarBay>(Inactive::Include);
    checkBayIds<UnitHangarBay>(
        unitClass, hangarBays, "BayId", [](const UnitHangarBay& bay) { return bay.BayId; }, faults);
    for (const Ref<ComponentBay>& bay : bays) {
        const Ref<ComponentClass> designed = bay->InitialComponentClass;
        if (!designed)
            continue;
        const std::string where = Resources::Where(*bay, "InitialComponentClass");
        if (!bay->IsComponentCorrectType(*designed))
            faults.push_back(Format("{0}: {1}: bay {2} does not take {3}", where, name, bay->GetObjectName(),
                                    designed->GetObjectName()));
        else if (!bay->IsComponentCorrectRating(*designed, unitClass.HullType))
            faults.push_back(Format("{0}: {1}: {2} in bay {3} is not made for its hull", where, name,
                                    designed->GetObjectName(), bay->GetObjectName()));
    }
}

/// Counted on the spawned ship, from what registered with its holder: a component that never attached counts for none.
void checkCounts(const std::string& name, const UnitComponentHolder& holder, std::vector<std::string>& faults) {
    for (const Ref<ComponentType>& type : Resources::LoadAll<ComponentType>(ComponentTypesFolder)) {
        const int count = holder.CountComponentsOfType(*type);
        if (count < type->MinCount || count > type->MaxCount)
            faults.push_back(Format("{0}: {1} {2} fitted, {3} to {4} allowed", name, count, type->FriendlyName,
                                    type->MinCount, type->MaxCount));
    }
}

void checkInstalled(const std::string& name, const UnitComponentHolder& holder, std::vector<std::string>& faults) {
    for (const Ref<ComponentBay>& bay : holder.GetBays()) {
        if (!bay->InitialComponentClass || bay->GetInstalledComponentClass() == bay->InitialComponentClass)
            continue;
        faults.push_back(Format("{0}: bay {1} did not install {2}", name, bay->GetObjectName(),
                                bay->InitialComponentClass->GetObjectName()));
    }
}

void checkPower(const std::string& name, const UnitComponentHolder& holder, const GameSettings& settings,
                std::vector<std::string>& faults) {
    std::vector<const ComponentClass*> fit;
    float generated = 0;
    for (const Ref<ComponentBase>& component : holder.GetUnitComponents()) {
        const Ref<ComponentClass> componentClass = component->GetComponentClass();
        if (!componentClass)
            continue;
        fit.push_back(componentClass.Get());
        if (const auto* generator = dynamic_cast<const PwrGeneratorClass*>(componentClass.Get()))
            generated += generator->PowerGenRate;
    }
    const float needed = FullLoadRecharge(fit, settings);
    if (generated < needed)
        faults.push_back(
            Format("{0}: the generator makes {1} a second, the fit needs {2} at full load", name, generated, needed));
}

/// The in-sector templates the class names, and its construction form, must exist and carry an `ActiveUnit`.
void checkInSectorForms(const UnitClass& unitClass, std::vector<std::string>& faults) {
    const std::string name = ContentFaultAt(unitClass, "DisplayData");
    for (const std::string& form :
         {unitClass.GetActiveUnitClassName(), unitClass.GetUnderConstructionActiveUnitClassName()}) {
        if (form.empty())
            continue;
        const Ref<GameObject> prefab = Resources::Load(std::string(ActiveUnitsFolder) + form);
        if (!prefab || !prefab->GetComponent<ActiveUnit>())
            faults.push_back(Format("{0}: no in-sector template {1}", name, form));
    }
    if (unitClass.unitType == UnitType::Station && unitClass.GetActiveUnitClassName().empty())
        faults.push_back(Format("{0}: a station without an in-sector template", name));
    if (unitClass.unitType == UnitType::Station && unitClass.GetUnderConstructionActiveUnitClassName().empty())
        faults.push_back(Format("{0}: a station without a construction form", name));
}

/// A station's hull ends where docking groups stop; a station that is not a defence turret takes a whole group, and
/// each hangar bay opens away from the hull, so that a ship leaving it does not fly into the station.
void checkStation(const UnitClass& unitClass, const Unit& unit, std::vector<std::string>& faults) {
    const std::string name = ContentFaultAt(unitClass);
    const float radius = unitClass.GetShieldRingRadius();
    if (const Ref<SphereCollider> hull = unit.GetComponent<SphereCollider>();
        hull && hull->GetRadius() > DockingStopRadii * radius)
        faults.push_back(
            Format("{0}: the hull of radius {1} reaches past twice the radius {2}", name, hull->GetRadius(), radius));
    const Ref<UnitHangar> hangar = unit.GetComponentInChildren<UnitHangar>(Inactive::Include);
    if (unitClass.IsTurret()) {
        if (!unitClass.IsArmed)
            faults.push_back(Format("{0}: a defence turret that is not armed", name));
        return;
    }
    if (!hangar || !hangar->CanUnitsFitInHangarIgnoreOccupancy(std::vector(WholeGroup, ShipHullType::Cruiser))) {
        faults.push_back(Format("{0}: the hangar does not take a group of {1} cruisers", name, WholeGroup));
        return;
    }
    const Vec3 centre = unit.GetTransform().GetPosition();
    for (const Ref<UnitHangarBay>& bay : hangar->GetComponentsInChildren<UnitHangarBay>(Inactive::Include)) {
        const Transform& place = bay->GetTransform();
        if (Dot(place.GetPosition() - centre, place.GetForward()) <= 0)
            faults.push_back(Format("{0}: hangar bay {1} opens towards the hull", name, bay->BayId));
    }
}

/// Every turret of an armed station attached, and the generator can feed them and the shield at once.
void checkArmedStation(const std::string& name, const UnitComponentHolder& holder, const GameSettings& settings,
                       std::vector<std::string>& faults) {
    bool hasTurret = false;
    for (const Ref<ComponentBase>& component : holder.GetUnitComponents())
        hasTurret = hasTurret || dynamic_cast<const TurretClass*>(component->GetComponentClass().Get()) != nullptr;
    if (!hasTurret)
        faults.push_back(Format("{0}: an armed station without a turret", name));
    checkPower(name, holder, settings, faults);
}

void checkPrice(const UnitClass& unitClass, const Unit& prefab, std::vector<std::string>& faults) {
    const EngineEconomySettings economy;
    const int worth = prefab.CalculateDefaultMoneyValue(economy, false, true);
    if (worth > unitClass.SaleCost)
        faults.push_back(Format("{0}: SaleCost {1} is below {2}, what the ship and its fit are worth",
                                ContentFaultAt(unitClass, "SaleCost"), unitClass.SaleCost, worth));
}

/// Every ship and station has a template to spawn from; another unit has its bays checked once it has one.
void checkClass(const UnitClass& unitClass, const GameSettings& settings, std::vector<std::string>& faults) {
    const std::string name = ContentFaultAt(unitClass, "UnitPrefab");
    const bool isShip = unitClass.unitType == UnitType::Ship;
    const bool isStation = unitClass.unitType == UnitType::Station;
    checkInSectorForms(unitClass, faults);
    if (!unitClass.UnitPrefab) {
        if (isShip || isStation)
            faults.push_back(Format("{0}: no unit template", name));
        return;
    }
    checkBays(unitClass, *unitClass.UnitPrefab, faults);
    if (isShip || isStation)
        checkPrice(unitClass, *unitClass.UnitPrefab, faults);
    const Ref<Unit> unit = Instantiate(unitClass.UnitPrefab);
    const Ref<UnitComponentHolder> holder = unit->GetComponent<UnitComponentHolder>();
    if (holder) {
        holder->Init();
        holder->InstallDefaultComponents();
        checkInstalled(name, *holder, faults);
    } else if (isShip) {
        faults.push_back(Format("{0}: the template has no component holder", name));
    }
    // The counts are a ship's: a station needs no engine. An unarmed station's shield may recharge slowly, but an
    // armed one must fight at full load.
    if (holder && isShip) {
        checkCounts(name, *holder, faults);
        checkPower(name, *holder, settings, faults);
    }
    if (isStation)
        checkStation(unitClass, *unit, faults);
    if (holder && isStation && unitClass.IsArmed)
        checkArmedStation(name, *holder, settings, faults);
    DestroyImmediate(&unit->GetGameObject());
}

} // namespace

float FullLoadRecharge(const std::vector<const ComponentClass*>& fit, const GameSettings& settings) {
    float needed = 0;
    for (const ComponentClass* component : fit) {
        if (!requiresRecharge(*component))
            continue;
        if (const auto* turret = dynamic_cast<const TurretClass*>(component); turret && turret->EnergyCost > 0)
            needed += turret->EnergyChargeRate;
        if (const auto* shield = dynamic_cast<const ShieldClass*>(component)) {
            const float capacity = std::accumulate(shield->Capacities.begin(), shield->Capacities.end(), 0.0f);
            needed +=
                capacity * settings.ShieldRelativeRegenRate * shield->RegenRateMultiplier * shield->RegenEnergyCost;
        }
    }
    return needed;
}

std::vector<std::string> CheckUnitFits() {
    std::vector<std::string> faults;
    const Ref<GameSettings> settings = Resources::Load<GameSettings>(GameSettingsPath);
    if (!settings)
        return {Format("{0} is missing", GameSettingsPath)};
    for (const Ref<UnitClass>& unitClass : Resources::LoadAll<UnitClass>(UnitClassesFolder))
        checkClass(*unitClass, *settings, faults);
    return faults;
}

} // namespace gatewake
