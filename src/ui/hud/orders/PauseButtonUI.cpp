/*
 * Two HUD buttons act on the engine's clock in different ways. The first subscribes to its button
 * in Awake and flips the pause state once per left click; the second polls its button every frame.
 */
#include "ui/hud/orders/PauseButtonUI.h"

#include "game/engine/core/EngineWQD.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"

namespace gatewake {

GATEWAKE_COMPONENT(PauseButtonUI);
GATEWAKE_COMPONENT(IncreaseTimeScaleButton);

void PauseButtonUI::Awake() {
    if (const Ref<Button> button = GetComponent<Button>())
        button->Clicked.Subscribe(*this, [this](MouseButton pressed) {
            if (pressed == MouseButton::Left)
                button_Activated();
        });
}

void PauseButtonUI::button_Activated() {
    // The new state is derived from the engine's own, so a pause set elsewhere is lifted by the
    // next click.
    if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
        engine->SetPaused(!engine->IsPaused());
}

void IncreaseTimeScaleButton::Awake() {
    button = GetComponent<Button>();
}

bool IncreaseTimeScaleButton::IsActivated() const {
    // A button never reports itself activated, so held down is what counts: time speeds up while it is pressed.
    return button && button->IsInteractable() && button->IsPressed();
}

void IncreaseTimeScaleButton::Update() {
    if (!IsActivated())
        return;
    // Repeats on every frame of the hold, so a longer press asks for more compression.
    if (const Ref<EngineWQD> engine = EngineWQD::GetInstance())
        engine->AddPlayerTimeCompression();
}

} // namespace gatewake
