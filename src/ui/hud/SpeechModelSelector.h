#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// On the pilot speech display: a press makes the ship of the pilot who is speaking the HUD's target.
class SpeechModelSelector : public Component {
public:
    void Describe(Fields& fields) override;

    void OnClick();
};

} // namespace gatewake
