#pragma once

#include "game/economy/cargo/CargoBayItem.h"
#include "game/economy/missions/Mission.h"

namespace gatewake {

class Unit;

/// A courier job under way: pick the cargo up at one station, deliver it to another, and complete it there.
class CourierMission : public Mission {
public:
    /// A copy of the offer's.
    CargoBayItem CargoItem;
    Ref<MissionObjective> DeliverObjective;
    Ref<Unit> DestinationUnit;
    Ref<MissionObjective> PickupObjective;
    Ref<Unit> PickupUnit;

    /// The option that loads the cargo, and the operation it names.
    static constexpr const char* PickupOptionTitle = "Pickup Cargo";
    static constexpr const char* PickupOptionMethod = "MsgPickupCargo";

    void Describe(Fields& fields) override;

    bool GetManualCompletionEnabled() const override { return true; }
    /// The owner discovers both stations.
    void OnInit() override;
    /// Docked at the destination with the cargo in the current unit's bay.
    bool CanPlayerManualComplete() const override;
    /// Takes the cargo from the player and completes the mission.
    void ManualComplete() override;
    /// "{title} - {quantity}x {class}".
    std::string CalculateTitle() const override;
    void AddWaypointsToList(std::vector<PlayerWaypoint>& waypoints) const override;
    void GetMissionOptions(std::vector<MissionOption>& options) const override;
    /// Falls back to the base text when the station it names is gone.
    std::string GetMissionObjectiveText(const MissionObjective& objective) const override;
    /// Before the pickup it needs the pickup station; always the destination.
    bool IsValid() const override;

    bool GetHasPlayerPickedUpCargo() const { return hasPlayerPickedUpCargo; }
    void SetHasPlayerPickedUpCargo(bool value) { hasPlayerPickedUpCargo = value; }
    /// Loads the cargo into the player's current unit when it has room, else shows "Insufficient cargo space".
    void MsgPickupCargo();

private:
    std::string stationText(const char* format, const Unit& station) const;

    bool hasPlayerPickedUpCargo = false;
};

} // namespace gatewake
