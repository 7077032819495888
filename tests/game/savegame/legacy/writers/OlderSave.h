#pragma once

// What a save file of an older version holds, as plain values: the universe that a writer turns into the bytes of
// one of the older formats, and that a test compares with the world that the game loads from them. Ids are those of
// the file; -1 is none. Values are as the file keeps them (absolute shield points, health points, stored energy).

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gatewake::oldsaves {

/// The formats that the game still reads, by the version that wrote them.
enum class OldFormat { V139, V145, V146, V155 };

struct OldVersion {
    int major = 1;
    int minor = 0;
    int build = 0;
};

OldVersion VersionOf(OldFormat format);
const char* NameOf(OldFormat format);

struct OldHeader {
    OldVersion version;
    bool isAutoSave = false;
    /// Days since the last day of 1899, the time of day as the fraction.
    double timeStamp = 46000.5;
    int scenarioId = 3;
    int globalSaveNumber = 1;
    int saveNumber = 1;
    bool hasPlayer = true;
    std::string sceneName;
    std::string pilotName;
    int credits = 0;
};

struct OldSector {
    int id = -1;
    std::string name;
    Vec3 mapPosition;
    std::string resourceName;
    std::string description;
    float gateDistanceMultiplier = 1;
    /// Kept by 1.5.5 only.
    int randomSeed = 0;
    /// Kept by the formats before 1.5.5 only, and dropped by the game.
    int factionId = -1;
    float securityLevel = 0.5f;
};

struct OldFactionAISettings {
    bool preferSingleShip = false;
    bool repairShips = true;
    bool upgradeShips = false;
    float repairMinHullDamage = 0.25f;
    int repairMinCreditsBeforeRepair = 1000;
    float preferenceToPlaceBounty = 0.5f;
    float largeShipPreference = 0.5f;
    int dailyIncome = 500;
    /// From 1.4.5 on.
    bool hostileWithAll = false;
    /// From 1.5.5 on.
    int minGroupUnitCount = 1;
    int maxGroupUnitCount = 2;
    float offensiveStance = 0.5f;
    bool allowForeignFactionToUseDocks = true;
    float preferenceToBuildTurrets = 0.5f;
    float preferenceToBuildStations = 0.5f;
    bool ignoreStationCreditsReserve = false;
};

struct OldUnitCount {
    int unitClassId = -1;
    int count = 0;
};

struct OldFactionStats {
    int totalShipsClaimed = 0;
    std::vector<OldUnitCount> destroyed;
    std::vector<OldUnitCount> lost;
    /// From 1.4.6 on.
    int scratchcardsScratched = 0;
    int highestScratchcardWin = 0;
};

struct OldFaction {
    int id = -1;
    std::string name;
    std::string shortName;
    int credits = 0;
    std::string description;
    bool isCivilian = false;
    /// The game's faction type flags; the formats before 1.5.5 keep the older kind that stands for it.
    int factionType = 0;
    float aggression = 0.5f;
    float virtue = 0.5f;
    float greed = 0.5f;
    float tradeEfficiency = 1;
    bool dynamicAttitudes = true;
    bool showMissionSpecs = true;
    bool createMissions = true;
    float requisitionPointMultiplier = 1;
    bool destroyWhenNoUnits = false;
    /// From 1.5.5 on.
    float minCombatEfficiency = 0;
    float maxCombatEfficiency = 1;
    int additionalRpProvision = 0;
    bool tradeIllegalGoods = false;
    double spawnTime = 0;
    int highestEverNetWorth = 0;
    std::optional<OldFactionAISettings> aiSettings;
    std::optional<OldFactionStats> stats;
    std::vector<int> autopilotExcludedSectors;
};

enum class OldNeutrality { Hostile = -1, Neutral = 0, Allied = 1 };

struct OldAttitude {
    int targetId = -1;
    float opinion = 0;
    bool permanentPeace = false;
    bool restrictHostilityTimeout = false;
    OldNeutrality neutrality = OldNeutrality::Neutral;
    double hostilityEndTime = 0;
    float recentDamageReceived = 0;
};

struct OldAttitudes {
    int ownerId = -1;
    std::vector<OldAttitude> attitudes;
};

struct OldInstalledComponent {
    int componentClassId = -1;
    float healthPoints = 0;
    bool userPowered = true;
};

/// One bay of a unit: its id and name as the unit's template gives them, and what the file says is in it.
struct OldBay {
    int id = -1;
    std::string name;
    std::optional<OldInstalledComponent> installed;
};

struct OldCargoItem {
    int cargoClassId = -1;
    int quantity = 0;
};

struct OldFactoryItem {
    int state = 0;
    float productionElapsed = 0;
};

struct OldComponents {
    /// 0 or more takes the name from the game's list of ship names; below 0 the name follows.
    int shipNameIndex = -1;
    std::string shipName;
    float cargoCapacity = 0;
    std::vector<OldBay> bays;
    float capacitorCharge = 0;
    std::optional<std::array<float, 6>> shieldPoints;
    bool cloaked = false;
    std::optional<std::vector<OldCargoItem>> cargo;
    std::optional<std::vector<OldFactoryItem>> factoryItems;
    std::optional<float> throttle;
    bool isUnderConstruction = false;
    float constructionProgress = 0;
};

struct OldMotion {
    Vec3 velocity;
    float currentTurn = 0;
};

struct OldProjectile {
    int sourceUnitId = -1;
    int targetUnitId = -1;
    double fireTime = 0;
    float remainingMovement = 0;
    float damage = 0;
    float miningDamage = 0;
    int shieldDamageType = 0;
};

struct OldUnit {
    int id = -1;
    int classId = -1;
    int sectorId = -1;
    Vec3 position;
    Quat rotation;
    bool isDestroyed = false;
    int factionId = -1;
    float health = 0;
    int rpProvision = 0;
    std::string unitName;
    std::optional<OldComponents> components;
    bool isAsteroid = false;
    std::optional<OldMotion> motion;
    float totalDamageReceived = 0;
    /// Written for a unit of a projectile class only, from 1.4.5 on.
    bool isProjectile = false;
    std::optional<OldProjectile> projectile;
};

struct OldRebuiltStation {
    double rebuildTime = 0;
    int unitClassId = -1;
    int sectorId = -1;
    Vec3 position;
    Quat rotation;
    std::string unitName;
};

/// The stations a faction waits to rebuild, kept before 1.5.5 only.
struct OldRebuilder {
    int factionId = -1;
    std::vector<OldRebuiltStation> stations;
};

struct OldPassengerGroup {
    int id = -1;
    int currentUnitId = -1;
    int sourceId = -1;
    int destinationId = -1;
    int count = 0;
    double expiryTime = 0;
};

struct OldJumpGate {
    int unitId = -1;
    int targetGateUnitId = -1;
    bool isUnstable = false;
    double nextUnstableChangeTime = 0;
    Vec3 manualTargetPosition;
    Vec3 manualTargetRotation;
    int manualTargetSectorId = -1;
};

struct OldDocked {
    int bayId = -1;
    int unitId = -1;
};

/// The units docked in a station's hangar; the formats before 1.4.6 keep no bays.
struct OldHangar {
    int unitId = -1;
    std::vector<OldDocked> docked;
};

struct OldPathNode {
    /// Where the node stands in its sector.
    Vec3 position;
    int order = 0;
};

struct OldPatrolPath {
    int id = -1;
    int sectorId = -1;
    bool isLoop = true;
    std::vector<OldPathNode> nodes;
};

struct OldSceneTarget {
    Vec3 position;
    int sectorId = -1;
    int unitId = -1;
    int groupId = -1;
    bool hadSceneObject = false;
};

struct OldPatrolNode {
    int sectorId = -1;
    Vec3 position;
};

struct OldTradeRoute {
    int cargoClassId = -1;
    int buyUnitId = -1;
    int sellUnitId = -1;
    float buyPriceMultiplier = 1;
};

/// An objective definition of any kind. Each kind keeps the fields that it lists, in the order of its record:
/// `reference` is the one id of its kind (a dock, unit, group, trader, patrol path, asteroid or repair station),
/// `mode` its integer (an owner mode, a path direction, a quantity), `number` and `number2` its floats in turn and
/// `flags` its bools in turn.
struct OldObjective {
    int kind = 0;
    int id = -1;
    int completionMode = 0;
    bool allowCombatInterception = true;
    int preferCloak = 0;
    int maxJumpDistance = 3;
    bool allowTimeout = false;
    float timeoutTime = 600;
    int reference = -1;
    int mode = 0;
    float number = 0;
    float number2 = 0;
    std::array<bool, 4> flags{};
    std::vector<int> cargoClassIds;
    std::vector<OldPatrolNode> nodes;
    std::optional<OldSceneTarget> target;
    std::optional<OldTradeRoute> route;
};

/// A group's running objective: `definition` is its index among the group's definitions. Its kind's fields, in the
/// order of its record: `reference` and `reference2` its ids (a target, a trader), `state` its state or path
/// direction, `index` its node, `time` and `time2` its times, `place` the place it heads for and `flags` its bools.
struct OldRunningObjective {
    int definition = -1;
    double timeoutTime = 0;
    double startTime = 0;
    int reference = -1;
    int reference2 = -1;
    int state = 0;
    int index = 0;
    double time = 0;
    double time2 = 0;
    Vec3 place;
    std::array<bool, 4> flags{};
    std::optional<OldTradeRoute> route;
};

struct OldGroupSettings {
    bool canCollectCargo = false;
    bool collectOnlyEquipment = false;
    bool preferCloak = false;
    /// From 1.4.6 on.
    bool preferToDock = false;
    bool notifyWhenOrderComplete = false;
    float attackTargetScoreThreshold = 0.5f;
    bool allowAttack = true;
    float interceptionLowerDistance = 1000;
    float interceptionUpperDistance = 3000;
    bool restrictMaxJumps = false;
    int maxJumpDistance = 3;
    bool allowCombatInterception = true;
    bool destroyWhenNoPilots = true;
};

struct OldGroup {
    bool isActive = true;
    int id = -1;
    Vec3 position;
    Quat rotation;
    int sectorId = -1;
    int factionId = -1;
    int homeBaseId = -1;
    /// From 1.4.6 on.
    bool excludeFromFactionAI = false;
    std::optional<OldGroupSettings> settings;
    std::vector<OldObjective> objectives;
    std::vector<int> queue;
    std::optional<OldRunningObjective> running;
};

/// What keeps a group of ships alive in a sector, spawning a new one when the last is gone.
struct OldSpawner {
    std::string name;
    float initialSpawnTimeRandomness = 0;
    float spawnTimeRandomness = 0;
    std::string shipDesignation;
    std::string shipName;
    std::string namePrefix;
    int spawnCounter = 0;
    bool respawnWhenNoObjectives = true;
    bool respawnWhenNoPilots = true;
    bool allowRespawnInActiveScene = false;
    int homeBaseId = -1;
    int homeSectorId = -1;
    int factionId = -1;
    int sectorId = -1;
    int spawnDockId = -1;
    double nextSpawnTime = 0;
    float minTimeBeforeSpawn = 60;
    float maxTimeBeforeSpawn = 120;
    int minGroupUnitCount = 1;
    int maxGroupUnitCount = 2;
    int spawnedGroupId = -1;
    std::vector<int> unitClassIds;
    std::vector<std::string> pilotTemplates;
    std::string groupTemplate;
    std::vector<OldObjective> objectives;
};

struct OldProfile {
    bool usesCloak = false;
    float useCloakPreference = 0.5f;
    float enterCombatCloakedProbability = 0.5f;
    float restrictedWeaponPreference = 0.5f;
    /// From 1.5.5 on.
    float combatEfficiency = 0.5f;
};

struct OldController {
    bool cheatAmmo = false;
    bool allowUseCloak = true;
    bool destroyWhenNoUnit = true;
    bool destroyWhenNotPilotting = true;
    int groupId = -1;
};

struct OldPilot {
    int id = -1;
    std::string name;
    bool isMale = true;
    int factionId = -1;
    bool destroyOnKill = true;
    int unitId = -1;
    bool isPilot = false;
    int kills = 0;
    bool isLocalPlayer = false;
    std::optional<OldProfile> profile;
    std::optional<OldController> controller;
};

enum class OldOfferKind { Courier = 1, DeliverShip = 2, DestroyGroup = 3, Breakdown = 4 };

struct OldOffer {
    OldOfferKind kind = OldOfferKind::Courier;
    int id = -1;
    int unitId = -1;
    int missionDataId = -1;
    int factionId = -1;
    double expiryTime = 0;
    int reward = 0;
    int profit = 0;
    /// Courier: pickup, destination, cargo class and quantity. Deliver ship: the unit class and the destination.
    int pickupUnitId = -1;
    int destinationUnitId = -1;
    int cargoClassId = -1;
    int quantity = 0;
    int unitClassId = -1;
};

struct OldMissionObjective {
    bool isActive = true;
    bool isComplete = false;
    bool success = false;
    bool showInJournal = true;
};

/// A courier mission made during play from the courier's mission data.
struct OldCourierMission {
    int missionDataId = 1;
    bool isActive = true;
    int stage = -1;
    bool isFinished = false;
    bool completionSuccess = false;
    bool showInJournal = true;
    int giverFactionId = -1;
    float completionOpinionChange = 0.1f;
    float failureOpinionChange = -0.1f;
    double startTime = 0;
    int reward = 0;
    std::vector<OldMissionObjective> objectives;
    int pickupUnitId = -1;
    int destinationUnitId = -1;
    int cargoClassId = -1;
    int quantity = 0;
    bool hasPickedUpCargo = false;
};

struct OldBounty {
    int personId = -1;
    int bounty = 0;
    int shipId = -1;
    int sectorId = -1;
    /// Kept by 1.5.5 only.
    std::optional<Vec3> lastKnownPosition;
    int sourceFactionId = -1;
};

struct OldFactionAI {
    /// Trader 0, Miner 1, Patroller 2, StationBuilder 3, Generic 4, Navy 5.
    int type = 0;
    int groupMaxJumpDistance = 3;
    int minGroupUnitCount = 1;
    int maxGroupUnitCount = 2;
    double nextUnitSpawnTime = 0;
    int numGroupsSpawned = 0;
    int numUnitsSpawned = 0;
    int spawnMode = 0;
    std::vector<int> spawnSectorIds;
    /// Kept by 1.5.5 only.
    int homeSectorId = -1;
    bool tradeOnlySpecificCargoTypes = false;
    std::vector<int> tradeCargoClassIds;
};

/// A faction's minds and its bounty board. 1.5.5 keeps at most one mind a faction.
struct OldFactionAIs {
    int factionId = -1;
    std::vector<OldFactionAI> ais;
    std::optional<std::vector<OldBounty>> bountyBoard;
};

struct OldWaypoint {
    Vec3 position;
    int sectorId = -1;
    int unitId = -1;
    bool hadSceneObject = false;
};

struct OldMessage {
    int id = -1;
    double timeStamp = 0;
    bool allowDelete = true;
    bool opened = false;
    int senderUnitId = -1;
    int subjectUnitId = -1;
    std::string to;
    std::string from;
    std::string text;
    std::string subject;
};

struct OldPlayer {
    std::vector<int> discoveredSectors;
    std::vector<int> visitedUnits;
    std::vector<int> discoveredUnits;
    std::vector<OldMessage> inbox;
    std::vector<std::pair<double, OldMessage>> delayed;
    std::optional<OldWaypoint> missionWaypoint;
    std::optional<OldWaypoint> customWaypoint;
    int activeMissionId = -1;
};

struct OldTransaction {
    int type = 0;
    int value = 0;
    int balance = 0;
    int locationUnitId = -1;
    int otherFactionId = -1;
    int cargoClassId = -1;
    int unitClassId = -1;
    double time = 0;
};

struct OldTransactions {
    int factionId = -1;
    std::vector<OldTransaction> transactions;
};

/// A whole file: its header and every section of the body.
struct OldSave {
    OldHeader header;
    double elapsedTime = 0;
    std::vector<OldFaction> factions;
    std::vector<OldSector> sectors;
    std::vector<OldPatrolPath> patrolPaths;
    std::vector<OldAttitudes> attitudes;
    std::vector<OldUnit> units;
    std::vector<OldRebuilder> rebuilders;
    std::vector<OldPassengerGroup> passengers;
    std::vector<OldJumpGate> gates;
    std::vector<OldHangar> hangars;
    std::vector<int> traders;
    std::vector<OldGroup> groups;
    std::vector<OldPilot> pilots;
    std::vector<OldOffer> offers;
    std::vector<OldFactionAIs> factionAIs;
    std::vector<OldSpawner> spawners;
    std::vector<OldCourierMission> missions;
    std::optional<OldPlayer> player;
    int hudTargetId = -1;
    std::vector<OldTransactions> transactions;
    std::optional<double> nextRandomEventTime;
    /// None when the file ends with the world record.
    std::optional<std::vector<int>> fleets;
};

} // namespace gatewake::oldsaves
