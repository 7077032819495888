/*
 * Drives one frame: the clocks move first, then scene requests, starts, physics steps, updates and
 * destruction run in a fixed order with the services' tasks between them. Services get in by
 * constructing a `FrameTask`, which adds a function to the table that `runTasks` reads. The clocks
 * in `Time` are shared by all steps, and physics catches up with game time inside the frame.
 */
#include "platform/scene/FrameLoop.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneTree.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <array>
#include <vector>

namespace gatewake {

namespace {

// Holds only while `Layout` is the last phase; one declared after it would index past the table.
constexpr int PhaseCount = static_cast<int>(FramePhase::Layout) + 1;

/// Seconds by which a frame may fall short of a whole physics step and still take it, so that frames that add up to a
/// step in decimal also do so in binary.
constexpr double StepTolerance = 1e-9;

// A static inside the function exists from the first call on, so a global `FrameTask` in another
// source file can register during static initialisation, whatever the order.
std::array<std::vector<void (*)()>, PhaseCount>& tasks() {
    static std::array<std::vector<void (*)()>, PhaseCount> registered;
    return registered;
}

void runTasks(FramePhase phase) {
    for (void (*run)() : tasks()[static_cast<int>(phase)]) {
        // Caught for each task, so that one failure does not keep the rest of the phase from
        // running.
        try {
            run();
        } catch (const std::exception& failure) {
            Log::Error("A {0} task failed: {1}", phase, failure.what());
        }
    }
}

} // namespace

FrameTask::FrameTask(FramePhase phase, void (*run)()) {
    tasks()[static_cast<int>(phase)].push_back(run);
}

void FrameLoop::RunFrame(double realSeconds) {
    advanceClocks(realSeconds);
    runTasks(FramePhase::Begin);
    Scenes::serveRequests();
    Scheduler::RunStarts();
    runTasks(FramePhase::Input);
    runFixedSteps();
    Scheduler::Run(FrameHook::Update);
    Scheduler::StepRoutines();
    Scheduler::Run(FrameHook::LateUpdate);
    runTasks(FramePhase::Effects);
    runTasks(FramePhase::Audio);
    SceneTree::RunDestruction();
    runTasks(FramePhase::Layout);
}

void FrameLoop::Reset() {
    SceneTree::EndEverything();
    Scheduler::Clear();
    Time::clocks = {};
    StaticReset::RunAll();
}

void FrameLoop::advanceClocks(double realSeconds) {
    Time::Clocks& clocks = Time::clocks;
    // Not a number counts as no time at all.
    const double real = realSeconds > 0 ? realSeconds : 0;
    // The cap comes before the scale: a frame of 0.5 s at scale 2 adds 0.1 * 2 = 0.2 s of game
    // time, while the real clock still gains 0.5 s.
    const double game = std::min(real, MaxFrameSeconds) * clocks.scale;
    clocks.realNow += real;
    clocks.realDelta = static_cast<float>(real);
    clocks.now += game;
    clocks.delta = static_cast<float>(game);
    ++clocks.frames;
}

void FrameLoop::runFixedSteps() {
    Time::Clocks& clocks = Time::clocks;
    // If game time is 2.5 steps ahead, this runs twice and the half step stays as the gap between
    // the clocks for later frames. A short frame may run no step.
    while (clocks.fixedNow + Time::FixedStep <= clocks.now + StepTolerance) {
        clocks.fixedNow += Time::FixedStep;
        ++clocks.steps;
        clocks.inFixedStep = true;
        Scheduler::Run(FrameHook::FixedUpdate);
        runTasks(FramePhase::Physics);
        clocks.inFixedStep = false;
    }
}

} // namespace gatewake
