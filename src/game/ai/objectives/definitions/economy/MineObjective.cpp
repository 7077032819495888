#include "game/ai/objectives/definitions/economy/MineObjective.h"

#include "game/ai/objectives/AIActiveObjective.h"
#include "game/economy/asteroids/Asteroid.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(MineObjective);

void MineObjective::Describe(Fields& fields) {
    CollectCargoObjective::Describe(fields);
    fields("ManualMineTarget", ManualMineTarget, Optional);
}

Ref<AIActiveObjective> MineObjective::createActiveObject() {
    // TODO(economy): add an AIActiveMineObjective to this object and hand it this definition both as its collecting and
    // as its mining definition.
    return {};
}

} // namespace gatewake
