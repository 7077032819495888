/*
 * Reads the stage's own count afresh at each evaluation and keeps no baseline, so showings from
 * before the condition was enabled count too.
 */
#include "game/scripting/triggers/dialog/Trigger_DialogStageShownGtrThan.h"

#include "game/scripting/dialogs/DialogStage.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_DialogStageShownGtrThan);

void Trigger_DialogStageShownGtrThan::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("Count", Count);
    fields("DialogStage", dialogStage, Optional);
}

bool Trigger_DialogStageShownGtrThan::evaluate(EngineWQD&) {
    // Strictly more: a `Count` of 0 holds from the first showing, 2 from the third. Without a
    // stage it never holds.
    return dialogStage && dialogStage->NumTimesShown > Count;
}

} // namespace gatewake
