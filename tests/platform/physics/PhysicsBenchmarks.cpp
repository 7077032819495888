/*
 * Prints timings for sphere queries and for trigger handling in a world of 10,000 ball colliders,
 * and asserts nothing. Both measurements fill the world through the same seeded helper, so a run
 * draws the same sequence of random numbers each time. The first times a batch of overlap queries.
 * The second stages a crowded fight in sector 0, then times whole simulation steps in one loop and
 * the trigger pass alone in another. Setting up and moving objects by hand stay outside the timed
 * spans.
 */
#include "support/TestSupport.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/ColliderGrid.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Simulation.h"

#include <array>
#include <chrono>
#include <cstdio>

// Measurements, not checks: run them with --gtest_also_run_disabled_tests on a release build.

namespace gatewake {
namespace {

constexpr int Sectors = 60;
constexpr int Bystanders = 10000;
// Neighbouring sectors keep a gap of 16000 - 2 * 6000 = 4000 between their units' centres. A query
// of radius 1,500 around a point in one sector therefore can't touch a ball of radius 150 in the
// next.
constexpr double SectorSpacing = 16000;
/// How far from its centre a sector's units lie, across and up.
constexpr float SectorReach = 6000;
constexpr float SectorDepth = 50;

/// Sixty sectors, eight to a row, with the units that stand about in them.
class Galaxy {
public:
    explicit Galaxy(std::uint64_t seed) : random(seed) {}

    // Sector 13 is column 5, row 1, so its centre is (80000, 0, 16000). A smaller reach crowds the
    // points around that centre, but the height range stays the same.
    Vec3 PointIn(int sector, float reach = SectorReach) {
        const int column = sector % 8, row = sector / 8;
        const Vec3 centre(column * SectorSpacing, 0, row * SectorSpacing);
        return centre +
               Vec3(random.Range(-reach, reach), random.Range(-SectorDepth, SectorDepth), random.Range(-reach, reach));
    }

    /// Balls of radius 5 to 150 on layers 0 to 3, spread evenly over the sectors.
    void AddBystanders() {
        for (int index = 0; index < Bystanders; ++index) {
            const Ref<GameObject> unit = GameObject::Create("Unit");
            unit->GetTransform().SetPosition(PointIn(index % Sectors));
            // As 60 is a multiple of 4, a sector's units all share one layer: sector 7 gets layer
            // 3 only.
            unit->SetLayer(static_cast<Layer>(index % 4));
            unit->AddComponent<SphereCollider>()->SetRadius(random.Range(5.f, 150.f));
        }
    }

    Random random;
};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    // The steady clock never runs backwards, so a change of the system time can't distort a span.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

TEST(PhysicsQueries, DISABLED_MeasureSphereQueriesOverSixtySectors) {
    constexpr int Queries = 1000;
    Galaxy galaxy(7);
    galaxy.AddBystanders();
    std::vector<Vec3> centres;
    centres.reserve(Queries);
    for (int index = 0; index < Queries; ++index)
        centres.push_back(galaxy.PointIn(index % Sectors));

    // With at most 167 units in a sector and no reach into the next, a query can't fill this
    // buffer, so no hit count is cut short.
    std::array<Ref<Collider>, 500> hits;
    // Untimed, so that work left over from adding the colliders doesn't count against the measured
    // queries.
    Physics::OverlapSphere({}, 1, LayerMask::All, hits);
    long found = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const Vec3& centre : centres)
        found += Physics::OverlapSphere(centre, 1500, LayerMask{0b0111}, hits);
    // The time is for the whole batch; with 1,000 queries it also reads as microseconds per query.
    std::printf("%d sphere queries of radius 1,500 among %d colliders in %d sectors: %.3f ms, %.1f hits each\n",
                Queries, Bystanders, Sectors, MillisecondsSince(start), static_cast<double>(found) / Queries);
}

TEST(Triggers, DISABLED_MeasureABattle) {
    constexpr int Ships = 200;
    constexpr int Shots = 400;
    constexpr int DockingBays = 4;
    constexpr float BattleReach = 1500;
    constexpr int Steps = 25;

    Galaxy galaxy(11);
    galaxy.AddBystanders();
    // A reference, so that these draws continue the galaxy's sequence; a copy would repeat numbers
    // that PointIn also uses.
    Random& random = galaxy.random;
    for (int sector = 0; sector < Sectors; ++sector)
        for (int bay = 0; bay < DockingBays; ++bay) {
            const Ref<GameObject> station = GameObject::Create("Bay");
            station->GetTransform().SetPosition(galaxy.PointIn(sector));
            const Ref<SphereCollider> trigger = station->AddComponent<SphereCollider>();
            trigger->SetRadius(300);
            trigger->SetTrigger(true);
        }
    for (int index = 0; index < Ships; ++index) {
        const Ref<GameObject> ship = GameObject::Create("Ship");
        ship->GetTransform().SetPosition(galaxy.PointIn(0, BattleReach));
        const Ref<BoxCollider> hull = ship->AddComponent<BoxCollider>();
        hull->SetSize({random.Range(10.f, 40.f), 8, random.Range(20.f, 80.f)});
        const Ref<Rigidbody> body = ship->AddComponent<Rigidbody>();
        body->Drag = 0.5f;
        body->Locks = BodyLocks::PositionY | BodyLocks::Rotation;
        body->SetVelocity(Vec3(random.Range(-50.f, 50.f), 0, random.Range(-50.f, 50.f)));
    }
    // Shots get no Rigidbody, so their velocity is kept here and applied by hand.
    struct Flight {
        Ref<GameObject> shot;
        Vec3 velocity;
    };
    std::vector<Flight> shots;
    for (int index = 0; index < Shots; ++index) {
        const Ref<GameObject> shot = GameObject::Create("Shot");
        shot->GetTransform().SetPosition(galaxy.PointIn(0, BattleReach));
        const Ref<SphereCollider> trigger = shot->AddComponent<SphereCollider>();
        trigger->SetRadius(0.5f);
        trigger->SetTrigger(true);
        const float speed = random.Range(500.f, 3000.f);
        const float heading = random.Range(0.f, 360.f);
        shots.push_back({shot, Quat::Euler(0, heading, 0) * Vec3::Forward * speed});
    }
    RunFrames(2);

    const auto flyShots = [&] {
        for (const Flight& shot : shots)
            shot.shot->GetTransform().Translate(shot.velocity * Time::FixedStep);
    };
    double stepMs = 0;
    for (int step = 0; step < Steps; ++step) {
        // Moved before the clock starts, so the cost of the 400 translations is left out.
        flyShots();
        const auto start = std::chrono::steady_clock::now();
        Simulation::Step();
        stepMs += MillisecondsSince(start);
    }
    double triggerMs = 0;
    std::vector<PhysicsNotice> notices;
    for (int step = 0; step < Steps; ++step) {
        flyShots();
        // Brings the grid up to date with the moved shots before the pass reads it, outside the
        // timed span.
        ColliderGrid::Refresh();
        const auto start = std::chrono::steady_clock::now();
        TriggerPass::Run(notices);
        triggerMs += MillisecondsSince(start);
    }
    std::printf("%d ships, %d shots, %d bays among %d colliders: physics step %.3f ms, of which triggers %.3f ms\n",
                Ships, Shots, Sectors * DockingBays, Bystanders, stepMs / Steps, triggerMs / Steps);
}

} // namespace
} // namespace gatewake
