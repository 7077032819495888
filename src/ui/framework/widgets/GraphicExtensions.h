#pragma once

#include "platform/core/Color.h"

namespace gatewake {

class Graphic;

/// The alpha of a graphic's colour, leaving red, green and blue as they are.
class GraphicExtensions {
public:
    static void SetAlpha(Graphic& graphic, float value);
    static float GetAlpha(const Graphic& graphic);

    /// The colour of a label's text or of an image's tint; white for a graphic that has no colour of its own.
    static Color GetColor(const Graphic& graphic);
    /// Does nothing to a graphic that has no colour of its own.
    static void SetColor(Graphic& graphic, const Color& color);
};

} // namespace gatewake
