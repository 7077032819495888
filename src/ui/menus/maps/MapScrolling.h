#pragma once

#include "platform/core/Vec2.h"

namespace gatewake {

class ScrollView;
class Widget;

/// The maps pan by a scroll view whose content rests with its top left at the view's top left. The maps themselves
/// think of the pan as where the content's centre lies from the view's centre, which these two turn into the
/// view's offset and back.
class MapScrolling {
public:
    /// Canvas pixels, y up.
    static Vec2 GetCentreOffset(const ScrollView& view, const Widget& content);
    /// `contentSize` is the size the content is about to take, which the view's range may not know yet.
    static void SetCentreOffset(ScrollView& view, Vec2 contentSize, Vec2 centre);
};

} // namespace gatewake
