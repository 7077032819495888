#pragma once

#include "game/ai/pilots/AINavPoint.h"
#include "game/universe/units/UnitController.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/KeptFinds.h"

#include <string>
#include <vector>

namespace gatewake {

class AICombatNavigator;
class AIGroup;
class AIUnitControllerCountermeasureSettings;
class AIUnitControllerProfile;
class Collider;
class DestructableUnit;
class GameObject;
class Projectile;
class ProjectileTurretComponent;
class StaticReset;
class Rigidbody;
class TurretComponent;
struct AISpecificTarget;
template <class TValue, class TPriority>
class PriorityQueue;

/// The outcome of a pilot's search for the best combat target.
struct AICombatTargetChoice {
    Ref<Unit> Target;
    /// Horizontal world units from the group's position.
    float Distance = 0;
    float Score = 0;
    /// The target came from the objective's specific targets.
    bool IsPriority = false;
};

/// The AI pilot of one unit: follows its group's formation, chooses and fights targets, uses weapons and defences,
/// avoids, docks and regroups.
class AIUnitController : public UnitController {
public:
    enum class NavpointType : int {
        None = 0,
        Combat = 1,
        Group = 2,
        Avoid = 3,
    };
    enum class AIAvoidType : int {
        Normal = 0,
        Quick = 1,
    };
    enum class AIControllerCombatMode : int {
        Defensive = 0,
        Offensive = 1,
    };

    /// Throttle change a second.
    static constexpr float MoveThrottleRate = 0.5f;
    /// Seconds after initialisation before the first choice of combat target.
    static constexpr float minTimeBeforeSelectTarget = 3;
    /// Seconds between mine checks, for a pilot of efficiency 1 and 0.
    static constexpr float minMineAvoidCheckInterval = 0.25f;
    static constexpr float maxMineAvoidCheckInterval = 2;
    /// Normalised capacitor charge below which the pilot pauses firing.
    static constexpr float LowCapacitorThreshold = 0.15f;
    /// The pause's resume level is drawn between these two.
    static constexpr float LowCapacitorMinRecharge = 0.25f;
    static constexpr float LowCapacitorMaxRecharge = 0.5f;
    /// Seconds after which the low-capacitor pause ends whatever the charge.
    static constexpr float MinCapacitorCooldownTime = 8;
    /// Seconds after a point-defence shot before the next check, drawn between these two.
    static constexpr float pointDefenseDeployMinCooldown = 0.5f;
    static constexpr float pointDefenseDeployMaxCooldown = 1;
    /// Slots of the pilot's copy of the last scan's hits.
    static constexpr int ScanColliderCacheSize = 200;
    static constexpr float DefaultThrottleDotThreshold = 0.4f;
    /// World units.
    static constexpr float DefaultArrivalThreshold = 20;

    bool AllowUseCloak = true;
    /// The pilot's place relative to the group's position and rotation; written by the group.
    Vec3 FormationPosition;

    AIUnitController();

    void Describe(Fields& fields) override;
    /// "[AIU: {0}]" with the unit's or the pilot object's name.
    std::string ToString() const override;

    bool IsInCombat() const override;
    void RequestAvoidUnit(Unit& requestingUnit, float minDistance, float maxDistance) override;

    Ref<AIGroup> GetAIGroup() const { return aiGroup; }
    /// Leaves the old group, joins the new one and gives the unit the group's faction.
    void SetAIGroup(AIGroup* value);
    bool IsGroupLeader() const;
    Ref<Faction> GetFaction() const;
    /// May be none before initialisation.
    Ref<AIUnitControllerProfile> GetProfile() const { return controllerProfile; }
    void FindOrCreateControllerProfile();
    void FindControllerProfileIfNull();

    // Avoidance, docking and regrouping.
    void SetDockCooldownTime();
    bool DockCooldownElapsed() const;
    /// Replaces a running avoidance.
    void StartAvoidTarget(GameObject& target, float distance, float duration, AIAvoidType avoidType);
    Ref<GameObject> GetAvoidTarget() const { return avoidTarget; }
    void SetAvoidTarget(GameObject* value);
    /// In another sector than its group, which is not passing a gate.
    bool CheckIfSeparatedFromGroup() const;

    // Navigation and steering.
    void ClearNavpoint();
    void SetNavpointToArriveAtPosition(const Vec3& position);
    void ResetNavpointArrivalDefaults();
    void SetNavpointToFormationPosition();
    void ResetNavpointToFormationPosition();
    void SetDesiredBearing(const Vec3& worldPosition);
    void SetDesiredBearing(float bearing);
    void ClearDesiredBearing();
    void ClearThrottle();
    void ClearThrottleAndBearing();
    /// The turn input for a bearing in degrees; `maxSpd` is not used.
    static float ApplyDesiredBearing(float desiredBearing, float spd, float acceleration, float maxSpd,
                                     float turnAggression);
    /// From x and z only.
    static float GetDistance2D(const Vec3& a, const Vec3& b);
    bool GetMovingToFormation() const { return movingToFormation; }
    void SetMovingToFormation(bool value) { movingToFormation = value; }
    /// None without an in-sector form.
    Ref<Rigidbody> GetUnitRigidBody() const;
    /// Added to the pilot's object on first use.
    AICombatNavigator& GetCombatNavigator();

    // Targets and combat.
    void NotifyGroupCombatStateChanged();
    void SetCombatEfficiencyFromFactionRange(Faction& faction);
    Ref<Unit> GetCombatTarget() const { return combatTarget; }
    void SetCombatTarget(Unit* value);
    AIControllerCombatMode GetCombatMode() const { return combatMode; }
    void SetCombatMode(AIControllerCombatMode value);
    float GetLastCombatTargetDistance() const { return lastCombatTargetDistance; }
    Vec3 GetLastKnownCombatTargetPosition() const { return lastKnownCombatTargetPosition; }
    /// The HUD hears when the player's current unit newly becomes this pilot's target; always Offensive.
    AIControllerCombatMode OnGrantedIntercept(Unit* oldCombatTarget, AIControllerCombatMode oldCombatMode);
    bool IsScanInProgress() const { return scanProgressIndex < lastScanCount; }
    /// Live, in the pilot's sector and targetable for the pilot's faction.
    bool IsTargetValid(const Unit* target) const;
    /// Always true for a unit that is not static; a static one reaches only as far as its longest gun.
    bool IsUnitInTargettingRange(const Unit& target, float dist) const;
    float GetHostileTargetScore(const Unit& target, float dist) const;
    /// Among the objective's specific targets and the group's hostile targets; no target without a group.
    AICombatTargetChoice GetBestCombatTarget() const;

    // Weapons and defences.
    bool GetLowCapacitorCooldownActive() const { return lowCapacitorCooldownActive; }
    /// Switching on draws the resume level and records the time.
    void SetLowCapacitorCooldownActive(bool value);
    float GetHighestRangedTurret() const { return highestRangedTurret; }
    float GetLowestRangeTurret() const { return lowestRangedTurret; }
    int GetLastConventionalTurretCount() const { return lastConventionalTurretCount; }
    double GetComponentUseCooldownTime() const { return componentUseCooldownTime; }
    void SetComponentUseCooldownTime(double value) { componentUseCooldownTime = value; }
    bool HasComponentUseCooldownTimeExpired() const;
    void UpdateNextComponentUseCooldownTimeForWeaponsFire();
    void UpdateNextComponentUseCooldownTimeForUndock();
    /// Schedules the next change of the combat cloak wish.
    void SetNextCombatDecloakTime();
    void SetNextCombatCloakTime();

protected:
    void OnUnitSceneChanged(Sector* oldScene) override;
    void onInit() override;
    void update() override;
    void tickInactive(float elapsedTime) override;
    void onDestroy() override;
    void OnUnitChanging(Unit* newUnit) override;
    void OnUnitComponentsChanged(UnitComponentHolder* oldUnitComponents,
                                 UnitComponentHolder* newUnitComponents) override;
    void OnUnitActive() override;
    void OnUnitInactive() override;
    void notifyMissileLocked(Missile& missile, int missileLockCount) override;
    void notifyTurretAdded(ActiveTurret& turret) override;
    void notifyTurretRemoved(ActiveTurret& turret) override;

private:
    // Lifecycle and steering.
    void UpdateCommon(float elapsedTime);
    void UpdateNavPoint();
    /// False when the group's state gives no navpoint.
    bool UpdateGroupNavpoint();
    bool UpdateMoveToTargetNavpoint();
    bool UpdateRegroupingNavpoint();
    bool UpdateEnteringGateNavpoint();
    /// The desired throttle; arrives when the navpoint is reached.
    float MoveToNavpoint();
    /// The throttle toward the navpoint.
    float Navigate(float distance, const Vec3& toNavpoint);
    float getPreferredThrottle() const;
    /// Turn first, then thrust; `estimatedMaxSpd` is not used.
    float Arrive(float maxThrottle, float estimatedMaxSpd, float threshold, float distance, float cosine);
    void ArrivedAtNavpoint(NavpointType type);
    void ArrivedAtGroupNavpoint();
    void UpdateTurn(float elapsedTime);
    /// `desiredAngleY` less the unit's yaw, wrapped into -180..180.
    float CalculateDesiredBearing() const;
    void AngularArrive();
    void MoveToNavpointInactive(float elapsedTime);
    void UpdateThrottle(float desiredThrottle, float elapsedTime);

    // Target scanning and scoring.
    /// Examines the running scan, or starts the next one when it is due.
    void UpdateTargetScan(float elapsedTime);
    void StartScanForTargets();
    void ProcessScannedTargets(float elapsedTime);
    void ProcessScannedTarget(Collider& collider, Faction& faction, const Sector* sector, const Vec3& position);
    void UpdateCombatTargetting();
    /// Takes a best target that beat the threshold and asks the group for an interception.
    void TakeCombatTarget(const AICombatTargetChoice& best);
    void RaiseTargetChatter(const Unit* oldTarget);
    void RaiseLostTargetCloakedChatter();
    /// The penalty for a target that the group is unlikely to beat; 0 from even odds up.
    float GetLowProbabilityScore(const Unit& target) const;
    void StandDownFromCombatWhenRequired();
    /// Clears a target that is no longer valid and makes the group wait before it leaves combat.
    void LoseCombatTarget();
    /// The largest float when no other unit is near.
    float GetNearestNonHostileDist() const;
    /// A faction likes those who attack its enemies' targets.
    void OnCombatTargetDamaged(DestructableUnit& sender, Ref<Unit> inflictor, Ref<Faction> inflictorFaction,
                               float damage);

    // Weapons and defensive systems.
    void UpdateCombat();
    void ControlWeaponsInCombat();
    void UpdateCombatFiring();
    /// The pause ends once `MinCapacitorCooldownTime` has passed or the charge is back above the resume level.
    bool HasLowCapacitorPauseEnded() const;
    /// The first conventional weapon in turret order that is ready for the target.
    void FireFirstReadyTurret(UnitComponentHolder& holder);
    void SetTurretNextFireTime(TurretComponent& turret);
    void SetRestrictedTurretsNextFireTime();
    void UpdateMineTurrets();
    void UpdateCountermeasureDeployment(const AIUnitControllerCountermeasureSettings& settings);
    void UpdatePointDefense();
    void UpdateCloaking();
    bool GetPreferredCloak() const;
    void DrawCombatCloakPreference();
    /// The cloaked-time draw when the pilot wants the cloak, else the between-cloaks draw.
    void ScheduleNextCloakChange();
    void UpdateTurretAutoLoad();
    void AutoLoadTurret(ProjectileTurretComponent& turret);
    /// Mine launchers, the countermeasure launcher and the ranges of the conventional weapons.
    void UpdateWeaponReferences();

    // Avoidance, docking and regrouping.
    void CreateRegroupOrderWhenSeparated();
    /// The requesting unit is the target of the group's current waypoint, or the waypoint lies on it.
    bool IsGroupWaypointAt(const Unit& requestingUnit) const;
    /// The group waits on the pilot while its formation place lies on the requesting unit.
    bool IsFormationPlaceWaitedForIn(const Unit& requestingUnit) const;
    void UpdateAvoidTarget();
    void UpdateMineAvoidance();
    /// The mine whose blast the pilot's predicted position comes nearest; none when none is a danger.
    Ref<Projectile> GetAvoidMine() const;
    void UndockForGroupNavpointWhenPossible();

    /// Shared by all pilots while one chooses a target; reset between games.
    static std::vector<AISpecificTarget> specificTargets;
    static const StaticReset scanningStaticReset;
    /// Shared by all pilots while one chooses a point-defence turret, the most effective first; reset between games.
    static PriorityQueue<Ref<TurretComponent>, float> pointDefenseTurrets;
    static const StaticReset pointDefenseTurretsReset;

    /// Such a pilot never navigates in the active sector.
    bool hasStaticUnit = false;
    int scanProgressIndex = 0;
    int lastScanCount = 0;
    std::vector<Ref<Collider>> scanColliderCache;
    int nextTurretAutoLoadIndex = 0;
    /// No weapon, mine, countermeasure or point-defence use before this game time.
    double componentUseCooldownTime = 0;
    Ref<AIGroup> aiGroup;
    /// The ship has settled on its heading and gets no turn input.
    bool angularArrive = true;
    float avoidDistance = 0;
    Ref<GameObject> avoidTarget;
    double avoidTimeout = 0;
    AIAvoidType avoidType = AIAvoidType::Normal;
    bool combatCloakPreferred = false;
    AIControllerCombatMode combatMode = AIControllerCombatMode::Defensive;
    Ref<Unit> combatTarget;
    Ref<Rigidbody> combatTargetRigidBody;
    Ref<AIUnitControllerProfile> controllerProfile;
    double countermeasureDeployNextCheckTime = 0;
    Ref<ProjectileTurretComponent> countermeasureTurret;
    /// World yaw in degrees.
    float desiredAngleY = 0;
    /// The group's docking target as a unit, looked at every frame while the group flies to dock.
    KeptCast<Unit> dockTargetUnit;
    /// Degrees, wrapped into -180..180.
    float desiredBearing = 0;
    double dockCoolDownTime = 0;
    float lowCapacitorCooldownCharge = 0;
    /// Horizontal world units.
    float lastCombatTargetDistance = 0;
    Vec3 lastKnownCombatTargetPosition;
    double lowCapacitorCooldownTime = 0;
    bool lowCapacitorCooldownActive = false;
    std::vector<Ref<ProjectileTurretComponent>> mineDropperTurrets;
    bool movingToFormation = false;
    AINavPoint navpoint;
    NavpointType navpointType = NavpointType::None;
    float nearestNonHostileTargetDistance = 3.4028235e38f;
    float newDesiredTurn = 0;
    double nextChangeCloakTime = 0;
    double nextMineAvoidUpdate = 0;
    double nextMineSolutionCalc = 0;
    double nextTargetScanTime = 0;
    double nextCombatTargetSearch = 0;
    double pointDefenseDeployNextCheck = 0;
    /// Firing ranges among the conventional weapons.
    float lowestRangedTurret = 0;
    float highestRangedTurret = 0;
    int lastConventionalTurretCount = 0;
    Ref<AICombatNavigator> combatNavigator;
};

} // namespace gatewake
