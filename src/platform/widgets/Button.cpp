/*
 * Leaves its fields to `Selectable`, and describes its state as held while pressed, otherwise as
 * empty text.
 */
#include "platform/widgets/Button.h"

namespace gatewake {

GATEWAKE_COMPONENT(Button);
GATEWAKE_COMPONENT(ClickCatcher);

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
}

std::string Button::DescribeState() const {
    return IsPressed() ? "held" : "";
}

} // namespace gatewake
