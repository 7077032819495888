#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Image;

/// Stretches the picture on its object over the whole screen, every frame.
class GUITextureStretch : public Component {
private:
    void Awake() override;
    void Update() override;

    void apply();

    Ref<Image> texture;
};

} // namespace gatewake
