#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <memory>

namespace gatewake {

class FlatBatch;
class Texture;

/// A tinted picture over the screen, stretched over the rectangle whose corner is its object's local position and
/// whose size is its local scale, in interface pixels.
class SimpleTexture : public Component {
public:
    Ref<Texture> texture;
    Color color = Color::White;

    SimpleTexture();
    ~SimpleTexture() override;

    void Describe(Fields& fields) override;

    /// Nothing without a texture.
    void Draw();
    const FlatBatch& GetBatch() const { return *batch; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    std::unique_ptr<FlatBatch> batch;
};

} // namespace gatewake
