#include "game/universe/unitclasses/UnitFitCheck.h"

#include "game/economy/EngineEconomySettings.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/bays/ComponentBay.h"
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
#include "platform/scene/Lifetime.h"

#include <map>
#include <numeric>

namespace gatewake {

namespace {

constexpr std::string_view UnitClassesFolder = "Prefabs/WorldData/UnitClasses";
constexpr std::string_view ComponentTypesFolder = "Prefabs/WorldData/ComponentTypes";
constexpr std::string_view GameSettingsPath = "Prefabs/WorldData/Settings/GameSettings";

bool requiresRecharge(const ComponentClass& component) {
    return component.componentType && component.componentType->RequiresRecharge;
}

/// The designed fit as the template describes it, bay by bay, before anything is spawned.
void checkBays(const UnitClass& unitClass, const Unit& prefab, std::vector<std::string>& faults) {
    const std::string& name = unitClass.GetObjectName();
    std::map<int, int> ids;
    for (const Ref<ComponentBay>& bay : prefab.GetGameObject().GetComponentsInDirectChildren<ComponentBay>()) {
        if (++ids[bay->Id] == 2)
            faults.push_back(Format("{0}: two bays have the id {1}", name, bay->Id));
        const Ref<ComponentClass> designed = bay->InitialComponentClass;
        if (!designed)
            continue;
        if (!bay->IsComponentCorrectType(*designed))
            faults.push_back(
                Format("{0}: bay {1} does not take {2}", name, bay->GetObjectName(), designed->GetObjectName()));
        else if (!bay->IsComponentCorrectRating(*designed, unitClass.HullType))
            faults.push_back(Format("{0}: {1} in bay {2} is not made for its hull", name, designed->GetObjectName(),
                                    bay->GetObjectName()));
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

void checkPrice(const UnitClass& unitClass, const Unit& prefab, std::vector<std::string>& faults) {
    const EngineEconomySettings economy;
    const int worth = prefab.CalculateDefaultMoneyValue(economy, false, true);
    if (worth > unitClass.SaleCost)
        faults.push_back(
            Format("{0}: sells for {1} but costs {2}", unitClass.GetObjectName(), worth, unitClass.SaleCost));
}

/// Every ship has a template to spawn from; a station or another unit has its bays checked once it has one.
void checkClass(const UnitClass& unitClass, const GameSettings& settings, std::vector<std::string>& faults) {
    const std::string& name = unitClass.GetObjectName();
    const bool isShip = unitClass.unitType == UnitType::Ship;
    if (!unitClass.UnitPrefab) {
        if (isShip)
            faults.push_back(Format("{0}: no unit template", name));
        return;
    }
    checkBays(unitClass, *unitClass.UnitPrefab, faults);
    if (isShip)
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
    // The counts and the power budget are a ship's: a station needs no engine, and its generator is its own affair.
    if (holder && isShip) {
        checkCounts(name, *holder, faults);
        checkPower(name, *holder, settings, faults);
    }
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
