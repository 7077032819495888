/*
 * Holds just the component macro for a class without members.
 */
#include "game/engine/core/EngineActiveScene.h"

namespace gatewake {

GATEWAKE_COMPONENT(EngineActiveScene);

} // namespace gatewake
