#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace gatewake {

class ComponentBay;
class ComponentClass;
class ModdedUnitSettings;
class StaticReset;
class Unit;
class WorldBase;
struct BayCompatibleComponents;

/// Gives some ships a fit other than their class's standard one: other compatible components in some bays, and extra
/// ammunition for their projectile turrets. Ship builders, missions, events and the skirmish world pass the settings
/// they use.
class ModdedUnitSeeder {
public:
    /// The share of the hold that ammunition may fill in the whole-universe pass and for new faction ships.
    static constexpr float MaxEquipmentcargoCapacityMultiplier = 0.5f;

    /// A plain draw against the settings: the unit is not consulted, so callers may ask before it exists.
    static bool ShouldModUnitRandomly(const Unit* unit, const ModdedUnitSettings& settings);
    /// Swaps components bay by bay for random compatible ones.
    static void ModUnit(Unit& unit, const ModdedUnitSettings& settings);
    /// Adds ammunition for every projectile turret, within `maxEquipmentUsage` of the hold.
    static void AddUnitEquipment(Unit& unit, const ModdedUnitSettings& settings, float maxEquipmentUsage);
    /// Empties the hold of equipment first, then mods and equips.
    static void ModUnitAndChangeEquipment(const ModdedUnitSettings& settings, Unit& unit, float maxEquipmentCargoUsage);
    /// Mods a share of every ship of every sector.
    static void Seed(WorldBase& world, const ModdedUnitSettings& settings);

    static bool ShouldModComponentBayRandomly(const ComponentBay& bay, const ModdedUnitSettings& settings);
    /// Whether the candidate is weaker than the installed class by the main value of its bay type.
    static bool IsDowngrade(const ComponentClass* installedComponentClass, const ComponentClass* componentClass);
    /// A missile launcher offered to a bay whose ship has no usable gun apart from the one in that bay.
    static bool IsUpgradeSingleMissileWeapon(const ComponentBay& componentBay, const ComponentClass& componentClass);
    static bool IsComponentClassMissileLauncher(const ComponentClass& componentClass);
    /// A laser other than a tractor beam, or a plain projectile gun; `ignoredBay`'s turret does not count.
    static bool UnitHasNonMissileLaserOrProjectileWeapons(const Unit& unit, const ComponentBay* ignoredBay = nullptr);
    /// Fills the scratch list with the acceptable replacements for the bay.
    static void PopulateComponentClassCache(const ComponentBay& componentBay,
                                            const BayCompatibleComponents& compatibleComponents,
                                            const ModdedUnitSettings& settings);
    /// The candidates of the bay filled last.
    static const std::vector<Ref<ComponentClass>>& GetComponentClassCache();

private:
    /// The candidates of the bay being modded, overwritten for the next bay; reset between games.
    static std::vector<Ref<ComponentClass>> componentClassCache;
    static const StaticReset staticReset;
};

} // namespace gatewake
