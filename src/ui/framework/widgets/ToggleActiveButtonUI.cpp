/*
 * Each click inverts the target's own active flag rather than its visibility in the hierarchy, and
 * a click without a target does nothing.
 */
#include "ui/framework/widgets/ToggleActiveButtonUI.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ToggleActiveButtonUI);

void ToggleActiveButtonUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Target", Target, Optional);
    fields.Operation("OnClick", [this] { OnClick(); });
}

void ToggleActiveButtonUI::OnClick() {
    if (Target)
        Target->SetActive(!Target->IsActiveSelf());
}

} // namespace gatewake
