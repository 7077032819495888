#pragma once

#include "game/universe/unitclasses/ShipHullType.h"
#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

class ComponentBase;
class ComponentBayType;
class ComponentType;
class Faction;

/// The definition of a kind of ship component: the bay it fits, the hulls that may carry it, its price, health and
/// names, and the factory that installs a component of it. Content keeps these under
/// "Prefabs/WorldData/ComponentClasses"; each concrete kind of component has a definition class derived from this one.
class ComponentClass : public Component {
public:
    /// Empty: the icon is named after the definition's own object.
    std::string IconSpriteNameOverride;
    /// Traders offer it for sale.
    bool AllowBuy = true;
    /// Credits. Negative: the price is computed from the tuning numbers.
    int BaseCost = 1000;
    /// "ComponentBayType" in content.
    Ref<ComponentBayType> componentBayType;
    /// Carried by the data; nothing reads it.
    Ref<ComponentBase> ComponentPrefab;
    /// "ComponentType" in content.
    Ref<ComponentType> componentType;
    std::string Description;
    /// Energy a second that a turret draws into its own charge.
    float EnergyChargeRate = 0;
    /// A turret of this class may fire outside its bay's arc.
    bool IgnoreFiringArc = false;
    /// Informational only.
    Ref<Faction> Manufacturer;
    float MaxHealthPoints = 50;
    /// The hulls that may carry it, compared as numbers.
    ShipHullType MaxHullType = ShipHullType::Station;
    ShipHullType MinHullType = ShipHullType::Fighter;
    /// The display name unless a subclass builds one.
    std::string Name;
    float RepairCostFactor = 1;
    /// Identity among component classes; save files refer to classes by it.
    int UniqueId = 0;

    /// Credits: every computed cost is a multiple of it.
    static constexpr int CostRounding = 25;

    void Describe(Fields& fields) override;

    /// Adds a component of this class to the object and binds it to this definition.
    Ref<ComponentBase> CreateComponent(GameObject& target);
    /// Credits: `BaseCost` unless it is negative, else the computed cost.
    int GetActualCost() const;

    virtual std::string GetFriendlyName() const;
    /// Credits; only used when `BaseCost` is negative.
    virtual int CalculateCost() const;
    /// The name by which the engine's resources match an icon picture to this class.
    virtual std::string GetIconSpriteName() const;

protected:
    /// None in the base class.
    virtual Ref<ComponentBase> createComponent(GameObject& target);

    /// The power of a tuning number's excess over a reference, in single precision. Below the reference the excess
    /// counts as 0, since a fractional power of a negative number has no value.
    static float costPowerOfExcess(float value, float reference, float power);
    /// Credits rounded up to a multiple of `CostRounding`, saturating rather than overflowing; NaN costs 0.
    static int roundUpCost(float credits);
};

} // namespace gatewake
