#include "game/universe/units/HullTargetPosition.h"

namespace gatewake {

// Registered so that templates can place aim points on a hull.
GATEWAKE_COMPONENT(HullTargetPosition);

} // namespace gatewake
