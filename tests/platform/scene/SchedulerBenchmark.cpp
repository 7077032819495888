#include "Probe.h"

#include <chrono>

namespace gatewake {

namespace {

constexpr int QuietObjects = 20000;
constexpr int MeasuredFrames = 2000;
constexpr int BusyObjects = 10;

/// Does a little work each frame, so that the frame has something to do.
class Spinner : public Component {
    void Update() override { GetTransform().Rotate(Quat::Euler(0, 1, 0)); }
};

/// Seconds a frame takes on average, over many frames of the world as it stands.
double measureFrameSeconds() {
    RunFrames(10);
    const auto start = std::chrono::steady_clock::now();
    RunFrames(MeasuredFrames);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / MeasuredFrames;
}

} // namespace

// A measurement, not a check: run it with --gtest_also_run_disabled_tests on a release build.
TEST(SchedulerBenchmark, DISABLED_QuietObjectsCostNothingInAFrame) {
    for (int i = 0; i < BusyObjects; ++i)
        GameObject::Create("Busy")->AddComponent<Spinner>();
    const double before = measureFrameSeconds();
    // Half of them below the other half, as parts of units are.
    for (int i = 0; i < QuietObjects / 2; ++i) {
        const Ref<GameObject> parent = GameObject::Create("Unit");
        parent->AddComponent<Inert>();
        GameObject::Create("Part", parent)->AddComponent<Inert>();
    }
    const double after = measureFrameSeconds();
    std::cout << QuietObjects << " objects without per-frame hooks add " << (after - before) * 1000
              << " ms to a frame (" << before * 1000 << " ms before, " << after * 1000 << " ms after)\n";
}

} // namespace gatewake
