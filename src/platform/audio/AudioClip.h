#pragma once

#include "platform/audio/Synth.h"
#include "platform/scene/Component.h"

#include <memory>
#include <span>

namespace gatewake {

struct BakedSound;

/// A sound to play, made once from its recipe on a worker thread, ahead of the frame that plays it. Clips with equal
/// recipes share their samples.
class AudioClip : public Component {
public:
    SoundRecipe recipe;

    void Describe(Fields& fields) override;

    /// Seconds at a pitch of 1, known before the samples are made.
    float GetLength() const { return recipe.GetLength(); }

    /// Starts making the samples unless they are made or being made. Playing calls it; whoever knows that a clip will
    /// be needed may call it sooner. Call it again after changing the recipe.
    void Prepare();
    bool IsReady();
    /// Waits for the samples when they are not made yet. There are none when making them failed, and the clip plays as
    /// silence for its length.
    std::span<const float> GetSamples();

    /// What the sound device plays.
    const std::shared_ptr<BakedSound>& GetBaked();

private:
    std::shared_ptr<BakedSound> baked;
};

} // namespace gatewake
