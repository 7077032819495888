/*
 * Sets the active state of the whole object that carries the trigger group, and so affects
 * whatever else sits on that object. Without a target it logs an error and changes nothing.
 */
#include "game/scripting/actions/scene/Action_TriggerGroupActive.h"

#include "game/scripting/triggers/TriggerGroup.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_TriggerGroupActive);

void Action_TriggerGroupActive::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Target", Target, Optional);
    fields("Active", Active);
}

void Action_TriggerGroupActive::Execute() {
    if (!Target) {
        Log::Error("{0}: No target is defined", ToString());
        return;
    }
    Target->GetGameObject().SetActive(Active);
}

} // namespace gatewake
