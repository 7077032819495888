#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace gatewake {

class Faction;
class Sector;
class Unit;
class UnitClass;

/// A lost station waiting to be put back.
struct FactionStationRebuilderStationInfo {
    Ref<UnitClass> Class;
    Ref<Sector> sector;
    /// World position when it was lost.
    Vec3 Position;
    Quat Rotation = Quat::Identity;
    /// Scenario time after which it may be rebuilt.
    double RebuildTime = 0;
    /// Its name when it was lost.
    std::string UnitName;
};

/// Puts a faction's lost stations back: it notes each lost station with the time at which it may be rebuilt, and a
/// routine that runs every 10 seconds builds those whose time has come, under construction at the old place. It sits
/// on a faction's object or below it. Nothing starts the routine yet, so it only records.
class FactionStationRebuilder : public Component {
public:
    /// Seconds of the engine's scaled clock between two checks.
    static constexpr double CheckInterval = 10;
    /// World units kept clear around a rebuilt station.
    static constexpr float RebuildSpacing = 100;

    /// Scenario seconds between the loss and the earliest rebuild.
    float TimeBeforeRebuild = 600;
    /// Whether a station may be rebuilt in the sector the player is in.
    bool AllowSpawnInActiveScene = false;

    void Describe(Fields& fields) override;

    Ref<Faction> GetFaction() const { return faction; }
    /// Moves the loss handler from the old faction to the new one.
    void SetFaction(Faction* value);
    /// In the order the stations were lost.
    std::vector<FactionStationRebuilderStationInfo>& StationsToRebuild() { return stationsToRebuild; }

    void Faction_UnitLost(Unit& lostUnit, Unit* destroyerUnit, Faction* sourceFaction);
    void TaskToRebuildUnit(Unit& unit);
    /// Starts the check that runs every 10 seconds for as long as the component lives.
    void StartRebuildRoutine();
    /// One check: rebuilds the entries whose time has come, outside the active sector unless allowed.
    void RebuildDueStations();
    /// Every entry at once, whatever its time and sector.
    void RebuildAll();
    /// A new station under construction near the old place, owned by the faction.
    Ref<Unit> RebuildStation(const FactionStationRebuilderStationInfo& stationInfo);

private:
    void Awake() override;
    void OnDestroy() override;
    Routine rebuildRoutine();

    Ref<Faction> faction;
    std::vector<FactionStationRebuilderStationInfo> stationsToRebuild;
};

} // namespace gatewake
