#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

#include <memory>

namespace gatewake {

class FlatBatch;
class Texture;

/// A picture drawn over the whole interface, above every canvas, in display pixels from the bottom left. What is
/// drawn lasts until it is drawn again or cleared.
class ScreenOverlay {
public:
    /// Above every canvas of the game.
    static constexpr int DrawOrder = 1 << 20;

    ScreenOverlay();
    ScreenOverlay(const ScreenOverlay&) = delete;
    ScreenOverlay& operator=(const ScreenOverlay&) = delete;
    ~ScreenOverlay();

    void Draw(const Rect& rect, const Texture& texture, const Color& tint);
    void Clear();
    bool IsEmpty() const;
    const FlatBatch& GetBatch() const { return *batch; }

private:
    std::unique_ptr<FlatBatch> batch;
};

} // namespace gatewake
