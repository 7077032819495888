#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class AudioClip;
class Toggle;

/// The click of a toggle, silent while its screen fades and when the player has turned button sounds off.
class ToggleSound : public Component {
public:
    Ref<AudioClip> audioClip;
    bool PlayWhenOnOnly = false;

    void Describe(Fields& fields) override;

    void OnValueChanged(bool value);

private:
    void Awake() override;

    Ref<Toggle> toggle;
};

} // namespace gatewake
