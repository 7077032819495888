#include "platform/audio/AudioClip.h"

#include "platform/audio/Audio.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/BakedSound.h"
#include "platform/audio/SampleBaker.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/FrameLoop.h"

namespace gatewake {

GATEWAKE_COMPONENT(AudioClip);

namespace {

SampleBaker baker;
const StaticReset reset{[] { baker.Forget(); }};
const FrameTask reporting{FramePhase::Audio, [] { baker.ReportFailures(); }};

} // namespace

BakedSound::~BakedSound() {
    AudioDevice::DeleteBuffer(buffer, bufferOpening);
}

void AudioClip::Describe(Fields& fields) {
    recipe.Describe(fields);
}

void AudioClip::Prepare() {
    find(Audio::IsOpen());
}

bool AudioClip::IsReady() {
    find(true);
    return baked->IsReady();
}

std::span<const float> AudioClip::GetSamples() {
    find(true);
    // Blocks until the samples are made or have failed, so the report that follows can include
    // this clip.
    baked->made.wait();
    baker.ReportFailures();
    return baked->samples;
}

const std::shared_ptr<BakedSound>& AudioClip::GetBaked() {
    Prepare();
    return baked;
}

void AudioClip::find(bool withSamples) {
    if (baked && baked->key == recipe.GetKey() && !(withSamples && baked->isStandIn))
        return;
    baked = withSamples ? baker.Find(recipe, ToString()) : baker.FindStandIn(recipe);
}

} // namespace gatewake
