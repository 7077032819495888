#pragma once

namespace gatewake {

/// The places in a frame where the platform's own services run, in this order.
enum class FramePhase {
    /// Before anything else: drops what lasted for one frame only.
    Begin,
    /// After scene loads and `Start`: turns input into clicks and drags.
    Input,
    /// In every physics step, after `FixedUpdate`.
    Physics,
    /// After `Update`, routines and `LateUpdate`: particles and trails.
    Effects,
    Audio,
    /// After destruction, as the last thing before the frame is drawn.
    Layout,
};

/// Registers a platform service with the frame loop: `const FrameTask task{FramePhase::Physics, &Step};`.
/// Tasks of one phase must not depend on each other's order.
class FrameTask {
public:
    FrameTask(FramePhase phase, void (*run)());
};

/// Runs the game, one frame a call. Drawing is not part of it, so a run without a window is the same game.
class FrameLoop {
public:
    /// A longer frame is taken as this long, so that a stall is not followed by a burst of physics steps.
    static constexpr double MaxFrameSeconds = 0.1;

    static void RunFrame(double realSeconds);

    /// Destroys every object and template and resets all static state, the clocks included.
    static void Reset();

private:
    static void advanceClocks(double realSeconds);
    static void runFixedSteps();
};

} // namespace gatewake
