/*
 * Latches a stage's finish event in a flag that `evaluate` only reads. The subscription lasts from
 * enabling to disabling, and both ends clear the flag, so a finish from an earlier enabled spell
 * does not count.
 */
#include "game/scripting/triggers/dialog/Trigger_DialogStageFinished.h"

#include "game/scripting/dialogs/DialogStage.h"
#include "game/scripting/triggers/TriggerGroup.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_DialogStageFinished);

void Trigger_DialogStageFinished::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("DialogStage", dialogStage, Optional);
}

void Trigger_DialogStageFinished::OnEnable() {
    hasFinished = false;
    // Remembered apart from `dialogStage`, so that `OnDisable` unsubscribes from the stage
    // subscribed to here even if the designer field has changed since.
    listenedStage = dialogStage;
    if (listenedStage)
        listenedStage->FinishedShowing.Subscribe(*this, &Trigger_DialogStageFinished::stageFinishedShowing);
}

void Trigger_DialogStageFinished::OnDisable() {
    hasFinished = false;
    if (listenedStage)
        listenedStage->FinishedShowing.Unsubscribe(*this, &Trigger_DialogStageFinished::stageFinishedShowing);
    listenedStage = nullptr;
}

void Trigger_DialogStageFinished::stageFinishedShowing(DialogStage&) {
    if (!GetGameObject().IsActiveInHierarchy())
        return;
    // Must be set before the group evaluates, since that reads it back through `evaluate`. If the
    // group's gate refuses this evaluation, the flag stays set for a later one.
    hasFinished = true;
    if (triggerGroup)
        triggerGroup->Evaluate();
}

bool Trigger_DialogStageFinished::evaluate(EngineWQD&) {
    return hasFinished;
}

} // namespace gatewake
