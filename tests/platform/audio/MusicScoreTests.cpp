/*
 * Composes small scores into voices and checks their pitch, start, length and gain against values
 * worked out by hand. TwoChords supplies the same short piece, and Part supplies one instrument to
 * play it. Two further tests go through the sound recipe and the content loader, to check the
 * length of a rendered loop and the refusal of an unknown part name.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/MusicScore.h"
#include "platform/audio/Synth.h"
#include "support/TestSupport.h"

#include <cmath>

namespace gatewake {
namespace {

// Leaves the voice's own frequency at its default, which is the 440 that the Beat style is
// expected to play.
MusicPart Part(std::string name, MusicStyle style, float notesPerBeat = 1, int octave = 0) {
    MusicPart part;
    part.Name = std::move(name);
    part.Style = style;
    part.NotesPerBeat = notesPerBeat;
    part.Octave = octave;
    part.Sound.envelope = {0.01f, 0, 1, 0.1f};
    return part;
}

/// Two bars of two chords at 120 beats a minute: a chord lasts two seconds.
MusicScore TwoChords() {
    MusicScore score;
    score.Root = 100;
    score.Tempo = 120;
    score.BeatsPerChord = 4;
    // Chord tones are semitones above the root: 0 gives 100, 12 gives 200, and 7 gives about
    // 149.8. The second chord has a single tone, so a style that walks through the tones has to
    // repeat it.
    score.Chords = {{0, 12}, {7}};
    return score;
}

TEST(MusicScore, EachStylePlaysTheChordsItsOwnWay) {
    const float fifth = 100 * std::pow(2.0f, 7 / 12.0f);
    // NotesPerBeat of 0.5 over 4 beats gives two notes a chord, one second apart and held for half
    // of that. The bass stays on the first tone, an octave down at 50, while the arpeggio climbs
    // from 200 to 400. The drum ignores the chords, and its 0.25 gives one note a chord, held for
    // 1 s of its 2 s step.
    const struct {
        MusicPart part;
        std::vector<float> frequencies;
        float noteLength;
    } cases[] = {
        {Part("Pad", MusicStyle::Pad), {100, 200, fifth}, 2},
        {Part("Bass", MusicStyle::Bass, 0.5f, -1), {50, 50, fifth / 2, fifth / 2}, 0.5f},
        {Part("Arpeggio", MusicStyle::Arpeggio, 0.5f, 1), {200, 400, fifth * 2, fifth * 2}, 0.5f},
        {Part("Drum", MusicStyle::Beat, 0.25f), {440, 440}, 1},
    };
    for (const auto& style : cases) {
        SCOPED_TRACE(style.part.Name);
        MusicScore score = TwoChords();
        score.Parts = {style.part};

        const std::vector<SoundVoice> voices = score.Compose();

        ASSERT_EQ(voices.size(), style.frequencies.size());
        for (std::size_t i = 0; i < voices.size(); ++i) {
            EXPECT_NEAR(voices[i].Frequency, style.frequencies[i], 0.01) << "note " << i;
            EXPECT_FLOAT_EQ(voices[i].Length, style.noteLength) << "held for the chord, or for half its step";
        }
        // The piece lasts 4 s. The last pad chord starts at 2 s, and the other styles start their
        // last note one step before the end: 4 - 4/4 = 3 s for four notes, 4 - 4/2 = 2 s for two.
        EXPECT_FLOAT_EQ(voices.back().Start, 4 - (style.part.Style == MusicStyle::Pad ? 2 : 4.0f / voices.size()));
    }
}

TEST(MusicScore, PatternsAccentAndRestAndSectionsChooseTheParts) {
    MusicScore score = TwoChords();
    MusicPart tick = Part("Tick", MusicStyle::Beat);
    tick.Pattern = {1, 0, 0.5f};
    score.Parts = {Part("Pad", MusicStyle::Pad), tick};
    // The first number is how often the chords are gone through, and an empty list of names means
    // that all parts play. That makes three turns of 4 s, with the pad in the last two.
    score.Sections = {{1, {"Tick"}}, {2, {}}};

    const std::vector<SoundVoice> voices = score.Compose();

    EXPECT_DOUBLE_EQ(score.GetLength(), 3 * 4);
    std::vector<float> tickGains;
    int padNotes = 0;
    for (const SoundVoice& voice : voices) {
        // Pitch tells the parts apart, since none of the pad's tones is at 440.
        if (voice.Frequency == 440)
            tickGains.push_back(voice.Gain);
        else
            ++padNotes;
    }
    EXPECT_EQ(padNotes, 2 * 3) << "the pad waits for the second section";
    ASSERT_EQ(tickGains.size(), 16u) << "a beat in three rests, over 24 beats";
    EXPECT_FLOAT_EQ(tickGains[0], 1);
    // A rest makes no voice at all, so the second gain found belongs to the third beat of the
    // pattern.
    EXPECT_FLOAT_EQ(tickGains[1], 0.5f);
}

TEST(MusicScore, ALoopingPieceIsOneTurnLongAndJoinsItself) {
    SoundRecipe recipe;
    recipe.Music = TwoChords();
    recipe.Music.Parts = {Part("Pad", MusicStyle::Pad)};
    recipe.Music.Parts[0].Sound.envelope = {0.5f, 0, 1, 0.5f};
    recipe.Music.Loop = true;

    const std::vector<float> samples = Synth::Render(recipe);

    EXPECT_FLOAT_EQ(recipe.GetLength(), 4);
    ASSERT_EQ(samples.size(), 4u * Synth::SampleRate);
    EXPECT_GT(std::abs(samples[100]), 0) << "the last chord rings on over the start";
    // Without the loop the 0.5 s release is added to the 4 s of chords, giving 4.5 s.
    recipe.Music.Loop = false;
    EXPECT_FLOAT_EQ(recipe.GetLength(), 4.5f) << "a piece that ends lets its last chord fade";
}

TEST(MusicScore, ContentNamesOnlyPartsThatThePieceHas) {
    // Caught by hand, because the message has to name the missing part as well.
    try {
        LoadYaml(R"(
AudioClip:
  Music:
    Chords: [[0, 4, 7]]
    Parts: [{Name: Pad, Style: Pad}]
    Sections: [{Parts: [Drums]}]
)");
        ADD_FAILURE() << "a section that names a missing part is refused";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("names the part 'Drums'"));
    }
}

} // namespace
} // namespace gatewake
