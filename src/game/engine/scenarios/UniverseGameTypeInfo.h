#pragma once

#include "game/engine/scenarios/UniverseGameType.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace gatewake {

class UnitClass;

/// A ship that an open-universe start type gives the player.
class UniverseGameTypeSpawnUnit : public Component {
public:
    Ref<UnitClass> unitClass;
    /// The fraction of its health the ship starts with.
    float HealthMultiplier = 1;

    void Describe(Fields& fields) override;
};

/// One start type of the open universe: the player's ships and credits, and the spawn points it may start at.
class UniverseGameTypeInfo : public Component {
public:
    UniverseGameType GameType = UniverseGameType::Newcomer;
    std::string Description;
    Ref<UniverseGameTypeSpawnUnit> PlayerSpawnUnit;
    /// Further ships of the player.
    std::vector<Ref<UniverseGameTypeSpawnUnit>> SpawnUnits;
    int StartingCredits = 10000;
    /// The rating the seeder gives spawn points for this start type.
    float DefaultVirtue = 0.5f;
    /// The range of spawn-point ratings at which it may start.
    float MinDeploymentVirtue = 0.5f;
    float MaxDeploymentVirtue = 1;
    /// Whose icon the start-type list shows in place of the player ship's.
    Ref<UnitClass> DisplayIconOverrideUnitClass;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
