#pragma once

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/core/Ref.h"

#include <deque>
#include <string>

namespace gatewake {

class ManualRepairGroupObjective;
class RepairGroupObjective;
class Sector;
class Unit;

/// Takes its group to a station with repair facilities, docks it and pays for repairing every ship that needs it.
/// The station comes from a subclass or a loaded game.
class AIActiveRepairGroupObjective : public AIActiveObjective {
public:
    /// The machine's states; saves store the values.
    enum class AIActiveRepairGroupState : int {
        None = 0,
        MoveToRepairStation = 1,
        Repairing = 2,
    };

    /// Seconds of game time between repair attempts.
    static constexpr float RepairAttemptInterval = 3;
    /// A station of another faction repairs only above this opinion of the group's faction.
    static constexpr float MinRepairOpinion = -0.2f;

    /// The definition being run (`InsufficientCreditsMode`).
    Ref<RepairGroupObjective> GetRepairGroupObjective() const;

    Ref<Unit> GetCurrentRepairLocation() const { return currentRepairLocation; }
    /// A new station restarts the time-out.
    void SetCurrentRepairLocation(Unit* value);
    AIActiveRepairGroupState GetRepairState() const { return state; }
    void SetRepairState(AIActiveRepairGroupState value);
    /// The last attempt found a ship that the faction cannot pay for.
    bool GetRepairHasInsufficientCredits() const { return repairHasInsufficientCredits; }

    bool IsRepairLocationValid(const Unit* unit) const;
    bool HasGoodRelationsWithRepairLocation(const Unit& unit) const;
    static bool UnitRequiresRepair(const Unit& unit);
    int GetCostToRepairUnit(Unit& unit, Unit& repairingUnit) const;
    bool HasEnoughCreditsToRepairUnit(Unit& unit, Unit& repairingUnit) const;
    void PerformRepairs(Unit& unit);

    std::string GetStatusText() const override;

protected:
    void update(float elapsedTime) override;
    void resetTargetPosition() override;
    virtual void OnRepairLocationNullOrInvalid();
    /// One repair attempt over the docked group.
    void attemptRepairs();

private:
    bool repairHasInsufficientCredits = false;
    Ref<Unit> currentRepairLocation;
    AIActiveRepairGroupState state = AIActiveRepairGroupState::None;
    float nextAttemptRepairsTime = 0;
};

/// Repairs at a station chosen in advance and ends when that station becomes unusable.
class AIActiveManualRepairGroupObjective : public AIActiveRepairGroupObjective {
public:
    /// The definition being run (`SpecificRepairLocation`).
    Ref<ManualRepairGroupObjective> GetManualRepairGroupObjective() const;

protected:
    void onInit() override;
    void OnRepairLocationNullOrInvalid() override;
};

/// Searches the sectors around the group's home, nearest first and one a tick, for a usable repair station.
class AIActiveRepairAtNearestStation : public AIActiveRepairGroupObjective {
public:
    bool IsSearching() const { return isSearching; }
    const std::deque<Ref<Sector>>& GetQueuedSearchSectors() const { return queuedSearchSectors; }

    void StartSearch();
    /// The usable repair station of the sector with the shortest travel from the group.
    Ref<Unit> SearchInSector(const Sector& searchSector) const;

protected:
    void update(float elapsedTime) override;

private:
    bool isSearching = false;
    std::deque<Ref<Sector>> queuedSearchSectors;
};

} // namespace gatewake
