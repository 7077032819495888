#pragma once

#include "game/util/collections/IWeighted.h"
#include "platform/scene/Component.h"

#include <utility>
#include <vector>

namespace gatewake {

class StaticReset;
class Unit;
class WorldBase;

/// Creates groups of passengers at trading stations, one station at a time, and removes groups that waited too
/// long. On the world object.
class PassengerManager : public Component {
public:
    /// A candidate destination station, weighted by its class.
    struct PassengerGroupDestination : IWeighted {
        Ref<Unit> unit;
        float Weight = 0;

        PassengerGroupDestination() = default;
        PassengerGroupDestination(Ref<Unit> unit, float weight) : unit(std::move(unit)), Weight(weight) {}

        float GetWeight() const override { return Weight; }
    };

    /// A trading station that can be docked at.
    static bool ShouldCreatePassengersAtUnit(const Unit& unit);
    /// None when no other station qualifies.
    static Ref<Unit> GetDestination(Unit& currentUnit);
    static void CreatePassengerGroup(Unit& unit, bool initialSeed);
    /// Removes the groups on the unit that waited at their source past their time, and those that have no live
    /// destination and are still at their source once their time is over. Their objects go at the end of the frame.
    static void RemoveExpiredGroups(Unit& unit);
    /// Passengers of a new group: 1 half of the time, else 2 to 9.
    static int DrawPassengerCount();

private:
    static constexpr int destinationCacheCapacity = 30;
    static const StaticReset staticReset;

    void Awake() override;
    void Update() override;

    /// Scratch list. Reset between games.
    static std::vector<PassengerGroupDestination> destinationCache;

    /// The station handled last.
    Ref<Unit> currentCheckUnit;
    /// Engine scaled clock.
    float nextUpdateTime = 0;
    Ref<WorldBase> world;
};

} // namespace gatewake
