#pragma once

#include "game/economy/missions/Mission.h"

namespace gatewake {

class AIGroup;
class Sector;
class Unit;

/// A destroy-group job under way: the group turns hostile as the player comes near, and the job is done when every
/// target is gone.
class DestroyUnitsMission : public Mission {
public:
    /// The objective whose text names the targets.
    Ref<MissionObjective> DestroyShipsObjective;
    /// Completed when every target is gone.
    Ref<MissionObjective> MainObjective;
    std::vector<Ref<Unit>> TargetUnits;

    /// Within this distance in one sector the group turns on the player.
    static constexpr float HostileDistance = 1200;
    /// Seconds of the engine's scaled clock between checks.
    static constexpr float CheckInterval = 1;

    void Describe(Fields& fields) override;

    /// "Destroy {faction} ships", or the data's title once the faction is gone.
    std::string CalculateTitle() const override;
    void AddWaypointsToList(std::vector<PlayerWaypoint>& waypoints) const override;
    std::string GetMissionObjectiveText(const MissionObjective& objective) const override;
    void update() override;
    /// The surviving group goes back to its faction's AI without orders.
    void OnAbortedMission() override;

    Ref<Sector> GetTargetSector() const { return targetSector; }
    void SetTargetSector(Sector* value);
    Ref<Faction> GetTargetFaction() const { return targetFaction; }
    void SetTargetFaction(Faction* value);
    Ref<AIGroup> GetTargetGroup() const { return targetGroup; }
    void SetTargetGroup(AIGroup* value);
    bool GetHasSetGroupHostileToPlayer() const { return hasSetGroupHostileToPlayer; }
    void SetHasSetGroupHostileToPlayer(bool value) { hasSetGroupHostileToPlayer = value; }

private:
    /// Once per mission, as the player comes near the first target.
    void makeGroupHostileIfNeeded();

    bool hasSetGroupHostileToPlayer = false;
    /// Engine scaled clock.
    float nextUpdateTime = 0;
    Ref<Faction> targetFaction;
    Ref<AIGroup> targetGroup;
    Ref<Sector> targetSector;
};

} // namespace gatewake
