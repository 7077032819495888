#pragma once

#include "support/TestSupport.h"

#include "platform/core/Vec2.h"
#include "platform/host/Input.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Widget.h"

namespace gatewake {

/// A left click in the middle of the control's widget, as the player makes it: the pointer comes, presses, and lets go
/// a frame later.
inline void ClickCentreOf(const Component& control) {
    const Vec2 centre = control.GetComponent<Widget>()->GetScreenRect().Centre();
    Input::Push(PointerEvent{PointerEvent::Kind::Move, centre});
    Input::Push(PointerEvent{PointerEvent::Kind::Down, centre});
    RunFrames(1);
    Input::Push(PointerEvent{PointerEvent::Kind::Up, centre});
    RunFrames(1);
}

} // namespace gatewake
