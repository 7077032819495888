#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

class Faction;
class FactionTypeInfo;

/// One kind of faction that may spawn: how many a sector calls for and the ranges of a new faction's money,
/// personality and fleet habits.
class FactionSpawnerSpawnType : public Component {
public:
    /// During play the kind spawns only once the scenario time exceeds this.
    double MinTimeBeforeSpawn = 0;
    bool SeedOnNewGame = true;
    /// Factor on the required count while seeding.
    float SeedCountMultiplier = 1;
    float MinPreferenceToPlaceBounty = 0;
    float MaxPreferenceToPlaceBounty = 1;
    /// Power on the random value that picks the starting credits.
    float CreditsPower = 2;
    int MinCredits = 5000;
    int MaxCredits = 30000;
    /// Starting credits of a faction that prefers a single ship.
    int FreelancerMinCredits = 5000;
    int FreelancerMaxCredits = 30000;
    /// The highest wins when several kinds fall short.
    float SpawnPriority = 1;
    float NumFactionsPerScene = 1;
    Ref<FactionTypeInfo> TypeInfo;
    Ref<Faction> FactionPrefab;
    int MinShipsInGroup = 1;
    int MaxShipsInGroup = 1;
    float MinVirtue = 0;
    float MaxVirtue = 1;
    float VirtueRandomPower = 1;
    float MinAggresion = 0;
    float MaxAggresion = 1;
    float AggressionRandomPower = 1;
    /// No rule reads it: the designation in use is the faction type's.
    std::string CustomUnitDesignation;
    float ProbabilityOfPreferSingleShip = 0.5f;
    float LargeShipPreferenceLower = 0.25f;
    float LargeShipPreferenceUpper = 0.5f;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
