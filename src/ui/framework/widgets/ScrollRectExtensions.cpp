#include "ui/framework/widgets/ScrollRectExtensions.h"

#include "platform/widgets/ScrollView.h"
#include "ui/framework/widgets/VarnUIExtensions.h"

namespace gatewake {

void ScrollRectExtensions::ResetScrollPosition(ScrollView& scrollRect) {
    if (scrollRect.VerticalBar)
        VarnUIExtensions::ResetScrollValue(*scrollRect.VerticalBar);
    if (scrollRect.HorizontalBar)
        VarnUIExtensions::ResetScrollValue(*scrollRect.HorizontalBar);
}

void ScrollRectExtensions::ScrollToPosition(ScrollView& scrollRect, float normalizedPosition) {
    // The view's vertical position is 1 at the top, so 1 - p brings 0 to the top of a list. The horizontal one
    // takes 1 - p as well, which puts 0 at the right end.
    Vec2 position = scrollRect.GetNormalizedPosition();
    if (scrollRect.Vertical)
        position.y = 1 - normalizedPosition;
    if (scrollRect.Horizontal)
        position.x = 1 - normalizedPosition;
    scrollRect.SetNormalizedPosition(position);
}

} // namespace gatewake
