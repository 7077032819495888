#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class BinaryReader;
class BinaryWriter;
class EngineWQD;
class TriggerGroup;

/// One condition of a trigger group, a component beside the group on its scene object. A condition that keeps state
/// between evaluations saves it through the two record operations.
class TriggerBase : public Component {
public:
    /// The condition's result is negated.
    bool Invert = false;

    void Describe(Fields& fields) override;

    /// Writes nothing unless the condition has state or references to keep.
    virtual void WriteBinary(BinaryWriter& writer, EngineWQD& engine);
    virtual void ReadBinary(BinaryReader& reader, EngineWQD& engine);

    /// The condition's result after `Invert`.
    bool Evaluate(EngineWQD& engine);
    /// Called by the group's `Init` at the world's start, before a save is read: the moment to note what a load
    /// replaces.
    virtual void Prepare() {}
    /// Conditions that count rises take their baseline from the present count, so that what a load restored is not
    /// taken for a rise. Called when the condition is enabled and once the world record of a save is read.
    virtual void TakeBaseline() {}

    Ref<TriggerGroup> GetTriggerGroup() const { return triggerGroup; }

protected:
    void Awake() override;

    /// Whether the condition holds, before `Invert`.
    virtual bool evaluate(EngineWQD& engine);

    /// The group component of the same scene object, looked up at creation.
    Ref<TriggerGroup> triggerGroup;
};

} // namespace gatewake
