#pragma once

#include "game/universe/unitclasses/UnitType.h"
#include "platform/core/Color.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class AIUnitControllerSettings;
class AsteroidFieldPlacementSettings;
class AutoSaveSettings;
class CargoClass;
class DebugSettings;
class DialogEventSettings;
class DynamicCommsSettings;
class FactionSettings;
class MercenarySettings;
class MissionSettings;
class MissionSpecSettings;
class ModdedUnitSettings;
class PassengerFareSettings;
class PerformanceSettings;
class SandboxPlayerSettings;
class SandboxSettings;
class SaveGameSettings;
class Sector;
class SectorIntelSettings;
class SectorMapSettings;
class UniverseBoundsSettings;
class WealthLevels;
class WorldPlayerPermissions;
class WorldPopulatorSettings;
class WorldSeedSettings;

/// The game's one tuning record, on the game controller's template. Distances are world units, times seconds of game
/// time, probabilities 0..1; fields without a default come from the template.
class GameSettings : public Component {
public:
    // Settings objects of the subsystems.
    Ref<SectorIntelSettings> sectorIntelSettings;
    /// Template of the controller's copy, which the preferences overwrite.
    Ref<SandboxPlayerSettings> sandboxPlayerSettings;
    /// Template of the controller's copy, which the preferences overwrite.
    Ref<AutoSaveSettings> autoSaveSettings;
    Ref<PassengerFareSettings> passengerFareSettings;
    Ref<ModdedUnitSettings> moddedUnitSettings;
    Ref<MercenarySettings> mercenarySettings;
    Ref<DialogEventSettings> dialogEventSettings;
    Ref<SectorMapSettings> sectorMapSettings;
    Ref<SaveGameSettings> saveGameSettings;
    Ref<DynamicCommsSettings> dynamicCommsSettings;
    Ref<WorldPopulatorSettings> worldPopulatorSettings;
    Ref<WorldSeedSettings> DefaultWorldSeedSettings;
    Ref<MissionSettings> missionSettings;
    Ref<MissionSpecSettings> missionSpecSettings;
    Ref<AsteroidFieldPlacementSettings> DefaultAsteroidPlacementSettings;
    Ref<UniverseBoundsSettings> universeBoundsSettings;
    Ref<DebugSettings> debugSettings;
    Ref<PerformanceSettings> performanceSettings;
    Ref<SandboxSettings> sandboxSettings;
    Ref<AIUnitControllerSettings> AiUnitControllerSettings;
    Ref<FactionSettings> factionSettings;
    Ref<WorldPlayerPermissions> DefaultWorldPermissions;
    /// Describes a faction's credits.
    Ref<WealthLevels> wealthLevels;
    /// Describes a faction's net worth.
    Ref<WealthLevels> PowerLevels;
    /// The sector from which the save readers create the stored sectors.
    Ref<Sector> LoadGameScenePrefab;

    // Engine, time and player.
    int AIShipCapPerScene = 30;
    float MaxTimeScale = 4;
    float TimeScaleChangeRate = 1;
    /// Game-world seconds a second of scenario time: the base of the calendar.
    float GameTimeToRealTimeConversion = 48;
    /// Seconds after which the player is no longer in combat.
    float AudioCombatMusicTimeout = 25;
    float SpeechModelMinTimeBeforeRepeat = 30;
    float NewStationPlayerNotificationProbability = 0.75f;
    float NewStationPlayerNotificationMinTimeBeforeShow = 600;
    int PlayerMessagesMaxUnimportant = 30;
    DateTime DefaultScenarioStartDate{2235, 11, 16};
    /// Written by the difficulty level when it is applied; damage itself reads the current level.
    float PlayerDamageMultiplier = 0.75f;

    // Saving.
    int NumAutosaves = 3;
    bool SaveOnlyWhenDocked = false;

    // Units, loot and collisions.
    bool CollisionDamageEnabled = false;
    bool AICollisionDamageEnabled = false;
    float UnitCollisionDamageForceThreshold = 5;
    bool DestroyedUnitsCreateDebris = false;
    float DebrisLifetime = 240;
    // The four loot lists run in parallel, one entry a cargo class.
    std::vector<Ref<CargoClass>> LootableCargoClasses;
    std::vector<int> LootableCargoMinValues;
    std::vector<int> LootableCargoMaxValues;
    std::vector<float> LootableCargoShipValueDivisors;
    float LootableCargoMaxMultiplier = 2;
    float LootSpawnMinForce = 10;
    float LootSpawnMaxForce = 30;
    /// Degrees a second.
    float LootContainerMinAngularVelocity = 30;
    /// Degrees a second.
    float LootContainerMaxAngularVelocity = 30;
    bool PlayerXpEnabled = true;
    float UndockDistance = 50;
    float UnitDefaultAngularDrag = 2;
    float UnitDesctructionMinTorqueMultiplier = 0.5f;
    float UnitDesctructionTorqueMultiplier = 10;
    float EnterShipDistance = 70;
    bool CanEntershipFromAnyDistance = false;
    float TransferCargoDistance = 70;
    float JumpGateExitDistance = 180;

    // Component holder.
    float ConstructionTimePerHp = 0.1f;
    /// Fraction of full health.
    float ConstructionInitialHealth = 0.1f;
    float DamageModelComponentDamageThreshold = 0.68f;
    float DamageModelMinComponentDamage = 20;
    float DamageModelMaxComponentDamage = 100;
    bool DecloakUnitsWhenCollisionDamage = true;
    float UnitCollisionImmobilizationFactor = 0.25f;
    float UnitCollisionMaxImmobileTime = 2;
    /// Fractions of the hold.
    float DestroyedUnitMinDroppedCargo = 0.05f;
    float DestroyedUnitMaxDroppedCargo = 0.75f;
    float DestroyedUnitCargoDropPower = 2;
    bool RetainLootOwnership = true;

    // Ship components.
    float ComponentRepairCostMultiplier = 0.95f;
    double CargoPlayerEjectedLifetime = 600;
    float EjectCargoForce = 5;
    float CloakedPlayerUnitAlphaRange = 0.8f;
    float CloakedUnitAlphaRange = 0.9f;
    float DamageEngineEffect = 0.2f;
    /// Energy a second for each point of engine power.
    float EnginePowerToEnergyUsage = 4;
    float DamageModelCapacitorChargeMaxAffect = 0.5f;
    float DamageModelPowerGeneratorMaxAffect = 0.8f;
    float DamageModelMaxTurretChargeRateEffect = 0.5f;
    float DamageModelShieldRechargeAffect = 0.5f;
    float ShieldRelativeRegenRate = 0.01f;
    float ShieldRestoreNormalizedValue = 0.05f;
    float MinShieldRestoreDelay = 10;
    float MaxShieldRestoreDelay = 120;
    /// Shield points at which the restore delay reaches its maximum.
    float MaxShieldRestoreDelayValue = 1000;
    /// Damage outside the active sector is scaled by this.
    float InactiveFireMultiplier = 0.1f;
    UnitType TractorableUnitTypes = UnitType::Ship | UnitType::Cargo;

    // Flight and combat.
    float GlobalDamageMultiplier = 1;
    bool ReduceLaserDamageWithRange = false;
    /// Push for each point of explosion damage.
    float ExplosionDamageToForceRatio = 0.1f;
    float DamageShakeDuration = 0.75f;
    float DamageToShakeMagnitudeMultiplier = 0.02f;
    float DamageParticlesThreshold = 0.75f;
    float DamageParticlesMinHealth = 0.1f;
    float DamageParticlesMaxHealth = 0.2f;
    int DamageParticlesMaxCount = 4;
    bool TurretInaccuracyEnabled = true;
    float TurretInaccuracyNormalWeight = 0.2f;
    float TurretInaccuracyDmgWeight = 0.8f;
    float TurretMaxInaccuracyDegrees = 10;
    bool UnitRollEnabled = true;
    /// Degrees.
    float ActiveUnitMaxRollAngle = 60;
    float ActiveUnitMaxRollTurnValue = 100;
    float ActiveUnitRollLerp = 1;
    float AutoRepairInterval = 5;
    float AutoRepairHealthPointsRestored = 4.16667f;
    float TractorBreakDistance = 125;
    float TractorMinForceApplyDist = 50;
    float TractorMaxForceApplyDist = 100;
    float TractorBeamRetractSpeed = 5;
    float MoonTimePerRevolution = 120;
    float PlayerAmbientSoundVolumeMultiplier = 0.3f;

    // AI pilots and groups.
    /// Also the HUD's auto-turn.
    float ActiveUnitTurnArrivalAggression = 0.4f;
    /// Also the HUD's auto-turn.
    float AIActivePilotTurnChangeRate = 0.5f;
    float AIArrive_StoppingDistMultiplier = 1.15f;
    float AIArrive_StoppingPower = 32;
    float AIArrive_TurnThrottlePower = 16;
    float AIPreferredThrottleWhenAvoiding = 0.6f;
    float AICombatThrottleNoTarget = 0.25f;
    float AICombatThrottleWithTarget = 0.6f;
    /// Also the HUD's stance control.
    float AIMaxAttackPriorityThreshold = 30;
    float AISelectBestCombatTargetMinFrequency = 2;
    float AISelectBestCombatTargetMaxFrequency = 6;
    float AITurretPreferredTargetScore = 5;
    float AITargetSearchRefDistance = 5000;
    float AITargetSearchDistanceScore = 10;
    float AITargetSearchClassScore = 0.5f;
    float AITargetSearchTurretScore = 2.5f;
    float AITargetSearchArmedScore = 5;
    float AITargetSearchArmedPilottedScore = 5;
    float AITargetSearchExistingScore = 2;
    float AITargetSearchRecentAttacksBaseScore = 5;
    float AITargetSearchRecentAttacksScaledScore = 8;
    float AITargetSearchGroupRecentlyAttackedScore = 15;
    float AITargetSearchGroupRecentlyAttackedMaxTime = 120;
    float AITargetSearchLowProbabilityNegativeScore = -9;
    float AITargetSearchScoreRandomness = 2;
    bool AICloakingUpdateEnabled = true;
    float AICombatMinCloakedTime = 10;
    float AICombatMaxCloakedTime = 20;
    float AICombatMinTimeBetweenCloaks = 10;
    float AICombatMaxTimeBetweenCloaks = 20;
    bool AIFiringUpdateEnabled = true;
    bool AIPointDefenseUpdateEnabled = true;
    float AIPointDefenseUpdateInterval = 0.85f;
    float AIPointDefenseDeploymentProbability = 0.45f;
    float AIPointDefenseMaxDeploymentRange = 350;
    float AIPointDefenseMinMissileLifetime = 1.5f;
    bool AIActivePilotMineCheckFriendlies = true;
    float AIActivePilotMinDropDistanceMultiplier = 4;
    float AIMineAvoidanceCheckDistance = 350;
    float AIMaxMineAvoidDist = 200;
    float AIMineSafeDistanceMinMultiplier = 1.1f;
    float AIMineSafeDistanceMultiplier = 1.3f;
    float AIDockMinCoolDownTime = 5;
    float AIDockPlayerOwnedMinCoolDownTime = 5;
    float AIDockPreferredCoolDownTime = 120;
    float AIDockPlayerOwnedPreferredCoolDownTime = 30;
    float AIFormationMinUnitDist = 40;
    float AIFormationUnitRadiusMultiplier = 2.5f;
    float AIGroupCombatCooldownTime = 20;
    /// A group's combat cooldown after its target is lost.
    float AILostCombatCombatCoolDownTime = 5;
    /// A group's combat cooldown after its target vanished by cloaking.
    float AILostCloakedTargetCoolDownTime = 240;
    float AIGroupInterceptionDistanceLowerBound = 750;
    float AIGroupInterceptionDistanceUpperBound = 1000;
    float AIGroupStaleTargetRemoveTime = 10;
    float AIGroupSpawnMinPlayerDistance = 800;
    bool AllowAiGroupSpawners = true;
    float AIPilotRegroupDist = 300;
    float RegroupSpdChangeThreshold = 50;
    float RegroupSpdChangeThresholdUpper = 200;
    float InactiveGroupMoveSpdMultiplier = 0.4f;
    float AITimeBetweenPathfinding = 8;
    /// Also the faction's valid trade targets.
    float AIMinTradeOpinion = 0.3f;

    // Factions and bounties.
    float EquipmentDealerNodeWaitTime = 360;
    int BountyMinCreditsPlaced = 5000;
    float BountyProbabilityForEachPilot = 0.25f;
    float BountyGroupMinRewardMultiplier = 0.15f;
    float BountyGroupMaxRewardMultiplier = 0.5f;
    int NumberOfFactionTransactionsHistory = 30;
    float MinDistanceBetweenStations = 250;
    float TurretBuildDistanceRadiusMultiplier = 1.5f;

    // Economy and missions.
    float CargoLifetime = 240;
    float CargoOreLifetime = 60;
    /// Also debris.
    float ExpireCargoInActiveSceneDistanceFromCamera = 1750;
    bool EquipmentDealerInfiniteCargo = true;
    float CargoDeployMinDistanceFromWormhole = 750;
    float CargoDeployMinDistanceFromDockableStations = 200;
    float MiningProbabilityDamageRef = 10;
    float AsteroidSpawnMinForce = 45;
    float AsteroidSpawnMaxForce = 90;
    float SpawnAsteroidMinAngularVelocity = 30;
    float SpawnAsteroidMaxAngularVelocity = 60;
    /// Degrees.
    float SpawnAsteroidMaxRandomAngle = 20;
    float CostToRepairShieldPoint = 1;
    float OwnedStationShipRepairMultiplier = 0.75f;
    float PassengersGroupExpireTime = 500;
    int PassengersPreferredGroupCount = 10;
    float AbortMissionPenaltyMultiplier = 4;
    float MissionsMaxRewardRandomness = 1.5f;
    int MissionsDeliverShipBaseIncome = 750;
    float MissionsDeliverShipPercentage = 0.05f;
    bool ShowMissionMsgs = false;
    bool ShowObjectiveMsgs = false;

    // Interface.
    bool AllowPlayerDock = false;
    float DockableDistance = 75;
    float ClaimShipDistance = 70;
    float UIUnderConstructionDrawDistance = 200;
    float PlayerAutoTargetMaxDistance = 1000;
    float PlayerAutoTargetDistanceScore = 5;
    float PlayerAutoTargetBearingScore = 3;
    float PlayerAutoTargetLockedMissileScore = 10;
    /// Fractions of the capacitor's charge.
    float ShowCapacitorLowerThreshold = 0.9f;
    float ShowCapacitorUpperThreshold = 0.95f;
    Color TargetSpeakingActiveColor = Color::Yellow;
    Color TargetSpeakingInactiveColor;
    bool CanTransferCargoFromAnyDistance = false;
    float MaxTransferCargoDistance = 1200;
    bool CanEjectCargoWhileDocked = true;
    int MaxDynamicMissions = 3;
    /// Also the player's fleets.
    int MaxPlayerFleets = 8;
    int FactionMinNameChars = 3;
    int FactionMaxShortNameChars = 10;
    int FactionMaxLongNameChars = 30;
    int PilotNameMinChars = 3;
    int PilotNameMaxChars = 12;
    Color AffordableColor = Color::Green;
    Color UnaffordableColor = Color::Red;
    // Rich-text colours of names in mission texts and info screens.
    Color TextCargoColor = Color::Green;
    Color TextFactionColor = Color::Green;
    Color TextSceneColor = Color::Green;
    Color TextHeadingColor = Color::Green;
    Color TextUnitClassColor = Color::Green;
    Color TextUnitNameColor = Color::Green;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
