#pragma once

#include "platform/audio/SoundVoice.h"

#include <string>
#include <vector>

namespace gatewake {

class Fields;

/// How a part turns each chord into notes.
enum class MusicStyle {
    /// Every note of the chord, held for the whole chord.
    Pad,
    /// The chord's first note, struck `NotesPerBeat` times a beat.
    Bass,
    /// The chord's notes one after the other, upwards, `NotesPerBeat` a beat.
    Arpeggio,
    /// The part's own sound, unpitched by the chords, `NotesPerBeat` a beat: a drum or a tick.
    Beat,
};

/// One voice of a piece of music: how it plays the chords and what each of its notes sounds like.
struct MusicPart {
    /// What sections call it.
    std::string Name;
    MusicStyle Style = MusicStyle::Pad;
    /// Octaves above the score's root; below 0 is lower.
    int Octave = 0;
    /// Notes a beat, for every style but pads.
    float NotesPerBeat = 1;
    /// The share of each note's step that it is held before its release, for every style but pads.
    float Hold = 0.5f;
    /// Cents between each pad note and a second copy of it, which thickens a pad; 0 is no copy.
    float Detune = 0;
    /// The level of each note in turn, repeated over the piece: accents, and 0 for a rest. Empty is every note at 1.
    std::vector<float> Pattern;
    /// One note: its wave, gain, envelope and filter. A pitched style sets its frequency; its start and length are
    /// the note's.
    SoundVoice Sound;

    void Describe(Fields& fields);
};

/// A stretch of the piece: the chord sequence played over with some of the parts.
struct MusicSection {
    /// Times the whole chord sequence is played.
    int Repeats = 1;
    /// The names of the parts that play; every part when empty.
    std::vector<std::string> Parts;

    void Describe(Fields& fields);
};

/// A piece of music as content writes it: a chord sequence, parts that play it, a tempo and sections. It becomes the
/// voices of a sound, so that it is made ahead of need like any other.
struct MusicScore {
    /// Hz of the note from which chords count their semitones.
    float Root = 110;
    /// Beats a minute.
    float Tempo = 80;
    int BeatsPerChord = 4;
    /// Each chord is a list of semitones above the root, its lowest first.
    std::vector<std::vector<float>> Chords;
    std::vector<MusicPart> Parts;
    /// Played in order; none is the sequence once with every part.
    std::vector<MusicSection> Sections;
    /// Whether the piece plays over and over: then the last notes' tails ring on over its start, so that it joins
    /// itself without a break.
    bool Loop = false;

    void Describe(Fields& fields);
    bool IsEmpty() const { return Chords.empty(); }
    /// Seconds of the sections, without the last notes' tails.
    double GetLength() const;
    /// Every note of the piece as a voice.
    std::vector<SoundVoice> Compose() const;
};

} // namespace gatewake
