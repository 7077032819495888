/*
 * Ties a filter kind to its toggle widget and switches the mark that tells whether such units are
 * present.
 */
#include "ui/hud/targeting/HUDScannerFilterToggle.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Toggle.h"

namespace gatewake {

GATEWAKE_COMPONENT(HUDScannerFilterToggle);

void HUDScannerFilterToggle::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("HUDScannerFilterType", FilterType);
    fields("Toggle", Toggle);
    fields("AvailableObject", AvailableObject, Optional);
}

bool HUDScannerFilterToggle::IsOn() const {
    return Toggle && Toggle->IsOn();
}

void HUDScannerFilterToggle::SetAvailable(bool available) {
    // The object is touched only when its state differs, since list rebuilds call this repeatedly
    // with mostly unchanged values.
    if (AvailableObject && AvailableObject->IsActiveSelf() != available)
        AvailableObject->SetActive(available);
}

} // namespace gatewake
