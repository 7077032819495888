/*
 * Names a decoy's tunable values; Countermeasure copies Effectiveness at firing but reads the
 * others while its checks run.
 */
#include "game/combat/projectiles/CountermeasureClass.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(CountermeasureClass);

void CountermeasureClass::Describe(Fields& fields) {
    fields("Effectiveness", Effectiveness);
    fields("ExpendAfterDisruption", ExpendAfterDisruption);
    fields("MaxDisruptionRange", MaxDisruptionRange);
    fields("MinTimeBeforeDisruption", MinTimeBeforeDisruption);
}

} // namespace gatewake
