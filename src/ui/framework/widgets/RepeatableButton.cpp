/*
 * Turns a held pointer into one call per frame. The pointer events of the `Selectable` on the same
 * object only set or clear a flag, and `Update` runs the operation while that flag is set.
 */
#include "ui/framework/widgets/RepeatableButton.h"

#include "platform/core/Guard.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Selectable.h"

namespace gatewake {

GATEWAKE_COMPONENT(RepeatableButton);

namespace {

constexpr std::string_view PressedOperation = "OnButtonPressed";

} // namespace

void RepeatableButton::OnPointerDown(int /*pointer*/, Vec2 /*point*/) {
    pressed = true;
}

void RepeatableButton::OnPointerUp(int /*pointer*/, Vec2 /*point*/) {
    pressed = false;
}

void RepeatableButton::Awake() {
    // Without a `Selectable` nothing is subscribed, and only direct calls of the pointer methods
    // can press the button.
    if (const Ref<Selectable> control = GetComponent<Selectable>()) {
        control->PointerDown.Subscribe(*this, &RepeatableButton::OnPointerDown);
        control->PointerUp.Subscribe(*this, &RepeatableButton::OnPointerUp);
    }
}

void RepeatableButton::Update() {
    if (!pressed)
        return;
    // Every component of the object that offers the operation gets it; none need to.
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (!component)
            continue;
        const Fields fields = Fields::Of(*component);
        for (const Fields::NamedOperation& operation : fields.GetOperations())
            if (operation.name == PressedOperation)
                Guarded(*component, operation.run);
    }
}

// Drops the hold, so that a button disabled while pressed does not go on firing when it is enabled
// again.
void RepeatableButton::OnDisable() {
    pressed = false;
}

} // namespace gatewake
