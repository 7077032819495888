#pragma once

namespace gatewake {

class Fields;

/// `BrownNoise` is noise with its highs rolled away, a rumble rather than a hiss.
enum class Wave { Sine, Square, Saw, Triangle, Noise, BrownNoise };

/// How a voice's loudness rises and falls. Levels run from 0 to 1; times are seconds.
struct Envelope {
    /// From silence to full level.
    float Attack = 0.005f;
    /// From full level down to `Sustain`.
    float Decay = 0.1f;
    float Sustain = 0.6f;
    /// From wherever the level is when the voice's `Length` is over, down to silence.
    float Release = 0.1f;

    void Describe(Fields& fields);
};

/// `BandPass` keeps a band around the cutoff, as narrow as the resonance is high.
enum class FilterKind { None, LowPass, HighPass, BandPass };

/// A resonant filter whose cutoff can glide over the voice's whole sound.
struct SoundFilter {
    FilterKind Kind = FilterKind::None;
    /// Hz at the start.
    float Cutoff = 1000;
    /// Hz at the end of the release; 0 keeps `Cutoff`.
    float EndCutoff = 0;
    /// 0.7 is flat; higher values ring at the cutoff.
    float Resonance = 0.7f;

    void Describe(Fields& fields);
};

/// A slow wobble of the pitch, which makes a held tone sound alive and a siren rise and fall.
struct Vibrato {
    /// Wobbles a second; 0 is none.
    float Rate = 0;
    /// Semitones up and down.
    float Depth = 0;

    void Describe(Fields& fields);
};

/// A second, hidden sine that bends the voice's own wave as it goes, which gives bells, metal and growls.
struct FrequencyModulation {
    /// The hidden sine's frequency against the voice's; whole numbers ring, others clang.
    float Ratio = 1;
    /// How far it bends the wave at the start; 0 is a plain wave.
    float Index = 0;
    /// At the end of the release, so that a strike can start bright and die dull; below 0 keeps `Index`.
    float EndIndex = -1;

    void Describe(Fields& fields);
};

/// One oscillator of a sound, with its own envelope and filter.
struct SoundVoice {
    Wave wave = Wave::Sine;
    /// Hz at the start; noise has no pitch and ignores it.
    float Frequency = 440;
    /// Hz at the end of the release, reached along an even musical glide; 0 keeps `Frequency`.
    float EndFrequency = 0;
    /// Seconds after the beginning of the sound, so that voices can follow each other.
    float Start = 0;
    /// Seconds from the start of the attack to the start of the release.
    float Length = 0.3f;
    /// Loudness beside the other voices; the whole sound is scaled afterwards.
    float Gain = 1;
    Envelope envelope;
    SoundFilter filter;
    Vibrato vibrato;
    FrequencyModulation fm;

    void Describe(Fields& fields);
    /// Seconds from the beginning of the sound to the end of this voice's release.
    float GetEnd() const;
};

} // namespace gatewake
