/*
 * Fixes an end time in scenario time when it starts and completes on the first update after it.
 */
#include "game/ai/objectives/AIActiveWaitObjective.h"

#include "game/ai/objectives/definitions/movement/WaitObjective.h"
#include "game/engine/core/EngineWQD.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveWaitObjective);

Ref<WaitObjective> AIActiveWaitObjective::GetWaitObjective() const {
    return GetObjectiveData().As<WaitObjective>();
}

void AIActiveWaitObjective::onInit() {
    // Needs the engine, which SetGroup takes from the group, so the group must be set first.
    WaitExpiryTime = engine->ScenarioElapsedTime + GetWaitObjective()->WaitTime;
}

void AIActiveWaitObjective::update(float /*elapsedTime*/) {
    if (WaitExpiryTime < engine->ScenarioElapsedTime)
        OnComplete();
}

} // namespace gatewake
