#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <string>

namespace gatewake {

class EngineWQD;
class Sector;
class Unit;
class WorldBase;

/// The wormhole on a gate unit. It leads to a target sector, through a paired gate there or to a position set by
/// hand, and a stable paired gate links its own sector to that one. Unstable gates leap to another sector now and
/// then and never link.
class JumpGate : public Component {
public:
    /// Scales the gate's distance from the sector centre at placement.
    float DistanceMultiplier = 1;
    bool IsUnstable = false;
    /// Arrival point when there is no target gate.
    Vec3 ManualTargetPosition;
    /// Euler angles in degrees; arrival orientation when there is no target gate.
    Vec3 ManualTargetRotation;
    /// Scenario time in seconds at which an unstable gate next leaps; 0 leaps on the first tick.
    double NextUnstableChgTargetTime = 0;
    /// Pairing is symmetric. After assigning it call `OnTargetGateChanged` or `UpdateActualTargetScene`.
    Ref<JumpGate> TargetGate;

    static constexpr float UnstableMinRetargetDelay = 20;
    static constexpr float UnstableMaxRetargetDelay = 60;
    /// An unstable gate lands at most this many gate distances from the new sector's centre.
    static constexpr float UnstableTargetSpread = 1.5f;
    /// World units kept clear around an unstable gate's landing point.
    static constexpr float UnstableTargetClearance = 200;
    static constexpr int FreePositionRings = 4;

    void Describe(Fields& fields) override;

    /// Once, from the unit's own initialisation.
    void Init();
    Ref<Unit> GetUnit() const { return unit; }
    Ref<EngineWQD> GetEngine() const { return engine; }
    Ref<Sector> GetSector() const { return sector; }
    void SetSector(Sector* value);
    /// Takes the nearest sector on the gate's object or above it.
    void FindScene();

    // Target.

    /// The manual sector when set, else the target gate's sector.
    Ref<Sector> GetActualTargetSector() const { return actualTargetSector; }
    /// Moves the own sector's link from the old target to the new one.
    void SetActualTargetSector(Sector* value);
    Ref<Sector> GetManualTargetScene() const { return manualTargetScene; }
    void SetManualTargetScene(Sector* value);
    Ref<Sector> CalcTargetScene() const;
    void UpdateActualTargetScene();
    void OnTargetGateChanged();
    /// Reports a gate paired with itself or one whose pair does not point back; changes nothing.
    void ValidateTargetGate() const;
    /// Set by the in-sector gate when the player's ship flies into it; taken through on the gate's next tick in the
    /// active sector.
    void SetDelayedUnitJump(Unit* value);

    // Arrival.

    Vec3 GetTargetPosition() const;
    Quat GetTargetRotation() const;
    /// In front of the target gate by the exit distance plus the radius; the manual position when unpaired.
    Vec3 GetSafeTargetPosition(float entererRadius) const;
    Vec3 GetSafeTargetPosition(const Unit& gateEnterer) const;
    Vec3 GetSafeTargetPosition() const;

    // Placement, along the map direction to the target sector, facing the own sector's centre.

    void AutoTransformGate(bool position, bool rotate);
    void AutoTransformGate(const Sector& scene, const WorldBase& world, bool position, bool rotate);
    void AutoTransformGate(float gateDistance, bool position, bool rotate);

    /// Names the gate's object "gate_{own sector}_to_{target sector}".
    void AutoNameGameObject();
    std::string GetFriendlyName(bool shortName) const;

    /// From the gate unit's tick.
    void Tick();
    /// Points an unstable gate at a free spot in another sector; nothing without another sector.
    void RandomizeTarget();

private:
    Ref<Sector> actualTargetSector;
    Ref<Unit> delayedUnitJump;
    Ref<EngineWQD> engine;
    Ref<Sector> manualTargetScene;
    Ref<Sector> sector;
    Ref<Unit> unit;
};

} // namespace gatewake
