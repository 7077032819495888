/*
 * Turns a running count of confirmations into single events by comparing it with a remembered
 * baseline, which is retaken on enabling and moved up by each evaluation that holds.
 */
#include "game/scripting/triggers/dialog/Trigger_DialogMsgConfirm.h"

#include "game/scripting/dialogs/DialogMessage.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_DialogMsgConfirm);

void Trigger_DialogMsgConfirm::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("Message", Message, Optional);
}

void Trigger_DialogMsgConfirm::TakeBaseline() {
    if (Message)
        numTimesConfirmed = Message->TimesConfirmed;
}

void Trigger_DialogMsgConfirm::OnEnable() {
    TakeBaseline();
}

bool Trigger_DialogMsgConfirm::evaluate(EngineWQD&) {
    if (!Message || Message->TimesConfirmed <= numTimesConfirmed)
        return false;
    // Catches up with the whole rise: with a baseline of 2 and a count of 5 this evaluation holds,
    // and the next compares 5 with 5 and does not.
    numTimesConfirmed = Message->TimesConfirmed;
    return true;
}

} // namespace gatewake
