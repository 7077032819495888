#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Marks the engine's own scene object in the world scene.
class EngineActiveScene : public Component {};

} // namespace gatewake
