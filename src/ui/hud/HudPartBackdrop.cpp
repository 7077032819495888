#include "ui/hud/HudPartBackdrop.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Graphic.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(HudPartBackdrop);

void HudPartBackdrop::Describe(Fields& fields) {
    fields("Backdrop", Backdrop);
    fields("Parts", Parts);
}

bool HudPartBackdrop::IsAnyPartShown() const {
    return std::ranges::any_of(Parts, [](const Ref<GameObject>& part) { return part && part->IsActiveInHierarchy(); });
}

void HudPartBackdrop::LateUpdate() {
    // The picture rather than its object, so that a backdrop may carry this component and still see a part return.
    const bool shown = IsAnyPartShown();
    if (Backdrop && Backdrop->IsEnabled() != shown)
        Backdrop->SetEnabled(shown);
}

} // namespace gatewake
