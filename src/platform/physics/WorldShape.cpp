/*
 * Answers three questions about a sphere, box or capsule: which axis-aligned bounds hold it,
 * whether a sphere touches it, and where a ray enters it. Bounds and sphere tests are worked out
 * in the methods themselves, while Raycast picks a helper by kind and then applies the distance
 * limit. The helpers give the distance along the ray and the outward surface normal. A ray that
 * starts inside a shape or on its surface gives no hit. Nothing here keeps state between calls.
 */
#include "platform/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

namespace {

Vec3 Abs(const Vec3& vector) {
    return {std::abs(vector.x), std::abs(vector.y), std::abs(vector.z)};
}

double Component(const Vec3& vector, int axis) {
    return axis == 0 ? vector.x : axis == 1 ? vector.y : vector.z;
}

Vec3 UnitAxis(int axis, double sign) {
    return {axis == 0 ? sign : 0, axis == 1 ? sign : 0, axis == 2 ? sign : 0};
}

// Projects the point onto the line and clamps the fraction to the segment, so a point past an end
// yields that end. A segment of no length returns `from`, which avoids dividing by zero.
Vec3 ClosestOnSegment(const Vec3& from, const Vec3& to, const Vec3& point) {
    const Vec3 along = to - from;
    const double lengthSquared = along.SqrLength();
    if (lengthSquared <= 0)
        return from;
    return from + along * Clamp01(Dot(point - from, along) / lengthSquared);
}

/// The nearer of the two crossings of a ray with a sphere, when the ray starts outside it.
std::optional<double> RaySphere(const Vec3& origin, const Vec3& direction, const Vec3& center, double radius) {
    // Solves t * t + 2bt + c = 0, which holds only for a direction of length 1. From (-5, 0, 0)
    // along +x to a unit sphere at the origin, c = 24 and b = -5, so the distance is 5 - 1 = 4.
    const Vec3 offset = origin - center;
    const double c = offset.SqrLength() - radius * radius;
    const double b = Dot(offset, direction);
    // c <= 0 puts the start inside or on the sphere, and b > 0 means the ray heads away from it.
    if (c <= 0 || b > 0)
        return std::nullopt;
    const double discriminant = b * b - c;
    if (discriminant < 0)
        return std::nullopt;
    return -b - std::sqrt(discriminant);
}

std::optional<ShapeHit> RaySphereHit(const Vec3& origin, const Vec3& direction, const Vec3& center, double radius) {
    const std::optional<double> distance = RaySphere(origin, direction, center, radius);
    if (!distance)
        return std::nullopt;
    return ShapeHit{*distance, (origin + direction * *distance - center).Normalized()};
}

// Works in the box's own space, where each axis bounds the box by two planes. The ray is inside
// while it is between all three pairs, so the latest entry and the earliest exit decide the hit.
std::optional<ShapeHit> RayBox(const WorldShape& box, const Vec3& origin, const Vec3& direction) {
    const Quat toLocal = box.rotation.Inverse();
    const Vec3 start = toLocal * (origin - box.center);
    const Vec3 heading = toLocal * direction;
    double entry = 0;
    double exit = MaxFloat;
    int entryAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const double from = Component(start, axis);
        const double speed = Component(heading, axis);
        const double half = Component(box.halfExtents, axis);
        if (std::abs(speed) < 1e-12) {
            // A ray parallel to this pair of planes never crosses them: it misses if it starts
            // outside them, and otherwise the axis sets no limit. This also keeps the divisions
            // below away from zero.
            if (std::abs(from) > half)
                return std::nullopt;
            continue;
        }
        // With half = 1, from = 5 and speed = -1 these give 6 and 4, so the swap is needed to put
        // the entry first.
        double near = (-half - from) / speed;
        double far = (half - from) / speed;
        if (near > far)
            std::swap(near, far);
        if (near > entry) {
            entry = near;
            entryAxis = axis;
        }
        exit = std::min(exit, far);
        // Also rejects a box behind the ray, whose exit is negative while entry starts at 0.
        if (entry > exit)
            return std::nullopt;
    }
    // An entry at 0 on no axis means the ray starts inside.
    if (entryAxis < 0)
        return std::nullopt;
    // The face that was entered looks against the ray's travel along that axis.
    const Vec3 normal = UnitAxis(entryAxis, -Sign(Component(heading, entryAxis)));
    return ShapeHit{entry, box.rotation * normal};
}

std::optional<ShapeHit> RayCapsule(const WorldShape& capsule, const Vec3& origin, const Vec3& direction) {
    const Vec3 bottom = capsule.GetSegmentEnd(-1);
    const Vec3 top = capsule.GetSegmentEnd(1);
    // Tested against the whole capsule first, because a start between the caps can lie outside
    // both spheres and would otherwise hit one from within.
    if (SqrDistance(ClosestOnSegment(bottom, top, origin), origin) <= capsule.radius * capsule.radius)
        return std::nullopt;

    std::optional<ShapeHit> best;
    const auto keep = [&](std::optional<ShapeHit> hit) {
        if (hit && (!best || hit->distance < best->distance))
            best = hit;
    };
    // The end spheres and the side are tried separately, and the nearest hit is the capsule's
    // surface, as parts hidden inside it are reached later.
    keep(RaySphereHit(origin, direction, bottom, capsule.radius));
    keep(RaySphereHit(origin, direction, top, capsule.radius));

    // The side of the cylinder between the caps: solve |(o + t d - bottom) x axis| = r.
    const Vec3 axis = (top - bottom).Normalized();
    // Without a segment the capsule is just a sphere, which the caps have covered.
    if (axis == Vec3::Zero)
        return best;
    const Vec3 offset = origin - bottom;
    // Dropping the parts along the axis leaves a circle problem in the plane across it.
    const Vec3 headingAcross = direction - axis * Dot(direction, axis);
    const Vec3 offsetAcross = offset - axis * Dot(offset, axis);
    const double a = headingAcross.SqrLength();
    const double b = Dot(offsetAcross, headingAcross);
    const double c = offsetAcross.SqrLength() - capsule.radius * capsule.radius;
    const double discriminant = b * b - a * c;
    // A ray along the axis (a near 0) or one starting within the endless cylinder (c <= 0) can
    // only enter through a cap.
    if (a < 1e-12 || discriminant < 0 || c <= 0)
        return best;
    const double distance = (-b - std::sqrt(discriminant)) / a;
    const double height = Dot(offset + direction * distance, axis);
    // Height is measured from the bottom end, so hits beyond either end of the segment belong to
    // the caps or miss.
    if (distance >= 0 && height >= 0 && height <= 2 * capsule.halfSegment)
        keep(ShapeHit{distance, (offsetAcross + headingAcross * distance).Normalized()});
    return best;
}

} // namespace

Bounds Bounds::Including(const Bounds& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y), std::min(min.z, other.min.z)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y), std::max(max.z, other.max.z)}};
}

Bounds WorldShape::GetBounds() const {
    switch (kind) {
    case ShapeKind::Sphere:
        return Bounds::Around(center, {radius, radius, radius});
    case ShapeKind::Box: {
        // The box's half extents along the world axes are the absolute values of its rotated axes, summed.
        const Vec3 x = Abs(rotation * Vec3(halfExtents.x, 0, 0));
        const Vec3 y = Abs(rotation * Vec3(0, halfExtents.y, 0));
        const Vec3 z = Abs(rotation * Vec3(0, 0, halfExtents.z));
        // Half extents (2, 1, 1) turned 90 degrees about z give (0, 2, 0) + (1, 0, 0) + (0, 0, 1)
        // = (1, 2, 1).
        return Bounds::Around(center, x + y + z);
    }
    case ShapeKind::Capsule:
        break;
    }
    const Vec3 reach = Abs(rotation * (axis * halfSegment)) + Vec3(radius, radius, radius);
    return Bounds::Around(center, reach);
}

bool WorldShape::OverlapsSphere(const Vec3& point, double sphereRadius) const {
    switch (kind) {
    case ShapeKind::Sphere:
        return SqrDistance(point, center) <= (radius + sphereRadius) * (radius + sphereRadius);
    case ShapeKind::Box: {
        const Vec3 local = rotation.Inverse() * (point - center);
        // How far the point lies past the faces on each axis, 0 where it is between them. With
        // half extents of 1, (3, 0.5, 0) gives (2, 0, 0), so a sphere of radius 2 just touches,
        // which counts as overlap.
        const Vec3 outside{std::max(std::abs(local.x) - halfExtents.x, 0.0),
                           std::max(std::abs(local.y) - halfExtents.y, 0.0),
                           std::max(std::abs(local.z) - halfExtents.z, 0.0)};
        return outside.SqrLength() <= sphereRadius * sphereRadius;
    }
    case ShapeKind::Capsule:
        break;
    }
    const Vec3 nearest = ClosestOnSegment(GetSegmentEnd(-1), GetSegmentEnd(1), point);
    return SqrDistance(point, nearest) <= (radius + sphereRadius) * (radius + sphereRadius);
}

// The direction must have length 1, or distances would not be in world units and the sphere test
// would fail. A hit at exactly `maxDistance` still counts.
std::optional<ShapeHit> WorldShape::Raycast(const Vec3& origin, const Vec3& direction, double maxDistance) const {
    std::optional<ShapeHit> hit;
    switch (kind) {
    case ShapeKind::Sphere:
        hit = RaySphereHit(origin, direction, center, radius);
        break;
    case ShapeKind::Box:
        hit = RayBox(*this, origin, direction);
        break;
    case ShapeKind::Capsule:
        hit = RayCapsule(*this, origin, direction);
        break;
    }
    if (hit && hit->distance > maxDistance)
        return std::nullopt;
    return hit;
}

} // namespace gatewake
