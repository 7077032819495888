#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class CargoClass;
class ComponentBay;
class ComponentClass;
class EngineWQD;
class Faction;
class GameSettings;
class Unit;
class UnitComponentHolder;

/// An installed ship component: its health, energy share and power switch, its bay and holder, and its object in the
/// active sector. Its definition says what it is; the holder drives every kind through the same virtual operations.
/// It sits on an object of its own, a direct child of its bay's object.
class ComponentBase : public Component {
public:
    /// The holder's recharge pass may recharge it. Set from the component type at initialisation.
    bool AutoChargeEnabled = true;
    /// Its place in the holder's recharge order, written by the holder.
    int RechargePriority = 0;

    /// The largest energy share: three times the normal supply.
    static constexpr float MaxEnergySupply = 3;

    /// The definition; each kind returns its own typed one.
    virtual Ref<ComponentClass> GetComponentClass() const = 0;

    // Links.

    Ref<ComponentBay> GetBay() const { return bay; }
    /// Moves the component between bays and keeps both sides of the link; also sets the holder to the new bay's.
    void SetBay(ComponentBay* value);
    Ref<UnitComponentHolder> GetUnitComponents() const { return unitComponents; }
    /// Detaches from the old holder, with its controller told, before attaching to the new one.
    void SetUnitComponents(UnitComponentHolder* value);
    /// None without a holder.
    Ref<Unit> GetUnit() const;
    /// None without a unit.
    Ref<Faction> GetFaction() const;
    Ref<EngineWQD> GetEngine() const;
    /// The settings of the holder's engine, else of the running one, else the defaults while no game runs.
    GameSettings& GetGameSettings() const;
    Ref<GameObject> GetActiveGameObject() const { return activeGameObject; }

    // Health.

    float GetHealthPoints() const { return healthPoints; }
    /// Clamped to 0..the class's `MaxHealthPoints`.
    void SetHealthPoints(float value);
    /// Health as a share of full health.
    float GetCondition() const;
    void SetCondition(float value);
    float GetHealthNormalized() const;
    /// Clamps the value to 0..1 first.
    void SetHealthNormalized(float value);
    float GetNormalizedDamage() const;
    bool IsDamaged() const;
    void RestoreHealth();
    /// Reports only the health actually lost to `processDamage`.
    void ApplyDamage(float hullDamage);

    // Power.

    /// For the engine this is the throttle.
    float GetEnergySupply() const { return energySupply; }
    /// Clamped to 0..3.
    void SetEnergySupply(float value);
    bool GetUserPowered() const { return userPowered; }
    /// Calls `OnUserPoweredChanged` only when the value changes.
    void SetUserPowered(bool value);
    /// Switched on, the holder not under construction, and some energy supplied.
    bool IsPoweredAndEnergySupplied() const;

    // Worth, in credits.

    /// Never negative.
    int CalculateMoneyValue() const;
    /// Rounded half to even.
    int GetRepairCost() const;

    // Driven by the holder.

    /// Does nothing, with an error, without a definition.
    void Init();
    /// Takes the bay on the parent object.
    void CheckBay();
    /// Nothing when already active or while the unit is under construction.
    void OnUnitActive();
    void OnUnitInactive();
    void Tick(float elapsedTime);
    void RechargeTick(float elapsedTime);
    void RechargeFull();
    void RemoveCharge();

    virtual bool CanUseCargoClass(const CargoClass& cargoClass) const;
    /// The component type's flag in the base class.
    virtual bool RequiresRecharge() const;

protected:
    virtual void tick(float elapsedTime);
    /// Full health and the type's initial automatic charging.
    virtual void init();
    /// Makes the in-sector object.
    virtual void onUnitActive();
    /// Destroys the in-sector object.
    virtual void onUnitInactive();
    /// None in the base class.
    virtual Ref<GameObject> CreateActiveGameObject();
    virtual void onAttachedToUnit(UnitComponentHolder& holder);
    virtual void onDetachedFromUnit(UnitComponentHolder& holder);
    virtual void rechargeFull();
    virtual void removeCharge();
    virtual void rechargeTick(float elapsedTime);
    /// `damage` is what the component actually lost.
    virtual void processDamage(float damage);
    virtual void OnUserPoweredChanged();

private:
    /// Clears the bay's link to it.
    void OnDestroy() override;

    Ref<GameObject> activeGameObject;
    Ref<ComponentBay> bay;
    /// 0..`MaxEnergySupply`.
    float energySupply = 1;
    bool hasActiveUnit = false;
    bool hasInit = false;
    /// Set to full at initialisation.
    float healthPoints = 1;
    Ref<UnitComponentHolder> unitComponents;
    bool userPowered = true;
};

} // namespace gatewake
