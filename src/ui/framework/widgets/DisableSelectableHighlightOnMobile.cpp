#include "ui/framework/widgets/DisableSelectableHighlightOnMobile.h"

#include "platform/scene/Fields.h"
#include "platform/widgets/Selectable.h"

namespace gatewake {

GATEWAKE_COMPONENT(DisableSelectableHighlightOnMobile);

void DisableSelectableHighlightOnMobile::Awake() {
    // On every platform, despite the name: a mouse over a touch layout gains nothing from the hover colour.
    button = GetComponent<Selectable>();
    button->Highlights = false;
}

} // namespace gatewake
