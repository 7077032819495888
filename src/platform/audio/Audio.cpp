/*
 * Plays baked samples through OpenAL on a fixed pool of voices. `Audio` opens and closes the
 * device, while `AudioDevice` lends out voices by handle and uploads samples when they are first
 * played; both work on one shared state. Handles and buffers carry the number of the opening they
 * belong to, so those left over from a closed device are recognised and ignored. The shared state
 * has no lock, so calls must not overlap between threads.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/BakedSound.h"
#include "platform/audio/Synth.h"
#include "platform/core/Log.h"
#include "platform/core/Scalar.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <vector>

namespace gatewake {

namespace {

/// Voices that all sounds share: whatever asks for one more while all are playing stays silent, so that a crowd of
/// sounds can never exhaust the device.
constexpr int MaxVoices = 96;
constexpr float FullScale16 = 32767;

// `isTaken` stays set until `Release`, even after the sound has ended; `isPaused` is what the
// voice was last told.
struct Voice {
    ALuint source = 0;
    bool isTaken = false;
    bool isPaused = false;
};

struct Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    /// 0 while closed; counts up with every opening.
    std::uint64_t opening = 0;
    // Never set back, so an opening number does not recur: open, close and open again makes
    // `opening` 1, 0 and 2, and a handle from the first opening no longer fits.
    std::uint64_t openings = 0;
    std::vector<Voice> voices;
    std::vector<ALuint> buffers;
};

/// Never destroyed, so that samples released while the program ends can still ask it about their buffers.
Device& theDevice() {
    static Device* device = new Device();
    return *device;
}

// Takes over `opened`: on failure it is closed here, so callers must not close it again.
bool start(ALCdevice* opened, std::vector<ALCint> attributes) {
    Device& state = theDevice();
    if (alcIsExtensionPresent(opened, "ALC_SOFT_output_limiter"))
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
    // The 0 ends the list of attribute pairs, so this insertion has to stay the last.
    attributes.insert(attributes.end(), {ALC_MONO_SOURCES, MaxVoices, 0});
    ALCcontext* context = alcCreateContext(opened, attributes.data());
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("The sound device could not be started: the game runs silent");
        if (context)
            alcDestroyContext(context);
        alcCloseDevice(opened);
        return false;
    }
    state.device = opened;
    state.context = context;
    state.opening = ++state.openings;
    // Switches off the library's own fading with distance: a position only sets the direction, and
    // loudness is left to `gain`.
    alDistanceModel(AL_NONE);
    for (int i = 0; i < MaxVoices; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // A device may grant fewer voices than asked for; those made so far become the pool.
        if (alGetError() != AL_NO_ERROR)
            break;
        state.voices.push_back({source});
    }
    return true;
}

// The test for 0 turns away empty handles while the device is closed, when both numbers are 0. A
// copy of a handle still fits after the original was released, so each voice should have just one
// holder.
Voice* findVoice(const VoiceHandle& handle) {
    Device& state = theDevice();
    if (handle.opening == 0 || handle.opening != state.opening || handle.index < 0)
        return nullptr;
    return &state.voices[handle.index];
}

// Uploads the samples on first use in each opening; later voices that play the same sound share
// the buffer.
ALuint ensureBuffer(BakedSound& sound) {
    Device& state = theDevice();
    if (sound.buffer && sound.bufferOpening == state.opening)
        return sound.buffer;
    std::vector<ALshort> pcm(sound.samples.size());
    std::ranges::transform(sound.samples, pcm.begin(), [](float sample) {
        // Clamping comes first: a sample of 1.5 becomes 32767, where the plain product of 49150.5
        // would not fit 16 bits.
        return static_cast<ALshort>(RoundToInt(Clamp(sample, -1.0f, 1.0f) * FullScale16));
    });
    alGenBuffers(1, &sound.buffer);
    alBufferData(sound.buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(ALshort)),
                 Synth::SampleRate);
    sound.bufferOpening = state.opening;
    state.buffers.push_back(sound.buffer);
    return sound.buffer;
}

void applySettings(Voice& voice, const VoiceSettings& settings) {
    alSourcef(voice.source, AL_GAIN, settings.gain);
    alSourcef(voice.source, AL_PITCH, settings.pitch);
    alSourcei(voice.source, AL_LOOPING, settings.isLooping ? AL_TRUE : AL_FALSE);
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice.source, AL_POSITION, settings.x, settings.y, settings.z);
}

} // namespace

bool Audio::Open() {
    if (IsOpen())
        return true;
    ALCdevice* opened = alcOpenDevice(nullptr);
    if (!opened) {
        Log::Info("There is no sound device: the game runs silent");
        return false;
    }
    return start(opened, {});
}

// Closes whatever device was open, even if opening the loopback then fails.
bool Audio::OpenLoopback(int sampleRate) {
    Close();
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        return false;
    const auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* opened = open && render ? open(nullptr) : nullptr;
    if (!opened)
        return false;
    if (!start(opened, {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                        sampleRate}))
        return false;
    theDevice().render = render;
    return true;
}

void Audio::Close() {
    Device& state = theDevice();
    if (!state.device)
        return;
    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to one,
    // and both need the context that is dropped next.
    for (const Voice& voice : state.voices)
        alDeleteSources(1, &voice.source);
    alDeleteBuffers(static_cast<ALsizei>(state.buffers.size()), state.buffers.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(state.context);
    alcCloseDevice(state.device);
    state.voices.clear();
    state.buffers.clear();
    state.device = nullptr;
    state.context = nullptr;
    state.render = nullptr;
    state.opening = 0;
}

bool Audio::IsOpen() {
    return theDevice().device != nullptr;
}

void Audio::RenderLoopback(std::span<float> stereo) {
    Device& state = theDevice();
    if (!state.render) {
        std::ranges::fill(stereo, 0.0f);
        return;
    }
    // The count is in frames of two samples: 1024 floats are 512 frames.
    state.render(state.device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

VoiceHandle AudioDevice::Acquire(BakedSound& sound, double offsetSeconds, const VoiceSettings& settings) {
    Device& state = theDevice();
    if (!state.device || !sound.IsReady() || sound.samples.empty())
        return {};
    const auto free = std::ranges::find_if(state.voices, [](const Voice& voice) { return !voice.isTaken; });
    if (free == state.voices.end())
        return {};
    Voice& voice = *free;
    voice.isTaken = true;
    voice.isPaused = settings.isPaused;
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(ensureBuffer(sound)));
    applySettings(voice, settings);
    // Needs the buffer attached first, and comes before playing so that the sound starts at the
    // offset.
    alSourcef(voice.source, AL_SEC_OFFSET, static_cast<float>(offsetSeconds));
    if (!settings.isPaused)
        alSourcePlay(voice.source);
    return {static_cast<int>(free - state.voices.begin()), state.opening};
}

bool AudioDevice::IsHeld(const VoiceHandle& voice) {
    return findVoice(voice) != nullptr;
}

void AudioDevice::Update(const VoiceHandle& handle, const VoiceSettings& settings) {
    Voice* voice = findVoice(handle);
    if (!voice)
        return;
    applySettings(*voice, settings);
    if (settings.isPaused == voice->isPaused)
        return;
    voice->isPaused = settings.isPaused;
    if (settings.isPaused) {
        alSourcePause(voice->source);
        return;
    }
    // A sound that came to its end during the pause must not start over.
    ALint state = AL_STOPPED;
    alGetSourcei(voice->source, AL_SOURCE_STATE, &state);
    // `AL_INITIAL` is a voice acquired while paused, which has not played yet.
    if (state == AL_PAUSED || state == AL_INITIAL)
        alSourcePlay(voice->source);
}

void AudioDevice::Release(VoiceHandle& handle) {
    if (Voice* voice = findVoice(handle)) {
        // Stopped first, because OpenAL does not let the buffer of a playing or paused source be
        // changed.
        alSourceStop(voice->source);
        alSourcei(voice->source, AL_BUFFER, 0);
        *voice = {voice->source};
    }
    handle = {};
}

void AudioDevice::DeleteBuffer(unsigned buffer, std::uint64_t opening) {
    Device& state = theDevice();
    if (buffer == 0 || opening != state.opening)
        return;
    alDeleteBuffers(1, &buffer);
    // Forgotten here so that `Close` does not delete it a second time.
    std::erase(state.buffers, buffer);
}

} // namespace gatewake
