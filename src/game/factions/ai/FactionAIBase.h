#pragma once

#include "game/factions/FactionType.h"
#include "game/factions/ai/DistressCall.h"
#include "game/factions/ai/FactionAIType.h"
#include "game/universe/unitclasses/UnitPurpose.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gatewake {

class AIActiveObjective;
class AIGroup;
class AIUnitController;
class DynamicCommsHandler;
class EngineWQD;
class Faction;
class FactionAIPatrolSettings;
class FactionAIRepairer;
class FactionAISettings;
class FactionAttitude;
class FactionShipBuilder;
class FactionTypeInfo;
class Person;
class Sector;
class StationBuild;
class Unit;
class UnitClass;

/// Where a faction AI may build its ships.
enum class FactionSpawnMode : int {
    /// Only in the AI's `SpawnScenes`.
    SpecificSectors = 0,
    /// Within two jumps of its home sector.
    AnySector = 1,
};

/// The current hire of a mercenary faction by another faction.
struct MercenaryHireInfo {
    Ref<Faction> HiringFaction;
    /// Scenario time at which the hire ends.
    double HireTimeExpiry = 0;
};

/// The mind of a computer-run faction, on a child of the faction's object. On each of its ticks it retires the
/// faction when its time has come, sends damaged groups to repair, keeps a leader, crews idle ships, hands idle groups
/// to the objective assigner and now and then builds stations and orders ships. It also reacts to what the faction
/// reports: attacks, losses, thefts, new acquaintances and requests for a truce. Its kinds derive from it.
class FactionAIBase : public Component {
public:
    static constexpr int MaxFactionAlliances = 6;
    /// Seconds of scenario time between the patrol orders of a bandit faction.
    static constexpr double TimeBetweenBanditPatrols = 360;
    /// Credits a faction keeps when it places a bounty.
    static constexpr int PlaceBountyMinCreditsReserve = 10000;
    static constexpr int MaxPlaceableBounty = 25000;
    /// Jump limit of the faction's groups other than traders and bounty hunters.
    static constexpr int DefaultMaxJumpDistance = 4;
    /// Seconds of the engine's scaled clock.
    static constexpr float CheckForRepairsFrequency = 3;
    static constexpr float CheckForIdleFrequency = 5;
    /// Ships ordered at most in one build round.
    static constexpr int DefaultShipBuildCap = 4;

    /// Saved.
    Ref<Sector> HomeSector;
    /// Saved; when 0 or more, the jump limit of this faction's patrols.
    int GroupMaxJumpDist = -1;
    /// Saved.
    FactionSpawnMode SpawnMode = FactionSpawnMode::AnySector;
    /// Saved; no rule reads it.
    bool SpawnOnlyAtOwnedDocks = false;
    /// Saved; the build sectors for `SpecificSectors`.
    std::vector<Ref<Sector>> SpawnScenes;

    FactionAIBase();
    ~FactionAIBase() override;

    void Describe(Fields& fields) override;

    // ---- Kind ----

    virtual FactionAIType GetAIType() const { return FactionAIType::Generic; }
    /// The ship purposes this AI builds, one shared flag being enough; none means any ship.
    virtual std::optional<UnitPurpose> GetSpecificUnitPurpose() const;
    static std::optional<UnitPurpose> GetUnitPurposesFromFactionType(FactionType factionType);
    virtual bool BuildStealthShips() const;
    virtual float GetPreferenceToBuildCloakedShips() const;
    virtual bool GroupStealthShipsTogether() const { return true; }
    /// Places a group part-way along its route when a new game is seeded.
    virtual void RandomizeGroupOnNewGame(AIGroup& group);
    virtual bool RequestDock(Unit& dockTarget, Faction* requestorFaction);
    /// Called at the end of `Faction::Init`.
    virtual void OnFactionInit() {}

    // ---- Life cycle ----

    /// Runs only while no engine is bound, so that a failed attempt is tried again.
    virtual void Init();
    /// After a new game is seeded or a save is loaded: takes the faction's groups under control and reapplies the
    /// template's settings.
    void OnWorldInit();
    void OnNewGame();
    /// Runs the tick when the component is enabled. Only the engine's faction rotation calls it.
    void Tick();
    void ValidateSettings() {}
    /// Names the scene object after the kind.
    void NameSceneObjectAfterAIType();

    // ---- Accessors ----

    Ref<Faction> GetFaction() const { return faction; }
    Ref<EngineWQD> GetEngine() const { return engine; }
    /// Created on the faction when missing; none without a faction.
    Ref<FactionAISettings> GetAISettings() const;
    /// Created on first use.
    FactionShipBuilder& GetShipBuilder();
    FactionAIRepairer& GetRepairer() { return *repairer; }
    Ref<FactionTypeInfo> GetFactionTypeInfo() const { return factionTypeInfo; }
    void SetFactionTypeInfo(FactionTypeInfo* value);
    const std::optional<MercenaryHireInfo>& GetMercenaryHireInfo() const { return mercenaryHireInfo; }
    void SetMercenaryHireInfo(std::optional<MercenaryHireInfo> value) { mercenaryHireInfo = std::move(value); }
    /// Scenario time.
    double GetLastBuiltUnitTime() const { return lastBuiltUnitTime; }
    void SetLastBuiltUnitTime(double value) { lastBuiltUnitTime = value; }
    double GetLastOrderedPatrolTime() const { return lastOrderedPatrolTime; }
    void SetLastOrderedPatrolTime(double value) { lastOrderedPatrolTime = value; }
    double GetNextUnitSpawnTime() const { return nextBuildUnitsTime; }
    void SetNextUnitSpawnTime(double value) { nextBuildUnitsTime = value; }
    int GetNumUnitsSpawned() const { return numUnitsSpawned; }
    void SetNumUnitsSpawned(int value) { numUnitsSpawned = value; }
    int GetNumGroupsSpawned() const { return numGroupsSpawned; }
    void SetNumGroupsSpawned(int value) { numGroupsSpawned = value; }
    /// The faction's own patrol settings, else the game-wide ones.
    Ref<FactionAIPatrolSettings> GetPatrolSettingsOrDefault() const;

    // ---- Requisition points ----

    /// Before the faction's and the world's multipliers.
    int GetUnscaledRpProvision() const;
    int GetTotalRpProvision() const;
    int GetTotalRpUsage() const;
    int GetAvailableRequisitionPoints() const;
    int CalculateAvailableRp(float percentage) const;
    void CalculateRpUsageAndProvision() const;

    // ---- Building ----

    void BuildStations();
    std::optional<StationBuild> GetNextStationBuild(bool considerCredits) const;
    Ref<Unit> BuildStation(const StationBuild& stationToBuild, bool cargoLoadout, bool underConstruction);
    void SetLastBuiltUnitTimeToCurrent();
    void SetNextBuildUnitsTime();
    void ValidateNewStationBuild(const UnitClass& unitClass, const Sector& sector) const;

    // ---- Groups ----

    /// None, with an error, without a template.
    static Ref<AIGroup> SpawnGroup(Faction& faction, AIGroup* groupTemplate, Sector& sector, const Vec3& position,
                                   Unit* homeBase);
    /// From the engine's generic group template, with this AI's defaults.
    Ref<AIGroup> SpawnGroup(Sector& sector, const Vec3& position, Unit* homeBase);
    void SetGroupDefaults(AIGroup& group);
    void SetGroupStances();
    void SetGroupStance(AIGroup& group);
    void SetDefaultGroupStance(AIGroup& group);
    void SetGroupStanceForObjective(AIGroup&, AIActiveObjective&) {}
    float GetGroupDefaultAggression() const;
    /// Not excluded from faction AI, and every pilot in it flies a ship.
    static bool CanOrderGroup(const AIGroup& group);
    static bool CanUseGroup(const AIGroup& group);
    Ref<AIGroup> GetFirstIdleUsableGroup() const;

    // ---- Idle groups ----

    void ProcessIdleGroups();
    void ProcessIdleGroup(AIGroup& group);
    void AssignObjectivesToIdleGroup(AIGroup& group, Unit& groupLeaderUnit);
    /// A dockable unit of the faction with repair facilities, drawn at random.
    Ref<Unit> FindBestHomeBaseForGroup(const AIGroup& group) const;

    // ---- Alliances ----

    int GetTotalNumberOfAlliances() const;
    bool AllyWithOtherFactionRandomly(FactionAttitude& attitude);
    void BreakAllianceTwoWay(FactionAttitude& attitude);
    void BreakAllAlliances();
    void BreakAlliancesIfMinorFaction();
    void ReduceAlliancesIfTooMany();

    // ---- Comms ----

    /// The AI's one handler, pointed at this pilot and this faction.
    DynamicCommsHandler* GetCommsHandlerForPilot(Person& pilot);
    bool WillTradeWith(const Faction& other) const;
    Ref<Unit> GetFirstUsableShip() const;

    // ---- Reactions ----

    void HandleUnitAttacked(Unit& attackedUnit, Faction* attackingFaction, Unit* attackingUnit);
    bool GroupNeedsToSendDistressCall(AIGroup& attackedGroup, Unit& attackingUnit) const;
    void SendDistressCall(Unit& attackedUnit, AIGroup& attackedGroup, Unit& attackingUnit, Faction& attackingFaction);
    void SendDistressCallToLocalPlayer(Unit& attackedUnit, Faction& sourceFaction);
    std::string GetDistressCallFromText(const Unit& attackedUnit) const;
    /// Drops the calls older than their lifetime, from the front.
    static void TrimInvalidDistressCalls();
    /// The calls of all factions, in the order made.
    static std::vector<DistressCall>& GetRecentDistressCalls() { return recentDistressCalls; }
    /// When a world starts or ends, so that no call names a sector, group or faction of another world.
    static void ClearRecentDistressCalls() { recentDistressCalls.clear(); }
    void HandleOwnedUnitKilled(Unit& lostUnit, Unit* attacker, Faction* attackerFaction);
    void HandleWorldUnitKilled(Unit& lostUnit, Unit* attacker, Faction* attackerFaction);
    void HandleCargoStolen(Faction* thievingFaction, Unit* theivingUnit, int cargoValue);
    bool RequestPermissionToDeclareWarOn(const Faction& sourceFaction) const;
    void OnGroupObjectiveTimeout(AIGroup& group, AIActiveObjective& objective);
    void OnNewAttitudeWithFaction(Faction& otherFaction, FactionAttitude& attitude);
    void OnNewGameFaction(Faction&) {}
    /// The price of a truce in credits; none when the faction will not talk.
    std::optional<int> RequestTruce(Faction& requestor);
    bool IsAlwaysAtWarWithFaction(const Faction& faction) const;
    void SetPermanentWarWithFactionAndWorstOpinion(Faction& faction, bool twoWay);
    void SetAttitudeForNavy(Faction& faction, FactionAttitude& attitude);
    void CreateOpinionBasedOnVirtue(Faction& faction, FactionAttitude& attitude);
    bool HasBountyObjectivesTargettingFaction(const Faction& faction) const;
    bool ShouldPlaceBounty() const;
    bool ShouldPlaceBountyOnUnit(const Faction& faction, const Unit* unit) const;
    /// The unit's pilot, or the local player's person for a pilot of the player's faction.
    Ref<Person> GetActualControllerOfUnit(const Unit& unit) const;
    void TryPlaceBounty(int bounty, Person& pilot);
    void TryPlaceBountyWithRounding(float bounty, Person& pilot);
    void RevengeBounty(Unit& lostUnit, Unit* attacker, Faction& attackerFaction);
    bool TryRetireFreelancerToRetireWhenShipLost(Unit& lostUnit);
    void HandleBountyHunterTargetDestroyedByOtherFaction(AIGroup& group, Unit& lostUnit, Person& targetPilot,
                                                         Faction& attackerFaction);
    void SendScavengerToDestroyedUnit(AIGroup& group, Unit& lostUnit);
    /// Sees only units of the active sector, which alone have physics bodies.
    bool HostilesNearPosition(Sector& sector, const Vec3& position, float maxDistance) const;

    // ---- Repairs, idle ships and leaders ----

    void RepairGroups();
    bool IsGroupActiveMercenaryGroup(const AIGroup& group) const;
    static bool CanRepairGroup(const AIGroup& group);
    void AssignPilotsToIdleShips();
    std::vector<Ref<Unit>> GetUsableIdleUnits() const;
    bool CanUseShip(const Unit& unit) const;
    /// None for no units.
    Ref<AIGroup> CreateGroupAndControllerForUnits(AIGroup& groupTemplate, Person& pilotTemplate,
                                                  const std::vector<Ref<Unit>>& units);
    Ref<AIGroup> CreateGroupAndControllerForUnits(const std::vector<Ref<Unit>>& units);
    void FindOrCreateControllerForUnit(Person& pilotTemplate, AIGroup& group, Unit& unit);
    Ref<AIUnitController> FindIdleController() const;
    Ref<AIUnitController> SpawnAndInitialiseController(Person& pilotTemplate, Unit& unit);
    /// The engine's aggressor pilot template for an aggressive faction, else its generic one.
    Ref<Person> GetPilotTemplate() const;
    Ref<AIGroup> GetGroupTemplate() const;
    void CreateOrPickLeaderIfNone();
    void CreateLeaderAtOwnedStationIfNone();
    void PickLeaderFromExisingPilotsIfNone();
    Ref<Unit> GetBestStationForLeader() const;
    Ref<Person> CreateLeaderPilot();

    // ---- Home sector and retirement ----

    void SetHomeSceneIfNull();
    /// None, with an error, when no sector suits the faction.
    Ref<Sector> PickHomeScene() const;
    /// True when the faction has just retired.
    bool RetireFactionWhenNeeded();

protected:
    virtual void onNewGame() {}
    /// The tick.
    virtual void update();

    /// Moves the group to a random point between 5 and 95 per cent of the route between the two places.
    bool TryLerpGroup(AIGroup& group, Sector& startSector, const Vec3& startPosition, Sector& targetSector,
                      const Vec3& targetPosition);
    bool TryLerpGroup(AIGroup& group, Sector& targetSector, const Vec3& targetPosition);

private:
    /// Seconds of the engine's scaled clock that a distress call is kept.
    static constexpr float distressCallLifetime = 180;
    /// Seconds of scenario time before a group may call the player for help again.
    static constexpr double distressCallToPlayerInterval = 120;
    static constexpr float stolenCargoValueToBountyConversion = 0.5f;
    static constexpr float destroyedShipValueToBountyConversion = 0.1f;

    void OnDestroy() override;

    void findFaction();
    void findAIPatrolSettingsIfNull();
    /// Copies income, hostility, personality and type from the faction's template, so that they follow the current
    /// content also in a loaded game.
    void reapplyTemplateSettings();
    /// Development builds only: a planned station, not a turret, that would stand within the minimum distance of
    /// another unit.
    void reportOverlappingStation(const StationBuild& stationToBuild, const Unit& unit) const;

    /// Shared by all faction AIs and the objective assigner. Reset between games.
    static std::vector<DistressCall> recentDistressCalls;

    /// Saved in a section of its own.
    std::optional<MercenaryHireInfo> mercenaryHireInfo;
    /// The one comms handler of this AI's pilots, pointed at the pilot of each conversation. Not saved.
    std::unique_ptr<DynamicCommsHandler> commsHandler;
    std::unique_ptr<FactionShipBuilder> shipBuilder;
    Ref<FactionTypeInfo> factionTypeInfo;
    /// Saved; scenario time.
    double lastOrderedPatrolTime = std::numeric_limits<double>::lowest();
    /// Saved; scenario time of the last station or ship built.
    double lastBuiltUnitTime = 0;
    std::unique_ptr<FactionAIRepairer> repairer;
    /// Engine scaled clock.
    float nextCheckForRepairsTime = 0;
    float nextCheckForIdles = 2;
    Ref<EngineWQD> engine;
    Ref<Faction> faction;
    /// Saved; scenario time of the next build round. Only moves forward.
    double nextBuildUnitsTime = 0;
    int numGroupsSpawned = 0;
    int numUnitsSpawned = 0;
    /// By group `UniqueId`: scenario time of the group's last call that reached the player. Not saved.
    OrderedMap<int, double> lastSentDistressCallTimes;
};

} // namespace gatewake
