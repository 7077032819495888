#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class BinaryReader;
class BinaryWriter;
class EngineWQD;
class TriggerBase;

/// A scripted trigger: tests the conditions on its scene object at its own frequency and, when all of them hold, runs
/// the actions beside them and, as a rule, switches itself off for good.
class TriggerGroup : public Component {
public:
    /// Designer-set; only groups of 1 or more are registered by the world and saved.
    int UniqueId = 0;
    /// Seconds of game time between two evaluations; 0 evaluates every frame.
    float EvaluateFrequency = 0;
    /// After firing the group deactivates its scene object and never evaluates again.
    bool FireAndDisable = true;

    void Describe(Fields& fields) override;

    /// Collects the conditions of the group's own scene object, in component order, and takes the engine.
    void Init();
    /// One evaluation step: gated by the world's start, `FireAndDisable` and the frequency.
    void Evaluate();
    /// Runs the actions of the group's scene object in component order.
    void Execute();

    /// The group's save record: active flag, fired flag, then its conditions' and its actions' records.
    void WriteBinary(BinaryWriter& writer, EngineWQD& engine);
    void ReadBinary(BinaryReader& reader, EngineWQD& engine);
    /// Lets every condition take its baseline anew, once the whole world record of a save is read.
    void TakeBaselines();

    bool HasFired() const { return hasFired; }
    const std::vector<Ref<TriggerBase>>& GetTriggers() const { return triggers; }

private:
    void Update() override;

    /// All conditions evaluated, none skipped: several keep state that each evaluation updates.
    bool evaluateTriggers(EngineWQD& engine);

    bool hasFired = false;
    /// Game-clock time at which the next evaluation is due; not saved.
    double nextEvaluation = 0;
    std::vector<Ref<TriggerBase>> triggers;
    Ref<EngineWQD> engine;
};

} // namespace gatewake
