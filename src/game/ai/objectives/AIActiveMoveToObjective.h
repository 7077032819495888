#pragma once

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/KeptFinds.h"

namespace gatewake {

class AIGroup;
class MoveToObjective;
class SceneObject;

/// Sends its group to a unit, a group or a bare position. At a unit the group stops at a spot of its own around it,
/// so that several groups spread out and one group always comes back to the same place.
class AIActiveMoveToObjective : public AIActiveObjective {
public:
    /// World units beyond the target's display radius at which a group stops, drawn per group.
    static constexpr float MinDeploymentRange = 80;
    static constexpr float MaxDeploymentRange = 200;
    /// A group stops this far in front of a jump gate.
    static constexpr float JumpGateOffset = 300;
    /// A group stops this far behind another group, beyond that group's radius.
    static constexpr float GroupTargetOffset = 75;

    /// The definition being run.
    Ref<MoveToObjective> GetMoveToObjective() const;

    bool IsValid() const override;
    /// World units; the same for a group every time it is asked.
    virtual float GetDeploymentRangeTarget();

    /// Both drawn from a generator of the group's own, seeded with its id, so that the game's shared random draws
    /// go on untouched.
    static float GetDeploymentRange(const AIGroup& group);
    static Vec3 GetDeploymentDirection(const AIGroup& group);

protected:
    void update(float elapsedTime) override;
    void resetTargetPosition() override;
    void onGroupReachedTarget() override;

    /// In the object's own frame.
    Vec3 GetRelativePositionFromTarget(const SceneObject& object);

private:
    /// The definition as a move, cast once: a group asks whether its move is still valid every tick.
    mutable KeptCast<MoveToObjective> moveDefinition;
};

} // namespace gatewake
