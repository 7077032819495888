#pragma once

#include "BattleLineup.h"

#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace gatewake {

class AIGroup;
class EngineWQD;
class Faction;
class Sector;
class Unit;

/// One side of the battle: its navy, its groups and every ship it started with.
struct BattleTeam {
    Ref<Faction> faction;
    std::vector<Ref<AIGroup>> groups;
    std::vector<Ref<Unit>> ships;

    BattleTeam();
    BattleTeam(BattleTeam&&) noexcept;
    ~BattleTeam();

    bool HasShipsLeft() const;
};

/// The battle world with its teams at war, each team's ships in AI groups that are ordered to attack the enemy.
class BattleArena {
public:
    /// The most teams the battle world has navies for.
    static constexpr int MaxTeams = 4;

    BattleArena();
    ~BattleArena();

    /// Loads the battle world and runs frames until it has started. Throws a `std::runtime_error` when it fails.
    void Open();
    /// Sets the first `teamCount` navies at war with each other for good.
    void DeclareWars(int teamCount);
    /// Spawns each team's ships in groups of the largest size at its own corner of the sector.
    void Spawn(const std::vector<BattleTeamLineup>& lineups);
    /// A group without an attack order, or whose target is gone, is sent at the nearest enemy group.
    void GiveOrders();

    int CountTeamsLeft() const;
    /// The name of the only team with ships left; empty otherwise.
    std::string GetWinner() const;

    const std::vector<BattleTeam>& GetTeams() const { return teams; }
    EngineWQD& GetEngine() const;

private:
    void spawnGroup(BattleTeam& team, const std::vector<Ref<UnitClass>>& ships, int row, int teamIndex, int teamCount);
    Ref<AIGroup> findNearestEnemyGroup(const BattleTeam& team, const AIGroup& group) const;

    Ref<EngineWQD> engine;
    Ref<Sector> sector;
    std::vector<Ref<Faction>> navies;
    std::vector<BattleTeam> teams;
};

} // namespace gatewake
