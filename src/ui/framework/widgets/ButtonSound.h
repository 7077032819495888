#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class AudioClip;
class Button;

/// The click of a button, silent when the player has turned button sounds off.
class ButtonSound : public Component {
public:
    Ref<AudioClip> audioClip;

    void Describe(Fields& fields) override;

    void OnClick();

private:
    void Awake() override;

    Ref<Button> button;
};

} // namespace gatewake
