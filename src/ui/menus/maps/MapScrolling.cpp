/*
 * Converts between a scroll view's offset and the place of the content's centre measured from the
 * view's centre.
 */
#include "ui/menus/maps/MapScrolling.h"

#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Widget.h"

namespace gatewake {

Vec2 MapScrolling::GetCentreOffset(const ScrollView& view, const Widget& content) {
    const Vec2 viewSize = view.GetWidget().GetRect().Size();
    const Vec2 size = content.Size;
    const Vec2 offset = view.GetOffset();
    // Content of 1000 by 800 in a view of 400 by 300, at offset (0, 0), gives (300, -250).
    return {-offset.x + size.x / 2 - viewSize.x / 2, offset.y - size.y / 2 + viewSize.y / 2};
}

void MapScrolling::SetCentreOffset(ScrollView& view, Vec2 contentSize, Vec2 centre) {
    const Vec2 viewSize = view.GetWidget().GetRect().Size();
    view.StopMoving();
    // The formula of GetCentreOffset solved for the offset.
    view.SetOffset({contentSize.x / 2 - viewSize.x / 2 - centre.x, centre.y + contentSize.y / 2 - viewSize.y / 2},
                   contentSize);
}

} // namespace gatewake
