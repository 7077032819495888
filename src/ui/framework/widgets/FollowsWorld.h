#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// Marks widgets that stand where something in the world is drawn, such as the target brackets, rather than where a
/// layout puts them. They pass off the edges and under the panels as their units do, so the screen's audit judges
/// whether their texts fit, not where they lie.
class FollowsWorld : public Component {};

} // namespace gatewake
