/*
 * Times the trigger pass in a crowded battle and prints averages, without expecting anything of
 * them. It fills 60 sectors with bystanders and docking bays, puts the ships and shots in the
 * first sector, and lets two frames go by before any clock starts. One loop then times whole
 * physics steps, and a second times the trigger pass alone, over the scene as the first loop left
 * it. The shots have no body, so the test moves them itself before each step, outside the timed
 * stretch.
 */
#include "support/TestSupport.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderGrid.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Simulation.h"

#include <chrono>
#include <cstdio>

namespace gatewake {
namespace {

// A measurement, not a check: run it with --gtest_also_run_disabled_tests on a release build.
TEST(Triggers, DISABLED_MeasureABattle) {
    constexpr int Sectors = 60;
    constexpr int Bystanders = 10000;
    constexpr int Ships = 200;
    constexpr int Shots = 400;
    constexpr int DockingBays = 4;
    constexpr double SectorSpacing = 16000;
    constexpr float SectorReach = 6000;
    constexpr float BattleReach = 1500;
    constexpr int Steps = 25;

    // A fixed seed gives the same sequence of numbers on each run, so timings of two runs can be
    // compared.
    Random random(11);
    const auto sectorCentre = [](int sector) {
        // Rows of eight sectors, with the integer division giving the row: sector 59 is in column
        // 3 of row 7, so its centre is (48000, 0, 112000).
        return Vec3((sector % 8) * SectorSpacing, 0, (sector / 8) * SectorSpacing);
    };
    const auto scatter = [&](float reach) {
        return Vec3(random.Range(-reach, reach), random.Range(-20.f, 20.f), random.Range(-reach, reach));
    };
    for (int index = 0; index < Bystanders; ++index) {
        const Ref<GameObject> unit = GameObject::Create("Unit");
        unit->GetTransform().SetPosition(sectorCentre(index % Sectors) + scatter(SectorReach));
        unit->AddComponent<SphereCollider>()->SetRadius(random.Range(5.f, 150.f));
    }
    for (int sector = 0; sector < Sectors; ++sector)
        for (int bay = 0; bay < DockingBays; ++bay) {
            const Ref<GameObject> station = GameObject::Create("Bay");
            station->GetTransform().SetPosition(sectorCentre(sector) + scatter(SectorReach));
            const Ref<SphereCollider> trigger = station->AddComponent<SphereCollider>();
            trigger->SetRadius(300);
            trigger->SetTrigger(true);
        }
    for (int index = 0; index < Ships; ++index) {
        const Ref<GameObject> ship = GameObject::Create("Ship");
        // No sector centre is added, so the battle is round the origin, which is the centre of
        // sector 0, among that sector's bystanders and bays.
        ship->GetTransform().SetPosition(scatter(BattleReach));
        const Ref<BoxCollider> hull = ship->AddComponent<BoxCollider>();
        hull->SetSize({random.Range(10.f, 40.f), 8, random.Range(20.f, 80.f)});
        const Ref<Rigidbody> body = ship->AddComponent<Rigidbody>();
        body->Drag = 0.5f;
        body->Locks = BodyLocks::PositionY | BodyLocks::Rotation;
        body->SetVelocity(Vec3(random.Range(-50.f, 50.f), 0, random.Range(-50.f, 50.f)));
    }
    struct Flight {
        Ref<GameObject> shot;
        Vec3 velocity;
    };
    std::vector<Flight> shots;
    for (int index = 0; index < Shots; ++index) {
        const Ref<GameObject> shot = GameObject::Create("Shot");
        shot->GetTransform().SetPosition(scatter(BattleReach));
        const Ref<SphereCollider> trigger = shot->AddComponent<SphereCollider>();
        trigger->SetRadius(0.5f);
        trigger->SetTrigger(true);
        const float speed = random.Range(500.f, 3000.f);
        const float heading = random.Range(0.f, 360.f);
        shots.push_back({shot, Quat::Euler(0, heading, 0) * Vec3::Forward * speed});
    }
    RunFrames(2);

    const auto since = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const auto flyShots = [&] {
        // A shot at 3000 units a second moves 60 units in a step, far more than its radius of 0.5.
        for (const Flight& shot : shots)
            shot.shot->GetTransform().Translate(shot.velocity * Time::FixedStep);
    };
    double stepMs = 0;
    for (int step = 0; step < Steps; ++step) {
        flyShots();
        const auto start = std::chrono::steady_clock::now();
        Simulation::Step();
        stepMs += since(start);
    }
    double triggerMs = 0;
    std::vector<PhysicsNotice> notices;
    for (int step = 0; step < Steps; ++step) {
        flyShots();
        // This loop runs no full step, so the grid is brought up to the shots' new places here,
        // before the pass and before the clock starts.
        ColliderGrid::Refresh();
        const auto start = std::chrono::steady_clock::now();
        TriggerPass::Run(notices);
        triggerMs += since(start);
    }
    std::printf("%d ships, %d shots, %d bays among %d colliders: physics step %.3f ms, of which triggers %.3f ms\n",
                Ships, Shots, Sectors * DockingBays, Bystanders, stepMs / Steps, triggerMs / Steps);
}

} // namespace
} // namespace gatewake
