/*
 * Provides the unit's services around its components: construction, cargo and ammunition,
 * passengers, pilot and crew, ship name and money value. StartConstruction sets the flag under
 * which TickConstruction adds progress and health, until CompleteConstruction clears it and
 * announces the unit. A change of pilot runs through SetPilot into OnPilotChanged, which releases
 * the old pilot before it connects the new one. The ship name goes together with shipNameIndex,
 * where a negative index means that the name holds no entry in the ShipNames list.
 */
#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitComponents.h"
#include "game/combat/active/ActiveUnitShip.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/projectiles/ProjectileClass.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/cargo/UnitCargoLoadout.h"
#include "game/economy/cargo/UnitCargoLoadoutAuto.h"
#include "game/economy/cargo/UnitCargoLoadoutProfile.h"
#include "game/economy/passengers/PassengerGroup.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/cargo/PassengerModuleClass.h"
#include "game/universe/components/cargo/PassengerModuleComponent.h"
#include "game/universe/components/drives/UnitEngineComponent.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "game/universe/components/turrets/TractorTurretComponent.h"
#include "game/universe/components/turrets/TurretComponent.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/StationPurpose.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitController.h"
#include "game/worldgen/ShipNames.h"
#include "platform/core/Log.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

// Construction.

void UnitComponentHolder::SetConstructionProgress(float value) {
    // Changes the progress alone. Health stays as it is, and even a value of 1 does not complete
    // the unit; that happens in the next TickConstruction.
    constructionProgress = Clamp01(value);
}

void UnitComponentHolder::StartConstruction() {
    IsUnderConstruction = true;
    constructionProgress = 0;
    // Has to come after the reset, since it derives the health from constructionProgress. At zero
    // progress the unit gets exactly the initial share of its health.
    SetHealthForConstructionProgress();
}

void UnitComponentHolder::TickConstruction(float elapsedTime) {
    if (!unit || !engine)
        return;
    const Ref<UnitClass> unitClass = GetUnitClass();
    const Ref<DestructableUnit> destructable = unit->GetDestructable();
    if (!unitClass || !destructable)
        return;
    const GameSettings& settings = engine->GetGameSettings();
    const float maxHealth = unitClass->GetMaxHealth();
    // Hit points built in this step. With a multiplier of 2, 0.5 seconds elapsed and 0.1 seconds
    // per hit point, that is 2 * (0.5 / 0.1) = 10, which on a maximum of 200 adds 0.05 to the
    // progress.
    const float built = unitClass->ConstructionRateMultiplier * (elapsedTime / settings.ConstructionTimePerHp);
    // Not clamped here: only the property clamps.
    constructionProgress += built / maxHealth;
    // Added to the current health instead of being recomputed from the progress, so damage taken
    // while building is not undone. The factor leaves out the share granted at the start: with an
    // initial share of 0.2, 10 built points add 8, and an undamaged unit goes from 40 to 200 over
    // the whole build.
    const float health = destructable->GetCurrentHealth() + built * (1 - settings.ConstructionInitialHealth);
    // The last step can build more than is left, so the sum is capped at the maximum.
    destructable->SetCurrentHealth(std::min(health, maxHealth));
    if (constructionProgress >= 1)
        CompleteConstruction();
}

void UnitComponentHolder::SetHealthForConstructionProgress() {
    if (!unit || !engine || !unit->GetDestructable())
        return;
    const float initial = engine->GetGameSettings().ConstructionInitialHealth;
    // Linear from the initial share to full health: with an initial share of 0.2 and half the
    // progress, 0.2 + 0.8 * 0.5 = 0.6 of the maximum.
    unit->GetDestructable()->SetHealthNormalized(initial + (1 - initial) * constructionProgress);
}

void UnitComponentHolder::CompleteConstruction() {
    // Cleared before OnUnitActive is called below; with the flag still set, the components would
    // refuse again.
    IsUnderConstruction = false;
    // Removes the overshoot that the unclamped sum in TickConstruction may leave.
    constructionProgress = 1;
    if (!unit)
        return;
    // The components refused their in-sector form while the unit was being built.
    if (unit->IsActiveInEngine())
        unit->OnUnitActive();
    if (engine)
        engine->NotifyUnitConstructed(*unit);
}

// Cargo.

int UnitComponentHolder::GetCargoCountOf(const CargoClass& cargoClass) const {
    return cargoBayComponent ? cargoBayComponent->GetCountOf(cargoClass) : 0;
}

Ref<UnitCargoLoadout> UnitComponentHolder::GetDefaultCargoLoadout() const {
    // A loadout on the unit's own object takes precedence over the one in its class's profile.
    // With neither, the result is null and the callers add nothing.
    if (const Ref<UnitCargoLoadout> own = GetComponent<UnitCargoLoadout>())
        return own;
    const Ref<UnitClass> unitClass = unit ? unit->GetUnitClass() : nullptr;
    if (!unitClass)
        return {};
    const Ref<UnitCargoLoadoutProfile> profile = unitClass->GetComponent<UnitCargoLoadoutProfile>();
    return profile ? profile->CargoLoadout : nullptr;
}

void UnitComponentHolder::AddDefaultCargoLoadout() {
    const Ref<UnitCargoLoadout> loadout = GetDefaultCargoLoadout();
    // A loadout that applies itself does so once the world is ready.
    if (!loadout || loadout.As<UnitCargoLoadoutAuto>())
        return;
    loadout->Apply(unit.Get());
}

void UnitComponentHolder::AddRandomDefaultCargoLoadout(float minRandomQuantityPercentage,
                                                       float maxRandomQuantityPercentage) {
    const Ref<UnitCargoLoadout> loadout = GetDefaultCargoLoadout();
    if (!loadout || loadout.As<UnitCargoLoadoutAuto>())
        return;
    loadout->ApplyRandomQuantity(unit.Get(), minRandomQuantityPercentage, maxRandomQuantityPercentage);
}

void UnitComponentHolder::AddDefaultProjectileAmmo() {
    AddDefaultProjectileAmmo(1, false);
}

void UnitComponentHolder::AddDefaultProjectileAmmo(float countMultiplier, bool ignoreCapacity) {
    // A copy, so the loop does not depend on Turrets staying unchanged while cargo is added.
    const std::vector<Ref<TurretComponent>> turrets = Turrets;
    for (const Ref<TurretComponent>& turret : turrets) {
        if (!turret)
            continue;
        // The cast yields null for turrets of any other class, which are passed over.
        if (const Ref<ProjectileTurretClass> turretClass = turret->GetComponentClass().As<ProjectileTurretClass>())
            AddDefaultProjectileAmmo(countMultiplier, *turretClass, ignoreCapacity);
    }
}

// Runs once for each projectile turret, so two turrets of the same class add the ammunition twice.
// Projectiles that share an ammunition class each add their own share as well.
void UnitComponentHolder::AddDefaultProjectileAmmo(float countMultiplier, ProjectileTurretClass& projectileTurretClass,
                                                   bool ignoreCapacity) {
    if (!cargoBayComponent)
        return;
    for (const Ref<ProjectileClass>& projectileRef : projectileTurretClass.CompatibleProjectiles) {
        const ProjectileClass* projectile = projectileRef.Get();
        if (!projectile || !projectile->AmmoClass || projectile->AmmoRequirement <= 0)
            continue;
        // Rounded up, so a small multiplier still gives at least one round of anything with a
        // positive complement: 5 * 0.5 = 2.5 becomes 3.
        const int quantity = CeilToInt(static_cast<float>(projectile->DefaultAmmoComplement) * countMultiplier);
        cargoBayComponent->AddToCargo(*projectile->AmmoClass, quantity, ignoreCapacity);
    }
}

bool UnitComponentHolder::IsCargoClassCompatibleWithAnyComponent(const CargoClass& cargoClass) const {
    return std::any_of(unitComponents.begin(), unitComponents.end(), [&](const Ref<ComponentBase>& component) {
        return component && component->CanUseCargoClass(cargoClass);
    });
}

Ref<TractorTurretComponent> UnitComponentHolder::GetTractorTurret() const {
    // The first match in list order wins. Since the recharge priority reorders the same list, it
    // can change which of several tractor turrets is returned.
    for (const Ref<ComponentBase>& component : unitComponents)
        if (const Ref<TractorTurretComponent> tractor = component.As<TractorTurretComponent>())
            return tractor;
    return {};
}

// Passengers.

void UnitComponentHolder::AddPassengerGroup(PassengerGroup& passengerGroup) {
    passengerGroups.push_back(&passengerGroup);
    PassengerGroupsChanged.Raise(*this);
}

void UnitComponentHolder::RemovePassengerGroup(PassengerGroup& passengerGroup) {
    const auto found = std::find(passengerGroups.begin(), passengerGroups.end(), Ref<PassengerGroup>(passengerGroup));
    // An unknown group is ignored without raising the event, so listeners hear only of real
    // removals. If the group is listed more than once, just its first entry goes.
    if (found == passengerGroups.end())
        return;
    passengerGroups.erase(found);
    PassengerGroupsChanged.Raise(*this);
}

int UnitComponentHolder::GetPassengerCapacity() const {
    if (!PassengerModule || !PassengerModule->passengerModuleClass)
        return 0;
    return PassengerModule->passengerModuleClass->PassengerCapacity;
}

int UnitComponentHolder::GetPassengerCount() const {
    int count = 0;
    for (const Ref<PassengerGroup>& group : passengerGroups)
        if (const PassengerGroup* aboard = group.Get())
            count += aboard->GetPassengerCount();
    return count;
}

int UnitComponentHolder::GetFreePassengerSpace() const {
    // Can be negative: without a passenger module the capacity is 0, so 4 passengers still aboard
    // give -4.
    return GetPassengerCapacity() - GetPassengerCount();
}

// Pilot and crew.

void UnitComponentHolder::SetPilot(Person* value) {
    // Setting the same pilot again must not release and reconnect them, nor repeat the
    // notifications.
    if (Ref<Person>(value) == pilot)
        return;
    const Ref<Person> oldPilot = pilot;
    // Replaced before OnPilotChanged runs, because that method takes the new pilot from this field
    // and gets only the old one as an argument.
    pilot = value;
    OnPilotChanged(oldPilot.Get());
}

void UnitComponentHolder::OnPilotChanged(Person* oldPilot) {
    if (oldPilot) {
        const Ref<UnitController> oldController = oldPilot->unitController;
        // The old controller is released only if it still pilots this unit. One that has already
        // moved on to another unit keeps it.
        if (oldController && unit && oldController->GetPilottedUnit() == unit)
            oldController->SetPilottedUnit(nullptr);
        oldPilot->NotifyPilotStatusChanged(*this);
    }
    // An abandoned unit loses its engine supply and turn command but keeps its faction, which is
    // changed only for a new pilot.
    if (!pilot) {
        RemovePilotControl();
        return;
    }
    Person& newPilot = *pilot;
    // Comes before the faction and the controller are read, so both are taken from an initialised
    // person.
    newPilot.Init();
    if (unit)
        unit->SetFaction(newPilot.GetFaction().Get());
    const Ref<UnitClass> unitClass = GetUnitClass();
    // Only a warning: the pilot is installed all the same. Defence stations are exempt from it.
    if (unitClass && !unitClass->IsPilottable && unitClass->stationPurpose != StationPurpose::Defence)
        Log::Warning("This unitclass (\"{0}\") is not marked as pilottable", unitClass->ToString());
    newPilot.SetCurrentUnit(unit.Get());
    if (newPilot.unitController)
        newPilot.unitController->SetPilottedUnitComponents(this);
    newPilot.NotifyPilotStatusChanged(*this);
}

Ref<UnitController> UnitComponentHolder::GetController() const {
    // The controller is kept on the pilot, not here, so a unit without a pilot has none.
    return pilot ? pilot->unitController : Ref<UnitController>();
}

void UnitComponentHolder::SetController(UnitController*) {
    // Whatever the value: a controller lets go of the unit with none.
    if (pilot)
        pilot->unitController = nullptr;
}

void UnitComponentHolder::RemoveCrew() {
    // A copy, because persons told to leave may drop out of people while the loop is running.
    const std::vector<Ref<Person>> crew = people;
    for (const Ref<Person>& person : crew)
        if (person)
            person->SetCurrentUnit(nullptr);
}

void UnitComponentHolder::RemovePilotControl() {
    if (EngineComponent)
        EngineComponent->SetEnergySupply(0);
    if (unit && unit->GetActiveUnit())
        if (const Ref<ActiveUnitShip> ship = unit->GetActiveUnit()->GetActiveUnitShip())
            ship->SetDesiredTurn(0);
}

void UnitComponentHolder::ClearTurretTargetsAndAutoFire() {
    if (!activeUnitComponents)
        return;
    activeUnitComponents->SetTurretsTarget(nullptr);
    activeUnitComponents->SetTurretsAutoFire(false);
}

// Ship name.

void UnitComponentHolder::SetShipName(std::string value) {
    shipName = std::move(value);
    // A name set by hand no longer stands for a list entry, so the old entry is given back for
    // other ships.
    RemoveShipNameIndex();
}

void UnitComponentHolder::RemoveShipNameIndex() {
    if (shipNameIndex < 0)
        return;
    // Without an engine or a name list there is nothing to give back to, and the index is simply
    // forgotten.
    if (engine && engine->shipNames)
        engine->shipNames->DeregisterShipName(shipNameIndex);
    shipNameIndex = -1;
}

void UnitComponentHolder::AssignShipName(ShipNames& shipNames, int index) {
    // Released before the new index is registered. In the other order, assigning the index the
    // ship already has would end with it deregistered.
    if (shipNameIndex >= 0)
        shipNames.DeregisterShipName(shipNameIndex);
    shipNameIndex = -1;
    // The index comes from a save file: one outside the list gives the ship a freshly drawn name.
    if (index < 0 || index >= shipNames.GetCount()) {
        // Needed because AutoAssignShipName leaves a ship that already has a name alone.
        shipName.clear();
        AutoAssignShipName(&shipNames, getShipNameUsage());
        return;
    }
    shipNameIndex = index;
    shipNames.RegisterShipName(index);
    shipName = shipNames.GetShipName(index);
}

void UnitComponentHolder::AssignShipName(ShipNames& shipNames, const std::string& name, int index) {
    // A negative index leaves both the current name and its index as they were. Otherwise the name
    // is taken as given and not compared with the list.
    if (index < 0)
        return;
    shipName = name;
    shipNameIndex = index;
    shipNames.RegisterShipName(index);
}

void UnitComponentHolder::AutoAssignShipName() {
    AutoAssignShipName(engine ? engine->shipNames.Get() : nullptr, getShipNameUsage());
}

void UnitComponentHolder::AutoAssignShipName(ShipNames* shipNames, ShipNameUsage usage) {
    if (!shipName.empty() || !shipNames)
        return;
    const std::optional<ShipNames::Found> found = shipNames->GetUniqueShipName(ShipNameNeutraility::Any, usage);
    // When the list has no name to offer, the ship stays unnamed and the index is negative, so a
    // later call can try again.
    if (!found) {
        shipNameIndex = -1;
        return;
    }
    AssignShipName(*shipNames, found->name, found->index);
}

void UnitComponentHolder::AutoAssignShipNameEditor() {
    // Both are reset first; with the old name in place, the assignment at the end would return
    // without drawing a new one.
    shipName.clear();
    shipNameIndex = -1;
    const Ref<ShipNames> shipNames = Scenes::FindComponent<ShipNames>(Inactive::Include);
    if (!shipNames)
        return;
    // Read afresh, so that a designer sees the list as it is now on disk.
    shipNames->LoadNamesFromFile();
    AutoAssignShipName(shipNames.Get(), ShipNameUsage::Any);
}

ShipNameUsage UnitComponentHolder::getShipNameUsage() const {
    const Ref<UnitClass> unitClass = GetUnitClass();
    // A unit without a class counts as military.
    const ShipNameUsage role =
        unitClass && unitClass->IsCivilian ? ShipNameUsage::CivilianOnly : ShipNameUsage::MilitaryOnly;
    return ShipNameUsage::Unspecified | role;
}

// Station number and money.

void UnitComponentHolder::UpdateStationUnitClassNumberFromCurrentSceneIfNotSet() {
    // Any number from 0 up counts as set and is kept, so repeated calls do not renumber a station.
    if (!unit || !unit->GetSector() || StationUnitClassNumber >= 0)
        return;
    const Ref<UnitClass> unitClass = GetUnitClass();
    if (unitClass)
        StationUnitClassNumber = unit->GetSector()->CalculateNewStationUnitClassNumber(*unitClass);
}

int UnitComponentHolder::GetCurrentComponentsMoneyValue(bool ignoreDamage) const {
    // Summed in 64 bits, so that many expensive components cannot overflow an int on the way; the
    // total is narrowed once, at the end.
    std::int64_t total = 0;
    for (const Ref<ComponentBase>& component : unitComponents) {
        if (!component)
            continue;
        // Normally each component values itself. With ignoreDamage the cost of its class is used
        // instead, and a component without a class adds nothing.
        if (!ignoreDamage) {
            total += component->CalculateMoneyValue();
            continue;
        }
        if (const Ref<ComponentClass> componentClass = component->GetComponentClass())
            total += componentClass->GetActualCost();
    }
    return SaturateToInt(total);
}

} // namespace gatewake
