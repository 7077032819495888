#pragma once

#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Material;

/// Scrolls the main texture of its object's own copy of its material. The offset is never wrapped.
class TranslateTextureOffset : public Component {
public:
    /// Texture widths a second.
    Vec2 ScrollRate{0, 0};
    /// Scrolls by real time, unaffected by the time scale.
    bool UseRealTime = false;

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Update() override;

    Vec2 textureOffset{0, 0};
    Ref<Material> material;
};

} // namespace gatewake
