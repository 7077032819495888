#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <string>

namespace gatewake {

class EngineWQD;
class Unit;

/// Passengers travelling together from a source station to a destination, on a small object under the unit they are
/// on.
class PassengerGroup : public Component {
public:
    /// Scenario time after which a group still waiting at its source is removed.
    double ExpiryTime = 0;

    void Describe(Fields& fields) override;

    int GetUniqueId() const { return uniqueId; }
    void SetUniqueId(int value) { uniqueId = value; }
    Ref<EngineWQD> GetEngine() const { return engine; }
    /// Deregisters from the old engine; with a new one, takes an id when it has none and registers.
    void SetEngine(EngineWQD* value);
    /// Once only: binds to the engine and to the unit it is placed under.
    void Init();
    Ref<Unit> GetCurrentUnit() const { return currentUnit; }
    /// Moves the group between the units' holders; a unit without a holder is refused with an error.
    void SetCurrentUnit(Unit* value);
    Ref<Unit> GetSource() const { return source; }
    void SetSource(Unit* value);
    Ref<Unit> GetDestination() const { return destination; }
    void SetDestination(Unit* value);
    int GetPassengerCount() const { return passengerCount; }
    void SetPassengerCount(int value) { passengerCount = value; }
    /// Credits.
    std::optional<int> GetCachedRevenue() const { return cachedRevenue; }
    void SetCachedRevenue(std::optional<int> value) { cachedRevenue = value; }
    bool IsValid() const;
    bool IsWaitingForPickup() const;
    bool WaitTimeExpired() const;
    std::optional<int> CalculateRevenue() const;
    /// The fare fixed on first use: calculated and cached when nothing is cached yet.
    std::optional<int> GetCachedRevenueOrCalculate();
    void CacheRevenue();
    /// Clears the destination and destroys the group's object.
    void DeliverPassengers();
    /// "PassengerGroup({count})_{id}".
    std::string GetSceneObjectName() const;
    /// Between games.
    static void ResetIdCounter();

    /// Where generated ids start.
    static constexpr int FirstUniqueId = 100000;

private:
    void OnDestroy() override;

    /// The next candidate for a generated id; starts at 100000 and only grows. Reset between games.
    static int IdCounter;

    /// The fare computed when the group was made.
    std::optional<int> cachedRevenue;
    Ref<Unit> currentUnit;
    Ref<Unit> destination;
    Ref<EngineWQD> engine;
    bool hasInit = false;
    int passengerCount = 0;
    Ref<Unit> source;
    /// -1 until assigned.
    int uniqueId = -1;
};

} // namespace gatewake
