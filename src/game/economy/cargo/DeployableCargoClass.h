#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Marks a cargo template as deployable.
class DeployableCargoClass : public Component {};

} // namespace gatewake
