/*
 * Applies GATEWAKE_COMPONENT once to each component class in ContentProbes.h.
 */
#include "ContentProbes.h"

namespace gatewake {

GATEWAKE_COMPONENT(ContentAsset);
GATEWAKE_COMPONENT(ContentProbe);
GATEWAKE_COMPONENT(ContentLink);
GATEWAKE_COMPONENT(RangedProbe);

} // namespace gatewake
