#include "AudioTestSupport.h"

#include "platform/audio/BakedSound.h"
#include "platform/audio/SampleBaker.h"

#include <latch>
#include <mutex>
#include <new>

// The worker that makes samples. Nothing here is timed: a long sound takes seconds to make, and each test checks what
// is made, and in which order, while it is still being made.

namespace gatewake {
namespace {

/// As long as a sound may last and many voices deep, so that it takes seconds to make even on a fast machine.
SoundRecipe LongPiece() {
    constexpr int Voices = 16;
    SoundRecipe recipe;
    for (int i = 0; i < Voices; ++i) {
        SoundVoice voice;
        voice.wave = Wave::Noise;
        voice.Length = Synth::MaxSeconds - voice.envelope.Release;
        voice.filter = {FilterKind::LowPass, 4000, 200, 0.7f};
        recipe.Voices.push_back(voice);
    }
    return recipe;
}

SoundRecipe Click(int seed = 0) {
    SoundVoice voice;
    voice.Length = 0.05f;
    SoundRecipe recipe;
    recipe.Voices = {voice};
    recipe.Seed = seed;
    return recipe;
}

/// Begins renders as usual, and lets the test wait until the worker has begun the first of them.
class FirstStart {
public:
    SampleBaker::Starter Starter() {
        return [this](const SoundRecipe& recipe) {
            std::call_once(once, [this] { started.count_down(); });
            return SoundRender(recipe);
        };
    }

    void Wait() { started.wait(); }

private:
    std::once_flag once;
    std::latch started{1};
};

TEST(SampleBaker, AShortSoundAskedForWhileALongOneIsBeingMadeIsReadyFirst) {
    FirstStart first;
    SampleBaker baker(first.Starter());
    const auto music = baker.Find(LongPiece(), "Music (AudioClip)");
    first.Wait();

    const auto click = baker.Find(Click(), "Click (AudioClip)");
    click->made.wait();
    EXPECT_FALSE(click->samples.empty());
    EXPECT_FALSE(music->IsReady());
}

TEST(SampleBaker, AFailedRenderIsLoggedByNameAndLeavesItsSoundSilentForItsLength) {
    constexpr int OutOfMemory = 1, UnknownFailure = 2;
    SampleBaker baker([](const SoundRecipe& recipe) {
        if (recipe.Seed == OutOfMemory)
            throw std::bad_alloc();
        if (recipe.Seed == UnknownFailure)
            throw 0;
        return SoundRender(recipe);
    });
    const auto starved = baker.Find(Click(OutOfMemory), "Alarm (AudioClip)");
    const auto unknown = baker.Find(Click(UnknownFailure), "Siren (AudioClip)");
    const auto made = baker.Find(Click(), "Chime (AudioClip)");
    for (const auto& sound : {starved, unknown, made})
        sound->made.wait();

    {
        const ExpectedError alarm("Alarm (AudioClip)");
        const ExpectedError siren("Siren (AudioClip)");
        baker.ReportFailures();
    }
    baker.ReportFailures();
    for (const auto& failed : {starved, unknown}) {
        EXPECT_TRUE(failed->samples.empty());
        EXPECT_FLOAT_EQ(failed->length, Click().GetLength());
    }
    EXPECT_FALSE(made->samples.empty()) << "the worker goes on after a failure";
}

TEST(SampleBaker, GivesUpALongRenderUnderWayWhenItEndsOrForgets) {
    for (const bool isEnding : {true, false}) {
        SCOPED_TRACE(isEnding ? "the program ends" : "it forgets");
        FirstStart first;
        auto baker = std::make_unique<SampleBaker>(first.Starter());
        const auto sound = baker->Find(LongPiece(), "Music (AudioClip)");
        first.Wait();

        if (isEnding)
            baker.reset();
        else
            baker->Forget();
        sound->made.wait();
        EXPECT_TRUE(sound->samples.empty()) << "given up before the end, not waited for";
    }
}

} // namespace
} // namespace gatewake
