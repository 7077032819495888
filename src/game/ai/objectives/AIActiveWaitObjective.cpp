#include "game/ai/objectives/AIActiveWaitObjective.h"

#include "game/ai/objectives/WaitObjective.h"
#include "game/engine/core/EngineWQD.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AIActiveWaitObjective);

void AIActiveWaitObjective::onInit() {
    WaitExpiryTime = engine->ScenarioElapsedTime + waitObjective->WaitTime;
}

void AIActiveWaitObjective::update(float /*elapsedTime*/) {
    if (WaitExpiryTime < engine->ScenarioElapsedTime)
        OnComplete();
}

} // namespace gatewake
