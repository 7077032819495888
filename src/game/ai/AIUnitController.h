#pragma once

#include "game/ai/AINavPoint.h"
#include "game/universe/UnitController.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <memory>
#include <string>
#include <vector>

namespace gatewake {

class AICombatNavigator;
class AIGroup;
class AIUnitControllerProfile;
class Collider;
class GameObject;
class ProjectileTurretComponent;
class Rigidbody;
struct AISpecificTarget;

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
    /// Slots of the pilot's copy of the last scan's hits.
    static constexpr int ScanColliderCacheSize = 200;
    static constexpr float DefaultThrottleDotThreshold = 0.4f;
    /// World units.
    static constexpr float DefaultArrivalThreshold = 20;

    bool AllowUseCloak = true;
    /// The pilot's place relative to the group's position and rotation; written by the group.
    Vec3 FormationPosition;

    AIUnitController();
    ~AIUnitController() override;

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
    void StartAvoidTarget(GameObject& target, float distance, float duration, AIAvoidType avoidType);
    Ref<GameObject> GetAvoidTarget() const { return avoidTarget; }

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
    /// Created on first use.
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
    /// The HUD hears when the player's current unit becomes this pilot's target.
    void OnGrantedIntercept();

    // Weapons and defences.
    bool GetLowCapacitorCooldownActive() const { return lowCapacitorCooldownActive; }
    float GetHighestRangedTurret() const { return highestRangedTurret; }
    float GetLowestRangeTurret() const { return lowestRangedTurret; }
    int GetLastConventionalTurretCount() const { return lastConventionalTurretCount; }
    double GetComponentUseCooldownTime() const { return componentUseCooldownTime; }
    bool HasComponentUseCooldownTimeExpired() const;
    void UpdateNextComponentUseCooldownTimeForUndock();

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
    /// Shared by all pilots while one chooses a target; reset between games.
    static std::vector<AISpecificTarget> specificTargets;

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
    std::unique_ptr<AICombatNavigator> combatNavigator;
};

} // namespace gatewake
