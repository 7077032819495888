/*
 * Runs the actions on a scene object once all the conditions beside them hold. `Init` collects the
 * conditions, then each `Update` polls them, but only in an initialised world and no more often
 * than `EvaluateFrequency` allows. `hasFired` and the object's active state are saved, so a group
 * that fires once stays spent after a load.
 */
#include "game/scripting/triggers/TriggerGroup.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/scripting/actions/EngineAction.h"
#include "game/scripting/triggers/TriggerBase.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(TriggerGroup);

void TriggerGroup::Describe(Fields& fields) {
    fields("UniqueId", UniqueId);
    fields("EvaluateFrequency", EvaluateFrequency, NotNegative);
    fields("FireAndDisable", FireAndDisable);
}

void TriggerGroup::Init() {
    triggers = GetComponents<TriggerBase>();
    for (const Ref<TriggerBase>& trigger : triggers)
        trigger->Prepare();
    engine = EngineWQD::GetInstance();
}

void TriggerGroup::Update() {
    Evaluate();
}

void TriggerGroup::Evaluate() {
    if (!engine) {
        if (EngineWQD::LoadedAndReady)
            engine = EngineWQD::GetInstance();
        // This call only fetches the engine; evaluation begins with a later one.
        return;
    }
    if (!engine->world || !engine->world->HasInitialised())
        return;
    if (hasFired && FireAndDisable)
        return;
    const double now = Time::Now();
    if (now < nextEvaluation)
        return;
    if (evaluateTriggers(*engine)) {
        // Set before the actions run, so one that leads back into `Evaluate` cannot fire a
        // `FireAndDisable` group twice.
        hasFired = true;
        Execute();
        if (FireAndDisable)
            GetGameObject().SetActive(false);
    }
    // Evaluated at 10 with a frequency of 0.5, the group is next due at 10.5, whether or not it
    // fired.
    nextEvaluation = now + EvaluateFrequency;
}

bool TriggerGroup::evaluateTriggers(EngineWQD& running) {
    bool allHold = true;
    // `Evaluate` stands left of `&&`, so a failed condition does not keep later ones from being
    // evaluated and updating their state. With no conditions the group holds.
    for (const Ref<TriggerBase>& trigger : triggers)
        if (trigger)
            allHold = trigger->Evaluate(running) && allHold;
    return allHold;
}

void TriggerGroup::Execute() {
    const std::vector<Ref<EngineAction>> actions = GetComponents<EngineAction>();
    if (actions.empty()) {
        Log::Warning("{0}: Trigger fired but no Actions were found. Add an EngineAction component to the Trigger game "
                     "object",
                     GetGameObject().GetName());
        return;
    }
    for (const Ref<EngineAction>& action : actions)
        if (action)
            action->Execute();
}

void TriggerGroup::WriteBinary(BinaryWriter& writer, EngineWQD& running) {
    writer.WriteBool(GetGameObject().IsActiveSelf());
    writer.WriteBool(hasFired);
    // Records follow each other without a count or marker from the group, so `ReadBinary` must
    // visit the same components in the same order.
    for (const Ref<TriggerBase>& trigger : GetComponents<TriggerBase>())
        trigger->WriteBinary(writer, running);
    for (const Ref<EngineAction>& action : GetComponents<EngineAction>())
        action->WriteBinary(writer, running);
}

void TriggerGroup::ReadBinary(BinaryReader& reader, EngineWQD& running) {
    // Made active or not first, so that conditions react to it before their records and the dialogs' are read.
    GetGameObject().SetActive(reader.ReadBool());
    hasFired = reader.ReadBool();
    for (const Ref<TriggerBase>& trigger : GetComponents<TriggerBase>())
        trigger->ReadBinary(reader, running);
    for (const Ref<EngineAction>& action : GetComponents<EngineAction>())
        action->ReadBinary(reader, running);
}

void TriggerGroup::TakeBaselines() {
    for (const Ref<TriggerBase>& trigger : triggers)
        if (trigger)
            trigger->TakeBaseline();
}

} // namespace gatewake
