#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Selectable;

/// Draws the control on its object without a separate hover colour, for touch screens, where there is no hover.
class DisableSelectableHighlightOnMobile : public Component {
private:
    void Awake() override;

    Ref<Selectable> button;
};

} // namespace gatewake
