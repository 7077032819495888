#pragma once

#include "platform/core/Vec2.h"

namespace gatewake {

class Widget;

/// Sizes of a widget's rectangle, in canvas pixels. A change of size keeps the pivot where it is.
class RectTransformExtensions {
public:
    static double GetWidth(const Widget& trans);
    static void SetSize(Widget& trans, Vec2 newSize);
    static void SetWidth(Widget& trans, double newSize);
    static void SetHeight(Widget& trans, double newSize);
};

} // namespace gatewake
