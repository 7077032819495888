#pragma once

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <string>

namespace gatewake {

class AutonomousTransportPassengersObjective;
class EngineWQD;
class Faction;
class PassengerGroup;
class Sector;
class Unit;
class UnitComponentHolder;

/// A taxi line of its own: picks waiting passengers at a station by score, fetches them, carries them to their
/// destination, books the fare and starts over. It never ends by itself, but waits idle while it finds no fare, so that
/// its time-out can end it.
class AIActiveAutonomousTransportPassengersObjective : public AIActiveObjective {
public:
    /// The machine's states; saves store the values.
    enum class TransportObjectiveState : int {
        None = 0,
        GoPickup = 1,
        PickingUp = 2,
        Transporting = 3,
        Disembarking = 4,
        PostDeliver = 5,
        PostPickup = 6,
    };

    /// Score per passenger of a candidate.
    static constexpr float searchPerPassengerScore = 5;
    /// Score lost per gate jump to the station's sector.
    static constexpr float searchJumpDistanceScore = 10;
    /// Score lost per gate distance of travel inside the home sector.
    static constexpr float searchDistanceScore = 7;
    /// Weight of the random term.
    static constexpr float searchScoreRandomness = 1;
    /// Seconds of game time between periodic searches.
    static constexpr float timeBeforeSearchTradeRoutes = 10;

    /// The definition being run.
    Ref<AutonomousTransportPassengersObjective> GetAutonomousTransportPassengersObjective() const;

    TransportObjectiveState GetCurrentState() const { return currentState; }
    /// A new state records the scenario time and runs its entry action.
    void SetCurrentState(TransportObjectiveState value);
    /// Scenario time at which the boarding or disembarking wait ends.
    double GetEndBuySellTime() const { return endBuySellTime; }
    void SetEndBuySellTime(double value) { endBuySellTime = value; }
    double GetLastStateChangeTime() const { return lastStateChangeTime; }
    void SetLastStateChangeTime(double value) { lastStateChangeTime = value; }
    Ref<PassengerGroup> GetPassengerGroup() const { return passengerGroup; }
    /// None also drops the state to None.
    void SetPassengerGroup(PassengerGroup* value);
    /// Restores a saved game: group first, then the state through its setter, then the saved times, so that the
    /// wait does not start afresh; a state without passengers becomes None.
    void RestoreState(PassengerGroup* group, TransportObjectiveState savedState, double savedEndBuySellTime,
                      double savedLastStateChangeTime);

    void FindPassengerGroup();
    void SearchTradeRoutePeriodically();
    Ref<PassengerGroup> SearchForBestPassengerGroup(int freespace) const;
    void FindBestPassengerGroupInScene(int passengerCapacity, const Sector& scene, const Vec3& currentPosition,
                                       Ref<PassengerGroup>& bestTarget, float& bestScore, int jumpDist) const;
    /// The first valid passenger group aboard the leader's ship.
    Ref<PassengerGroup> GetExistingGroup() const;
    static Ref<UnitComponentHolder> GetUnitWithMostPassengerSpace(const AIGroup& group, int& freeSpace);
    Ref<UnitComponentHolder> GetUnitWithMostPassengerSpace(int& freeSpace) const;
    bool IsPassengerGroupTargettedByOtherGroups(const PassengerGroup& group) const;
    bool ValidatePassengerGroup() const;
    void ValidatePassengerGroupAndClearIfInvalid();
    bool PickupLocationIsInvalid() const;
    bool DropoffLocationIsInvalid() const;
    bool LocationIsInvalid(const Unit* unit) const;
    static bool LocationHasPassengerGroup(const Unit* unit, const PassengerGroup& group);
    bool CanTrade() const;
    /// The first ship docked there with room for all the passengers.
    Ref<UnitComponentHolder> CanPickup(const Unit& dockUnit) const;
    void PickupPassengers(UnitComponentHolder& unitComponents);
    bool DisembarkPassengersIfAble();
    static void DisembarkPassengers(Faction* ourFaction, Unit* localUnit, PassengerGroup& group, Unit* dockUnit);
    void DisembarkPassengersOnUnit(Faction* ourFaction, Unit* localUnit, PassengerGroup& group, Unit* dockUnit);
    static bool CanDisembarkPassengers(const Faction* ourFaction, const PassengerGroup& group, const Unit* dockUnit);
    static double GetTradeCompletionDelay(const AIGroup& group, const EngineWQD& engine);
    static double GetTradeCompletionTime(const AIGroup& group, const EngineWQD& engine);
    double GetTradeCompletionTime() const;
    void SetTargetToPickupLocation();
    void SetTargetToDropoffLocation();
    void DestroyAllGroupPassengerGroups();

    bool IsValid() const override { return true; }
    /// A transport that found no fare ends its search by timing out; one with passengers booked should not.
    bool IsTimeOutExpected() const override { return !passengerGroup; }
    std::string GetStatusText() const override;

protected:
    void onFinalizeObjective() override;
    void onGroupReachedTarget() override;
    void update(float elapsedTime) override;
    void onInit() override;
    void resetTargetPosition() override;

private:
    void goIdle();
    /// A search that found no passengers lets the time-out run.
    void onNoFare();
    /// Drops a held group that was destroyed, outside PostDeliver, whose wait runs on without passengers.
    void dropVanishedGroup();

    TransportObjectiveState currentState = TransportObjectiveState::None;
    double endBuySellTime = 0;
    double lastStateChangeTime = 0;
    float nextSearchTradeRoutes = 0;
    Ref<PassengerGroup> passengerGroup;
};

} // namespace gatewake
