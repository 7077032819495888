/*
 * Passes its clicks to the header group, which must be assigned, and offers its label for placing
 * the arrow.
 */
#include "ui/framework/widgets/ColumnHeaderUI.h"

#include "platform/scene/Fields.h"
#include "platform/widgets/Label.h"
#include "ui/framework/widgets/ColumnHeaderGroupUI.h"

namespace gatewake {

GATEWAKE_COMPONENT(ColumnHeaderUI);

void ColumnHeaderUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("HeaderGroup", HeaderGroup);
    fields("StartSelected", StartSelected);
    fields.Operation("OnClick", [this] { OnClick(); });
}

void ColumnHeaderUI::OnClick() {
    HeaderGroup->SelectColumnHeader(*this);
}

void ColumnHeaderUI::Awake() {
    label = GetComponent<Label>();
}

void ColumnHeaderUI::Start() {
    // This only stores the choice, so the first click on this header already counts as a second
    // one and reverses the direction.
    if (StartSelected)
        HeaderGroup->SetSelectedHeader(*this);
}

} // namespace gatewake
