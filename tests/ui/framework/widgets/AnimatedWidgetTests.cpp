/*
 * Runs small animated widgets frame by frame and checks the colours, alphas, texts and active
 * flags that they write. The fade-in and the colour lerp are run with the time scale at 0 to show
 * that they follow the real clock, while the typed text is timed against the game clock. Time
 * moves in whole frames, so values in mid-animation are compared with a tolerance and only resting
 * values exactly. Several widgets are built on an inactive object, because they read their
 * settings when it is activated.
 */
#include "support/TestSupport.h"

#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/framework/widgets/FadeInWidget.h"
#include "ui/framework/widgets/FlickerPanelsAlpha.h"
#include "ui/framework/widgets/GraphicColourLerp.h"
#include "ui/framework/widgets/RollingTextUI.h"
#include "ui/framework/widgets/SimpleLabelCycler.h"
#include "ui/framework/widgets/SpriteSineColor.h"

#include <cmath>
#include <numbers>

namespace gatewake {
namespace {

TEST(FadeInWidgetTest, FadesInOnlyAfterItsOwnObjectWasHidden) {
    const Ref<GameObject> parent = GameObject::Create("Panel");
    const Ref<GameObject> object = GameObject::Create("Badge", parent);
    const Ref<Image> image = object->AddComponent<Image>();
    // An alpha below 1 shows that the fade returns to the image's own alpha and not to full
    // opacity.
    image->color = Color{0.2f, 0.4f, 0.6f, 0.8f};
    object->AddComponent<FadeInWidget>()->FadeRate = 2;
    RunFrames(1);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);

    // Hiding the parent leaves the object's own active flag set, and the widget must not take that
    // for a reason to fade.
    parent->SetActive(false);
    parent->SetActive(true);
    RunFrames(1);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);

    object->SetActive(false);
    // The alpha falls to 0 already on hiding, so the image cannot flash at full strength when it
    // is shown again.
    EXPECT_FLOAT_EQ(image->color.a, 0);
    Time::SetScale(0);
    object->SetActive(true);
    RunSeconds(0.25);
    // The rate applies to the share of the resting alpha: 0.25 s at rate 2 is half, and half of
    // 0.8 is 0.4. After 0.55 s the share would be 1.1, so it stops at the full 0.8.
    EXPECT_NEAR(image->color.a, 0.4f, 0.02f);
    EXPECT_FLOAT_EQ(image->color.r, 0.2f);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
}

// Sets up two panels on objects of their own, so that they can be compared with each other and one
// can be destroyed alone.
class FlickerPanelsAlphaTest : public testing::Test {
protected:
    void SetUp() override {
        flicker = GameObject::Create("Hud")->AddComponent<FlickerPanelsAlpha>();
        for (const char* name : {"Left", "Right"})
            flicker->TargetPanels.push_back(GameObject::Create(name)->AddComponent<CanvasGroup>());
    }

    float alphaOf(int panel) const { return flicker->TargetPanels[panel]->Alpha; }

    Ref<FlickerPanelsAlpha> flicker;
};

TEST_F(FlickerPanelsAlphaTest, DropsEveryPanelToOneAlphaAndBringsThemBack) {
    // Equal limits pin each random range to one value. The first drop comes in the first frame
    // regardless of the 10 s, which only keep a second drop out of this test.
    flicker->MinTimeBeforeFlicker = flicker->MaxTimeBeforeFlicker = 10;
    flicker->MinRestoreDelay = flicker->MaxRestoreDelay = 0.5f;
    flicker->MinAlphaRestoreRate = flicker->MaxAlphaRestoreRate = 1;
    RunFrames(1);
    const float dropped = alphaOf(0);
    EXPECT_LE(dropped, 0.2f);
    EXPECT_EQ(alphaOf(1), dropped);
    RunSeconds(0.45);
    EXPECT_EQ(alphaOf(0), dropped);
    RunSeconds(0.3);
    // 0.75 s after the drop, 0.5 s of delay are over and 0.25 s of recovery at rate 1 have added
    // 0.25. The drop itself is random, so the check is relative to it.
    EXPECT_NEAR(alphaOf(0), dropped + 0.25f, 0.05f);
    RunSeconds(2);
    EXPECT_GE(alphaOf(0), 1);
    // The last step may carry the alpha past 1, but by less than a thirtieth.
    EXPECT_LT(alphaOf(0), 1 + 1.f / 30);
}

TEST_F(FlickerPanelsAlphaTest, WithoutFlickeringLoweredPanelsComeBackAndDisablingSetsTheDesiredAlpha) {
    RunFrames(1);
    ASSERT_LE(alphaOf(0), 0.2f);
    flicker->AllowFlickering = false;
    // The ended panel stays in the list, so the frames below also show that the widget copes with
    // an empty entry.
    Destroy(Ref<GameObject>(&flicker->TargetPanels[1]->GetGameObject()));
    float last = alphaOf(0);
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        // An alpha that never falls shows that no new flicker has begun.
        EXPECT_GE(alphaOf(0), last);
        last = alphaOf(0);
    }
    EXPECT_GE(last, 1);
    flicker->PanelDesiredAlpha = 0.9f;
    // Disabling writes the desired alpha even when that lowers a panel that had fully recovered.
    flicker->SetEnabled(false);
    EXPECT_FLOAT_EQ(alphaOf(0), 0.9f);
}

TEST(GraphicColourLerpTest, MovesTheColourOverItsDurationOnTheRealClockAndClampsItsTime) {
    const Ref<GameObject> object = GameObject::Create("Glow");
    // Kept inactive until the graphic, the duration and the multiply flag are set, as the lerp
    // needs them when it wakes.
    object->SetActive(false);
    const Ref<Label> label = object->AddComponent<Label>();
    label->color = Color{1, 0.5f, 1, 1};
    const Ref<GraphicColourLerp> lerp = object->AddComponent<GraphicColourLerp>();
    lerp->graphic = label;
    lerp->Duration = 2;
    lerp->MultiplyInitialColor = true;
    object->SetActive(true);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_NEAR(label->color.a, 0.5f, 0.02f);
    // Green rests at the label's own 0.5, since the lerp multiplies the initial colour and does
    // not replace it.
    EXPECT_FLOAT_EQ(label->color.g, 0.5f);
    EXPECT_FALSE(lerp->IsComplete());
    RunSeconds(2);
    EXPECT_TRUE(lerp->IsComplete());
    // Three seconds have run, but the elapsed time stops at the duration of 2.
    EXPECT_FLOAT_EQ(lerp->GetElapsedTime(), 2);

    // Progress is a fraction of the duration: 2 would mean 4 s and is held to 2 s. Below, -1 s is
    // held to 0.
    lerp->SetProgress(2);
    EXPECT_FLOAT_EQ(lerp->GetElapsedTime(), 2);
    lerp->SetElapsedTime(-1);
    EXPECT_FLOAT_EQ(lerp->GetElapsedTime(), 0);
    lerp->Reset();
    EXPECT_FLOAT_EQ(label->color.a, 0);
    lerp->Complete();
    EXPECT_FLOAT_EQ(label->color.a, 1);
}

TEST(SpriteSineColorTest, SwingsWithThePhaseOfTheClock) {
    // Moves the clock on before the widget exists, so a phase counted from the widget's own start
    // would fail the check.
    RunSeconds(1);
    const Ref<GameObject> object = GameObject::Create("Pulse");
    const Ref<Image> image = object->AddComponent<Image>();
    const Ref<SpriteSineColor> pulse = object->AddComponent<SpriteSineColor>();
    pulse->from = Color::Black;
    pulse->to = Color::White;
    pulse->Speed = std::numbers::pi_v<float>;
    RunFrames(1);
    const double t = Time::Now();
    EXPECT_NEAR(image->color.r, (std::sin(std::numbers::pi * t) + 1) / 2, 1e-4);
    // With a speed of pi, 0.5 s gives sin(pi/2) = 1 and so the end colour, while 1.5 s gives -1
    // and the start colour.
    EXPECT_EQ(pulse->GetColor(0.5).r, 1);
    EXPECT_EQ(pulse->GetColor(1.5).r, 0);
    pulse->Reset();
    EXPECT_EQ(image->color, Color::Black);
}

class SimpleLabelCyclerTest : public testing::Test {
protected:
    // The root stays inactive until the labels and the index are in place, so the cycler wakes
    // with its final set-up. An index outside the labels may be passed.
    Ref<SimpleLabelCycler> make(int count, int index) {
        const Ref<GameObject> root = GameObject::Create("Cycler");
        root->SetActive(false);
        const Ref<SimpleLabelCycler> cycler = root->AddComponent<SimpleLabelCycler>();
        for (int i = 0; i < count; ++i)
            cycler->Labels.push_back(GameObject::Create("Label", root)->AddComponent<Label>());
        cycler->CurIndex = index;
        root->SetActive(true);
        return cycler;
    }

    // Reads each label's own flag, the one that the cycler switches, so the state of the root does
    // not matter.
    static std::vector<bool> shown(const SimpleLabelCycler& cycler) {
        std::vector<bool> active;
        active.reserve(cycler.Labels.size());
        for (const Ref<Label>& label : cycler.Labels)
            active.push_back(label->GetGameObject().IsActiveSelf());
        return active;
    }
};

TEST_F(SimpleLabelCyclerTest, ShowsOneLabelAndWrapsBothWays) {
    const Ref<SimpleLabelCycler> cycler = make(3, 2);
    EXPECT_EQ(shown(*cycler), (std::vector<bool>{false, false, true}));
    cycler->CycleLabel(1);
    EXPECT_EQ(cycler->CurIndex, 0);
    EXPECT_EQ(shown(*cycler), (std::vector<bool>{true, false, false}));
    // From 0, four steps back over three labels end at 2. A plain C++ remainder would give -1
    // here, so the wrap has to handle negative sums.
    cycler->CycleLabel(-4);
    EXPECT_EQ(cycler->CurIndex, 2);
    EXPECT_EQ(cycler->GetCurrentLabel(), cycler->Labels[2]);
    EXPECT_EQ(shown(*cycler), (std::vector<bool>{false, false, true}));
}

TEST_F(SimpleLabelCyclerTest, WithNoLabelsTheIndexIsZeroAndNothingIsShown) {
    const Ref<SimpleLabelCycler> cycler = make(0, 3);
    EXPECT_FALSE(cycler->GetCurrentLabel());
    // Without labels there is nothing to wrap by. The index still has to come out as 0, with no
    // division by the count.
    cycler->CycleLabel(1);
    EXPECT_EQ(cycler->CurIndex, 0);
    EXPECT_FALSE(cycler->GetCurrentLabel());
}

class RollingTextUITest : public testing::Test {
protected:
    void SetUp() override {
        const Ref<GameObject> root = GameObject::Create("Intro");
        label = GameObject::Create("Text", root)->AddComponent<Label>();
        rolling = root->AddComponent<RollingTextUI>();
        rolling->label = label;
        // The event carries the old state and the sender already has the new one, so each change
        // is kept as a pair.
        rolling->StateChanged.Subscribe(*rolling, [this](RollingTextUI& sender, RollingTextUI::ShowMessageState old) {
            changes.emplace_back(old, sender.GetState());
        });
    }

    using State = RollingTextUI::ShowMessageState;
    Ref<Label> label;
    Ref<RollingTextUI> rolling;
    std::vector<std::pair<State, State>> changes;
};

TEST_F(RollingTextUITest, TypesShowsFadesAndClearsOnTheGameClock) {
    rolling->SetText("Hello");
    EXPECT_EQ(rolling->GetState(), State::Building);
    EXPECT_TRUE(label->GetGameObject().IsActiveSelf());
    std::vector<std::string> typed;
    ASSERT_TRUE(RunUntil(
        [&] {
            // A letter can last for several frames, so a text is noted only when it differs from
            // the last one.
            if (typed.empty() || typed.back() != label->Text)
                typed.push_back(label->Text);
            return rolling->GetState() == State::Show;
        },
        1));
    EXPECT_EQ(typed, (std::vector<std::string>{"", "H", "He", "Hel", "Hell", "Hello"}));
    EXPECT_GE(Time::Now(), 0.29);
    EXPECT_LE(Time::Now(), 0.41);
    // The full text stays for about 3 s and then fades for 1 s: half a second into the fade the
    // alpha is near 0.5, and a little past its end the label is cleared and hidden.
    RunSeconds(3.05);
    EXPECT_EQ(rolling->GetState(), State::FadeOut);
    RunSeconds(0.5);
    EXPECT_NEAR(label->color.a, 0.5f, 0.05f);
    RunSeconds(0.55);
    EXPECT_EQ(rolling->GetState(), State::None);
    EXPECT_EQ(label->Text, "");
    EXPECT_FALSE(label->GetGameObject().IsActiveSelf());
    EXPECT_EQ(changes, (std::vector<std::pair<State, State>>{{State::None, State::Building},
                                                             {State::Building, State::Show},
                                                             {State::Show, State::FadeOut},
                                                             {State::FadeOut, State::None}}));
}

TEST_F(RollingTextUITest, ALongFrameTypesSeveralLettersAndAnEmptyTextOnlyClears) {
    rolling->SetText("Longer text");
    RunFrames(1);
    // One frame of 0.1 s is long enough for two letters, so typing must catch up and not add one
    // letter per frame.
    FrameLoop::RunFrame(0.1);
    EXPECT_EQ(label->Text, "Lo");
    // Without expiry the text stays in Show, even over the 10 s below, which would otherwise cover
    // both the wait and the fade.
    rolling->ShowExpiry = false;
    rolling->FinishBuilding();
    EXPECT_EQ(label->Text, "Longer text");
    RunSeconds(10);
    EXPECT_EQ(rolling->GetState(), State::Show);
    // Setting an empty text goes straight to None, even from a Show that never expires.
    rolling->SetText("");
    EXPECT_EQ(rolling->GetState(), State::None);
    EXPECT_EQ(label->Text, "");
}

TEST(RollingTextUIWarningTest, WarnsWithoutALabel) {
    std::vector<std::string> warnings;
    const Log::Sink outer = Log::SetSink([&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Warning)
            warnings.push_back(message);
    });
    GameObject::Create("Intro")->AddComponent<RollingTextUI>();
    // The old sink is put back before the assertions: a failed ASSERT returns at once, and the
    // temporary sink refers to a local list.
    Log::SetSink(outer);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::StartsWith("RollingTextUI missing Label Component"));
}

} // namespace
} // namespace gatewake
