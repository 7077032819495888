#pragma once

#include "game/universe/components/drives/CloakState.h"
#include "game/universe/sectors/SceneObject.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/DestroyedUnitArgs.h"
#include "platform/core/Event.h"
#include "platform/core/Vec3.h"
#include "platform/physics/PhysicsListener.h"

#include <string>
#include <string_view>

namespace gatewake {

class ActiveTractorTurret;
class ActiveUnit;
class ActiveUnitClass;
class AIGroup;
class Asteroid;
class AudioSource;
class AutoRepairUnit;
class Cargo;
class CargoBayComponent;
class CargoClass;
class DestructableUnit;
class EngineEconomySettings;
class EngineWQD;
class Faction;
class JumpGate;
class Missile;
class Rigidbody;
class Sector;
class StaticReset;
class UnitClass;
class UnitComponentHolder;
class UnitComponentTrader;
class UnitController;
class UnitDebris;
class UnitLootData;
class UnitShipTrader;

/// The lasting logical entity behind every object of the universe, in whichever sector it is. It finds its optional
/// parts once and ticks them in a fixed order; only in the active sector does it get an in-sector form that flies,
/// draws and fights.
class Unit : public SceneObject, public PhysicsListener {
public:
    /// Set by the loose-cargo part when it initialises; not content.
    Ref<Cargo> CargoComponent;
    /// Set by the debris part when it initialises; not content.
    Ref<UnitDebris> DebrisComponent;
    /// Requisition points this unit adds to its faction's building capacity.
    int RpProvision = 0;
    /// -1 until assigned. Content may fix it; ids below 100000 come only from content and save files.
    int UniqueId = -1;
    /// An individual designation; display names fall back to the class name when it is empty.
    std::string UnitName;

    Event<Unit&, const DestroyedUnitArgs&> Killed;
    /// Raised after the unit changed sector, with the sector it left.
    Event<Unit&, Sector*> SectorChanged;

    /// Where the id counter starts.
    static constexpr int FirstUniqueId = 100000;
    /// World units from the camera within which gate sounds of other units are played.
    static constexpr float GateSoundMaxCameraDistance = 1000;
    /// Seconds of extra wait before a pilot complains about a bump.
    static constexpr float CrashChatterMinDelay = 0.2f;
    static constexpr float CrashChatterMaxDelay = 0.5f;
    /// How far from the unit a loot pod appears, as fractions of the class's display radius.
    static constexpr float LootMinSpawnDistance = 0.2f;
    static constexpr float LootMaxSpawnDistance = 0.4f;
    /// Degrees by which a pod's push may turn away from its spawn direction, either way.
    static constexpr float LootPushMaxTurn = 60;

    void Describe(Fields& fields) override;

    /// A copy of a unit template at the position under the sector's object, turned at random, not yet initialised.
    static Ref<Unit> InstantiateInSector(GameObject& unitTemplate, Sector& scene, const Vec3& position);

    // Identity, registration and class.

    /// Takes the first id above the counter that the engine has not registered.
    void AssignUniqueId();
    Ref<EngineWQD> GetEngine() const { return engine; }
    /// Deregisters from the old engine and registers with the new one.
    void SetEngine(EngineWQD* value);
    /// Sets the engine to the running one.
    void FindEngine();
    Ref<UnitClass> GetUnitClass() const { return unitClass; }
    /// Applies a class that differs from the current one.
    void SetUnitClass(UnitClass* value);
    UnitType GetUnitType() const;
    Ref<Faction> GetFaction() const { return faction; }
    /// Moves the unit between factions' lists.
    void SetFaction(Faction* value);
    void OnFactionChanged(Faction* oldFaction);
    /// Runs once; later calls do nothing.
    void Init();
    /// Measures its own elapsed game time, so a unit that is ticked rarely gets one large step.
    void Tick();

    // Parts and links; none when the part is missing.

    using Component::GetComponents;
    Ref<UnitComponentHolder> GetComponents() const { return components; }
    void SetComponents(UnitComponentHolder* value);
    Ref<DestructableUnit> GetDestructable() const { return destructable; }
    Ref<JumpGate> GetJumpGateComponent() const { return jumpGateComponent; }
    Ref<Asteroid> GetAsteroid() const { return asteroid; }
    void SetAsteroid(Asteroid* value);
    Ref<AutoRepairUnit> GetAutoRepairComponent() const { return autoRepairComponent; }
    void SetAutoRepairComponent(AutoRepairUnit* value);
    Ref<UnitShipTrader> GetShipTrader() const { return shipTrader; }
    /// The dealer on the unit's own object, else its class's; again after a dealer was added to the object.
    void FindShipTrader();
    Ref<ActiveUnit> GetActiveUnit() const { return activeUnit; }
    void SetActiveUnit(ActiveUnit* value);
    Ref<Rigidbody> GetRBody() const { return rBody; }
    Ref<ActiveTractorTurret> GetTractorer() const { return tractorer; }
    void SetTractorer(ActiveTractorTurret* value);
    Ref<CargoBayComponent> GetCargoBayComponent() const;
    /// The controller of the pilot.
    Ref<UnitController> GetController() const;
    /// The dealer on the unit's own object.
    Ref<UnitComponentTrader> GetComponentTrader() const;
    bool HasComponentTrader() const;

    // State.

    /// The unit still exists, has an engine and a sector, and its object is active.
    bool IsValid() const;
    bool IsDestroyed() const;
    bool IsValidAndNotDestroyed() const;
    bool IsDocked() const;
    bool IsDockable() const;
    /// A valid, living ship of an ordinary (not container) class.
    bool CanDock() const;
    bool IsUnderConstruction() const;
    bool IsArmed() const;
    bool IsCloaked() const;
    /// Decloaked without a component holder.
    CloakState GetCloakState() const;
    bool IsFullyDecloaked() const;
    bool GetShieldEnabled() const;
    bool IsDiscoverable() const;
    /// Stations, jump gates and asteroids.
    static bool UnitTypeIsDiscoverable(UnitType type);
    /// World units a second; 0 for a static unit or without a body.
    float GetCurrentSpeed() const;
    /// 0 without a body.
    float GetMass() const;
    bool IsPlayerCurrentUnit() const;
    /// The player's unit is this one or is carried by it.
    bool IsPlayerCurrentUnitOrRoot() const;
    bool IsOwnedByPlayer() const;
    bool IsPlayerOrAllied() const;
    /// False unless both factions are set.
    bool IsHostileTo(const Faction* other) const;
    bool IsHostileTo(const Unit* other) const;
    /// A cloaked unit is targettable only by its own faction and its allies.
    bool IsTargettable(const Faction* sourceFaction) const;
    /// The outermost carrier; the unit itself when not docked.
    Ref<Unit> GetRootUnit() const;
    static Ref<Unit> GetRoot(const Unit* unit);
    /// Gate jumps between the sectors; -1 when there is no route.
    int GetJumpDistTo(const Sector& sector) const;
    int GetJumpDistTo(const Unit& other) const;
    bool IsScannedByPlayer() const;
    bool HasMissileLock() const;
    /// `nearestDist` ends at the distance to the missile, or the largest float when there is none.
    Ref<Missile> GetNearestMissileLock(float& nearestDist) const;
    Ref<Missile> GetNearestNonDisruptedMissileLock(float& nearestDist) const;
    bool IsAttackingUnit(const Unit& other) const;
    bool IsAttackingGroup(const AIGroup& group) const;

    // Geometry. Bearings are degrees about the vertical axis: 0 along +z, positive towards +x.

    static float GetYBearing(const Vec3& from, const Vec3& to);
    static float GetYBearing(const Vec3& movement);
    /// Relative to the unit's own heading.
    float GetLocalYBearingTo(const Vec3& position) const;
    /// The shield facing, 0 to 5 clockwise from the front, that a world point hits.
    int GetShieldIndex(const Vec3& worldPosition) const;
    /// Within the class's display radius times the multiplier.
    bool OverlapsPosition(const Vec3& position, float radiusMultiplier) const;

    // Names.

    std::string GetClassAndSeriesName(bool shortName) const;
    /// "[Unit "name" ID:id]": how log lines about a unit begin.
    std::string ToString() const override;
    /// Names the scene object after its id, class and faction; a gate names itself.
    void AutoNameGameObject();

    // In and out of the active sector.

    /// Has an engine and a sector, is not docked, and the sector is the active one.
    bool CalculateShouldBeActive() const;
    void UpdateIsActive();
    /// Exactly while the unit has been given its in-sector form.
    bool IsActiveInEngine() const { return isActiveInEngine; }
    void SetActiveInEngine(bool value);
    void OnUnitActive();
    void OnUnitInactive();
    /// Makes the in-sector form again.
    void ReloadActiveUnit();
    /// The construction template while under construction, if the class has one; empty without display data.
    std::string GetActiveUnitResourceName() const;
    void DestroyActiveUnit();
    void CreateRigidbodyIfNull();
    void UpdateRBody();
    /// Body mass from the class, but not for projectiles.
    void ResetMass();
    /// Finds the hangar bay or sector that holds the unit.
    void FindParents();
    void EnterJumpGate(JumpGate& gate);
    void RemoveForces();
    void TransformForUndockFrom(const Unit& dock);
    /// Only while the unit has its in-sector form.
    Ref<AudioSource> GetHullHitAudio() const;
    /// Chatter when an NPC pilot bumps into a ship that is not ahead of it.
    void TryRaiseNpcCrashDialogEvent(const Contact& contact);
    /// Decloaks and stuns the unit by the force of the impact; does no damage.
    void ApplyCollisionDamage(const Contact& contact);
    /// The force of impact exceeds the threshold, and the rules let contacts between these two do damage.
    bool IsCollisionDamageApplied(const Unit* otherUnit, float forceOfImpact) const;
    /// Where a contact would damage the unit. It applies nothing: contacts do no damage in this game.
    void ApplyCollisionDamage(float forceOfImpact, Unit* sourceUnit, Faction* sourceFaction);

    // Killed and destroyed.

    void UpdateRigidBodyOnDeath();
    void AwardPlayerWithKilledUnitXp(const Faction* attackerFaction);
    void RaiseKilled(const DestroyedUnitArgs& args);
    /// Once the destruction animation is over: tells the engine and destroys the unit.
    void CleanupWhenDestroyed();
    void DestroyGameObject();
    /// Leaves the bay, sector, faction and engine. A second run changes nothing.
    void CleanupUnit();

    // Money, in credits.

    int CalculateCurrentHullValue(const EngineEconomySettings& settings) const;
    int CalculateCurrentMoneyValue(bool includeCargo, bool includeComponents) const;
    /// What a new unit of the class with its initial fit is worth.
    int CalculateDefaultMoneyValue(const EngineEconomySettings& settings, bool includeCargo,
                                   bool includeComponents) const;
    /// The initial components of every bay on the unit's object and below it.
    int GetDefaultComponentsMoneyValue() const;

    // Loot.

    /// Spills cargo pods and a wreck, as the world and the settings allow.
    void GenerateLoot();
    /// A pod pushed away from the unit; none without a sector.
    Ref<Cargo> CreateLootItem(CargoClass& cargoClass, int quantity);
    /// A pod from the engine's template in the unit's sector.
    Ref<Cargo> CreateCargoItem(CargoClass* cargoClass, int quantity, const Vec3& position);
    /// None without a cargo class.
    static Ref<Cargo> CreateCargoItem(CargoClass* cargoClass, Cargo& cargoTemplate, int quantity, Sector& scene,
                                      const Vec3& position);
    /// Spins and pushes a new pod; takes effect in the next physics step.
    static void ApplyCargoForces(const Vec3& spawnDirection, Rigidbody& body);

    // SceneObject.

    /// The object is marked static, or the unit is discoverable.
    bool IsStatic() const override;
    float GetSpeed() const override;

protected:
    void OnSectorChanged(Sector* oldSector) override;
    /// Under the docking bay when docked, else under the sector.
    void OnUpdateParent() override;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnContact(const Contact& contact) override;

    /// Stores the class, gives a hull that was never set its full health, and resets the mass.
    void applyUnitClass(UnitClass* value);
    /// The parts of loose cargo, asteroids and debris, in that order.
    void initTypeParts();
    /// The parts after the component holder, in their fixed order; seconds of game time since the last tick.
    void tickParts(float elapsed);
    void logVerbose(std::string_view message, int level) const;
    /// Instantiates the in-sector template of that name under the unit and binds it.
    void createActiveUnit(const std::string& name);
    /// The physics body that the in-sector class asks for.
    void setUpBody(const ActiveUnitClass& formClass);
    /// Gate sounds of other units are played only where the player may hear them.
    bool isNearCameraForGateSound() const;
    void playGateSound(AudioSource* prefab);
    void dropLootItems(const UnitLootData& lootData);
    int currentMoneyValue(const EngineEconomySettings& settings, bool includeCargo, bool includeComponents) const;
    /// The loot that the class's price gives, one pod for each lootable cargo class.
    void dropLootableCargo();
    /// None without a cargo class.
    static Ref<Unit> spawnCargoPod(CargoClass* cargoClass, GameObject* podTemplate, int quantity, Sector& scene,
                                   const Vec3& position);

    /// The next candidate id. It lives for the whole run of the program, across games.
    static int idCounter;
    static const StaticReset idCounterReset;

    Ref<UnitShipTrader> shipTrader;
    Ref<ActiveUnit> activeUnit;
    Ref<Asteroid> asteroid;
    Ref<AutoRepairUnit> autoRepairComponent;
    Ref<UnitComponentHolder> components;
    Ref<DestructableUnit> destructable;
    Ref<EngineWQD> engine;
    Ref<Faction> faction;
    bool hasInit = false;
    bool isActiveInEngine = false;
    Ref<JumpGate> jumpGateComponent;
    /// Game clock, seconds; 0 until the unit first runs.
    double lastUpdate = 0;
    Ref<Rigidbody> rBody;
    Ref<ActiveTractorTurret> tractorer;
    Ref<UnitClass> unitClass;
};

} // namespace gatewake
