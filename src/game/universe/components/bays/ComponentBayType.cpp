/*
 * Ties a bay type's settings to their names in content and derives its icon's name from its
 * object.
 */
#include "game/universe/components/bays/ComponentBayType.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ComponentBayType);

void ComponentBayType::Describe(Fields& fields) {
    fields("UniqueId", UniqueId);
    fields("BayType", bayType);
    fields("FriendlyName", FriendlyName);
    fields("UseCustomBayNames", UseCustomBayNames);
    fields("IgnoreInTradeUI", IgnoreInTradeUI);
    fields("OrderInTradeUI", OrderInTradeUI);
    fields("ShowInInfoUI", ShowInInfoUI);
}

// Read afresh on each call, so renaming the object changes the icon's name too.
std::string ComponentBayType::GetIconSpriteName() const {
    return GetObjectName();
}

} // namespace gatewake
