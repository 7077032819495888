/*
 * Gives a random share of the ships in the world different components and stocks ammunition to
 * match. Seed picks the ships, and for each of them the old equipment is removed, bays are
 * refitted and ammunition is added, in that order, because the last step reads the turrets
 * installed by then. For each bay to be changed, ModUnit has the compatible classes filtered into
 * one static list and draws from it. That list is shared by all calls, so two units must not be
 * modded at the same time.
 */
#include "game/worldgen/seeding/ModdedUnitSeeder.h"

#include "game/economy/cargo/CargoBayItems.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/components/bays/CompatibleComponentsCacher.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/ComponentBayType.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/drives/UnitEngineClass.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/PwrGeneratorClass.h"
#include "game/universe/components/power/ShieldClass.h"
#include "game/universe/components/turrets/LaserTurretClass.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "game/universe/components/turrets/ProjectileTurretComponent.h"
#include "game/universe/components/turrets/TractorTurretClass.h"
#include "game/universe/components/turrets/TurretComponent.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/seeding/ModdedUnitSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"

#include <cmath>
#include <optional>

namespace gatewake {

// Holds the candidates for the bay handled last and is overwritten for the next one. The
// references stay in it after seeding until the next fill or a static reset.
std::vector<Ref<ComponentClass>> ModdedUnitSeeder::componentClassCache;
const StaticReset ModdedUnitSeeder::staticReset{[] { componentClassCache.clear(); }};

namespace {

// The draw has to be strictly below the probability, so a probability of 0 does not succeed.
bool chance(float probability) {
    return Random::Shared().Double() < static_cast<double>(probability);
}

/// The value by which a component of a power-related bay type is the stronger; none for any other type, whose
/// components are never weaker than each other.
std::optional<float> mainValueOf(const ComponentClass* componentClass, BayType bayType) {
    switch (bayType) {
    case BayType::Capacitor:
        // The cast checks the class itself, because the bay type passed in may come from another
        // component: IsDowngrade asks for a candidate's value under the installed component's
        // type. A null class fails the cast and gives no value.
        if (const auto* capacitor = dynamic_cast<const CapacitorClass*>(componentClass))
            return capacitor->Capacity;
        return std::nullopt;
    case BayType::Engine:
        if (const auto* engine = dynamic_cast<const UnitEngineClass*>(componentClass))
            return engine->EnginePower;
        return std::nullopt;
    case BayType::PowerGenerator:
        if (const auto* generator = dynamic_cast<const PwrGeneratorClass*>(componentClass))
            return generator->PowerGenRate;
        return std::nullopt;
    case BayType::Shield:
        // Shields are ranked by their first capacity alone, which therefore has to exist; further
        // entries do not affect the comparison.
        if (const auto* shield = dynamic_cast<const ShieldClass*>(componentClass))
            return shield->Capacities[0];
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<BayType> bayTypeOf(const ComponentClass& componentClass) {
    if (!componentClass.componentBayType)
        return std::nullopt;
    return componentClass.componentBayType->bayType;
}

} // namespace

bool ModdedUnitSeeder::ShouldModUnitRandomly(const Unit* /*unit*/, const ModdedUnitSettings& settings) {
    // The unit has no influence, so each ship has the same chance.
    return chance(settings.ProbabilityOfModdedUnit);
}

void ModdedUnitSeeder::ModUnit(Unit& unit, const ModdedUnitSettings& settings) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    if (!holder || !unitClass || !engine || !engine->CompatibleComponentCacher)
        return;
    // Installing replaces components, not bays, but the list is copied so that nothing it holds can move under it.
    const std::vector<Ref<ComponentBay>> bays = holder->GetBays();
    for (const Ref<ComponentBay>& bay : bays) {
        if (!bay || !ShouldModComponentBayRandomly(*bay, settings))
            continue;
        // Looked up by unit class and bay id. A bay without an entry keeps what it has.
        const auto compatible = engine->CompatibleComponentCacher->GetUnitBayComponents(*unitClass, bay->Id);
        if (!compatible)
            continue;
        PopulateComponentClassCache(*bay, *compatible, settings);
        // Nothing passed the filters, so the bay is left as it is and does not mark the unit as
        // modified.
        if (componentClassCache.empty())
            continue;
        const int pick = Random::Shared().Range(0, static_cast<int>(componentClassCache.size()));
        // A reference of its own, which stays valid even if the shared list is refilled during
        // installation.
        const Ref<ComponentClass> chosen = componentClassCache[pick];
        bay->InstallComponent(*chosen);
        holder->IsModified = true;
    }
}

void ModdedUnitSeeder::AddUnitEquipment(Unit& unit, const ModdedUnitSettings& settings, float maxEquipmentUsage) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    const Ref<CargoBayComponent> cargoBay = unit.GetCargoBayComponent();
    if (!holder || !cargoBay)
        return;
    for (const Ref<ComponentBay>& bay : holder->GetBays()) {
        const Ref<ComponentBase> installed = bay ? bay->GetInstalledComponent() : nullptr;
        // Comes out null for an empty bay and for a component of another kind, so beams and other
        // equipment add no ammunition.
        const Ref<ProjectileTurretComponent> turret = installed ? installed.As<ProjectileTurretComponent>() : nullptr;
        if (!turret || !turret->projectileTurretClass)
            continue;
        // The turret class carries its standard load as a list of cargo items, and the amounts
        // below are scaled from it.
        const Ref<CargoBayItems> ammunition = turret->projectileTurretClass->GetComponent<CargoBayItems>();
        if (!ammunition)
            continue;
        for (const CargoBayItem& item : ammunition->Items) {
            if (!item.cargoClass)
                continue;
            // Drawn anew for each item, so two kinds of ammunition for one turret can be scaled
            // differently.
            const float factor =
                Random::Shared().Range(settings.MinCargoLoadoutMultiplier, settings.MaxCargoLoadoutMultiplier);
            // Under the default rounding mode halves go to the even number: 10 items at a factor
            // of 1.25 make 12.5 and give 12, while a factor of 0.75 makes 7.5 and gives 8.
            const int want = static_cast<int>(std::nearbyint(static_cast<float>(item.Quantity) * factor));
            // Free space is asked for again at each item, after the earlier additions, so bays are
            // served in list order. A wish for 12 with room for 5 adds 5, and with no room the
            // item is skipped.
            const int amount = std::min(cargoBay->GetFreeSpaceFor(*item.cargoClass, maxEquipmentUsage), want);
            if (amount > 0)
                cargoBay->AddToCargo(*item.cargoClass, amount);
        }
    }
}

void ModdedUnitSeeder::ModUnitAndChangeEquipment(const ModdedUnitSettings& settings, Unit& unit,
                                                 float maxEquipmentCargoUsage) {
    // Done before restocking so that the new load is not piled on top of the old one. It happens
    // even if no bay is changed afterwards, so a ship picked for modding gets a fresh load in any
    // case.
    if (const Ref<CargoBayComponent> cargoBay = unit.GetCargoBayComponent())
        cargoBay->RemoveAllEquipment();
    ModUnit(unit, settings);
    AddUnitEquipment(unit, settings, maxEquipmentCargoUsage);
}

void ModdedUnitSeeder::Seed(WorldBase& world, const ModdedUnitSettings& settings) {
    const Ref<EngineWQD> engine = world.GetEngine();
    // Checked before any ship is touched. ModUnit returns silently without a cacher, so ships
    // would otherwise have their equipment replaced but no component changed, with nothing in the
    // log.
    if (!engine || !engine->CompatibleComponentCacher) {
        Log::Error("Cannot mod units. Need Engine CompatibleComponentCacher");
        return;
    }
    for (const Ref<Sector>& sector : engine->GetSectors()) {
        const std::vector<Ref<Unit>>* found = sector ? sector->GetUnitsByType(UnitType::Ship) : nullptr;
        if (!found)
            continue;
        // Modding may change what the sector lists.
        const std::vector<Ref<Unit>> ships = *found;
        for (const Ref<Unit>& ship : ships)
            if (ship && ShouldModUnitRandomly(ship.Get(), settings))
                ModUnitAndChangeEquipment(settings, *ship, MaxEquipmentcargoCapacityMultiplier);
    }
}

bool ModdedUnitSeeder::ShouldModComponentBayRandomly(const ComponentBay& bay, const ModdedUnitSettings& settings) {
    // A bay without a type is no turret bay, so it takes the chance of every other bay.
    const std::optional<BayType> bayType = bay.bayType ? std::optional(bay.bayType->bayType) : std::nullopt;
    // Electronics bays are closed to modding unless the setting opens them, and then they take the
    // same chance as other bays that are not turrets.
    if (bayType == BayType::Electronics && !settings.ModEquipmentBay)
        return false;
    return chance(bayType == BayType::Turret ? settings.ProbabilityOfModdedTurret : settings.ProbabilityOfModdedMisc);
}

bool ModdedUnitSeeder::IsDowngrade(const ComponentClass* installedComponentClass,
                                   const ComponentClass* componentClass) {
    // Anything is acceptable for an empty bay, so this test has to come before the one for a
    // missing candidate.
    if (!installedComponentClass)
        return false;
    if (!componentClass)
        return true;
    // The installed component decides which value is compared, and the candidate is measured by
    // that same value.
    const std::optional<BayType> bayType = bayTypeOf(*installedComponentClass);
    if (!bayType)
        return false;
    // Types without a main value, turrets among them, cannot be downgraded. For a capacitor of
    // 100, a candidate of 80 counts as a downgrade, while another of exactly 100 does not.
    const std::optional<float> installed = mainValueOf(installedComponentClass, *bayType);
    if (!installed)
        return false;
    // A candidate of another kind has none of the value, which is weaker than any.
    return mainValueOf(componentClass, *bayType).value_or(-INFINITY) < *installed;
}

// True means that the candidate must be refused: it is a missile launcher, and no other gun would
// remain on the unit. A bay without a unit refuses launchers too, as nothing shows that another
// gun exists.
bool ModdedUnitSeeder::IsUpgradeSingleMissileWeapon(const ComponentBay& componentBay,
                                                    const ComponentClass& componentClass) {
    if (!IsComponentClassMissileLauncher(componentClass))
        return false;
    const Ref<Unit> unit = componentBay.GetUnit();
    // The gun in the very bay being replaced goes with the swap, so it cannot be the one that stays.
    return !unit || !UnitHasNonMissileLaserOrProjectileWeapons(*unit, &componentBay);
}

bool ModdedUnitSeeder::IsComponentClassMissileLauncher(const ComponentClass& componentClass) {
    const auto* projectileTurret = dynamic_cast<const ProjectileTurretClass*>(&componentClass);
    return projectileTurret && projectileTurret->ProjectileTurretType == TurretType::Missiles;
}

// Looks for a gun that does not fire missiles, leaving out the turret in ignoredBay; with a null
// ignoredBay all turrets are considered. A unit without a component holder has none.
bool ModdedUnitSeeder::UnitHasNonMissileLaserOrProjectileWeapons(const Unit& unit, const ComponentBay* ignoredBay) {
    const Ref<UnitComponentHolder> holder = unit.GetComponents();
    if (!holder)
        return false;
    for (const Ref<TurretComponent>& turret : holder->Turrets) {
        if (!turret || !turret->turretClass)
            continue;
        if (ignoredBay && turret->GetBay().Get() == ignoredBay)
            continue;
        const TurretClass* turretClass = turret->turretClass.Get();
        // The second cast keeps tractor turrets from counting as guns when they pass as lasers.
        if (dynamic_cast<const LaserTurretClass*>(turretClass) && !dynamic_cast<const TractorTurretClass*>(turretClass))
            return true;
        const auto* projectileTurret = dynamic_cast<const ProjectileTurretClass*>(turretClass);
        // A projectile turret counts if its type is Default, so launchers and turrets of any
        // further type do not.
        if (projectileTurret && projectileTurret->ProjectileTurretType == TurretType::Default)
            return true;
    }
    return false;
}

void ModdedUnitSeeder::PopulateComponentClassCache(const ComponentBay& componentBay,
                                                   const BayCompatibleComponents& compatibleComponents,
                                                   const ModdedUnitSettings& settings) {
    // Candidates left from the previous bay might not fit this one, so the list is emptied before
    // anything else.
    componentClassCache.clear();
    const Ref<ComponentClass> installed = componentBay.GetInstalledComponentClass();
    for (const Ref<ComponentClass>& candidate : compatibleComponents.ComponentClasses) {
        // Leaving out the installed class means that a swap always brings a different one.
        if (!candidate || candidate == installed)
            continue;
        if (!settings.AllowDowngrade && IsDowngrade(installed.Get(), candidate.Get()))
            continue;
        // Applies even when downgrades are allowed. A ship whose one gun is a laser gets no
        // launcher in that bay; with two lasers, a launcher may replace one because the other
        // still counts.
        if (IsUpgradeSingleMissileWeapon(componentBay, *candidate))
            continue;
        componentClassCache.push_back(candidate);
    }
}

const std::vector<Ref<ComponentClass>>& ModdedUnitSeeder::GetComponentClassCache() {
    // Refers to the live list and not to a copy, so its contents change as soon as another bay is
    // handled.
    return componentClassCache;
}

} // namespace gatewake
