#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Marks a point on a unit's in-sector form that turrets may aim at.
class HullTargetPosition : public Component {};

} // namespace gatewake
