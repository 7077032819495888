#pragma once

#include "platform/core/Vec3.h"

namespace gatewake {

class Sector;
class Unit;

/// A developer check that every unit lies within the universe bounds of its sector. No game flow runs it.
class UnitOutOfBoundsValidator {
public:
    /// Reports every registered unit but planets whose position relative to its parent lies outside the bounds.
    static void Validate();
    /// The height is ignored; the bounds are open.
    static bool IsLocalPositionWithinBounds(float maxDistance, const Vec3& localPosition);
    static bool IsSectorPositionWithinBounds(const Sector& sector, const Vec3& worldPosition);
    static void OutputOutOfBoundsError(const Unit& unit);
};

} // namespace gatewake
