#include "platform/audio/Mixer.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/BakedSound.h"
#include "platform/audio/OneShots.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gatewake {

namespace {

/// A pitch of 0 would stop a sound's clock for ever; beyond the top the device cannot follow.
constexpr float MinPitch = 0.05f;
constexpr float MaxPitch = 8;
/// Gains below this (-80 dB) are not worth a voice.
constexpr float Silence = 1e-4f;
/// Game units; a minimum distance below this would make every sound full volume at any distance.
constexpr float ShortestDistance = 0.01f;

/// One sound being played: a source's clip, one of its one-shots, or a pooled shot.
struct Playback {
    std::shared_ptr<BakedSound> sound;
    bool isShot = false;
    /// The source that plays it, unless it is a shot.
    Ref<AudioSource> source;
    Mixer::Role role = Mixer::Role::Clip;
    float volumeScale = 1;
    /// A shot's own; refreshed from the source each frame otherwise.
    SoundSettings settings;
    bool isLooping = false;
    /// A shot follows this while it lasts.
    Ref<GameObject> follow;
    Vec3 point;
    /// Seconds into the clip.
    double position = 0;
    /// Seconds of playing time, while fading.
    float fadeSeconds = 0;
    float fadeLeft = 0;
    /// A shot's gain at the listener when it began, which decides which shot gives way to another.
    float loudness = 0;
    /// Started this frame, so that its clock starts with the next.
    bool isFresh = true;
    bool isOver = false;
    VoiceHandle voice;
};

struct Hearing {
    bool isPresent = false;
    Vec3 position;
    Quat rotation;
};

std::vector<Playback> playbacks;

void endAll() {
    for (Playback& playback : playbacks)
        AudioDevice::Release(playback.voice);
    playbacks.clear();
}

const StaticReset reset{&endAll};

/// A pitch that is not a number plays at the clip's own speed.
float sanePitch(float pitch) {
    return std::isfinite(pitch) ? Clamp(pitch, MinPitch, MaxPitch) : 1;
}

Hearing findHearing() {
    const Ref<AudioListener> listener = AudioListener::GetCurrent();
    if (!listener)
        return {};
    const Pose& pose = listener->GetTransform().GetPose();
    return {true, pose.position, pose.rotation};
}

void refresh(Playback& playback) {
    if (playback.isShot) {
        if (const GameObject* follow = playback.follow.Get())
            playback.point = follow->GetTransform().GetPosition();
        return;
    }
    const AudioSource* source = playback.source.Get();
    if (!source) {
        playback.isOver = true;
        return;
    }
    playback.settings = source->GetSettings();
    playback.settings.volume *= playback.volumeScale;
    playback.point = source->GetTransform().GetPosition();
    playback.isLooping = playback.role == Mixer::Role::Clip && source->Loop;
}

float getGain(const Playback& playback, const Hearing& hearing) {
    const SoundSettings& settings = playback.settings;
    float gain = ClampFinite(settings.volume, 0.0f, 1.0f) * AudioListener::GetMasterVolume();
    if (settings.category == SoundCategory::Music)
        gain *= AudioListener::GetMusicVolume();
    if (playback.fadeSeconds > 0)
        gain *= playback.fadeLeft / playback.fadeSeconds;
    if (!settings.isPositional)
        return gain;
    return hearing.isPresent ? gain * Mixer::GetDistanceGain(settings, Distance(playback.point, hearing.position)) : 0;
}

void advance(Playback& playback, double seconds) {
    playback.position += seconds * sanePitch(playback.settings.pitch);
    if (playback.fadeSeconds > 0) {
        playback.fadeLeft -= static_cast<float>(seconds);
        playback.isOver |= playback.fadeLeft <= 0;
    }
    const double length = playback.sound->length;
    if (playback.position < length)
        return;
    if (!playback.isLooping || length <= 0)
        playback.isOver = true;
    else
        playback.position = std::fmod(playback.position, length);
}

VoiceSettings getVoiceSettings(const Playback& playback, const Hearing& hearing, float gain, bool isRunning) {
    VoiceSettings voice;
    voice.gain = gain;
    voice.pitch = sanePitch(playback.settings.pitch);
    voice.isLooping = playback.isLooping;
    voice.isPaused = !isRunning;
    if (playback.settings.isPositional && hearing.isPresent) {
        // Relative to the listener, so that sounds far out in space keep their precision as floats.
        const Vec3 local = hearing.rotation.Inverse() * (playback.point - hearing.position);
        voice.x = static_cast<float>(local.x);
        voice.y = static_cast<float>(local.y);
        voice.z = static_cast<float>(-local.z);
    }
    return voice;
}

void sync(Playback& playback, const Hearing& hearing, bool isRunning) {
    const float gain = getGain(playback, hearing);
    if (gain <= Silence) {
        AudioDevice::Release(playback.voice);
        return;
    }
    const VoiceSettings settings = getVoiceSettings(playback, hearing, gain, isRunning);
    if (AudioDevice::IsHeld(playback.voice))
        AudioDevice::Update(playback.voice, settings);
    else
        playback.voice = AudioDevice::Acquire(*playback.sound, playback.position, settings);
}

void update() {
    const Hearing hearing = findHearing();
    const bool isGameRunning = Time::GetScale() > 0;
    for (Playback& playback : playbacks) {
        refresh(playback);
        const bool isRunning = isGameRunning || playback.settings.category != SoundCategory::Effects;
        if (isRunning && !playback.isFresh && !playback.isOver)
            advance(playback, Time::RealDelta());
        playback.isFresh = false;
        if (!playback.isOver)
            sync(playback, hearing, isRunning);
    }
    std::erase_if(playbacks, [](Playback& playback) {
        if (playback.isOver)
            AudioDevice::Release(playback.voice);
        return playback.isOver;
    });
}

const FrameTask task{FramePhase::Audio, &update};

bool isOf(const Playback& playback, const AudioSource& source, bool withOneShots) {
    return !playback.isShot && playback.source.Get() == &source && (withOneShots || playback.role == Mixer::Role::Clip);
}

} // namespace

void Mixer::Play(AudioSource& source, AudioClip& clip, Role role, float volumeScale) {
    if (role == Role::Clip)
        Stop(source, false);
    Playback playback;
    playback.sound = clip.GetBaked();
    playback.source = source;
    playback.role = role;
    playback.volumeScale = volumeScale;
    refresh(playback);
    playbacks.push_back(std::move(playback));
}

bool Mixer::PlayShot(AudioClip& clip, const Vec3& point, GameObject* follow, const SoundSettings& settings) {
    Playback shot;
    shot.sound = clip.GetBaked();
    shot.isShot = true;
    shot.settings = settings;
    shot.follow = follow;
    shot.point = point;
    refresh(shot);
    shot.loudness = getGain(shot, findHearing());
    if (shot.loudness <= Silence)
        return false;
    if (CountShots() >= OneShots::MaxPlaying) {
        auto quietest = playbacks.end();
        for (auto playing = playbacks.begin(); playing != playbacks.end(); ++playing)
            if (playing->isShot && (quietest == playbacks.end() || playing->loudness < quietest->loudness))
                quietest = playing;
        if (quietest->loudness >= shot.loudness)
            return false;
        AudioDevice::Release(quietest->voice);
        playbacks.erase(quietest);
    }
    playbacks.push_back(std::move(shot));
    return true;
}

void Mixer::Stop(const AudioSource& source, bool withOneShots) {
    std::erase_if(playbacks, [&](Playback& playback) {
        if (!isOf(playback, source, withOneShots))
            return false;
        AudioDevice::Release(playback.voice);
        return true;
    });
}

void Mixer::FadeOut(const AudioSource& source, float seconds) {
    if (!(seconds > 0)) {
        Stop(source, true);
        return;
    }
    for (Playback& playback : playbacks) {
        if (!isOf(playback, source, true))
            continue;
        // Starting from the level that an earlier fade has reached, so that the volume never jumps up.
        const float level = playback.fadeSeconds > 0 ? playback.fadeLeft / playback.fadeSeconds : 1;
        playback.fadeSeconds = seconds;
        playback.fadeLeft = seconds * level;
    }
}

bool Mixer::IsPlaying(const AudioSource& source) {
    return std::ranges::any_of(
        playbacks, [&](const Playback& playback) { return !playback.isOver && isOf(playback, source, true); });
}

int Mixer::CountShots() {
    return static_cast<int>(std::ranges::count_if(playbacks, [](const Playback& playback) { return playback.isShot; }));
}

float Mixer::GetDistanceGain(const SoundSettings& settings, double distance) {
    const double near =
        std::isfinite(settings.minDistance) ? std::max(settings.minDistance, ShortestDistance) : ShortestDistance;
    const double far = std::isfinite(settings.maxDistance) ? std::max<double>(settings.maxDistance, near) : near;
    if (distance <= near)
        return 1;
    if (distance >= far)
        return 0;
    if (settings.rolloff == Rolloff::Linear)
        return static_cast<float>(1 - (distance - near) / (far - near));
    return static_cast<float>((near / distance - near / far) / (1 - near / far));
}

} // namespace gatewake
