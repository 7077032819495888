#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class FactionAIPatrolSettings;
class FactionShipBuildSettings;

/// The table of faction and diplomacy constants that all faction behaviour reads, in the game settings. Designers
/// may override every value. Times are seconds.
class FactionSettings : public Component {
public:
    /// Factions below this virtue are always at war with bandits.
    float BanditsHostileVirtueThreshold = 0.35f;
    Ref<FactionShipBuildSettings> ShipBuildSettings;
    Ref<FactionAIPatrolSettings> AIPatrolSettings;
    float ProbabilityOfDistressCall = 0.05f;
    /// Credits.
    int FactionRetireNotificationMinHighestNetWorth = 2000000;
    float FactionRetireMaxTimeWithNoUnitsBuilt = 600;
    double FactionRetireMinFactionAge = 0;
    float MinAIBuildUnitsInterval = 60;
    float MaxAIBuildUnitsInterval = 180;
    float TradeOpinionChangePerMillionCr = 0.25f;
    float RecentAttacksThreshold = 10;
    float RecentAttacksOpinionAddition = 10;
    float RecentAttacksAgressionFactor = 12;
    float RecentAttacksDamageScale = 0.04f;
    /// Opinion drop per unit of new damage.
    float OpinionChangeBasedOnRecentDamage = 0.02f;
    float MaxOpinionChangePerMakeEnemy = 0.5f;
    float MinOpinionChangePerMakeEnemy = 0.1f;
    float RecentAttacksDissipationRatePerSecond = 0.1f;
    /// Seconds between a faction's diplomacy checks.
    float RecentAttacksDissipationChkRate = 4;
    /// Quiet time before damage dissipates.
    float RecentAttacksTimeBeforeDissipation = 120;
    float RecentAttacksExistingDamageFactor = 0.01f;
    float MaxRecentAttackAmount = 1000;
    float MaxHostilityCoolDownTime = 12000;
    float MinHostilityCoolDownTime = 30;
    float HostilityCoolDownTimePower = 4;
    float HostilityCoolDownTimeAggressionPower = 4;
    float WarDeclarationDelay = 3;
    float DamageReceivedPerDestroyedUnit = 16;
    /// Share of an opinion change passed on to third factions.
    float OpinionRolloverScale = 0.25f;
    float StolenCargoDamageConversion = 30;
    float StolenCargoBaseDamage = 1;
    bool ShipScanDamageEnabled = false;
    float ScannedShipMaxDamage = 5;
    float ScannedShipDamageMinAggression = 0.5f;
    float ScannedShipDamageMaxOpinion = 0.6f;
    float InCombatFriendlyFireDamageMultiplier = 0.5f;
    float AssistedDamageOpinionEffect = 0.001f;
    /// The template from which the station-builder AI makes its builder ship.
    Ref<GameObject> StationBuilderUnitPrefab;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
