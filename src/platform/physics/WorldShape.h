#pragma once

#include "platform/core/Quat.h"

#include <optional>

namespace gatewake {

/// An axis-aligned box in world space.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(const Vec3& center, const Vec3& halfSize) { return {center - halfSize, center + halfSize}; }

    /// All six sides are compared at once, without a branch for each: a search of a crowded cell rejects most of
    /// what it reads, at a side that no guess foresees.
    bool Overlaps(const Bounds& other) const {
        return (min.x <= other.max.x) & (other.min.x <= max.x) & (min.y <= other.max.y) & (other.min.y <= max.y) &
               (min.z <= other.max.z) & (other.min.z <= max.z);
    }

    Bounds Including(const Bounds& other) const;
    Bounds Grown(double margin) const {
        return {min - Vec3(margin, margin, margin), max + Vec3(margin, margin, margin)};
    }
};

enum class ShapeKind { Sphere, Box, Capsule };

/// Where a ray meets a solid.
struct ShapeHit {
    double distance = 0;
    /// Points out of the solid.
    Vec3 normal;
};

/// A collider's solid as it stands in world space, with its object's scale applied.
/// A ball's kind, radius and middle come first, which is all that a test against a ball reads.
struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    /// Of a sphere, and of a capsule's caps.
    double radius = 0;
    Vec3 center;
    Quat rotation;
    /// Half a box's size along each of its own axes.
    Vec3 halfExtents;
    /// Half the distance between a capsule's cap centres, along `axis`.
    double halfSegment = 0;
    /// A capsule's length, as a direction in its own axes.
    Vec3 axis = Vec3::Up;

    Bounds GetBounds() const;
    bool OverlapsSphere(const Vec3& point, double sphereRadius) const;
    /// Nothing when the ray starts inside, or meets it only past `maxDistance`.
    std::optional<ShapeHit> Raycast(const Vec3& origin, const Vec3& direction, double maxDistance) const;
    /// The ends of a capsule's segment in world space.
    Vec3 GetSegmentEnd(double side) const { return center + rotation * (axis * (side * halfSegment)); }
};

} // namespace gatewake
