#include "platform/physics/BodyInertia.h"

#include <vector>

namespace gatewake {

namespace {

/// A solid's volume, and its moments of inertia per unit of mass about its own axes through its middle.
struct SolidMass {
    double volume = 0;
    Vec3 moments;
};

double BallVolume(double radius) {
    return 4.0 / 3 * Pi * radius * radius * radius;
}

SolidMass MassOfBall(double radius) {
    return {BallVolume(radius), Vec3::One * (0.4 * radius * radius)};
}

SolidMass MassOfBox(const Vec3& halfExtents) {
    const Vec3 size = 2 * Vec3(std::abs(halfExtents.x), std::abs(halfExtents.y), std::abs(halfExtents.z));
    const Vec3 squares = Scale(size, size);
    return {size.x * size.y * size.z, Vec3(squares.y + squares.z, squares.x + squares.z, squares.x + squares.y) / 12};
}

/// A cylinder between the cap centres and a ball split into the two caps. A cap's own middle lies 3/8 of the radius
/// out from its flat face, which gives the 3/8·h·r term across the axis.
SolidMass MassOfCapsule(double radius, double length, const Vec3& axis) {
    const double tube = Pi * radius * radius * length;
    const double caps = BallVolume(radius);
    const double volume = tube + caps;
    if (volume <= 0)
        return {};
    const double tubeShare = tube / volume;
    const double capsShare = caps / volume;
    const double squareRadius = radius * radius;
    const double along = tubeShare * squareRadius / 2 + capsShare * 0.4 * squareRadius;
    const double across = tubeShare * (squareRadius / 4 + length * length / 12) +
                          capsShare * (0.4 * squareRadius + length * length / 4 + 3.0 / 8 * length * radius);
    const Vec3 alongAxis(std::abs(axis.x), std::abs(axis.y), std::abs(axis.z));
    return {volume, Vec3::One * across + alongAxis * (along - across)};
}

SolidMass MassOf(const WorldShape& solid) {
    switch (solid.kind) {
    case ShapeKind::Sphere:
        return MassOfBall(std::abs(solid.radius));
    case ShapeKind::Box:
        return MassOfBox(solid.halfExtents);
    case ShapeKind::Capsule:
        break;
    }
    return MassOfCapsule(std::abs(solid.radius), 2 * solid.halfSegment, solid.axis);
}

Vec3 Squares(const Vec3& vector) {
    return Scale(vector, vector);
}

/// The diagonal of the solid's inertia turned into the outer axes: each outer axis takes each own moment by the
/// square of the cosine between the two axes.
Vec3 TurnedMoments(const Vec3& moments, const Quat& rotation) {
    return Squares(rotation * Vec3::Right) * moments.x + Squares(rotation * Vec3::Up) * moments.y +
           Squares(rotation * Vec3::Forward) * moments.z;
}

/// What a unit of mass at that offset adds about each axis through the origin: the square of its distance from it.
Vec3 OffsetMoments(const Vec3& offset) {
    const Vec3 squares = Squares(offset);
    return {squares.y + squares.z, squares.x + squares.z, squares.x + squares.y};
}

} // namespace

std::optional<Vec3> InertiaPerMass(std::span<const WorldShape> solids) {
    std::vector<SolidMass> masses;
    double volume = 0;
    for (const WorldShape& solid : solids) {
        masses.push_back(MassOf(solid));
        volume += masses.back().volume;
    }
    if (!(volume > 0))
        return std::nullopt;
    Vec3 inertia;
    for (std::size_t index = 0; index < solids.size(); ++index) {
        const double share = masses[index].volume / volume;
        inertia += share *
                   (TurnedMoments(masses[index].moments, solids[index].rotation) + OffsetMoments(solids[index].center));
    }
    return inertia;
}

} // namespace gatewake
