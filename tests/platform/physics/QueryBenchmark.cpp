/*
 * Times 1,000 sphere queries among 10,000 ball colliders spread over sixty sectors, and prints the
 * total time and the mean number of hits. A fixed seed makes the layout and the query centres
 * follow the same random sequence on each run.
 */
#include "support/TestSupport.h"

#include "platform/core/Random.h"
#include "platform/physics/Physics.h"

#include <array>
#include <chrono>
#include <cstdio>

namespace gatewake {
namespace {

// A measurement, not a check: run it with --gtest_also_run_disabled_tests on a release build.
TEST(PhysicsQueries, DISABLED_MeasureSphereQueriesOverSixtySectors) {
    constexpr int Sectors = 60;
    constexpr int Colliders = 10000;
    constexpr int Queries = 1000;
    constexpr double SectorSpacing = 16000;
    constexpr float SectorReach = 6000;

    Random random(7);
    // Eight sectors to a row: sector 10 is column 2, row 1, centred on (32000, 0, 16000).
    const auto sectorCentre = [&](int sector) {
        return Vec3((sector % 8) * SectorSpacing, 0, (sector / 8) * SectorSpacing);
    };
    const auto pointIn = [&](int sector) {
        return sectorCentre(sector) + Vec3(random.Range(-SectorReach, SectorReach), random.Range(-50.f, 50.f),
                                           random.Range(-SectorReach, SectorReach));
    };
    for (int index = 0; index < Colliders; ++index) {
        const Ref<GameObject> unit = GameObject::Create("Unit");
        unit->GetTransform().SetPosition(pointIn(index % Sectors));
        unit->SetLayer(static_cast<Layer>(index % 4));
        unit->AddComponent<SphereCollider>()->SetRadius(random.Range(5.f, 150.f));
    }
    // Centres are drawn before the clock starts, so random number generation isn't timed.
    std::vector<Vec3> centres;
    for (int index = 0; index < Queries; ++index)
        centres.push_back(pointIn(index % Sectors));

    std::array<Ref<Collider>, 500> hits;
    // One untimed query takes on any work that the newly added colliders leave for the first
    // search.
    Physics::OverlapSphere({}, 1, LayerMask::All, hits);
    long found = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const Vec3& centre : centres)
        found += Physics::OverlapSphere(centre, 1500, LayerMask{0b0111}, hits);
    // Read before printing, so that output doesn't count.
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%d sphere queries of radius 1,500 among %d colliders in %d sectors: %.3f ms, %.1f hits each\n",
                Queries, Colliders, Sectors, elapsed.count(), static_cast<double>(found) / Queries);
}

} // namespace
} // namespace gatewake
