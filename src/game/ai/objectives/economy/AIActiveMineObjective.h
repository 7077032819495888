#pragma once

#include "game/ai/objectives/economy/AIActiveCollectCargoObjective.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

#include <string>

namespace gatewake {

class Asteroid;
class LaserTurretComponent;
class MineObjective;
class Sector;
class Unit;

/// Chooses an asteroid, parks beside it, mines it with the leader's best mining laser and collects the ore it
/// throws out; outside the camera's reach the yield goes straight into the hold.
class AIActiveMineObjective : public AIActiveCollectCargoObjective {
public:
    /// The machine's states; CollectCargo is declared but never entered.
    enum class MineObjectiveState : int {
        None = 0,
        MoveToTarget = 1,
        Mining = 2,
        CollectCargo = 3,
    };

    /// Collection while mining is always on.
    static constexpr bool CanCollectCargoWhenMining = true;
    /// Largest random stand-off beyond the asteroid's radius.
    static constexpr float MaxDistanceFromMine = 100;
    /// Smallest random stand-off beyond the asteroid's radius.
    static constexpr float MinDistanceFromMine = 70;
    /// Score lost per gate jump to the asteroid's sector.
    static constexpr float mineTargetScoreJumpDistanceScore = 10;
    /// Score lost per gate distance of straight-line distance, in the home sector.
    static constexpr float mineTargetScoreDistanceScore = 7;
    /// Score lost per group already assigned to the asteroid.
    static constexpr float mineTargetScoreGroupsScore = 1;
    /// Weight of the random bonus.
    static constexpr float mineTargetScoreRandomness = 1;
    /// Beyond this camera distance the laser is not fired and the yield is simulated.
    static constexpr float ActiveMiningCameraDistance = 1000;
    /// Arrival distance of the parking point.
    static constexpr float ParkingArrivalThreshold = 10;
    /// Game seconds before the beam first fires at a new pod.
    static constexpr float MinTractorDelay = 0.5f;
    static constexpr float MaxTractorDelay = 6;

    /// The definition being run (`ManualMineTarget`).
    Ref<MineObjective> GetMineObjective() const;

    MineObjectiveState GetState() const { return state; }
    void SetState(MineObjectiveState value);
    Ref<Asteroid> GetMineTarget() const { return mineTarget; }
    /// Releases the old asteroid, draws the parking offsets, then records the group and moves to it.
    void SetMineTarget(Asteroid* value);
    Ref<LaserTurretComponent> GetMineTurret() const { return mineTurret; }
    void SetMineTurret(LaserTurretComponent* value);
    /// Mining damage a second of the current mining turret; 0 without one.
    float GetMineTurretDamagePerSecond() const { return mineTurretDamagePerSecond; }
    float GetRandomAngleFromAsteroid() const { return randomAngleFromAsteroid; }
    float GetRandomDistanceFromAsteroid() const { return randomDistanceFromAsteroid; }

    /// The laser (not tractor) with the greatest mining multiplier above 0.
    static Ref<LaserTurretComponent> GetBestMineTurret(const Unit& unit);
    float CalculateMineTurretDamagePerSecond() const;
    void UpdateMineTurretDamagePerSecond();
    Ref<Asteroid> FindBestMineTarget() const;
    void FindBestMineTargetInScene(const Sector& scene, const Vec3& currentPosition, Ref<Asteroid>& bestTarget,
                                   float& bestScore, int jumpDist) const;
    void LookForMineTarget();
    void SetTargetToMineTarget();
    /// The turret's unit is near the camera in the active sector.
    bool UseActiveMining() const;
    void UpdateFiringWhenActive();
    void UpdateFiringWhenInactive(float elapsedTime);

    std::string GetStatusText() const override;
    void OnReturningFromCombatState() override;
    void OnTractorTargetChanged(Unit* oldTractorTarget) override;

protected:
    void onFinalizeObjective() override;
    void onGroupReachedTarget() override;
    void update(float elapsedTime) override;
    void onInit() override;
    void resetTargetPosition() override;
    void onSearchFoundNothing() override {}

private:
    /// Warns and ends the objective as invalid: a leader that lacks the turret would otherwise fly out and fail
    /// again for ever.
    void failForMissingTurret(const char* what);

    float mineTurretDamagePerSecond = 0;
    Ref<Asteroid> mineTarget;
    /// Degrees: the compass direction of the parking point from the asteroid.
    float randomAngleFromAsteroid = 0;
    /// The stand-off beyond the asteroid's radius.
    float randomDistanceFromAsteroid = MinDistanceFromMine;
    Ref<LaserTurretComponent> mineTurret;
    MineObjectiveState state = MineObjectiveState::None;
    /// Set once the objective has ended itself, so that the state changes of finalising do nothing more.
    bool endedAsInvalid = false;
};

} // namespace gatewake
