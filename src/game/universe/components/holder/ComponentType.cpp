/*
 * Registers the component kind with the platform and maps its count limits, recharge settings and
 * player permissions to named data fields.
 */
#include "game/universe/components/holder/ComponentType.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ComponentType);

void ComponentType::Describe(Fields& fields) {
    fields("FriendlyName", FriendlyName);
    fields("Description", Description);
    fields("MinCount", MinCount);
    fields("MaxCount", MaxCount);
    // With the minimum above the maximum, no count could satisfy the holder's
    // `VerifyHasRequiredComponents`.
    fields.Ordered("MinCount", "MaxCount");
    fields("RechargePriority", RechargePriority);
    fields("RequiresRecharge", RequiresRecharge);
    fields("InitialAutoChargeValue", InitialAutoChargeValue);
    fields("CanBeDamaged", CanBeDamaged);
    fields("CanSetUserPower", CanSetUserPower);
    fields("AllowSell", AllowSell);
}

} // namespace gatewake
