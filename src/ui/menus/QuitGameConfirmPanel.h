#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Button;

/// A strip that swaps a row of buttons for a confirmation, which closes by itself after a few real seconds.
class QuitGameConfirmPanel : public Component {
public:
    /// Real seconds an open confirmation waits before it closes by itself.
    static constexpr double ExpireSeconds = 4;

    Ref<GameObject> ButtonsRoot;
    Ref<GameObject> ConfirmPanelRoot;
    /// What confirming does besides closing is bound to it in the scene.
    Ref<Button> ConfirmButton;
    Ref<Button> CancelButton;
    /// Opens the confirmation; may be absent.
    Ref<Button> SourceButton;

    void Describe(Fields& fields) override;

    /// Opens the confirmation.
    void Show();
    /// Closes the confirmation and shows the buttons again.
    void Cancel();

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    /// Real clock.
    double expireTime = 0;
};

} // namespace gatewake
