#pragma once

#include "game/ai/groups/AIGroupHostileTarget.h"
#include "game/ai/groups/AIGroupState.h"
#include "game/ai/objectives/AIObjectiveTarget.h"
#include "game/universe/sectors/SceneObject.h"
#include "game/universe/unitclasses/ShipHullType.h"
#include "platform/core/Event.h"
#include "platform/core/Quat.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

class AIActiveObjective;
class AIGroupSettings;
class AIObjective;
class AIUnitController;
class CargoClass;
class EngineWQD;
class Faction;
class GameSettings;
class JumpGate;
class StaticReset;
class Unit;
class UnitComponentHolder;
struct AISpecificTarget;

/// A group of AI pilots of one faction: a leader and formation, one navigation target, a queue of objectives and a
/// list of hostiles. Its object is the anchor that the pilots follow.
class AIGroup : public SceneObject {
public:
    /// Seconds between idle regroup checks.
    static constexpr float regroupCheckFrequency = 4;
    /// Seconds between clean-ups of the hostile list.
    static constexpr float timeBetweenTargetListUpdates = 10;
    /// The largest group the formation tables cover.
    static constexpr int MaxGroupPilots = 6;
    /// Speed factor over the slowest ship.
    static constexpr float minSpdMultiplier = 1.2f;
    /// Seconds a combat interception lasts.
    static constexpr float combatInterceptionTimeoutTime = 90;
    /// Seconds a regrouping lasts at most.
    static constexpr float regroupTimeout = 60;
    /// Reference speed of the distance score.
    static constexpr float jumpSpdRefValue = 50;
    /// Seconds between speed updates.
    static constexpr float UpdateMoveSpeedInterval = 3;
    /// Seconds within which an attack counts for `IsUnderAttack`.
    static constexpr float UnderAttackTime = 30;

    /// The faction AI leaves this group alone.
    bool ExcludeFromFactionAI = false;
    Ref<AIGroupSettings> Settings;
    /// Copy the current waypoints into `EditorWaypoints` on the next tick.
    bool EditorPopulateWaypoints = false;
    std::vector<AIObjectiveTarget> EditorWaypoints;
    /// The gate being passed, only in state EnteringGate.
    Ref<JumpGate> EnteringGate;
    /// The unit the group belongs to and returns to.
    Ref<Unit> HomeBaseUnit;
    /// Queued definitions; each one's object is a child of the group's object.
    std::vector<Ref<AIObjective>> ObjectiveQueue;
    int UniqueId = -1;

    Event<AIGroup&> AllPilotsRemoved;
    Event<AIGroup&> AllObjectivesRemoved;

    AIGroup();
    ~AIGroup() override;

    void Describe(Fields& fields) override;

    // Identity, registration and faction.
    /// Runs once.
    void Init();
    Ref<EngineWQD> GetEngine() const { return engine; }
    /// Deregisters from the old engine and registers with the new.
    void SetEngine(EngineWQD* value);
    /// Takes the next free id.
    void GetUniqueId();
    Ref<Faction> GetFaction() const { return faction; }
    void SetFaction(Faction* value);
    void OnFactionChanged(Faction* oldFaction);
    bool IsValid() const;
    bool IsActive() const { return true; }

    // Pilots.
    /// Only the pilot calls these, when its group changes.
    void AddController(AIUnitController& controller);
    /// Logs and ignores none.
    void AddController(AIUnitController* controller);
    void RemovePilot(AIUnitController& pilot);
    void SetPilotsGroup(AIGroup* group);
    Ref<AIUnitController> GetLeader() const { return leader; }
    /// The member with the greatest maximum health, the first of equals; none when no ship has health.
    void DesignateLeader();
    /// A new leader moves the anchor to its ship.
    void SetLeader(AIUnitController* value);
    Ref<Unit> GetLeaderUnit() const;
    /// In joining order.
    const std::vector<Ref<AIUnitController>>& GetControllers() const { return controllers; }
    /// Puts the members whose persons' ids `personIds` lists in that order, ahead of the others, which keep theirs,
    /// and chooses the leader and places the formation again: a loaded group joins in the order of its persons'
    /// records, not in the order its pilots joined.
    void OrderControllersAs(const std::vector<int>& personIds);
    const std::vector<Ref<UnitComponentHolder>>& GetControlledUnitComponents() const { return controlledUnits; }
    const std::vector<ShipHullType>& GetControllerHullTypes() const { return controllerHullTypes; }
    bool ContainsUnit(const Unit& unit) const;
    void DestroyPilots();
    void DestroyPilotsAndShips();
    void LogErrorIfMaxPilotsExceeded() const;

    // Life.
    /// Advances by the game time since its own previous tick.
    void Tick();
    void AutoNameObject();
    std::string GetAutoName() const;

    // States and navigation.
    AIGroupState GetCurState() const { return curState; }
    bool IsIdle() const;
    void Regroup();
    void SetTargetToScenePos(AIActiveObjective* requestor, Sector& scene, const Vec3& position);
    void SetTargetToSceneObject(AIActiveObjective* requestor, SceneObject& target);
    void SetTargetToUnit(AIActiveObjective* requestor, Unit& unit);
    void SetTargetToGroup(AIActiveObjective* requestor, AIGroup& group);
    /// Nothing changes when every member is already docked there.
    void SetTargetToDock(AIActiveObjective* requestor, Unit& dockTarget);
    /// Logs and ignores none.
    void SetTargetToDock(AIActiveObjective* requestor, Unit* dockTarget);
    void SetTargetToGroupLeader();
    void ClearTarget();
    /// Drops an active target whose sector, or whose dock or gate, is gone (the tick's check).
    void ClearTargetIfInvalid();
    void ClearStateAndTarget();
    /// Created with the group and never replaced.
    AIObjectiveTarget& GetTarget() { return target; }
    const AIObjectiveTarget& GetTarget() const { return target; }
    const std::vector<WorldNavpoint>& GetPath() const;
    std::optional<WorldNavpoint> GetCurrentWaypoint() const;
    bool FindPathToTarget();
    void HandleControllerReachedGroupNavpoint(AIUnitController& controller);
    /// Always granted.
    bool RequestGateEntry(AIUnitController& pilot);
    float GetRequiredDistToTarget(const WorldNavpoint& navpoint) const;
    void DockAll(Unit& dock);
    void UndockAll();
    void DockAllAtHomeBase();
    bool CanDockAllAtUnit(const Unit& dock) const;
    bool CanDockAllAtUnitIgnoreOccupancy(const Unit& dock) const;
    bool AllUnitsAtDock(const Unit& unit) const;
    bool AreUnitsAtSameDock() const;
    bool AllControllersDockCooldownElapsed() const;
    bool RequiresRegroup(float maxDistanceFromNavpoint) const;
    int GetPilotsMovingToFormationCount() const;
    float GetGroupMoveSpeed() const { return groupMovementSpeed; }
    float GetPreferredSpeed() const { return preferredSpeed; }
    float CalculateMoveSpeed() const;
    float CalculatePreferredSpeed() const;
    float GetDistanceScorePerMetreTravelled(float groupMinSpd) const;
    void SetGroupPositionAtLeader();
    void SetGroupPosition(Sector& scene, const Vec3& targetPosition);
    void SetSceneToLeader();

    // Objective queue.
    void EnqueueObjective(AIObjective& objective);
    /// Refuses an objective already queued; the running objective's own definition may be queued again.
    void InsertObjectiveInQueue(AIObjective& objective, int index);
    void AssignNextObjective();
    void AssignNextObjectiveIfNull();
    Ref<AIActiveObjective> TakeNextObjective();
    Ref<AIActiveObjective> GetActiveObjective() const { return activeObjective; }
    /// Ends the previous objective and starts this one; none only clears it.
    void SetActiveObjective(AIActiveObjective* value);
    void RemoveAllObjectives();
    void DestroyObjectives(bool immediate);
    Ref<AIObjective> GetCurrentOrNextObjective() const;
    bool HasAnyObjectives() const;
    bool IdleAndNoObjectives() const;

    // Combat.
    void NotifyHostileTargetFound(AIUnitController& scanner, Unit& unit, float distance);
    const std::vector<AIGroupHostileTarget>& GetHostileTargets() const { return hostileTargets; }
    bool HasHostileTargets() const { return !hostileTargets.empty(); }
    bool GetInCombat() const { return inCombat; }
    void SetInCombat(bool value);
    void ComeOutOfCombat();
    /// Game time after which the group may leave combat; the members push it forward while they fight.
    double GetCombatCooldownTime() const { return combatCooldownTime; }
    void SetCombatCooldownTime(double value) { combatCooldownTime = value; }
    bool RequestInterception(AIUnitController& requestor, Unit& target, float requestorsDistToTarget, float targetScore,
                             bool priorityTarget);
    bool RequestInterceptionInternal(AIUnitController& requestor, Unit& target, float requestorsDistToTarget,
                                     float targetScore, bool priorityTarget);
    bool IsUnitTargettedByOtherPilots(const AIUnitController* exclusion, const Unit& target) const;
    bool HasPilotsIntercepting() const;
    bool IsUnderAttack() const;
    bool IsUnderAttackBy(const Unit& unit) const;
    /// 0..1, mapped onto the settings' attack threshold.
    float GetAggression() const;
    void SetAggression(float value);
    float GetAdditionalCombatTargetPriority(const Unit& combatTarget) const;
    void AddSpecificTargets(std::vector<AISpecificTarget>& targets);
    bool GetPrefersCloak() const;
    float GetSimpleCombatRating() const;

    // Formation.
    void SetFormationPositions();
    void AssignCachedFormationPositions();

    // Queries.
    float GetFreeCargoSpace() const;
    float GetTotalCapacity() const;
    float GetTotalCargoCapacity() const;
    /// 0 when there is no capacity.
    float GetFreeCargoSpace01() const;
    int GetTotalCapacityForCargoCount(const CargoClass& cargoClass) const;
    int GetCargoCount(const CargoClass& cargoClass) const;
    /// One list shared by all groups, refilled by every call.
    const std::vector<Ref<CargoClass>>& GetCargoBayClasses() const;
    bool HasTradableCargos() const;
    bool IsMobile() const;
    bool AllUnitsInScene(const Sector& scene) const;
    Ref<Sector> GetHomeSceneOrCurrent() const;
    Vec3 GetHomePositionOrCurrent() const;

private:
    static constexpr int VerboseLogLevel = 2;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void SetCurState(AIGroupState value);
    bool CheckCanAllUnitCloak() const;
    void OnAllPilotsRemoved();
    void rebuildMemberShips();
    void logVerbose(std::string_view message) const;
    /// The engine's, or the running engine's before registration.
    GameSettings& gameSettings() const;

    // States and navigation.
    void updateSpeeds();
    void updateMaxPilotDistFromNavpoint();
    void updateStateIdle();
    void updateStateMoveToTarget(float elapsed);
    void updateStateRegrouping();
    void updateStateEnteringGate();
    void updateStateCombatInterception();
    void populateEditorWaypoints();
    void finishTargetSetter(AIActiveObjective* requestor);
    bool isPathRequired() const;
    bool CalculateObjectivePath();
    bool NavigateToWaypoint(const WorldNavpoint& waypoint, float elapsed);
    /// Whether the group follows or protects the ship that the player flies.
    bool isEscortingPlayersShip() const;
    void placeMembersOnFormation();
    void turnMembersWithAnchor();
    void StartGateEntry(const WorldNavpoint& waypoint);
    void handlePilotAtGate(AIUnitController& controller);
    void handlePilotRegrouped(AIUnitController& controller);
    void handlePilotReachedMoveNavpoint(AIUnitController& controller);
    bool tryDockPilotAtWaypoint(AIUnitController& controller, const WorldNavpoint& waypoint);
    bool IsWaypointDone(const WorldNavpoint& waypoint);
    bool anyMemberDocked() const;
    bool anchorArrived() const { return target.waitingForLeaderToReachNavPoint; }

    // Queries.
    template <class Visit>
    void forEachCargoBay(Visit&& visit) const;

    // Combat.
    void RemoveStaleHostileTargets();
    void UpdateCombatState();

    /// Ids count up from 100000 for the whole run.
    static int IdCounter;
    /// Formation places in the anchor's frame, x right and z forward, before spacing.
    static const std::vector<Vec3> formationPositions2;
    static const std::vector<Vec3> formationPositions3;
    static const std::vector<Vec3> formationPositions4;
    static const std::vector<Vec3> formationPositions5;
    static const std::vector<Vec3> formationPositions6;
    /// The table for n members is at n - 2.
    static const std::vector<const std::vector<Vec3>*> CachedFormationPositions;
    /// Reset between games.
    static std::vector<Ref<CargoClass>> cargoBayClassesCache;
    static const StaticReset staticReset;

    std::vector<ShipHullType> controllerHullTypes;
    double nextRegroupCheck = 0;
    /// Sideways at a gate, drawn from -30..30 when the object is created.
    float offsetFromJumpgate = 0;
    bool canAllUnitsCloak = false;
    Ref<AIActiveObjective> activeObjective;
    double combatCooldownTime = 0;
    double combatInterceptionTimeout = 0;
    std::vector<Ref<AIUnitController>> controllers;
    std::vector<Ref<UnitComponentHolder>> controlledUnits;
    AIGroupState curState = AIGroupState::Idle;
    Ref<EngineWQD> engine;
    Ref<Faction> faction;
    float groupMovementSpeed = 0;
    bool hadHostileTargets = false;
    bool hasInit = false;
    std::vector<AIGroupHostileTarget> hostileTargets;
    bool inCombat = false;
    double lastUpdate = 0;
    Ref<AIUnitController> leader;
    double nextObjectivePathFind = 0;
    double nextTargetListUpdate = 0;
    double nextUpdateMoveSpeedTime = 0;
    float preferredSpeed = 0;
    double regroupCoolDownTime = 0;
    AIObjectiveTarget target;
    /// Where `EnteringGate` led when the group began to pass it.
    Ref<Sector> enteringGateTargetSector;
};

/// A place and heading for a group; nothing uses it.
struct AIGroupTarget {
    Vec3 Position;
    Quat TargetRotation;
};

} // namespace gatewake
