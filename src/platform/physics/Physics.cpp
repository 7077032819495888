/*
 * Answers sphere and ray queries in two passes: the collider grid names the candidates near a box,
 * then each one's exact shape decides. Both queries refresh the grid first, so they read its
 * entries as they stand at the call. Raycast also cuts the ray off at the extent of all colliders,
 * which gives a ray of unlimited length an end.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/ColliderGrid.h"

#include <algorithm>

namespace gatewake {

namespace {

/// How far along the ray the box's far side is; negative when the ray never meets it.
double DistanceOutOf(const Bounds& box, const Ray& ray) {
    double exit = Physics::Unlimited;
    double entry = 0;
    const double origins[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const double headings[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const double lows[3] = {box.min.x, box.min.y, box.min.z};
    const double highs[3] = {box.max.x, box.max.y, box.max.z};
    // Narrows the span where the ray is between both faces on each axis. With x from 2 to 5, a ray
    // from 0 heading +1 yields 5; heading -1 spans -5 to -2, which ends before `entry`'s floor of
    // 0 and yields -1.
    for (int axis = 0; axis < 3; ++axis) {
        if (headings[axis] == 0) {
            if (origins[axis] < lows[axis] || origins[axis] > highs[axis])
                return -1;
            continue;
        }
        double near = (lows[axis] - origins[axis]) / headings[axis];
        double far = (highs[axis] - origins[axis]) / headings[axis];
        if (near > far)
            std::swap(near, far);
        entry = std::max(entry, near);
        exit = std::min(exit, far);
    }
    return entry <= exit ? exit : -1;
}

/// A ray is searched a stretch at a time, so that the first hit ends the search near where it began.
constexpr double RayStretch = ColliderGrid::CellSize;

} // namespace

int Physics::OverlapSphere(const Vec3& center, double radius, LayerMask mask, std::span<Ref<Collider>> hits,
                           Triggers triggers) {
    ColliderGrid::Refresh();
    int count = 0;
    for (const int slot : ColliderGrid::FindNear(Bounds::Around(center, {radius, radius, radius}))) {
        // Checked before the write, so `count` cannot pass the size of `hits`, and an empty span
        // returns 0.
        if (count == static_cast<int>(hits.size()))
            break;
        const ColliderGrid::Entry& entry = ColliderGrid::Get(slot);
        if (entry.isTrigger && triggers == Triggers::Ignore)
            continue;
        if (mask.Contains(entry.layer) && entry.shape.OverlapsSphere(center, radius))
            hits[count++] = entry.collider;
    }
    return count;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, double maxDistance, LayerMask mask) {
    ColliderGrid::Refresh();
    if (ColliderGrid::Count() == 0)
        return std::nullopt;
    const double length = std::min(maxDistance, DistanceOutOf(ColliderGrid::GetExtent(), ray));
    std::optional<RaycastHit> best;
    // A hit may lie past the stretch that found it, with a nearer collider still ahead, so the
    // walk goes on until `from` reaches the best distance: a hit 2.5 stretches out, found in the
    // first, still has the second and third searched.
    for (double from = 0; from <= length && !(best && best->distance <= from); from += RayStretch) {
        const double to = std::min(from + RayStretch, length);
        const Vec3 start = ray.PointAt(from);
        const Vec3 end = ray.PointAt(to);
        const Bounds stretch = Bounds::Around(start, {}).Including(Bounds::Around(end, {}));
        for (const int slot : ColliderGrid::FindNear(stretch)) {
            const ColliderGrid::Entry& entry = ColliderGrid::Get(slot);
            if (entry.isTrigger || !mask.Contains(entry.layer))
                continue;
            const std::optional<ShapeHit> hit = entry.shape.Raycast(ray.origin, ray.direction, length);
            if (hit && (!best || hit->distance < best->distance))
                best = RaycastHit{entry.collider, ray.PointAt(hit->distance), hit->normal, hit->distance};
        }
    }
    return best;
}

} // namespace gatewake
