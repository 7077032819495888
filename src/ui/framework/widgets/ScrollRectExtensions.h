#pragma once

namespace gatewake {

class ScrollView;

/// Moves a scroll view to its start or to a place along its content.
class ScrollRectExtensions {
public:
    /// Each scroll bar the view has goes to its start.
    static void ResetScrollPosition(ScrollView& scrollRect);
    /// 0 shows the start of the content and 1 its end, on each axis along which the view scrolls.
    static void ScrollToPosition(ScrollView& scrollRect, float normalizedPosition);
};

} // namespace gatewake
