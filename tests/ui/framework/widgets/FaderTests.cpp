/*
 * Times two kinds of fader, one measured on the game clock and one on the real clock unless told
 * otherwise, and checks their states, their overlays and how often they tell of their end. The
 * tests move time in whole frames, so an end is looked for within a window and not at an exact
 * moment. Pausing by a time scale of 0 tells the two clocks apart.
 */
#include "support/TestSupport.h"

#include "game/engine/core/SimpleFader.h"
#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/render/FlatBatch.h"
#include "platform/render/Texture.h"
#include "platform/scene/Lifetime.h"
#include "ui/framework/widgets/Fader.h"

namespace gatewake {
namespace {

// Only the size is set, as no test looks at the texture's contents.
Ref<Texture> makeTexture(int width, int height) {
    const Ref<Texture> texture = GameObject::Create("Picture")->AddComponent<Texture>();
    texture->Resize(width, height);
    return texture;
}

/// Runs frames until the game clock has passed that time.
void runUntilGameTime(double time) {
    // Stops on the first frame at or past the time, so it may overshoot by up to a frame. With the
    // time scale at 0 it would not return.
    while (Time::Now() < time)
        RunFrames(1);
}

TEST(FaderTest, FadesInHoldsAndFinishesOnceOnTheGameClock) {
    // Starts well away from 0, so that a fader which measured from the clock's zero and not from
    // its own start would fail.
    runUntilGameTime(10);
    const Ref<Fader> fader = GameObject::Create("Splash")->AddComponent<Fader>();
    fader->texture = makeTexture(64, 64);
    int finished = 0;
    fader->Finished.Subscribe(*fader, [&](Fader& sender) {
        EXPECT_EQ(&sender, fader.Get());
        ++finished;
    });
    // Has to be cleared before the first frame, in which the fader would otherwise start by
    // itself.
    fader->StartAnimOnInitialise = false;
    RunFrames(1);
    ASSERT_EQ(fader->GetState(), Fader::SplashState::NotStarted);
    fader->StartAnimation();
    const double started = Time::Now();

    runUntilGameTime(started + 0.5);
    // The alpha rises over the first second, so it is 0.5 halfway, and then holds at 1 until the
    // end at 2 s.
    EXPECT_NEAR(fader->GetDrawColor().a, 0.5, 0.02);
    EXPECT_FALSE(fader->GetOverlay().IsEmpty());
    runUntilGameTime(started + 1.5);
    EXPECT_FLOAT_EQ(fader->GetDrawColor().a, 1);
    // A frame and a half early: even with an overshoot of one frame, this still lies before the
    // end.
    runUntilGameTime(started + 2 - TestFrameSeconds * 1.5);
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 0.1));
    EXPECT_GT(Time::Now() - started, 2 - 1e-9);
    EXPECT_LE(Time::Now() - started, 2 + TestFrameSeconds * 1.01);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(fader->GetState(), Fader::SplashState::Finished);
    EXPECT_TRUE(fader->GetOverlay().IsEmpty());
    RunSeconds(3);
    EXPECT_EQ(finished, 1);
}

TEST(FaderTest, NeverFinishesWhileTheGameIsPausedAndFinishesWithoutATexture) {
    const Ref<Fader> paused = GameObject::Create("Paused")->AddComponent<Fader>();
    paused->texture = makeTexture(8, 8);
    const Ref<Fader> blank = GameObject::Create("Blank")->AddComponent<Fader>();
    RunFrames(1);
    Time::SetScale(0);
    RunSeconds(5);
    // Five seconds are more than the whole animation takes, but none of them passed on the game
    // clock.
    EXPECT_EQ(paused->GetState(), Fader::SplashState::Started);
    Time::SetScale(1);
    paused->texture = {};
    RunSeconds(2.1);
    EXPECT_EQ(blank->GetState(), Fader::SplashState::Finished);
    EXPECT_TRUE(blank->GetOverlay().IsEmpty());
}

TEST(FaderTest, SettingFinishedAgainRaisesTheEventAgainAndTheHooksRunInOrder) {
    struct Splash : Fader {
        std::vector<std::string> calls;
        void OnStarted() override { calls.push_back("started"); }
        void OnFinished() override { calls.push_back("finished"); }
    };
    const Ref<Splash> splash = GameObject::Create("Splash")->AddComponent<Splash>();
    splash->StartAnimOnInitialise = false;
    splash->Finished.Subscribe(*splash, [&](Fader&) { splash->calls.push_back("event"); });
    RunFrames(1);
    EXPECT_EQ(splash->GetState(), Fader::SplashState::NotStarted);
    // Finishing a fader that never started still runs the started hook first. The second call
    // repeats only the finished hook and the event, with the hook ahead of the event.
    splash->FinishAnimation();
    splash->FinishAnimation();
    EXPECT_EQ(splash->calls, (std::vector<std::string>{"started", "finished", "event", "finished", "event"}));
}

TEST(FaderTest, PlacesItsTextureCentredAtItsOwnSizeOrOverTheScreen) {
    Host::SetDisplay({1280, 720, 0});
    const Ref<Fader> fader = GameObject::Create("Splash")->AddComponent<Fader>();
    fader->texture = makeTexture(256, 128);
    const Rect original = fader->GetDrawPosition();
    // Centred: (1280 - 256) / 2 = 512 and (720 - 128) / 2 = 296. No frame has run, so the position
    // is worked out on asking.
    EXPECT_EQ(Vec2(original.x, original.y), Vec2(512, 296));
    EXPECT_EQ(Vec2(original.width, original.height), Vec2(256, 128));
    fader->StretchMode = Fader::TextureStretchMode::FitScreen;
    // The whole screen is covered whatever the texture's shape: a 2:1 picture is stretched to 1280
    // by 720.
    const Rect fit = fader->GetDrawPosition();
    EXPECT_EQ(Vec2(fit.x, fit.y), Vec2(0, 0));
    EXPECT_EQ(Vec2(fit.width, fit.height), Vec2(1280, 720));
}

TEST(SimpleFaderTest, ShowsFadesAndCompletesOnceOnTheRealClock) {
    const Ref<GameObject> object = SpawnYaml("SimpleFader: {PlayOnAwake: true, DestroyOnComplete: true}");
    const Ref<SimpleFader> fader = object->GetComponent<SimpleFader>();
    fader->texture = makeTexture(4, 4);
    int completed = 0;
    fader->FadeComplete.Subscribe(*fader, [&](SimpleFader& sender) {
        EXPECT_EQ(sender.GetState(), SimpleFader::FadeState::Faded);
        // The object is to be destroyed on completion, but a handler still finds it whole: the
        // event comes first.
        EXPECT_FALSE(sender.IsDoomed());
        ++completed;
    });
    // No frame has run yet, so PlayOnAwake must already count when the object is spawned.
    ASSERT_EQ(fader->GetState(), SimpleFader::FadeState::Showing);
    // Pausing does not hold a fader that counts real time.
    Time::SetScale(0);
    RunFrames(1);
    EXPECT_FALSE(fader->GetOverlay().IsEmpty());
    EXPECT_EQ(fader->GetOverlay().GetBatch().GetVertices()[0].rgba, FlatBatch::Pack(Color::White));
    RunSeconds(2.1);
    EXPECT_EQ(fader->GetState(), SimpleFader::FadeState::Fading);
    RunSeconds(1);
    const std::uint32_t halfway = FlatBatch::Pack(Lerp(Color::White, Color::Black, 0.5f));
    // Compares one colour channel only. The wide tolerance allows for the fade being somewhat past
    // its middle by now.
    EXPECT_NEAR(fader->GetOverlay().GetBatch().GetVertices()[0].rgba & 0xFF, halfway & 0xFF, 16);
    RunSeconds(0.9);
    EXPECT_EQ(completed, 0);
    RunSeconds(0.1);
    EXPECT_EQ(completed, 1);
    // The whole game object goes, not just the fader on it.
    EXPECT_FALSE(object);
}

TEST(SimpleFaderTest, OnTheGameClockItWaitsWhilePausedAndWritingTheStateRestartsIt) {
    const Ref<SimpleFader> fader = GameObject::Create("Fader")->AddComponent<SimpleFader>();
    fader->UseRealTime = false;
    RunFrames(1);
    EXPECT_EQ(fader->GetState(), SimpleFader::FadeState::Inactive);
    EXPECT_TRUE(fader->GetOverlay().IsEmpty());
    fader->StartFade();
    Time::SetScale(0);
    // Longer than the showing phase lasts, so only the halted game clock can keep the fader in it.
    RunSeconds(3);
    EXPECT_EQ(fader->GetState(), SimpleFader::FadeState::Showing);
    Time::SetScale(1);
    RunSeconds(2.1);
    EXPECT_EQ(fader->GetState(), SimpleFader::FadeState::Fading);
    // Writing the state also restarts its time: 1.9 s later it is still showing, although far more
    // than that has passed since StartFade.
    fader->SetState(SimpleFader::FadeState::Showing);
    RunSeconds(1.9);
    EXPECT_EQ(fader->GetState(), SimpleFader::FadeState::Showing);
}

} // namespace
} // namespace gatewake
