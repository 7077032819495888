#pragma once

#include "platform/core/Vec2.h"

#include <string>
#include <string_view>
#include <vector>

namespace gatewake {

/// One arrow of the compass ring round the player's ship, read off the screen as the player sees it drawn.
struct CompassMark {
    /// What the arrow carries: "mission" (the first point of a job's path), "waypoint" (of the player's own path),
    /// "gate" (a gate just found, with its picture), "speaking" (the ship of the pilot who speaks) or "unit" (any
    /// other ship or station it points at).
    std::string kind;
    /// Where the arrow is drawn, in display pixels.
    Vec2 place;
    /// Degrees on the screen from the ship's nose round to the arrow, clockwise, from -180 to 180: a mark to the
    /// ship's right is positive.
    double angle = 0;
};

/// The arrows of the compass ring drawn now, in the ring's order; none while the ring is not shown.
std::vector<CompassMark> ListCompassMarks();

/// "ahead" within `AheadDegrees` of the nose, "behind" within as much of the tail, else "right" or "left": the way
/// the ship turns to bring the mark ahead.
std::string_view CompassSideOf(double angle);

/// How far from the nose a mark still reads as ahead, in degrees on the screen.
constexpr double AheadDegrees = 8;

} // namespace gatewake
