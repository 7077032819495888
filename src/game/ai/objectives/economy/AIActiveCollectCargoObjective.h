#pragma once

#include "game/ai/objectives/AIActiveObjective.h"
#include "platform/core/Ref.h"

namespace gatewake {

class CollectCargoObjective;
class TractorTurretComponent;
class Unit;

/// Looks for loose cargo pods near its group and pulls them in with the leader's tractor beam until the leader's
/// hold is full.
class AIActiveCollectCargoObjective : public AIActiveObjective {
public:
    /// Shortest pause between two pod searches, seconds of game time.
    static constexpr float minFindTractorTargetInterval = 3;
    /// Longest such pause.
    static constexpr float maxFindTractorTargetInterval = 6;
    /// A hold with less free volume than this counts as full.
    static constexpr float FullCargoBayFreeSpace = 2;

    /// The periodic pod search may choose the tractor target.
    bool AutoFindCargoEnabled = true;
    /// The tractor turret is fired at the target automatically.
    bool AutoTractorCargoEnabled = true;

    /// The definition being run (`OresOnly`, `CollectOwnerMode`, `CompleteWhenCargoFull`, `MaxCargoDistance`).
    Ref<CollectCargoObjective> GetCollectCargoObjective() const;

    /// The pod's unit being collected.
    Ref<Unit> GetTractorTarget() const { return tractorTarget; }
    /// A new target sends the group to it; none makes the objective idle.
    void SetTractorTarget(Unit* value);
    Ref<TractorTurretComponent> GetTractorTurret() const { return tractorTurret; }

    /// The leader's hold has less than 2 of free volume.
    bool CheckFullCargoBay() const;
    void UpdateTractorTurret();
    bool hasValidTractorTurret() const;
    /// The turret exists and its unit is neither destroyed nor cloaked.
    static bool IsTractorTurretValid(const TractorTurretComponent* turret);
    /// Chatter unless in combat, then completes.
    void CompleteDueToFullCargoBay();
    void UpdateAutoTractorCargo();

    virtual void OnCargoBayFull();
    virtual void OnTractorTargetInvalid(Unit* target);
    virtual void SetTargetToTractorTarget();
    virtual void OnTractorTargetChanged(Unit* oldTractorTarget);
    /// The leader's first valid tractor turret.
    virtual Ref<TractorTurretComponent> FindTractorTurret() const;
    /// Alive, not held by an active beam, and of an owner the definition's mode accepts.
    virtual bool IsTractorTargetValid(const Unit* unit) const;
    /// The nearest acceptable pod within the leader's scan range and the definition's distance of the group.
    virtual Ref<Unit> FindTractorTarget() const;

protected:
    void update(float elapsedTime) override;
    void onInit() override;
    void resetTargetPosition() override;
    /// The collecting tick, shared by the subclasses.
    void updateCollect();
    /// A pod search found nothing: a plain collector goes idle so that its time-out can end it; the subclasses keep
    /// their own idle rules.
    virtual void onSearchFoundNothing();
    /// Game clock, seconds.
    static float gameTime();

    /// Game time after which the next pod search may run.
    float nextFindTractorTarget = 0;
    /// Game time before which the beam is not fired at the current target.
    float tractorTime = 0;

private:
    Ref<Unit> tractorTarget;
    Ref<TractorTurretComponent> tractorTurret;
};

} // namespace gatewake
