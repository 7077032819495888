#pragma once

#include "game/universe/components/drives/CloakState.h"
#include "game/universe/components/drives/MoveTypes.h"
#include "game/universe/components/power/ShieldDamageType.h"
#include "game/worldgen/ShipNameUsage.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

class ActiveUnitClass;
class ActiveUnitComponents;
class AudioSource;
class CapacitorComponent;
class CargoBayComponent;
class CargoClass;
class CargoTrader;
class CloakComponent;
class ComponentBase;
class ComponentBay;
class ComponentClass;
class EngineWQD;
class Faction;
class HyperdriveComponent;
class PassengerGroup;
class PassengerModuleComponent;
class Person;
class ProjectileTurretClass;
class PwrGeneratorComponent;
class Sector;
class ShieldComponent;
class StaticReset;
class ShipNames;
class TractorTurretComponent;
class TurretComponent;
class Unit;
class UnitCargoFactory;
class UnitCargoLoadout;
class UnitClass;
class ComponentType;
class UnitController;
class UnitEngineComponent;
class UnitHangar;
class UnitHangarBay;
struct UnitDamageInfo;

/// Gives a ship or station its equipment, crew and cargo: the bays and installed components, the energy that flows
/// through them in recharge order, the shields' and components' share of each hit, construction, passengers, pilot,
/// ship name and docking. It sits on the unit's own object, beside its cargo bay.
class UnitComponentHolder : public Component {
public:
    using MoveTypes = ::gatewake::MoveTypes;

    // Typed shortcuts, each set by the component of that kind that attached last and cleared when it detaches.
    Ref<PwrGeneratorComponent> PowerGenerator;
    Ref<CapacitorComponent> Capacitor;
    Ref<ShieldComponent> shieldComponent;
    Ref<UnitEngineComponent> EngineComponent;
    Ref<CloakComponent> cloakComponent;
    Ref<PassengerModuleComponent> PassengerModule;
    /// Kept by the turret components themselves.
    std::vector<Ref<TurretComponent>> Turrets;

    /// Found at initialisation.
    Ref<CargoBayComponent> cargoBayComponent;
    /// Volume the cargo bay may hold.
    float CargoCapacity = 0;
    /// Set by the cargo factory when it initialises.
    Ref<UnitCargoFactory> FactoryComponent;
    /// Set by the hangar when it initialises.
    Ref<UnitHangar> HangarComponent;
    /// The component part of the in-sector form, set by that form.
    Ref<ActiveUnitComponents> activeUnitComponents;

    /// The fit differs from the designed fit.
    bool IsModified = false;
    /// A station being built: the tick builds it instead of recharging, and its components do not work.
    bool IsUnderConstruction = false;
    /// Tells stations of one class in one sector apart; -1 until given.
    int StationUnitClassNumber = -1;

    /// False while immobilised after a collision.
    bool IsMobile = true;
    /// Game clock, seconds: when an immobilisation ends; below 0 it never ends by itself.
    double ImmobilizeTimeout = 0;
    /// World units.
    float ScanRange = 1500;
    /// Written by the AI pilot and the HUD; the holder does not use them.
    Ref<Unit> PreferredTurretTarget;
    float PreferredTurretTargetScore = 0;

    Event<UnitComponentHolder&> PassengerGroupsChanged;

    /// Opinions beyond these make an attacked pilot speak of an unfriendly or a friendly attacker.
    static constexpr float UnfriendlyAttackerOpinion = -0.25f;
    static constexpr float FriendlyAttackerOpinion = 0.25f;

    void Describe(Fields& fields) override;

    // Links and initialisation.

    /// Runs once; later calls do nothing.
    void Init();
    bool HasInit() const { return hasInit; }
    Ref<EngineWQD> GetEngine() const { return engine; }
    Ref<Unit> GetUnit() const { return unit; }
    /// Also gives the unit this holder and, when the unit lies in a sector, carries docked units along.
    void SetUnit(Unit* value);
    Ref<UnitClass> GetUnitClass() const;
    Ref<CargoTrader> GetUnitTrader() const { return unitTrader; }
    Ref<HyperdriveComponent> GetHyperdrive() const { return hyperdrive; }
    /// Also updates the body's kinematic state.
    void SetHyperdrive(HyperdriveComponent* value);

    // Bays and components.

    /// In registration order.
    const std::vector<Ref<ComponentBay>>& GetBays() const { return bays; }
    /// Always in recharge order.
    const std::vector<Ref<ComponentBase>>& GetUnitComponents() const { return unitComponents; }
    /// The bays on the direct children, in child order, as a new list.
    std::vector<Ref<ComponentBay>> FindComponentBays() const;
    void FindAndInitBays();
    /// Throws for a missing bay; a bay is listed once.
    void RegisterComponentBay(ComponentBay* bay);
    void DeregisterComponentBay(ComponentBay& bay);
    /// Throws for a missing component; a component is listed once, and the list is sorted again.
    void RegisterComponent(ComponentBase* component);
    /// The others keep their order.
    void DeregisterComponent(ComponentBase& component);
    void InstallDefaultComponents();
    /// The bay's designed component, new and fully charged.
    void InstallBayDefaultComponent(ComponentBay& bay);
    int CountComponentsOfType(const ComponentType& componentType) const;
    bool SupportsAdditionalComponentOfType(const ComponentType& componentType) const;
    /// A designers' check: warns for each component kind whose count is out of its range.
    bool VerifyHasRequiredComponents() const;
    bool CalculateIsModded() const;
    void RefreshIsModded();
    /// Ends in "+" for a modified fit when `showModifications`.
    std::string GetClassAndSeriesName(bool shortName, bool showModifications) const;
    Ref<ComponentBay> GetBayById(int id) const;
    /// The bay object's exact name; the first registered of equal names.
    Ref<ComponentBay> GetBayByName(std::string_view name) const;
    void OnUnitActive();
    void OnUnitInactive();
    /// Logs each bay id that several bays share.
    void Validate() const;
    /// Leaves the hangar bay and gives the ship name back to the list.
    void CleanupUnit();

    // Tick and energy.

    /// Does nothing before initialisation.
    void Tick(float elapsedTime);
    bool ShouldRechargeComponents() const;
    /// Ticks and charges each powered component in recharge order, so energy made by the generator reaches only what
    /// comes after it in the same tick.
    void RechargeComponents(float elapsedTime);
    /// World units a second; 0 without an engine.
    float CalculateMaxSpeed() const;
    void UpdateMaxSpeed();
    float GetCurrentMaxSpeed() const { return currentMaxSpeed; }
    /// A stable sort by the kinds' priorities, then numbers each component's own priority from n down to 1.
    void OrderUnitComponentsByRechargePriority();
    /// One place earlier; the first place is reached only by moving the first component down.
    void IncreaseComponentRechargePriority(ComponentBase& component);
    /// One place later.
    void DecreaseComponentRechargePriority(ComponentBase& component);
    /// 0 without a capacitor.
    float GetCapacitorCharge() const;
    /// The capacitor clamps it; without one the value is dropped.
    void SetCapacitorCharge(float value);
    float GetCapacitorNormalized() const;
    /// The engine's energy supply; 0 without an engine.
    float GetEngineThrottle() const;
    /// Clamped to 0..1; nothing without an engine.
    void SetEngineThrottle(float value);
    void SetComponentsPowered(bool powered);
    void RemoveAllComponentsCharge();
    /// Seconds of game time.
    void Immobilize(float duration);
    MoveTypes GetMoveType() const;
    /// Makes the body kinematic exactly while an installed hyperdrive is activated.
    void NotifyHyperdriveStateChange();

    // Damage, shields and repair.

    /// A shield is installed, powered and supplied, and the unit is fully decloaked.
    bool GetShieldEnabled() const;
    bool IsFullyDecloaked() const;
    bool IsCloaked() const;
    /// Decloaked without a cloak.
    CloakState GetCloakState() const;
    /// Takes the shields' share of one hit out of `remainingDamage` and records it in `damageInfo`.
    void DamageShields(float baseDamage, int shieldIndex, ShieldDamageType shieldDamageType, UnitDamageInfo& damageInfo,
                       float& remainingDamage);
    /// Damages each damageable component by chance; a hit the size of the hull's full health reaches most of them.
    void ApplyHullDamageToComponents(float baseDamage);
    /// `ourPilot` is the pilot from before the hull took its damage.
    void NotifyUnitDamaged(UnitDamageInfo& damageInfo, Unit* sourceUnit, Faction* sourceFaction, Person* ourPilot);
    void RaiseAttackedDialogEvents(bool shieldDamage, Faction* sourceFaction);
    /// The in-sector class's sound, else the engine's default; none without either.
    Ref<AudioSource> GetShieldHitAudio() const;
    Ref<AudioSource> GetShieldDownAudio() const;
    Ref<AudioSource> GetShieldUpAudio() const;
    void PlayShieldHitAudio();
    void PlayShieldsDownAudio();
    void PlayShieldsUpAudio();
    /// Decloaks the unit and immobilises it for a time that grows with the force.
    void NotifyCollisionDamage(float forceOfImpact);
    void HandleKilledUnit(Faction* attackerFaction);
    void KillCrew(Faction* attackingFaction);
    /// Kills the docked ships that may be destroyed and undocks the others.
    void KillDockedShips();
    /// Activates or deactivates every component's object.
    void SetComponentsEnabled(bool enabled);
    void DropCargoOnDestroyed();
    void RestoreComponentsHealth();

    // Construction.

    float GetConstructionProgress() const { return constructionProgress; }
    /// Clamped to 0..1.
    void SetConstructionProgress(float value);
    void StartConstruction();
    void TickConstruction(float elapsedTime);
    void SetHealthForConstructionProgress();
    void CompleteConstruction();

    // Cargo.

    /// 0 without a cargo bay.
    int GetCargoCountOf(const CargoClass& cargoClass) const;
    /// The loadout on the unit's object, else the one of the class's loadout profile.
    Ref<UnitCargoLoadout> GetDefaultCargoLoadout() const;
    /// Nothing for an automatic loadout.
    void AddDefaultCargoLoadout();
    /// Fractions of each quantity.
    void AddRandomDefaultCargoLoadout(float minRandomQuantityPercentage, float maxRandomQuantityPercentage);
    void AddDefaultProjectileAmmo();
    void AddDefaultProjectileAmmo(float countMultiplier, bool ignoreCapacity);
    void AddDefaultProjectileAmmo(float countMultiplier, ProjectileTurretClass& projectileTurretClass,
                                  bool ignoreCapacity);
    bool IsCargoClassCompatibleWithAnyComponent(const CargoClass& cargoClass) const;
    /// The first in recharge order.
    Ref<TractorTurretComponent> GetTractorTurret() const;

    // Passengers.

    const std::vector<Ref<PassengerGroup>>& GetPassengerGroups() const { return passengerGroups; }
    /// Only the group itself calls these, when it boards or leaves.
    void AddPassengerGroup(PassengerGroup& passengerGroup);
    void RemovePassengerGroup(PassengerGroup& passengerGroup);
    /// 0 without a passenger module.
    int GetPassengerCapacity() const;
    int GetPassengerCount() const;
    /// Negative when a smaller module replaced a full one.
    int GetFreePassengerSpace() const;

    // Pilot and crew.

    Ref<Person> GetPilot() const { return pilot; }
    /// Runs `OnPilotChanged` when the value differs.
    void SetPilot(Person* value);
    void OnPilotChanged(Person* oldPilot);
    /// The pilot's controller; none without a pilot.
    Ref<UnitController> GetController() const;
    /// Whatever the value, clears the pilot's controller.
    void SetController(UnitController* value);
    const std::vector<Ref<Person>>& GetCrew() const { return people; }
    /// Persons keep this list themselves as they board and leave.
    std::vector<Ref<Person>>& GetCrew() { return people; }
    void RemoveCrew();
    /// No thrust and no turn.
    void RemovePilotControl();
    void ClearTurretTargetsAndAutoFire();

    // Ship name.

    const std::string& GetShipName() const { return shipName; }
    /// A name of the player's or a save's own: gives the list's name back.
    void SetShipName(std::string value);
    /// -1 when the name is not taken from the ship-name list.
    int GetShipNameIndex() const { return shipNameIndex; }
    void RemoveShipNameIndex();
    /// The name at an index read from a save; an index outside the list draws a fresh name.
    void AssignShipName(ShipNames& shipNames, int index);
    /// Nothing for a negative index.
    void AssignShipName(ShipNames& shipNames, const std::string& name, int index);
    /// Civilian classes take civilian or unspecified names, the others military or unspecified ones.
    void AutoAssignShipName();
    /// Only for a ship without a name; it stays without one when the list has no free name that matches.
    void AutoAssignShipName(ShipNames* shipNames, ShipNameUsage usage);
    /// A designers' tool: names the ship anew from the ship-name list of the loaded scene.
    void AutoAssignShipNameEditor();

    // Station number, money and names.

    void UpdateStationUnitClassNumberFromCurrentSceneIfNotSet();
    /// Credits: with `ignoreDamage` the classes' costs, otherwise the components' values less repairs.
    int GetCurrentComponentsMoneyValue(bool ignoreDamage) const;

    // Docking.

    bool IsDocked() const;
    bool CanUndock() const;
    Ref<UnitHangarBay> GetDockedInHangarBay() const { return dockedInHangarBay; }
    /// Docks in the bay, or undocks with none; the bay's side follows. A bay of this unit, or of a unit it carries,
    /// is refused, since it would make a cycle of carriers.
    void SetDockedInHangarBay(UnitHangarBay* value);
    Ref<UnitHangar> GetDockedInHangar() const;
    /// The carrier; none when not docked.
    Ref<Unit> GetDockUnit() const;
    /// A valid, living unit with a hangar, not under construction.
    bool IsDockable() const;
    /// True without change when already in that hangar.
    bool TryDockInHangar(UnitHangar* hangar);
    bool TryDockInUnit(Unit* unit);
    /// Places the unit in front of its bay first.
    bool UndockIfDocked();
    void SetUndockPosition(Unit& rootUnit);
    /// The bay's rotation when the root carrier is active in the engine, otherwise none.
    void SetUndockRotation(Unit& rootUnit);
    Ref<UnitHangarBay> FindDockHangarBay() const;
    /// Docks a unit that a scene or template placed below a bay or hangar, else finds its sector.
    void FindParents();
    void UpdateParent();
    void SetParentToDockingBay();
    void OnDockedInHangar();
    void OnNotDockedInHangar();
    void OnDockedInHangarChanged(UnitHangarBay* oldBay);
    void SetColliderEnabled(bool active);
    void SetDockUnitFactionToOursIfNull();
    void SetFactionToDockUnitFactionIfNull();
    /// A carrier moves its docked units into its new sector.
    void OnUnitChangedScene(Sector* oldScene);

private:
    void OnDestroy() override;

    /// The bay belongs to this unit or to one that it carries, however deeply.
    bool wouldMakeDockingCycle(const UnitHangarBay& bay) const;

    Ref<Unit> unit;
    Ref<EngineWQD> engine;
    bool hasInit = false;
    std::vector<Ref<ComponentBay>> bays;
    std::vector<Ref<ComponentBase>> unitComponents;
    Ref<HyperdriveComponent> hyperdrive;
    Ref<CargoTrader> unitTrader;
    Ref<UnitHangarBay> dockedInHangarBay;
    Ref<Person> pilot;
    std::vector<Ref<Person>> people;
    std::vector<Ref<PassengerGroup>> passengerGroups;
    std::string shipName;
    int shipNameIndex = -1;
    float constructionProgress = 1;
    float currentMaxSpeed = 0;

    // Scratch lists, each cleared by the one call that uses it; reset between games.
    static std::vector<Ref<ComponentBase>> reorderScratch;
    static std::vector<Ref<Person>> crewScratch;
    static const StaticReset staticReset;

    /// The recharge priority of the component's kind; 0 without one.
    static int typePriority(const Ref<ComponentBase>& component);
    /// The usage flags of the names that suit the unit's class.
    ShipNameUsage getShipNameUsage() const;
    /// The "damaged" quick message for the local player's ship.
    void reportComponentDamaged(const ComponentBase& component, const ComponentClass& componentClass);
    /// The in-sector form's class; none outside the active sector.
    Ref<ActiveUnitClass> getActiveUnitClass() const;
    /// The unit of a dropped cargo pod takes this unit's faction.
    void givePodOurFaction(Component& pod) const;
    /// From the engine's pool at the holder's position; nothing without a source.
    void playPooledAudio(const Ref<AudioSource>& source);
};

} // namespace gatewake
