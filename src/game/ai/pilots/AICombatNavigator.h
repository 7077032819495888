#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <optional>
#include <vector>

namespace gatewake {

class AIUnitController;
class EngineWQD;
class TurretComponent;
class Unit;
class UnitComponentHolder;
struct AINavPoint;

/// How an AI pilot manoeuvres against its combat target.
enum class AICombatNavigationMode : int {
    None = 0,
    MaintainPreferredDistance = 1,
    CloseDistance = 2,
    AttackRun = 3,
    AvoidTarget = 4,
    StrongestShield = 5,
};

/// Chooses how an AI pilot manoeuvres against its combat target from the situation and the pilot's skill, holds each
/// manoeuvre for a bounded time and turns it into the pilot's combat navpoint and throttle. One on each pilot's
/// object, added on first use; nothing of it is saved.
class AICombatNavigator : public Component {
public:
    /// Seconds before a mode may be left.
    static constexpr float minTimeInState = 2;
    static constexpr float maintainDistanceMinDuration = 4;
    static constexpr float maintainDistanceMaxDuration = 20;
    static constexpr float strongestShieldMinDuration = 12;
    static constexpr float strongestShieldMaxDuration = 20;
    /// Weight of a facing against its two neighbours when the strongest facing is sought.
    static constexpr float strongestShieldConcentration = 0.75f;
    static constexpr float minAttackRunDuration = 5;
    static constexpr float maxAttackRunDuration = 20;
    /// Seconds after a break-away ends before the next may start.
    static constexpr float avoidCooldownDuration = 10;
    /// Degrees either side of straight away from the target.
    static constexpr float maxAvoidRandomAngle = 30;
    /// World units, at most, of the offset from the target while closing in.
    static constexpr float closeDistanceMaxFudgeDistance = 175;
    /// Degrees; 0 leaves attack runs unturned unless the shields ask for it.
    static constexpr float maxAttackRunRotationFudgeDegrees = 0;

    /// One step of the mode machine.
    void Tick();
    /// The position, arrival and thresholds of the combat navpoint for the current mode.
    void SetNavPointFromCombat(AINavPoint& navpoint);
    float GetPreferredThrottle() const;
    void AssignNewMaintainDistanceVector();
    /// A usable conventional weapon can fire straight behind.
    bool CalculateHasRearFacingTurrets() const;
    /// The conventional weapons that can fire straight ahead, in turret order.
    void CompileAttackRunTurrets();
    /// Compiles the turret data.
    void Init();
    /// In MaintainPreferredDistance, draws a new offset.
    void ArrivedAtNavpoint();
    void CalculateAttackRunRotationFudge();
    /// The highest forward shield level when the ship can also fire backwards, else 1.
    float GetAttackRunNeed() const;

    AICombatNavigationMode GetNavigationMode() const { return navigationMode; }
    /// A different mode runs its set-up and restarts the settling time; the same mode changes nothing.
    void SetNavigationMode(AICombatNavigationMode value);
    Ref<AIUnitController> GetUnitController() const { return unitController; }
    void SetUnitController(AIUnitController* value);
    Ref<Unit> GetCombatTarget() const;
    Ref<EngineWQD> GetEngine() const;
    bool CanChangeState() const;
    double GetElapsedSinceLastStateChangeTime() const;
    bool IsAvoidingCombatTarget() const { return navigationMode == AICombatNavigationMode::AvoidTarget; }

private:
    void UpdateNavigationMode();
    void UpdateAttackRun(bool settled);
    void UpdateStrongestShield(bool settled);
    AICombatNavigationMode GetNewNavigationMode();
    /// Ends the mode without the set-up, so that the next tick chooses anew.
    void EndNavigationMode();
    /// None when the shields are too even, too empty or too full for turning to matter.
    std::optional<int> TryGetStrongestShieldIndex() const;
    /// Degrees: ±60 toward the strongest forward facing when the weaker one is low.
    float GetAttackRunRotationYFudge() const;
    float GetMaxAttackDistance() const;
    float GetMinAttackDistance() const;
    bool IsTooFar() const;
    bool IsTooClose() const;
    bool IsHeadingTowardTarget() const;
    bool CanAvoidTarget() const;
    bool ShouldAvoidTarget() const;
    bool IsMinAttackRunDistanceReached() const;
    bool AreAttackRunTurretsReady() const;
    /// The lowest float without a shield component.
    float GetHighestForwardShieldLevel() const;
    Ref<Unit> GetUnit() const;
    Ref<UnitComponentHolder> GetUnitComponents() const;
    float GetCombatEfficiency() const;
    /// The pilot's last horizontal distance to its target.
    float GetTargetDistance() const;

    AICombatNavigationMode navigationMode = AICombatNavigationMode::None;
    bool hasRearFacingTurrets = false;
    std::optional<int> strongestShieldIndex;
    /// Offset from the target kept in MaintainPreferredDistance.
    Vec3 maintainDistanceVector;
    /// Seconds between new keep-distance offsets are drawn between these two.
    float combatVectorMaxSetTime = 8;
    float combatVectorMinSetTime = 3;
    // Moments below are game time.
    double nextMaintainDistanceVectorTime = 0;
    Ref<AIUnitController> unitController;
    /// The last time the navigator was in an attack run.
    double timeInLastCombatRun = 0;
    /// Seconds between attack runs are interpolated between these two by the attack-run need.
    float maxTimeSinceCombatRunLower = 5;
    float maxTimeSinceCombatRunUpper = 110;
    float attackRunRotationYFudgeDegrees = 0;
    Quat avoidRotationYFudge;
    /// World units between the shield rings below which the pilot breaks away.
    float minDistanceFromTarget = 50;
    /// World units from the target beyond which a break-away ends.
    float avoidTargetTimeoutDistance = 100;
    Vec3 closeDistanceFudgeOffset;
    double maintainDistanceTimeout = 0;
    double avoidTargetTimeoutTime = 0;
    double strongestShieldTimeoutTime = 0;
    /// Seconds.
    float avoidTargetMaxDuration = 10;
    double avoidCooldownTime = 0;
    double attackRunTimeoutTime = 0;
    double lastStateChangeTime = 0;
    double lastStrongestShieldCalculation = 0;
    std::vector<Ref<TurretComponent>> attackRunTurrets;
    double lastCalculatedAttackRunRotationFudge = 0;
};

} // namespace gatewake
