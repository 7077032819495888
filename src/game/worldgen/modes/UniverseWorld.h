#pragma once

#include "game/engine/scenarios/UniverseGameType.h"
#include "game/engine/world/WorldAdvanced.h"

#include <memory>
#include <vector>

namespace gatewake {

class TractorTurretClass;
struct UniverseScenarioData;
class UniverseWorldSpawnData;

/// The world of the open universe: feeds the player's chosen settings to the seeding, puts the player and the start
/// type's ships into the universe, and trims crowded traders whenever a game starts or loads.
class UniverseWorld : public WorldAdvanced {
public:
    /// Used when the world starts without load data from the scenario loader.
    std::shared_ptr<UniverseScenarioData> DefaultLoadData;
    /// Fitted to the player's ship in the Scavenger start type.
    Ref<TractorTurretClass> ScavengerModeTractorTurretClass;

    void Describe(Fields& fields) override;

    /// None when the last load data is of another kind.
    std::shared_ptr<UniverseScenarioData> GetUniverseScenarioData() const;
    std::vector<Ref<UniverseWorldSpawnData>> FindSpawnLocations(UniverseGameType gameType) const;
    void SpawnStartingShipsFromGameType(UniverseScenarioData& loadData);
    void ApplySpecificGameTypeSetup(UniverseGameType gameType);
    /// Docks the player's faction's ships in the player's ship.
    void SetupFleetCommanderGameType();
    /// Every trader not of the player's faction.
    void TrimTraderCargos();

protected:
    std::shared_ptr<ScenarioLoadData> CreateDefaultLoadData() override;
    void OnInit() override;
    void SeedWorldOnNewGame() override;
    void OnRespawnOnNewGame() override;
};

} // namespace gatewake
