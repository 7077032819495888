#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

#include <string>
#include <utility>

namespace gatewake {

/// Changes to a widget that a screen's scene may leave out: each does nothing for none.
class WidgetExtensions {
public:
    static void SetText(const Ref<Label>& label, std::string text) {
        if (label)
            label->Text = std::move(text);
    }

    static void SetInteractable(const Ref<Button>& button, bool interactable) {
        if (button)
            button->Interactable = interactable;
    }
};

} // namespace gatewake
