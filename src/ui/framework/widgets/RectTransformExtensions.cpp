#include "ui/framework/widgets/RectTransformExtensions.h"

#include "platform/widgets/Widget.h"

namespace gatewake {

double RectTransformExtensions::GetWidth(const Widget& trans) {
    return trans.GetRect().width;
}

void RectTransformExtensions::SetSize(Widget& trans, Vec2 newSize) {
    // A widget's rectangle spans its pivot's share of its size below and left of the pivot and the rest above and
    // right, so a change of size alone moves each edge by its share and leaves the pivot where it is.
    const Rect& rect = trans.GetRect();
    trans.Size = trans.Size + (newSize - Vec2(rect.width, rect.height));
}

void RectTransformExtensions::SetWidth(Widget& trans, double newSize) {
    SetSize(trans, Vec2(newSize, trans.GetRect().height));
}

void RectTransformExtensions::SetHeight(Widget& trans, double newSize) {
    SetSize(trans, Vec2(trans.GetRect().width, newSize));
}

} // namespace gatewake
