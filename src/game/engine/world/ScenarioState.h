#pragma once

namespace gatewake {

/// Where a world's scenario stands: the opening cinematic, play, the delay after the outcome is decided, and the end.
enum class ScenarioState : int {
    Intro = 0,
    Playing = 1,
    Completing = 2,
    Complete = 3,
};

} // namespace gatewake
