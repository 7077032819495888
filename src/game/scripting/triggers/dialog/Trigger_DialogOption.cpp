/*
 * Compares the option's running count with the last one seen; enabling resets that mark to the
 * present count, and a successful evaluation moves it up.
 */
#include "game/scripting/triggers/dialog/Trigger_DialogOption.h"

#include "game/scripting/dialogs/DialogOption.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_DialogOption);

void Trigger_DialogOption::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("Option", Option, Optional);
}

void Trigger_DialogOption::TakeBaseline() {
    if (Option)
        lastTimesEntered = Option->TimesEntered;
}

void Trigger_DialogOption::OnEnable() {
    TakeBaseline();
}

bool Trigger_DialogOption::evaluate(EngineWQD&) {
    if (!Option || Option->TimesEntered <= lastTimesEntered)
        return false;
    // The rise is used up here even if another condition keeps the group from firing, because the
    // group evaluates all its conditions each time. Without this line one choice would hold
    // forever.
    lastTimesEntered = Option->TimesEntered;
    return true;
}

} // namespace gatewake
