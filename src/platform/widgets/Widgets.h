#pragma once

#include "platform/core/Vec2.h"
#include "platform/widgets/Selectable.h"

#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

class Widget;
class Component;

/// A widget as the last layout showed it, for tools and tests.
struct ShownWidget {
    Ref<Widget> widget;
    /// The control that takes a click here: its own, or the nearest one above it.
    Ref<Selectable> control;
    std::string text;
    /// "disabled", "pressed", "hover" and the control's own state.
    std::string state;
    /// In display pixels; for a canvas in the world, as the main camera sees it.
    Rect screenRect;
    /// A widget on a canvas in the world takes no clicks.
    bool isClickable = true;
};

/// The widgets' service in the frame: after the scene has started it turns input into presses, clicks, drags and
/// keys for controls, and as the frame's last step it lays out and fills every canvas's batch.
class Widgets {
public:
    /// Lays out and draws every canvas now, as the end of the frame would. A screen that was just built can so be
    /// measured or clicked in the same frame.
    static void Refresh();

    /// The topmost widget under a point in display pixels that stops clicks; none when nothing does.
    static Ref<Widget> HitTest(Vec2 point);
    /// The control that a press at that point would reach; none when none would, also when it is disabled.
    static Ref<Selectable> FindControlAt(Vec2 point);

    /// Every widget drawn in the last layout that has text or a control, in drawing order. Those on canvases in the
    /// world are listed where the main camera sees them, and not at all when they are behind it or out of its view.
    static std::vector<ShownWidget> ListShown();
    /// Whether an active component of a class by that name is on a widget that was drawn in the last layout.
    static bool IsShowing(std::string_view className);

    /// The control that takes keys and typed text; none when there is none.
    static Ref<Selectable> GetFocus();
    static void SetFocus(Selectable* control);
};

} // namespace gatewake
