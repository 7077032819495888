#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace gatewake {

class AIGroup;
class AIObjective;
class AIUnitController;
class EngineWQD;
class Faction;
class GameObject;
class Sector;
class Unit;
struct AISpecificTarget;

/// The abstract running form of an objective, on its definition's object; it steers its group only through the
/// group's target setters and times out when it stays idle too long.
class AIActiveObjective : public Component {
public:
    /// Taken from the group.
    Ref<EngineWQD> engine;

    virtual bool IsValid() const { return true; }
    virtual float GetAdditionalCombatTargetPriority(const Unit& combatTarget) const;
    virtual void AddSpecificTargets(std::vector<AISpecificTarget>& targets);
    /// Clears the idle flag without resetting the time-out.
    virtual void OnReturningFromCombatState();
    virtual void OnGroupFailedToFindPathToTarget() {}
    virtual bool RequestInterception(AIUnitController& requestor, Unit& target, float distance,
                                     float requestorsTargetScore, bool priorityTarget);
    /// Empty for no status.
    virtual std::string GetStatusText() const { return {}; }
    /// The running form's class name.
    virtual std::string GetAutoName() const;
    virtual void OnControllerUnableToDockAtNavpoint(AIUnitController& controller, Unit& unit);
    /// Giving up is how the objective's work normally ends, not a sign that the group failed at it; such a time-out
    /// is only a verbose message.
    virtual bool IsTimeOutExpected() const { return false; }

    void Init();
    /// Game seconds since the group's previous tick.
    void Tick(float elapsedTime);
    bool HasTimedOut() const;
    void OnComplete();
    void OnInvalid();
    void FinalizeObjective();
    void SendPlayerCompletedMessage();
    void ResetTargetPosition();
    void OnGroupReachedTarget();
    void ResetTimeoutTime();
    /// Becomes idle and restarts the time-out, also when already idle.
    void OnIdle();
    bool IsIdle() const { return isIdle; }
    /// Becoming idle restarts the time-out.
    void SetIsIdle(bool value);
    /// Seconds of scenario time since the time-out clock was last restarted; 0 when not idle.
    double GetTimeIdle() const;
    double GetStartTime() const { return startTime; }
    void SetStartTime(double value) { startTime = value; }
    double GetTimeoutTime() const { return timeoutTime; }
    void SetTimeoutTime(double value) { timeoutTime = value; }
    int GetActualMaxJumpDist() const;
    bool IsJumpDistanceValid(int jumpDistance) const;
    bool IsJumpDistanceToSceneValid(const Sector& sector) const;
    Ref<AIGroup> GetGroup() const { return group; }
    void SetGroup(AIGroup* value);
    Ref<AIObjective> GetObjectiveData() const { return objectiveData; }
    void SetObjectiveData(AIObjective* value);
    void AutoNameObject();

protected:
    /// Each sector that the faction has discovered, other than `home` and the sectors its autopilots avoid, that a
    /// route reaches from `home` in at most `maxJumps` jumps, with its jump distance.
    void forEachDiscoveredSectorInReach(Faction& faction, const Sector& home, int maxJumps,
                                        const std::function<void(const Sector&, int jumps)>& visit) const;

    virtual void onFinalizeObjective() {}
    virtual void onGroupReachedTarget() {}
    virtual void update(float /*elapsedTime*/) {}
    virtual void onInit() {}
    virtual void resetTargetPosition() {}

private:
    /// Finalises, then leaves the group.
    void OnDestroy() override;
    /// A group with a leader, of a faction still in the game, that runs this objective.
    bool isTickable() const;
    /// Tells the faction, then ends as invalid.
    void timeOut();
    /// Requeues or destroys the definition by its completion mode.
    void returnDefinition(AIGroup& finishedGroup);
    double scenarioTime() const;
    const GameObject* groupObject() const;

    /// Scenario time at which the group made the objective active.
    double startTime = 0;
    /// Scenario time after which an idle objective times out.
    double timeoutTime = 0;
    bool isIdle = false;
    Ref<AIGroup> group;
    Ref<AIObjective> objectiveData;
};

} // namespace gatewake
