#pragma once

#include "game/economy/missions/Mission.h"

namespace gatewake {

class Unit;
class UnitClass;

/// A ship delivery under way: fly a ship of the class to the destination, where the faction buys it.
class DeliverShipMission : public Mission {
public:
    /// Replaced in the mission's title by the class and series name.
    static constexpr const char* UnitClassEnvVar = "#UnitClass#";

    Ref<MissionObjective> DeliverShipObjective;
    Ref<Unit> Destination;
    Ref<UnitClass> unitClass;

    void Describe(Fields& fields) override;

    bool GetManualCompletionEnabled() const override { return true; }
    /// The owner discovers the destination.
    void OnInit() override;
    /// The player sits in a ship of the class docked at the destination.
    bool CanPlayerManualComplete() const override;
    /// Sells the ship to the destination's faction, removes it and completes the mission.
    void ManualComplete() override;
    std::string CalculateTitle() const override;
    std::string GetMissionObjectiveText(const MissionObjective& objective) const override;
    bool IsValid() const override;
    void AddWaypointsToList(std::vector<PlayerWaypoint>& waypoints) const override;
    /// What the faction pays for the ship: its value with markup, rounded up.
    static int CalculateShipPrice(const Unit& ship, EngineWQD& engine);
};

} // namespace gatewake
