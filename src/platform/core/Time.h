#pragma once

#include <cstdint>

namespace gatewake {

/// The game's clocks, in seconds. The frame loop advances them; nothing here reads a real clock.
class Time {
public:
    static constexpr float FixedStep = 0.02f;
    static constexpr float MaxScale = 4;

    /// Scaled time since the program started; inside a physics step, that step's time.
    static double Now() { return clocks.inFixedStep ? clocks.fixedNow : clocks.now; }
    /// Scaled length of this frame; inside a physics step, `FixedStep`.
    static float Delta() { return clocks.inFixedStep ? FixedStep : clocks.delta; }
    /// Time since the program started, whatever the scale.
    static double RealNow() { return clocks.realNow; }
    static float RealDelta() { return clocks.realDelta; }

    /// 0 pauses the game: physics steps stop while frames go on. Takes effect with the next frame.
    static float GetScale() { return clocks.scale; }
    /// Kept within 0 to `MaxScale`; not a number counts as 0.
    static void SetScale(float scale) { clocks.scale = scale > 0 ? (scale < MaxScale ? scale : MaxScale) : 0; }

    static std::int64_t FrameCount() { return clocks.frames; }
    static std::int64_t StepCount() { return clocks.steps; }
    static bool IsInFixedStep() { return clocks.inFixedStep; }
    /// How far the frame has run past the last physics step, as a fraction of a step.
    static double StepFraction() { return (clocks.now - clocks.fixedNow) / FixedStep; }

private:
    friend class FrameLoop;

    struct Clocks {
        double now = 0;
        double fixedNow = 0;
        double realNow = 0;
        float delta = 0;
        float realDelta = 0;
        float scale = 1;
        std::int64_t frames = 0;
        std::int64_t steps = 0;
        bool inFixedStep = false;
    };

    static Clocks clocks;
};

inline Time::Clocks Time::clocks;

} // namespace gatewake
