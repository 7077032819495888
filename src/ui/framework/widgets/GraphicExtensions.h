#pragma once

namespace gatewake {

class Graphic;

/// The alpha of a graphic's colour, leaving red, green and blue as they are.
class GraphicExtensions {
public:
    static void SetAlpha(Graphic& graphic, float value);
    static float GetAlpha(const Graphic& graphic);
};

} // namespace gatewake
