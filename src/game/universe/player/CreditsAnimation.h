#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

namespace gatewake {

class AudioSource;
class EngineWQD;

/// The credits counter that the interface shows: it runs on the engine's object, in flight and docked alike, and steps
/// towards the player faction's real credits with a sound per step, easing out and never overshooting. It steps on
/// real time, so a paused game still counts.
class CreditsAnimation : public Component {
public:
    /// Lower and upper bound of the random share of the remaining gap that one step covers.
    float CreditsAnimMinLerp = 0.1f;
    float CreditsAnimMaxLerp = 0.2f;
    /// The smallest step, unless the gap is smaller.
    int CreditsAnimMinMovement = 50;
    /// Real seconds between steps.
    float TimeBetweenCreditLabelAnimUpdate = 0.05f;
    Ref<AudioSource> CreditsUpAudioSource;
    Ref<AudioSource> CreditsDownAudioSource;

    void Describe(Fields& fields) override;

    /// -1 until the world has loaded.
    std::int64_t GetAnimatedValue() const { return animatedValue; }
    bool IsAnimating() const { return isAnimatingPlayerCredits; }
    /// Ends a run and shows the value at once.
    void StopCreditsAnimation(std::int64_t playerCredits);

private:
    void Start() override;
    void Update() override;

    void onWorldLoaded(EngineWQD& loaded);
    std::int64_t targetCredits() const;
    void step(std::int64_t target);

    std::int64_t animatedValue = -1;
    bool isAnimatingPlayerCredits = false;
    double nextCreditsLabelAnimUpdate = 0;
    Ref<EngineWQD> engine;
};

} // namespace gatewake
