/*
 * Activates one object and deactivates the other from a single flag. Start applies the initial
 * state, because SetState returns early for an equal value and would leave both objects as the
 * scene had them.
 */
#include "ui/framework/widgets/TwoStateCheckBox.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(TwoStateCheckBox);

void TwoStateCheckBox::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("OffObject", OffObject);
    fields("OnObject", OnObject);
}

void TwoStateCheckBox::SetState(bool value) {
    if (value == state)
        return;
    state = value;
    OnButtonActivatedChanged();
}

void TwoStateCheckBox::OnButtonActivatedChanged() {
    OnObject->SetActive(state);
    OffObject->SetActive(!state);
}

void TwoStateCheckBox::Start() {
    OnButtonActivatedChanged();
}

} // namespace gatewake
