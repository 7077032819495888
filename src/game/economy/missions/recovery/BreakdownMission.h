#pragma once

#include "game/economy/missions/Mission.h"

namespace gatewake {

class Unit;

/// A ship recovery under way: reach the broken-down ship, then tow it to the station.
class BreakdownMission : public Mission {
public:
    Ref<MissionObjective> FlyToShipObjective;
    Ref<MissionObjective> ReturnToBaseObjective;
    /// The broken-down ship.
    Ref<Unit> BreakdownUnit;
    /// The offering station.
    Ref<Unit> BaseUnit;

    void Describe(Fields& fields) override;

    /// The owner discovers the ship and the station.
    void OnInit() override;
    /// The broken-down ship goes, whatever the outcome.
    void OnFinishing(bool accomplished) override;
    /// "Recover the {class}", or the data's title once the ship is gone.
    std::string CalculateTitle() const override;
    void AddWaypointsToList(std::vector<PlayerWaypoint>& waypoints) const override;
    /// Falls back to the base text when what it names is gone.
    std::string GetMissionObjectiveText(const MissionObjective& objective) const override;
    /// Fails when the ship is lost; completes the objectives as the player reaches it and tows it home.
    void update() override;
    /// The station still stands.
    bool IsValid() const override;
};

} // namespace gatewake
