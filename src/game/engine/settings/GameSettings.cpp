/*
 * Binds the game's tuning record to named fields, so that a template can replace the defaults
 * given in the class. There is no game logic here: Describe hands over each member with its key,
 * first the references to other settings objects, then the plain values in the groups of the
 * class. Optional marks references that may be absent, Between and Fraction limit a single value,
 * and Ordered relates a minimum to its maximum. The members are public, and
 * GameDifficultyLevel::Apply later writes one of them from outside.
 */
#include "game/engine/settings/GameSettings.h"

#include "game/ai/pilots/AIUnitControllerSettings.h"
#include "game/economy/SectorIntelSettings.h"
#include "game/economy/asteroids/AsteroidFieldPlacementSettings.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/missions/MissionSettings.h"
#include "game/economy/missions/MissionSpecSettings.h"
#include "game/economy/passengers/PassengerFareSettings.h"
#include "game/engine/scenarios/SandboxPlayerSettings.h"
#include "game/engine/scenarios/SandboxSettings.h"
#include "game/engine/settings/AutoSaveSettings.h"
#include "game/engine/settings/DebugSettings.h"
#include "game/engine/settings/PerformanceSettings.h"
#include "game/engine/settings/SaveGameSettings.h"
#include "game/engine/settings/UniverseBoundsSettings.h"
#include "game/engine/settings/WealthLevels.h"
#include "game/engine/settings/WorldPlayerPermissions.h"
#include "game/factions/ai/MercenarySettings.h"
#include "game/factions/setup/FactionSettings.h"
#include "game/scripting/dynamic/DynamicCommsSettings.h"
#include "game/universe/persons/DialogEventSettings.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorMapSettings.h"
#include "game/worldgen/WorldPopulatorSettings.h"
#include "game/worldgen/seeding/ModdedUnitSettings.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(GameSettings);

namespace {

/// More AI ships than this in one sector would not fit a frame, and the cap of a whole universe must fit an int.
constexpr int MostAIShipsPerScene = 1000;

} // namespace

// A member added to the class needs a line here too; without one it keeps its class default
// whatever the template says. The compiler does not compare a key with its member, so a mistyped
// key, or one paired with another member of the same type, still builds.
void GameSettings::Describe(Fields& fields) {
    // A reference without Optional is expected from the template. The key begins with a capital
    // while this member does not, so a key has to be looked up here and cannot be taken from the
    // member's name.
    fields("SectorIntelSettings", sectorIntelSettings);
    // The settings objects whose classes give defaults may be left out; the controller then uses those.
    fields("SandboxPlayerSettings", sandboxPlayerSettings, Optional);
    fields("AutoSaveSettings", autoSaveSettings, Optional);
    fields("PassengerFareSettings", passengerFareSettings);
    fields("ModdedUnitSettings", moddedUnitSettings);
    fields("MercenarySettings", mercenarySettings, Optional);
    fields("DialogEventSettings", dialogEventSettings, Optional);
    fields("SectorMapSettings", sectorMapSettings);
    fields("SaveGameSettings", saveGameSettings, Optional);
    fields("DynamicCommsSettings", dynamicCommsSettings);
    fields("WorldPopulatorSettings", worldPopulatorSettings, Optional);
    fields("DefaultWorldSeedSettings", DefaultWorldSeedSettings, Optional);
    fields("MissionSettings", missionSettings, Optional);
    fields("MissionSpecSettings", missionSpecSettings, Optional);
    fields("DefaultAsteroidPlacementSettings", DefaultAsteroidPlacementSettings);
    fields("UniverseBoundsSettings", universeBoundsSettings, Optional);
    // With this left out, the class defaults of DebugSettings hold: damage, target scans and
    // faction updates on, docking from any distance off.
    fields("DebugSettings", debugSettings, Optional);
    fields("PerformanceSettings", performanceSettings, Optional);
    fields("SandboxSettings", sandboxSettings, Optional);
    fields("AiUnitControllerSettings", AiUnitControllerSettings, Optional);
    fields("FactionSettings", factionSettings);
    fields("DefaultWorldPermissions", DefaultWorldPermissions);
    // This key and the next have the same type, so swapping their members would compile and
    // quietly rate credits on the net worth scale and the reverse.
    fields("WealthLevels", wealthLevels);
    fields("PowerLevels", PowerLevels);
    // Refers to a sector rather than to a settings object, and is not Optional: without it the
    // save readers would have nothing from which to create the stored sectors.
    fields("LoadGameScenePrefab", LoadGameScenePrefab);

    // The lower bound rules out a negative cap, and 0 stands for no AI ships. At the upper bound
    // of 1000, the total for a universe fits a 32-bit int up to 2,147,483 sectors. Raising the
    // constant shrinks that room in step: 10,000 ships a sector would leave 214,748 sectors.
    fields("AIShipCapPerScene", AIShipCapPerScene, Between(0, MostAIShipsPerScene));
    fields("MaxTimeScale", MaxTimeScale);
    fields("TimeScaleChangeRate", TimeScaleChangeRate);
    // At 48, 1800 seconds of scenario time make 86,400 game-world seconds, which is one calendar
    // day; an hour of scenario time is two days. Changing the value changes how fast dates pass.
    fields("GameTimeToRealTimeConversion", GameTimeToRealTimeConversion);
    fields("AudioCombatMusicTimeout", AudioCombatMusicTimeout);
    fields("SpeechModelMinTimeBeforeRepeat", SpeechModelMinTimeBeforeRepeat);
    // Fraction holds the value to the 0..1 of a probability: three chances in four is 0.75, and 75
    // is out of range. The multipliers in this method carry no such limit, since a factor above 1
    // is meaningful for them.
    fields("NewStationPlayerNotificationProbability", NewStationPlayerNotificationProbability, Fraction);
    fields("NewStationPlayerNotificationMinTimeBeforeShow", NewStationPlayerNotificationMinTimeBeforeShow);
    fields("PlayerMessagesMaxUnimportant", PlayerMessagesMaxUnimportant);
    fields("DefaultScenarioStartDate", DefaultScenarioStartDate);
    // The value read here lasts only until a difficulty level is applied, which assigns its own.
    // Tuning it on the template therefore does not carry into a game whose level has been applied.
    // Both classes default to 0.75, so an untouched template and an untouched level agree.
    fields("PlayerDamageMultiplier", PlayerDamageMultiplier);

    fields("NumAutosaves", NumAutosaves);
    fields("SaveOnlyWhenDocked", SaveOnlyWhenDocked);

    fields("CollisionDamageEnabled", CollisionDamageEnabled);
    fields("AICollisionDamageEnabled", AICollisionDamageEnabled);
    fields("UnitCollisionDamageForceThreshold", UnitCollisionDamageForceThreshold);
    fields("DestroyedUnitsCreateDebris", DestroyedUnitsCreateDebris);
    fields("DebrisLifetime", DebrisLifetime);

    // Index i means the same cargo class in this list and the three below: the class at index 2
    // takes its minimum, maximum and divisor from index 2 of the others. Adding, removing or
    // moving a class therefore takes the same edit in all four. The class gives them no entries,
    // so the template supplies every one.
    fields("LootableCargoClasses", LootableCargoClasses);
    fields("LootableCargoMinValues", LootableCargoMinValues);
    fields("LootableCargoMaxValues", LootableCargoMaxValues);
    fields("LootableCargoShipValueDivisors", LootableCargoShipValueDivisors);
    fields("LootableCargoMaxMultiplier", LootableCargoMaxMultiplier);
    fields("LootSpawnMinForce", LootSpawnMinForce);
    fields("LootSpawnMaxForce", LootSpawnMaxForce);
    // Ordered takes the two keys rather than the members, lower bound first, and follows the lines
    // that describe both. The strings must repeat those lines exactly, so renaming a key means
    // changing it here as well. The defaults 10 and 30 are in order; raising only the minimum to
    // 40 would put it above the maximum.
    fields.Ordered("LootSpawnMinForce", "LootSpawnMaxForce");
    fields("LootContainerMinAngularVelocity", LootContainerMinAngularVelocity);
    fields("LootContainerMaxAngularVelocity", LootContainerMaxAngularVelocity);
    // Both defaults are 30, so equal bounds are a normal setting and mean a range of a single
    // value. Only a minimum above the maximum is out of order.
    fields.Ordered("LootContainerMinAngularVelocity", "LootContainerMaxAngularVelocity");
    fields("PlayerXpEnabled", PlayerXpEnabled);
    fields("UndockDistance", UndockDistance);
    fields("UnitDefaultAngularDrag", UnitDefaultAngularDrag);
    // The key, not the member's name, ties a template's value to this field. Respelling the string
    // here alone would leave a value stored under the present key unread, and the default of 0.5
    // would return. The same goes for the next line and its default of 10.
    fields("UnitDesctructionMinTorqueMultiplier", UnitDesctructionMinTorqueMultiplier);
    fields("UnitDesctructionTorqueMultiplier", UnitDesctructionTorqueMultiplier);
    fields("EnterShipDistance", EnterShipDistance);
    fields("CanEntershipFromAnyDistance", CanEntershipFromAnyDistance);
    fields("TransferCargoDistance", TransferCargoDistance);
    fields("JumpGateExitDistance", JumpGateExitDistance);

    fields("ConstructionTimePerHp", ConstructionTimePerHp);
    // A share and not a number of points: at 0.1, a unit with 500 points of full health starts at
    // 50. A value above 1 would start it beyond full health.
    fields("ConstructionInitialHealth", ConstructionInitialHealth);
    fields("DamageModelComponentDamageThreshold", DamageModelComponentDamageThreshold);
    fields("DamageModelMinComponentDamage", DamageModelMinComponentDamage);
    fields("DamageModelMaxComponentDamage", DamageModelMaxComponentDamage);
    fields.Ordered("DamageModelMinComponentDamage", "DamageModelMaxComponentDamage");
    fields("DecloakUnitsWhenCollisionDamage", DecloakUnitsWhenCollisionDamage);
    fields("UnitCollisionImmobilizationFactor", UnitCollisionImmobilizationFactor);
    fields("UnitCollisionMaxImmobileTime", UnitCollisionMaxImmobileTime);
    // For a hold of 200, the defaults of 0.05 and 0.75 give 10 and 150. Ordered relates the two
    // only to each other, so the template has to keep both within 0..1; a maximum of 1 stands for
    // the whole hold.
    fields("DestroyedUnitMinDroppedCargo", DestroyedUnitMinDroppedCargo);
    fields("DestroyedUnitMaxDroppedCargo", DestroyedUnitMaxDroppedCargo);
    fields.Ordered("DestroyedUnitMinDroppedCargo", "DestroyedUnitMaxDroppedCargo");
    fields("DestroyedUnitCargoDropPower", DestroyedUnitCargoDropPower);
    fields("RetainLootOwnership", RetainLootOwnership);

    fields("ComponentRepairCostMultiplier", ComponentRepairCostMultiplier);
    // The one double in the class; the other lifetimes are floats. Changing the member's type also
    // changes the type that this call receives.
    fields("CargoPlayerEjectedLifetime", CargoPlayerEjectedLifetime);
    fields("EjectCargoForce", EjectCargoForce);
    fields("CloakedPlayerUnitAlphaRange", CloakedPlayerUnitAlphaRange);
    fields("CloakedUnitAlphaRange", CloakedUnitAlphaRange);
    fields("DamageEngineEffect", DamageEngineEffect);
    // An engine power of 25 uses 100 energy a second at the default of 4. Doubling either the
    // power or this factor doubles the use, so stronger engines call for more energy unless the
    // factor drops.
    fields("EnginePowerToEnergyUsage", EnginePowerToEnergyUsage);
    fields("DamageModelCapacitorChargeMaxAffect", DamageModelCapacitorChargeMaxAffect);
    fields("DamageModelPowerGeneratorMaxAffect", DamageModelPowerGeneratorMaxAffect);
    fields("DamageModelMaxTurretChargeRateEffect", DamageModelMaxTurretChargeRateEffect);
    fields("DamageModelShieldRechargeAffect", DamageModelShieldRechargeAffect);
    fields("ShieldRelativeRegenRate", ShieldRelativeRegenRate);
    fields("ShieldRestoreNormalizedValue", ShieldRestoreNormalizedValue);
    fields("MinShieldRestoreDelay", MinShieldRestoreDelay);
    fields("MaxShieldRestoreDelay", MaxShieldRestoreDelay);
    fields.Ordered("MinShieldRestoreDelay", "MaxShieldRestoreDelay");
    // Counted in shield points, while the pair above is in seconds, so it takes no part in their
    // order. With the defaults, a shield of 1000 points has reached the longest delay of 120
    // seconds. Lowering this value makes smaller shields wait that long too.
    fields("MaxShieldRestoreDelayValue", MaxShieldRestoreDelayValue);
    // At the default of 0.1, a hit worth 50 counts as 5 outside the active sector, so the same
    // fight lasts longer there. A value of 1 would remove the difference.
    fields("InactiveFireMultiplier", InactiveFireMultiplier);
    // Holds a combination of flags, by default ship and cargo. A value from the template replaces
    // the whole combination, so one that names only a further type would drop these two.
    fields("TractorableUnitTypes", TractorableUnitTypes);

    fields("GlobalDamageMultiplier", GlobalDamageMultiplier);
    fields("ReduceLaserDamageWithRange", ReduceLaserDamageWithRange);
    // Ties push to damage: an explosion of 200 damage pushes with 20 at the default of 0.1.
    // Retuning explosion damage therefore moves units differently as well, unless this ratio is
    // changed to match.
    fields("ExplosionDamageToForceRatio", ExplosionDamageToForceRatio);
    fields("DamageShakeDuration", DamageShakeDuration);
    fields("DamageToShakeMagnitudeMultiplier", DamageToShakeMagnitudeMultiplier);
    fields("DamageParticlesThreshold", DamageParticlesThreshold);
    fields("DamageParticlesMinHealth", DamageParticlesMinHealth);
    fields("DamageParticlesMaxHealth", DamageParticlesMaxHealth);
    fields.Ordered("DamageParticlesMinHealth", "DamageParticlesMaxHealth");
    fields("DamageParticlesMaxCount", DamageParticlesMaxCount);
    fields("TurretInaccuracyEnabled", TurretInaccuracyEnabled);
    fields("TurretInaccuracyNormalWeight", TurretInaccuracyNormalWeight);
    fields("TurretInaccuracyDmgWeight", TurretInaccuracyDmgWeight);
    fields("TurretMaxInaccuracyDegrees", TurretMaxInaccuracyDegrees);
    fields("UnitRollEnabled", UnitRollEnabled);
    fields("ActiveUnitMaxRollAngle", ActiveUnitMaxRollAngle);
    fields("ActiveUnitMaxRollTurnValue", ActiveUnitMaxRollTurnValue);
    fields("ActiveUnitRollLerp", ActiveUnitRollLerp);
    fields("AutoRepairInterval", AutoRepairInterval);
    // Works with the interval above: 4.16667 points every 5 seconds come to 50 points a minute.
    // Changing the interval alone changes that rate, so adjust both to keep it.
    fields("AutoRepairHealthPointsRestored", AutoRepairHealthPointsRestored);
    // By default the beam's break distance lies 25 units beyond the larger of the two force
    // distances. Ordered covers only those two, so raising them calls for a look at this value as
    // well.
    fields("TractorBreakDistance", TractorBreakDistance);
    fields("TractorMinForceApplyDist", TractorMinForceApplyDist);
    fields("TractorMaxForceApplyDist", TractorMaxForceApplyDist);
    fields.Ordered("TractorMinForceApplyDist", "TractorMaxForceApplyDist");
    fields("TractorBeamRetractSpeed", TractorBeamRetractSpeed);
    fields("MoonTimePerRevolution", MoonTimePerRevolution);
    fields("PlayerAmbientSoundVolumeMultiplier", PlayerAmbientSoundVolumeMultiplier);

    fields("ActiveUnitTurnArrivalAggression", ActiveUnitTurnArrivalAggression);
    fields("AIActivePilotTurnChangeRate", AIActivePilotTurnChangeRate);
    fields("AIArrive_StoppingDistMultiplier", AIArrive_StoppingDistMultiplier);
    fields("AIArrive_StoppingPower", AIArrive_StoppingPower);
    fields("AIArrive_TurnThrottlePower", AIArrive_TurnThrottlePower);
    fields("AIPreferredThrottleWhenAvoiding", AIPreferredThrottleWhenAvoiding);
    fields("AICombatThrottleNoTarget", AICombatThrottleNoTarget);
    fields("AICombatThrottleWithTarget", AICombatThrottleWithTarget);
    fields("AIMaxAttackPriorityThreshold", AIMaxAttackPriorityThreshold);
    fields("AISelectBestCombatTargetMinFrequency", AISelectBestCombatTargetMinFrequency);
    fields("AISelectBestCombatTargetMaxFrequency", AISelectBestCombatTargetMaxFrequency);
    fields.Ordered("AISelectBestCombatTargetMinFrequency", "AISelectBestCombatTargetMaxFrequency");
    fields("AITurretPreferredTargetScore", AITurretPreferredTargetScore);
    fields("AITargetSearchRefDistance", AITargetSearchRefDistance);
    fields("AITargetSearchDistanceScore", AITargetSearchDistanceScore);
    fields("AITargetSearchClassScore", AITargetSearchClassScore);
    fields("AITargetSearchTurretScore", AITargetSearchTurretScore);
    fields("AITargetSearchArmedScore", AITargetSearchArmedScore);
    fields("AITargetSearchArmedPilottedScore", AITargetSearchArmedPilottedScore);
    fields("AITargetSearchExistingScore", AITargetSearchExistingScore);
    fields("AITargetSearchRecentAttacksBaseScore", AITargetSearchRecentAttacksBaseScore);
    fields("AITargetSearchRecentAttacksScaledScore", AITargetSearchRecentAttacksScaledScore);
    fields("AITargetSearchGroupRecentlyAttackedScore", AITargetSearchGroupRecentlyAttackedScore);
    fields("AITargetSearchGroupRecentlyAttackedMaxTime", AITargetSearchGroupRecentlyAttackedMaxTime);
    // The minus sign belongs to the value: the default is -9, while the other target search scores
    // default to positive numbers. A template that gives 9 changes its direction and not just its
    // size.
    fields("AITargetSearchLowProbabilityNegativeScore", AITargetSearchLowProbabilityNegativeScore);
    fields("AITargetSearchScoreRandomness", AITargetSearchScoreRandomness);
    fields("AICloakingUpdateEnabled", AICloakingUpdateEnabled);
    fields("AICombatMinCloakedTime", AICombatMinCloakedTime);
    fields("AICombatMaxCloakedTime", AICombatMaxCloakedTime);
    fields.Ordered("AICombatMinCloakedTime", "AICombatMaxCloakedTime");
    // The two cloaking pairs are ordered within themselves and not against each other. Both
    // default to 10 and 20, so the time spent cloaked may be longer or shorter than the time
    // between cloaks.
    fields("AICombatMinTimeBetweenCloaks", AICombatMinTimeBetweenCloaks);
    fields("AICombatMaxTimeBetweenCloaks", AICombatMaxTimeBetweenCloaks);
    fields.Ordered("AICombatMinTimeBetweenCloaks", "AICombatMaxTimeBetweenCloaks");
    fields("AIFiringUpdateEnabled", AIFiringUpdateEnabled);
    fields("AIPointDefenseUpdateEnabled", AIPointDefenseUpdateEnabled);
    fields("AIPointDefenseUpdateInterval", AIPointDefenseUpdateInterval);
    fields("AIPointDefenseDeploymentProbability", AIPointDefenseDeploymentProbability, Fraction);
    fields("AIPointDefenseMaxDeploymentRange", AIPointDefenseMaxDeploymentRange);
    fields("AIPointDefenseMinMissileLifetime", AIPointDefenseMinMissileLifetime);
    fields("AIActivePilotMineCheckFriendlies", AIActivePilotMineCheckFriendlies);
    fields("AIActivePilotMinDropDistanceMultiplier", AIActivePilotMinDropDistanceMultiplier);
    fields("AIMineAvoidanceCheckDistance", AIMineAvoidanceCheckDistance);
    fields("AIMaxMineAvoidDist", AIMaxMineAvoidDist);
    fields("AIMineSafeDistanceMinMultiplier", AIMineSafeDistanceMinMultiplier);
    fields("AIMineSafeDistanceMultiplier", AIMineSafeDistanceMultiplier);
    fields("AIDockMinCoolDownTime", AIDockMinCoolDownTime);
    fields("AIDockPlayerOwnedMinCoolDownTime", AIDockPlayerOwnedMinCoolDownTime);
    fields("AIDockPreferredCoolDownTime", AIDockPreferredCoolDownTime);
    fields("AIDockPlayerOwnedPreferredCoolDownTime", AIDockPlayerOwnedPreferredCoolDownTime);
    fields("AIFormationMinUnitDist", AIFormationMinUnitDist);
    fields("AIFormationUnitRadiusMultiplier", AIFormationUnitRadiusMultiplier);
    fields("AIGroupCombatCooldownTime", AIGroupCombatCooldownTime);
    // How the target was lost picks the cooldown: 5 seconds here, 240 on the next line when it
    // cloaked. Tuning one leaves the other as it is.
    fields("AILostCombatCombatCoolDownTime", AILostCombatCombatCoolDownTime);
    fields("AILostCloakedTargetCoolDownTime", AILostCloakedTargetCoolDownTime);
    fields("AIGroupInterceptionDistanceLowerBound", AIGroupInterceptionDistanceLowerBound);
    fields("AIGroupInterceptionDistanceUpperBound", AIGroupInterceptionDistanceUpperBound);
    fields("AIGroupStaleTargetRemoveTime", AIGroupStaleTargetRemoveTime);
    fields("AIGroupSpawnMinPlayerDistance", AIGroupSpawnMinPlayerDistance);
    fields("AllowAiGroupSpawners", AllowAiGroupSpawners);
    fields("AIPilotRegroupDist", AIPilotRegroupDist);
    fields("RegroupSpdChangeThreshold", RegroupSpdChangeThreshold);
    fields("RegroupSpdChangeThresholdUpper", RegroupSpdChangeThresholdUpper);
    fields("InactiveGroupMoveSpdMultiplier", InactiveGroupMoveSpdMultiplier);
    fields("AITimeBetweenPathfinding", AITimeBetweenPathfinding);
    // A change here reaches further than the AI's own trading, since the faction's choice of valid
    // trade targets uses the same limit. At the default, an opinion of 0.25 falls short of 0.3.
    fields("AIMinTradeOpinion", AIMinTradeOpinion);

    fields("EquipmentDealerNodeWaitTime", EquipmentDealerNodeWaitTime);
    fields("BountyMinCreditsPlaced", BountyMinCreditsPlaced);
    // The chance counts for each pilot, so larger groups draw more bounties. At 0.25, a group of
    // four gets one on average; if the draws are independent, the chance of at least one is 1 -
    // 0.75^4, about 0.68.
    fields("BountyProbabilityForEachPilot", BountyProbabilityForEachPilot, Fraction);
    fields("BountyGroupMinRewardMultiplier", BountyGroupMinRewardMultiplier);
    fields("BountyGroupMaxRewardMultiplier", BountyGroupMaxRewardMultiplier);
    fields.Ordered("BountyGroupMinRewardMultiplier", "BountyGroupMaxRewardMultiplier");
    fields("NumberOfFactionTransactionsHistory", NumberOfFactionTransactionsHistory);
    fields("MinDistanceBetweenStations", MinDistanceBetweenStations);
    fields("TurretBuildDistanceRadiusMultiplier", TurretBuildDistanceRadiusMultiplier);

    fields("CargoLifetime", CargoLifetime);
    fields("CargoOreLifetime", CargoOreLifetime);
    fields("ExpireCargoInActiveSceneDistanceFromCamera", ExpireCargoInActiveSceneDistanceFromCamera);
    fields("EquipmentDealerInfiniteCargo", EquipmentDealerInfiniteCargo);
    fields("CargoDeployMinDistanceFromWormhole", CargoDeployMinDistanceFromWormhole);
    fields("CargoDeployMinDistanceFromDockableStations", CargoDeployMinDistanceFromDockableStations);
    fields("MiningProbabilityDamageRef", MiningProbabilityDamageRef);
    fields("AsteroidSpawnMinForce", AsteroidSpawnMinForce);
    fields("AsteroidSpawnMaxForce", AsteroidSpawnMaxForce);
    fields.Ordered("AsteroidSpawnMinForce", "AsteroidSpawnMaxForce");
    fields("SpawnAsteroidMinAngularVelocity", SpawnAsteroidMinAngularVelocity);
    fields("SpawnAsteroidMaxAngularVelocity", SpawnAsteroidMaxAngularVelocity);
    fields.Ordered("SpawnAsteroidMinAngularVelocity", "SpawnAsteroidMaxAngularVelocity");
    fields("SpawnAsteroidMaxRandomAngle", SpawnAsteroidMaxRandomAngle);
    fields("CostToRepairShieldPoint", CostToRepairShieldPoint);
    fields("OwnedStationShipRepairMultiplier", OwnedStationShipRepairMultiplier);
    fields("PassengersGroupExpireTime", PassengersGroupExpireTime);
    fields("PassengersPreferredGroupCount", PassengersPreferredGroupCount);
    fields("AbortMissionPenaltyMultiplier", AbortMissionPenaltyMultiplier);
    fields("MissionsMaxRewardRandomness", MissionsMaxRewardRandomness);
    fields("MissionsDeliverShipBaseIncome", MissionsDeliverShipBaseIncome);
    // Given as a fraction: 0.05 is five percent, which is 1000 of a sum of 20,000. Entering 5
    // would mean five hundred percent.
    fields("MissionsDeliverShipPercentage", MissionsDeliverShipPercentage);
    fields("ShowMissionMsgs", ShowMissionMsgs);
    fields("ShowObjectiveMsgs", ShowObjectiveMsgs);

    fields("AllowPlayerDock", AllowPlayerDock);
    fields("DockableDistance", DockableDistance);
    fields("ClaimShipDistance", ClaimShipDistance);
    fields("UIUnderConstructionDrawDistance", UIUnderConstructionDrawDistance);
    fields("PlayerAutoTargetMaxDistance", PlayerAutoTargetMaxDistance);
    fields("PlayerAutoTargetDistanceScore", PlayerAutoTargetDistanceScore);
    fields("PlayerAutoTargetBearingScore", PlayerAutoTargetBearingScore);
    fields("PlayerAutoTargetLockedMissileScore", PlayerAutoTargetLockedMissileScore);
    // For a capacitor that holds 400, the defaults put the thresholds at a charge of 360 and 380.
    // Keep this one at or below the next, and both within 0..1.
    fields("ShowCapacitorLowerThreshold", ShowCapacitorLowerThreshold);
    fields("ShowCapacitorUpperThreshold", ShowCapacitorUpperThreshold);
    fields("TargetSpeakingActiveColor", TargetSpeakingActiveColor);
    // The only colour in the class without a default written out, so it takes whatever a plain
    // Color starts with when the template says nothing.
    fields("TargetSpeakingInactiveColor", TargetSpeakingInactiveColor);
    fields("CanTransferCargoFromAnyDistance", CanTransferCargoFromAnyDistance);
    // A separate limit from TransferCargoDistance, which defaults to 70 against 1200 here.
    // Changing one does not move the other.
    fields("MaxTransferCargoDistance", MaxTransferCargoDistance);
    fields("CanEjectCargoWhileDocked", CanEjectCargoWhileDocked);
    fields("MaxDynamicMissions", MaxDynamicMissions);
    fields("MaxPlayerFleets", MaxPlayerFleets);
    // One minimum of 3 serves both kinds of faction name, whose maxima are 10 and 30. It has to
    // stay at or below the smaller of them: a minimum of 12 would still allow long names but leave
    // no length for a short one.
    fields("FactionMinNameChars", FactionMinNameChars);
    fields("FactionMaxShortNameChars", FactionMaxShortNameChars);
    fields("FactionMaxLongNameChars", FactionMaxLongNameChars);
    fields("PilotNameMinChars", PilotNameMinChars);
    fields("PilotNameMaxChars", PilotNameMaxChars);
    // A minimum of 13 with a maximum of 12 would leave no pilot name of a valid length. Equal
    // bounds allow exactly one length.
    fields.Ordered("PilotNameMinChars", "PilotNameMaxChars");
    fields("AffordableColor", AffordableColor);
    fields("UnaffordableColor", UnaffordableColor);

    // This colour and the five below share one default green but have a key each, so a template
    // can tell the kinds of name apart. Setting one leaves the others green.
    fields("TextCargoColor", TextCargoColor);
    fields("TextFactionColor", TextFactionColor);
    fields("TextSceneColor", TextSceneColor);
    fields("TextHeadingColor", TextHeadingColor);
    fields("TextUnitClassColor", TextUnitClassColor);
    fields("TextUnitNameColor", TextUnitNameColor);
}

} // namespace gatewake
