/*
 * Extends cargo collection with an optional chosen asteroid and creates the mining objective, so
 * the collecting limits are described along with the mining target.
 */
#include "game/ai/objectives/definitions/economy/MineObjective.h"

#include "game/ai/objectives/economy/AIActiveMineObjective.h"
#include "game/economy/asteroids/Asteroid.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(MineObjective);

void MineObjective::Describe(Fields& fields) {
    CollectCargoObjective::Describe(fields);
    fields("ManualMineTarget", ManualMineTarget, Optional);
}

Ref<AIActiveObjective> MineObjective::createActiveObject() {
    return addActiveForm<AIActiveMineObjective>();
}

} // namespace gatewake
