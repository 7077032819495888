/*
 * Turns a score into a flat list of timed voices. `Compose` walks the sections, their repeats and
 * the chords, moving its clock on by one chord length each time, and has the parts that the
 * section admits add their notes from that moment. A part's place in its pattern lasts for the
 * whole composition, so accents carry on across chords and sections. Tempo, beats and repeats are
 * clamped where they are used, in the same way for `Compose` and `GetLength`.
 */
#include "platform/audio/MusicScore.h"

#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

namespace {

// Content may hold anything; the composer only ever sees numbers in a range that makes music.
constexpr float MinTempo = 20;
constexpr float MaxTempo = 400;
constexpr float MaxNotesPerBeat = 16;
constexpr int MaxBeatsPerChord = 64;
constexpr int MaxRepeats = 64;

double beatSeconds(const MusicScore& score) {
    return 60.0 / ClampFinite(score.Tempo, MinTempo, MaxTempo);
}

double chordSeconds(const MusicScore& score) {
    // At a tempo of 80 a beat lasts 0.75 s, so a chord of 4 beats lasts 3 s.
    return beatSeconds(score) * Clamp(score.BeatsPerChord, 1, MaxBeatsPerChord);
}

/// Hz of a note `semitones` above the root, in the part's octave.
double pitchOf(const MusicScore& score, const MusicPart& part, float semitones) {
    // Twelve semitones double the frequency: a root of 110 Hz, octave 1 and 7 semitones give 110 *
    // 2^(1 + 7/12), about 330 Hz.
    return score.Root * std::pow(2.0, part.Octave + ClampFinite(semitones, -96.0f, 96.0f) / 12.0);
}

/// A copy of the part's sound at another pitch, keeping the glide of its own pitch in proportion.
SoundVoice noteAt(const MusicPart& part, double frequency) {
    SoundVoice voice = part.Sound;
    // A sound that glides from 200 to 100 Hz has the ratio 0.5, so a note at 440 Hz ends at 220.
    // The test keeps a frequency of 0 from being a divisor.
    const float ratio = part.Sound.Frequency > 0 ? part.Sound.EndFrequency / part.Sound.Frequency : 0;
    voice.Frequency = static_cast<float>(frequency);
    voice.EndFrequency = static_cast<float>(frequency * ratio);
    return voice;
}

/// Plays the pattern in turn from note to note; a part without one plays every note at full level.
class PatternCursor {
public:
    explicit PatternCursor(const std::vector<float>& pattern) : pattern(pattern) {}

    float Next() {
        if (pattern.empty())
            return 1;
        const float level = pattern[position % pattern.size()];
        ++position;
        // Negative and non-finite levels become 0, which the callers take as a rest.
        return std::isfinite(level) ? std::max(0.0f, level) : 0;
    }

private:
    // A reference into the score, which must therefore outlive the cursor.
    const std::vector<float>& pattern;
    std::size_t position = 0;
};

class Composer {
public:
    explicit Composer(const MusicScore& score) : score(score) {
        for (const MusicPart& part : score.Parts)
            cursors.emplace_back(part.Pattern);
    }

    std::vector<SoundVoice> Compose() {
        double at = 0;
        for (const MusicSection& section : sectionsToPlay()) {
            const int repeats = Clamp(section.Repeats, 0, MaxRepeats);
            for (int repeat = 0; repeat < repeats; ++repeat)
                for (const std::vector<float>& chord : score.Chords) {
                    playChord(section, chord, at);
                    at += chordSeconds(score);
                }
        }
        // Moves the voices out, so a composer is good for one call.
        return std::move(voices);
    }

private:
    std::vector<MusicSection> sectionsToPlay() const {
        // A default section repeats once and names no parts, which `playChord` takes as all of
        // them.
        return score.Sections.empty() ? std::vector<MusicSection>{MusicSection{}} : score.Sections;
    }

    void playChord(const MusicSection& section, const std::vector<float>& chord, double at) {
        for (std::size_t i = 0; i < score.Parts.size(); ++i) {
            const MusicPart& part = score.Parts[i];
            // A part left out here does not move its cursor, so it resumes its pattern where it
            // stopped.
            if (!section.Parts.empty() && std::ranges::find(section.Parts, part.Name) == section.Parts.end())
                continue;
            if (part.Style == MusicStyle::Pad)
                playPad(part, cursors[i], chord, at);
            else
                playSteps(part, cursors[i], chord, at);
        }
    }

    void playPad(const MusicPart& part, PatternCursor& cursor, const std::vector<float>& chord, double at) {
        // A pad uses up one pattern level per chord, not per note, and a rest counts as one.
        const float level = cursor.Next();
        if (level <= 0)
            return;
        for (const float semitones : chord) {
            const double pitch = pitchOf(score, part, semitones);
            add(noteAt(part, pitch), at, chordSeconds(score), level);
            // 1200 cents make an octave: 12 cents above 440 Hz is about 443 Hz.
            if (part.Detune != 0 && std::isfinite(part.Detune))
                add(noteAt(part, pitch * std::pow(2.0, part.Detune / 1200.0)), at, chordSeconds(score), level);
        }
    }

    void playSteps(const MusicPart& part, PatternCursor& cursor, const std::vector<float>& chord, double at) {
        const double step = beatSeconds(score) / ClampFinite(part.NotesPerBeat, 1 / 16.0f, MaxNotesPerBeat);
        // With a chord of 3 s and a step of 0.375 s this is 8 notes. A step much longer than the
        // chord would round to none, hence the minimum of 1.
        const int steps = std::max(1, RoundToInt(chordSeconds(score) / step));
        const double hold = step * ClampFinite(part.Hold, 0.0f, 1.0f);
        for (int k = 0; k < steps; ++k) {
            const float level = cursor.Next();
            // The level is taken before this test, so that rests keep their place in the pattern.
            // An empty chord silences pitched styles, whose `front()` and modulo need a note,
            // while beats play on.
            if (level <= 0 || (chord.empty() && part.Style != MusicStyle::Beat))
                continue;
            add(stepNote(part, chord, k), at + k * step, hold, level);
        }
    }

    SoundVoice stepNote(const MusicPart& part, const std::vector<float>& chord, int k) const {
        switch (part.Style) {
        case MusicStyle::Bass:
            return noteAt(part, pitchOf(score, part, chord.front()));
        case MusicStyle::Arpeggio:
            // `k` restarts with each chord, so 4 steps over 3 notes play the first, second, third
            // and first again.
            return noteAt(part, pitchOf(score, part, chord[k % chord.size()]));
        case MusicStyle::Pad:
        case MusicStyle::Beat:
            break;
        }
        return part.Sound;
    }

    void add(SoundVoice voice, double at, double length, float level) {
        voice.Start = static_cast<float>(at);
        voice.Length = static_cast<float>(length);
        voice.Gain *= level;
        voices.push_back(voice);
    }

    const MusicScore& score;
    // Matched to `score.Parts` by index.
    std::vector<PatternCursor> cursors;
    std::vector<SoundVoice> voices;
};

std::string checkScore(const MusicScore& score) {
    if (!(score.Tempo > 0))
        return "a piece's Tempo must be above 0";
    if (score.BeatsPerChord < 1)
        return "a piece's BeatsPerChord must be at least 1";
    if (!(score.Root >= 1))
        return "a piece's Root must be at least 1 Hz";
    // A name that matches no part would otherwise just leave that part unheard.
    for (const MusicSection& section : score.Sections)
        for (const std::string& name : section.Parts)
            if (std::ranges::none_of(score.Parts, [&](const MusicPart& part) { return part.Name == name; }))
                return "a section names the part '" + name + "', which the piece does not have";
    return {};
}

} // namespace

void MusicPart::Describe(Fields& fields) {
    fields("Name", Name);
    fields("Style", Style);
    fields("Octave", Octave);
    fields("NotesPerBeat", NotesPerBeat);
    fields("Hold", Hold);
    fields("Detune", Detune);
    fields("Pattern", Pattern);
    fields("Sound", Sound);
}

void MusicSection::Describe(Fields& fields) {
    fields("Repeats", Repeats);
    fields("Parts", Parts);
}

void MusicScore::Describe(Fields& fields) {
    fields("Root", Root);
    fields("Tempo", Tempo);
    fields("BeatsPerChord", BeatsPerChord);
    fields("Chords", Chords);
    fields("Parts", Parts);
    fields("Sections", Sections);
    fields("Loop", Loop);
    fields.Check([this] { return checkScore(*this); });
}

double MusicScore::GetLength() const {
    int repeats = 0;
    for (const MusicSection& section : Sections.empty() ? std::vector<MusicSection>{MusicSection{}} : Sections)
        repeats += Clamp(section.Repeats, 0, MaxRepeats);
    // Sections of 1 and 2 repeats over 4 chords of 3 s make 3 * 4 * 3 = 36 s.
    return repeats * static_cast<double>(Chords.size()) * chordSeconds(*this);
}

std::vector<SoundVoice> MusicScore::Compose() const {
    return Composer(*this).Compose();
}

} // namespace gatewake
