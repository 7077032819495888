/*
 * Sets the active state of one scene object. A missing target changes nothing and is logged on
 * each Execute.
 */
#include "game/scripting/actions/scene/Action_GameObjActive.h"

#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_GameObjActive);

void Action_GameObjActive::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Target", Target, Optional);
    fields("Active", Active);
}

// Reports a missing target when the component starts, so that it shows in the log even if the
// action never runs.
void Action_GameObjActive::Start() {
    if (!Target)
        logMissingTarget();
}

void Action_GameObjActive::Execute() {
    if (!Target) {
        logMissingTarget();
        return;
    }
    Target->SetActive(Active);
}

void Action_GameObjActive::logMissingTarget() const {
    Log::Error("{0}: Target is null. Is target game object persistent?", GetGameObject().GetName());
}

} // namespace gatewake
