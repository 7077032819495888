#pragma once

#include "game/util/collections/IWeighted.h"
#include "platform/scene/Component.h"

#include <utility>
#include <vector>

namespace gatewake {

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

        PassengerGroupDestination(Ref<Unit> unit, float weight) : unit(std::move(unit)), Weight(weight) {}

        float GetWeight() const override { return Weight; }
    };

    /// A trading station that can be docked at.
    static bool ShouldCreatePassengersAtUnit(const Unit& unit);
    /// None when no other station qualifies.
    static Ref<Unit> GetDestination(Unit& currentUnit);
    static void CreatePassengerGroup(Unit& unit, bool initialSeed);

private:
    static constexpr int destinationCacheCapacity = 30;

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
