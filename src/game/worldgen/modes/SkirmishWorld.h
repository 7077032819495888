#pragma once

#include "game/engine/world/WorldBase.h"
#include "platform/core/OrderedMap.h"

#include <memory>
#include <vector>

namespace gatewake {

class AIGroup;
class CargoClass;
class Faction;
class Person;
class ProjectileClass;
class Unit;
class UnitClass;
struct SkirmishScenarioData;
struct SkirmishTeamParams;

/// The world of a skirmish: up to four teams of ships in one sector. The player flies the first ship of the first
/// team, whose other ships are wingmen; every team fights every other. No economy, no seeding, no respawn.
class SkirmishWorld : public WorldBase {
public:
    Ref<Faction> AIFactionPrefab;
    /// With its AI controller.
    Ref<Person> AIPilotPrefab;
    /// Used when the world starts without load data from the scenario loader.
    std::shared_ptr<SkirmishScenarioData> DefaultLoadData;
    Ref<AIGroup> GroupPrefab;
    /// Bursts of ammunition in one loot item, and loot items per destroyed unit, both ends possible.
    int MaxShipLootCount = 3;
    int MaxShipLootInstances = 3;
    int MinShipLootCount = 1;
    int MinShipLootInstances = 1;
    /// World units from the sector's origin to each team's line.
    float TeamDistanceFromOrigin = 1000;
    /// World units between neighbouring ships of a team.
    float UnitSpacing = 100;

    void Describe(Fields& fields) override;

    /// The team factions, the one numbered 1 first.
    const std::vector<Ref<Faction>>& GetActiveAIFactions() const { return activeAIFactions; }
    /// The team faction whose team holds the player's ship; none before the battle is set up.
    Ref<Faction> GetPlayerTeamFaction() const { return playerTeamFaction; }
    const OrderedMap<Ref<CargoClass>, Ref<ProjectileClass>>& GetPlayerCompatibleCargoClasses() const {
        return playerCompatibleCargoClasses;
    }

    void CreateTeamsAndShips();
    void CreateShips(int teamIndex, int teamCount, Faction& faction, const std::vector<Ref<UnitClass>>& ships);
    void SpawnShips(int teamIndex, int teamCount, AIGroup& group, const std::vector<Ref<UnitClass>>& ships);
    void CreatePlayer();
    void CreateAIPilot(Unit& ship, AIGroup& group);
    void SetupDiplomacy();
    void SetAIFactionsAtWar();
    void SetAIFactionsAtWarWithPlayer();
    void SetWingmenAllied();
    void PopulatePlayerCompatibleCargoClasses();

protected:
    std::shared_ptr<ScenarioLoadData> CreateDefaultLoadData() override;
    /// Brings the battle's sector into the new game before the world sets it up.
    void OnAwake() override;
    void OnUnitDestroyed(Unit& unit) override;
    /// Fails when the engine has no sector.
    void OnNewGame() override;
    /// Keeps the player in combat.
    void update() override;
    /// Orders the teams to attack as play first begins, once the title card is over.
    void OnStateChanged(ScenarioState oldState) override;

    Ref<Unit> spawnUnit(UnitClass& unitClass);

private:
    /// Copies the sector template of the load data, or else of its scenario, under the new-game root when the scene
    /// has no sector of its own, and makes it the initial sector.
    void placeScenarioSector(const SkirmishScenarioData& data);
    /// The load data as a battle's, or the default line-up for load data of another kind.
    std::shared_ptr<SkirmishScenarioData> battleData(const std::shared_ptr<ScenarioLoadData>& data) const;
    /// The team's classes without its empty entries.
    static std::vector<Ref<UnitClass>> presentShips(const SkirmishTeamParams& team);
    /// A held team attacks nothing and takes no orders from its faction; released, it takes both again.
    static void holdTeamUntilPlay(AIGroup& group, bool hold);

    std::vector<Ref<Faction>> activeAIFactions;
    /// Each team's AI group, in team order: they hold their fire until play begins.
    std::vector<Ref<AIGroup>> teamGroups;
    /// The ammunition the player's ship can fire, with the projectile that uses it.
    OrderedMap<Ref<CargoClass>, Ref<ProjectileClass>> playerCompatibleCargoClasses;
    std::shared_ptr<SkirmishScenarioData> scenarioData;
    /// The team faction of the team that holds the player's ship: the player's wingmen are its ships.
    Ref<Faction> playerTeamFaction;
};

} // namespace gatewake
