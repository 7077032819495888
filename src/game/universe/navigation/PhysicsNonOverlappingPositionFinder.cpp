/*
 * Tests the wanted point first, then rings of points around it, and returns the first free one. If
 * all are taken it falls back to the wanted point, so the result alone does not tell a caller
 * whether the spot is free.
 */
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"

#include "game/util/LogWrapper.h"
#include "platform/core/Log.h"
#include "platform/core/Quat.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"

#include <array>

namespace gatewake {

namespace {

constexpr double FullTurnDegrees = 360;
/// A candidate stands twice the ring distance from the wanted point, so that its sphere clears the one there.
constexpr double RingSpacing = 2;

} // namespace

Vec3 PhysicsNonOverlappingPositionFinder::Find(const Vec3& checkPosition, float radius, LayerMask layerMask,
                                               int iterations) {
    if (!IsOverlapping(checkPosition, radius, layerMask))
        return checkPosition;
    // The random start varies which direction wins when several are free; the modulo below still
    // visits each direction once a ring.
    const int start = Random::Shared().Range(0, NumDirectionChecks);
    const float testRadius = RingRadiusMargin * radius;
    double ringDistance = testRadius;
    for (int ring = 1; ring <= iterations; ++ring) {
        for (int j = 0; j < NumDirectionChecks; ++j) {
            const int k = (start + j) % NumDirectionChecks;
            const Quat turn = Quat::AngleAxis(FullTurnDegrees * k / NumDirectionChecks, Vec3::Up);
            // For a radius of 100 the test radius is 101, and the rings lie 202, 404 and 808 from
            // the wanted point. The double constant keeps the angle division from truncating.
            const Vec3 candidate = checkPosition + turn * Vec3::Forward * (RingSpacing * ringDistance);
            if (!IsOverlapping(candidate, testRadius, layerMask))
                return candidate;
        }
        ringDistance *= 2;
    }
    if (LogWrapper::LogMsgs())
        Log::Warning("Max attempts reached when trying to find safe deployment position");
    return checkPosition;
}

bool PhysicsNonOverlappingPositionFinder::IsOverlapping(const Vec3& position, float radius, LayerMask layerMask) {
    // Only whether there is one matters.
    std::array<Ref<Collider>, 1> hits;
    return Physics::OverlapSphere(position, radius, layerMask, hits, Triggers::Include) > 0;
}

} // namespace gatewake
