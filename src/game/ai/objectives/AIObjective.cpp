/*
 * Holds the settings of a queued objective, registers it with the engine under a unique id and
 * creates its running form. SetEngine does the registering and draws an id when there is none yet.
 * CreateActiveObject wraps the hook that each kind overrides and makes sure the result points back
 * to this definition.
 */
#include "game/ai/objectives/AIObjective.h"

#include "game/ai/objectives/AIActiveObjective.h"
#include "game/engine/core/EngineWQD.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIObjective);

int AIObjective::IdCounter = AIObjective::FirstGeneratedId;

namespace {

// Ids count on across games; only the reset once every object is gone, as between tests, starts them again.
const StaticReset reset{[] { AIObjective::ResetIdCounter(); }};

} // namespace

void AIObjective::ResetIdCounter() {
    IdCounter = FirstGeneratedId;
}

void AIObjective::Describe(Fields& fields) {
    fields("AllowTimeout", AllowTimeout);
    fields("TimeoutTime", TimeoutTime);
    fields("AllowCombatInterception", AllowCombatInterception);
    fields("CompletionMode", completionMode);
    fields("MaxJumpDistance", MaxJumpDistance);
    fields("PreferCloak", PreferCloak);
    fields("UniqueId", UniqueId);
}

std::string AIObjective::GetDescription() const {
    return "Unknown";
}

std::string AIObjective::GetAutoName() const {
    return EnumName(GetObjectiveType());
}

void AIObjective::Init() {
    SetEngine(EngineWQD::GetInstance().Get());
}

void AIObjective::SetEngine(EngineWQD* value) {
    if (engine == value)
        return;
    // The old engine is left before any new id is drawn, so the definition is deregistered under
    // the id it had there.
    const Ref<EngineWQD> previous = engine;
    engine = value;
    if (previous)
        previous->DeregisterAIObjective(*this);
    if (!value)
        return;
    // An id that is already set, such as a restored one, is kept even if it clashes; the clash is
    // only logged.
    if (UniqueId < 0)
        takeFreshId(*value);
    // This has to run before registering, or the lookup would find this very definition.
    if (LogWrapper::LogMsgs() && value->GetAIObjectiveById(UniqueId))
        Log::Error("AIObjective has non-unique id: {0} ({1})", UniqueId, GetObjectName());
    value->RegisterAIObjective(*this);
}

// With 100000 and 100001 in use, the search stops at 100002.
void AIObjective::takeFreshId(const EngineWQD& registry) {
    // The counter stays on the id just taken: once registered, the next search steps over it.
    while (registry.GetAIObjectiveById(IdCounter))
        ++IdCounter;
    UniqueId = IdCounter;
}

Ref<AIActiveObjective> AIObjective::CreateActiveObject() {
    const Ref<AIActiveObjective> active = createActiveObject();
    if (!active) {
        Log::Error("Objective {0} did not return an active objective", *this);
        return {};
    }
    // Forms made by addActiveForm are already linked; this covers kinds that build theirs in
    // another way.
    if (active->GetObjectiveData() != this)
        active->SetObjectiveData(this);
    return active;
}

void AIObjective::AutoNameObject() {
    GetGameObject().SetName(GetAutoName());
}

Ref<AIActiveObjective> AIObjective::createActiveObject() {
    return {};
}

} // namespace gatewake
