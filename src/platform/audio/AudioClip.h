#pragma once

#include "platform/audio/Synth.h"
#include "platform/scene/Component.h"

#include <memory>
#include <span>

namespace gatewake {

struct BakedSound;

/// A sound to play, made once from its recipe on a worker thread, ahead of the frame that plays it, and only while
/// there is a sound device to hear it or someone asks for its samples. Clips with equal recipes share their samples.
class AudioClip : public Component {
public:
    SoundRecipe recipe;

    void Describe(Fields& fields) override;

    /// Seconds at a pitch of 1, known before the samples are made.
    float GetLength() const { return recipe.GetLength(); }

    /// Starts making the samples unless they are made or being made, or there is no sound device to play them. Playing
    /// calls it; whoever knows that a clip will be needed may call it sooner. Call it again after changing the recipe.
    void Prepare();
    /// Whether the samples are made; starts making them, device or not.
    bool IsReady();
    /// Waits for the samples when they are not made yet. There are none when making them failed, and the clip plays as
    /// silence for its length.
    std::span<const float> GetSamples();

    /// What the sound device plays; without a device, a stand-in of the same length.
    const std::shared_ptr<BakedSound>& GetBaked();

private:
    /// Finds the clip's sound again when its recipe changed, or when samples are wanted and it has none yet.
    void find(bool withSamples);

    std::shared_ptr<BakedSound> baked;
};

} // namespace gatewake
