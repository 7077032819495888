#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// A started component that has nothing to do in a per-frame hook until something outside it changes can rest there:
/// it keeps its place in the hook's order, so that once woken it is called where it always was, and while it rests
/// the walk passes over it without reading it. Whatever makes it needed again wakes it. A component that is not
/// listening, or has not started, does not rest; one that stops listening and listens again is awake.
void RestInHook(Component& component, FrameHook hook);
void WakeInHook(Component& component, FrameHook hook);
bool IsRestingInHook(const Component& component, FrameHook hook);

} // namespace gatewake
