/*
 * Pins down when components hear their hooks, from creation to destruction, and how the clocks
 * behind a frame behave. Probes write lines such as A.Update to a common list, and TakeHeard
 * returns what has gathered and empties it, so each check covers the time since the last take. In
 * a frame the physics steps come first, then Update, then LateUpdate, and what was destroyed ends
 * last. Some tests also look at the scheduler's list for a hook, which a component can leave,
 * rejoin or rest in.
 */
#include "Probe.h"

#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Resting.h"
#include "platform/scene/SceneTree.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace gatewake {

namespace {

using Heard = std::vector<std::string>;

} // namespace

TEST(Lifecycle, HooksComeInOrderFromCreationToDestruction) {
    const Ref<Probe> probe = MakeProbe("A");
    EXPECT_THAT(Probe::TakeHeard(), ElementsAre("A.Awake", "A.OnEnable"));

    // 1/60 s is not yet a physics step; the second frame makes one.
    RunFrames(2);
    EXPECT_THAT(Probe::TakeHeard(),
                ElementsAre("A.Start", "A.Update", "A.LateUpdate", "A.FixedUpdate", "A.Update", "A.LateUpdate"));

    // Asked for between two frames, so the object still gets a whole frame of hooks before its
    // ending ones.
    Destroy(&probe->GetGameObject());
    EXPECT_THAT(Probe::TakeHeard(), IsEmpty());
    RunFrames(1);
    EXPECT_THAT(Probe::TakeHeard(),
                ElementsAre("A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"));
    EXPECT_FALSE(probe);
}

TEST(Lifecycle, ActivationRunsHooksInsideTheCallAndAwakesOnlyOnce) {
    const Ref<GameObject> parent = GameObject::Create("Parent");
    parent->SetActive(false);
    // Created below an inactive parent, so Awake is held back until the parent is switched on.
    MakeProbe("Child", parent);
    RunFrames(1);
    EXPECT_THAT(Probe::TakeHeard(), IsEmpty()) << "nothing is heard below an inactive object";

    parent->SetActive(true);
    EXPECT_THAT(Probe::TakeHeard(), ElementsAre("Child.Awake", "Child.OnEnable"));
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(Probe::TakeHeard(), ElementsAre("Child.OnDisable", "Child.OnEnable"));
}

TEST(Lifecycle, ActiveSelfDiffersFromActiveInHierarchy) {
    const Ref<GameObject> parent = GameObject::Create("Parent");
    const Ref<GameObject> child = GameObject::Create("Child", parent);
    parent->SetActive(false);
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_FALSE(child->IsActiveInHierarchy());
    // The child's own switch is kept apart from the parent's, so the parent coming back does not
    // bring the child back.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_FALSE(child->IsActiveInHierarchy());
}

TEST(Lifecycle, AComponentDisabledOnAnActiveObjectAwakesButIsNotEnabled) {
    const Ref<GameObject> object = GameObject::Create("A");
    // Switched off first, because on an active object Awake and OnEnable would run inside
    // AddComponent, before the probe could be disabled.
    object->SetActive(false);
    const Ref<Probe> probe = object->AddComponent<Probe>();
    probe->SetEnabled(false);
    object->SetActive(true);
    RunFrames(1);
    EXPECT_THAT(Probe::TakeHeard(), ElementsAre("A.Awake"));
    probe->SetEnabled(true);
    RunFrames(1);
    // Start comes ahead of whichever frame hook is first; here that is FixedUpdate, as the second
    // frame brings a physics step.
    EXPECT_THAT(Probe::TakeHeard(), ElementsAre("A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

TEST(Lifecycle, DeactivatingItselfInsideUpdateRunsOnDisableAtOnceAndStopsLaterHooks) {
    const Ref<Probe> probe = MakeProbe("A");
    RunFrames(1);
    Probe::TakeHeard();
    probe->On("Update", [&] {
        // OnDisable runs before SetActive returns, so its line stands ahead of the one pushed
        // next, and LateUpdate is no longer heard in this frame.
        probe->GetGameObject().SetActive(false);
        Probe::Heard().push_back("after SetActive");
    });
    RunFrames(1);
    EXPECT_THAT(Probe::TakeHeard(), ElementsAre("A.FixedUpdate", "A.Update", "A.OnDisable", "after SetActive"));
}

TEST(Lifecycle, AHookThatDeactivatesASiblingStopsItsHooksInTheSameActivation) {
    const Ref<GameObject> parent = GameObject::Create("Parent");
    parent->SetActive(false);
    const Ref<Probe> first = MakeProbe("First", parent);
    const Ref<Probe> second = MakeProbe("Second", parent);
    // First hears this before Second has been reached, so Second is off by its turn and does not
    // even awake.
    first->On("OnEnable", [&] { second->GetGameObject().SetActive(false); });
    parent->SetActive(true);
    EXPECT_THAT(Probe::TakeHeard(), ElementsAre("First.Awake", "First.OnEnable"));
}

TEST(Lifecycle, ComponentsAddedAtRunTimeAwakeAtOnceAndStartBeforeTheirFirstHook) {
    const Ref<Probe> spawner = MakeProbe("Spawner");
    spawner->On("Update", [&] {
        // Emptied at once, so that one Late is made and not one in each of the three frames.
        spawner->actions.clear();
        MakeProbe("Late");
        Probe::Heard().push_back("Late.made");
    });
    RunFrames(3);
    Heard late;
    for (const std::string& heard : Probe::TakeHeard())
        if (heard.starts_with("Late."))
            late.push_back(heard);
    // Made during the Update of the first frame, Late misses that Update but gets Start and
    // LateUpdate; the two frames after it are whole.
    EXPECT_THAT(late, ElementsAre("Late.Awake", "Late.OnEnable", "Late.made", "Late.Start", "Late.LateUpdate",
                                  "Late.FixedUpdate", "Late.Update", "Late.LateUpdate", "Late.FixedUpdate",
                                  "Late.Update", "Late.LateUpdate"));
}

TEST(Lifecycle, TemplatesNeverGetHooks) {
    const Ref<GameObject> root = GameObject::CreateTemplate("Template");
    root->AddComponent<Probe>();
    GameObject::Create("Child", root)->AddComponent<Probe>();
    root->SetActive(true);
    RunFrames(2);
    EXPECT_THAT(Probe::TakeHeard(), IsEmpty());
    // Whatever is created below a template is a template too.
    EXPECT_TRUE(GameObject::Create("Child", root)->IsTemplate());
    DestroyImmediate(root);
    EXPECT_THAT(Probe::TakeHeard(), IsEmpty());
}

TEST(Lifecycle, UpdateOrderThenOrderOfEnabling) {
    const Ref<Probe> late = MakeProbe("Late");
    late->Order = 10;
    // The order was changed after the probe had been enabled; switching it off and on lists it
    // anew under the new value.
    late->SetEnabled(false);
    late->SetEnabled(true);
    const Ref<Probe> b = MakeProbe("B");
    const Ref<Probe> early = MakeProbe("Early");
    early->Order = -10;
    early->SetEnabled(false);
    early->SetEnabled(true);
    MakeProbe("A");
    // Re-enabling goes to the back of its order.
    b->SetEnabled(false);
    b->SetEnabled(true);
    RunFrames(1);
    Heard updates;
    for (const std::string& heard : Probe::TakeHeard())
        if (heard.ends_with(".Update"))
            updates.push_back(heard);
    // Early at -10 goes first and Late at 10 last. A and B share an order, and B, though made
    // before A, was enabled after it.
    EXPECT_THAT(updates, ElementsAre("Early.Update", "A.Update", "B.Update", "Late.Update"));
}

TEST(Lifecycle, OnlyComponentsThatOverrideAHookAreCalled) {
    // A hundred components without an Update of their own must not be listed for it, so the count
    // of 1 below is the probe alone.
    for (int i = 0; i < 100; ++i)
        GameObject::Create("Quiet")->AddComponent<Inert>();
    const Ref<Probe> probe = MakeProbe("Loud");
    RunFrames(2);
    EXPECT_EQ(Scheduler::CountListed(FrameHook::Update), 1);

    probe->SetListening(FrameHook::Update, false);
    Probe::TakeHeard();
    RunFrames(1);
    EXPECT_THAT(Probe::TakeHeard(), ElementsAre("Loud.FixedUpdate", "Loud.LateUpdate"));
    probe->SetListening(FrameHook::Update, true);
    RunFrames(1);
    EXPECT_THAT(Probe::TakeHeard(), ElementsAre("Loud.FixedUpdate", "Loud.Update", "Loud.LateUpdate"));
}

TEST(Lifecycle, ARestingComponentIsPassedOverAndWakesInItsOwnPlace) {
    const Ref<Probe> a = MakeProbe("A");
    const Ref<Probe> b = MakeProbe("B");
    const Ref<Probe> c = MakeProbe("C");
    RestInHook(*b, FrameHook::Update);
    EXPECT_FALSE(IsRestingInHook(*b, FrameHook::Update)) << "one that has not started does not rest";
    const auto updates = [] {
        Heard heard;
        for (const std::string& line : Probe::TakeHeard())
            if (line.ends_with(".Update"))
                heard.push_back(line);
        return heard;
    };
    RunFrames(1);
    // Called just to empty the list of what the first frame left in it.
    updates();

    RestInHook(*b, FrameHook::Update);
    // A's leaving packs the list at the end of the walk, and B's rest outlives the move.
    a->SetListening(FrameHook::Update, false);
    RunFrames(1);
    EXPECT_THAT(updates(), ElementsAre("C.Update"));
    EXPECT_TRUE(IsRestingInHook(*b, FrameHook::Update));
    EXPECT_FALSE(IsRestingInHook(*b, FrameHook::LateUpdate));
    // A resting component still counts as listed: B and C make 2, and A has left.
    EXPECT_EQ(Scheduler::CountListed(FrameHook::Update), 2);

    WakeInHook(*b, FrameHook::Update);
    // A goes to the back of the list, while B wakes in the place it kept, which gives B, C, A.
    a->SetListening(FrameHook::Update, true);
    RunFrames(1);
    EXPECT_THAT(updates(), ElementsAre("B.Update", "C.Update", "A.Update"));

    // Listening again after a pause wakes a resting component.
    RestInHook(*c, FrameHook::Update);
    c->SetListening(FrameHook::Update, false);
    c->SetListening(FrameHook::Update, true);
    EXPECT_FALSE(IsRestingInHook(*c, FrameHook::Update));
    // One that rests in its own hook is not called in that walk.
    b->On("Update", [&] { RestInHook(*a, FrameHook::Update); });
    // B is walked before A, so A is put to rest before its turn and left out of this same walk.
    RunFrames(1);
    EXPECT_THAT(updates(), ElementsAre("B.Update", "C.Update"));
}

TEST(Lifecycle, ACrowdKeepsItsOrderAndItsRestsWhetherItsEmptyEntriesWaitOrArePacked) {
    std::vector<Ref<Probe>> crowd;
    crowd.reserve(20);
    for (int i = 0; i < 20; ++i)
        crowd.push_back(MakeProbe(std::to_string(i)));
    RunFrames(1);
    // Cuts the seven characters of .Update off each line, which leaves the bare number of the
    // probe.
    const auto updates = [] {
        Heard heard;
        for (const std::string& line : Probe::TakeHeard())
            if (line.ends_with(".Update"))
                heard.push_back(line.substr(0, line.size() - 7));
        return heard;
    };
    updates();

    // One leaving of twenty leaves its entry empty; the rest are walked in their places.
    crowd[0]->SetListening(FrameHook::Update, false);
    RestInHook(*crowd[1], FrameHook::Update);
    RunFrames(1);
    Heard expected;
    for (int i = 2; i < 20; ++i)
        expected.push_back(std::to_string(i));
    EXPECT_EQ(updates(), expected);
    EXPECT_EQ(Scheduler::CountListed(FrameHook::Update), 19);

    // Enough leave for the list to be packed; the rest and the order outlive the move.
    for (int i = 2; i < 6; ++i)
        crowd[static_cast<std::size_t>(i)]->SetListening(FrameHook::Update, false);
    RunFrames(1);
    // Drops 2 to 5, which leaves 6 to 19: fourteen are called, and the resting 1 makes it fifteen
    // listed.
    expected.erase(expected.begin(), expected.begin() + 4);
    EXPECT_EQ(updates(), expected);
    EXPECT_EQ(Scheduler::CountListed(FrameHook::Update), 15);
    EXPECT_TRUE(IsRestingInHook(*crowd[1], FrameHook::Update));

    WakeInHook(*crowd[1], FrameHook::Update);
    crowd[0]->SetListening(FrameHook::Update, true);
    RunFrames(1);
    // Probe 1 wakes at the front, where it rested; probe 0 listens anew and joins at the back.
    expected.insert(expected.begin(), "1");
    expected.push_back("0");
    EXPECT_EQ(updates(), expected);
    EXPECT_EQ(Scheduler::CountListed(FrameHook::Update), 16);
}

TEST(Lifecycle, UpdatesGoOnAtTimeScaleZeroWithoutPhysicsSteps) {
    MakeProbe("A");
    RunFrames(1);
    Time::SetScale(0);
    Probe::TakeHeard();
    const double before = Time::Now();
    RunFrames(10);
    const Heard heard = Probe::TakeHeard();
    EXPECT_EQ(std::ranges::count(heard, "A.Update"), 10);
    EXPECT_EQ(std::ranges::count(heard, "A.FixedUpdate"), 0);
    EXPECT_EQ(Time::Now(), before);
    // The frame before the pause makes eleven in all, so real time lies above ten frames.
    EXPECT_GT(Time::RealNow(), 10 * TestFrameSeconds);
}

TEST(Lifecycle, ClocksScaleAndCapAFrame) {
    // A scale above the limit is cut down to it and not refused.
    Time::SetScale(9);
    EXPECT_EQ(Time::GetScale(), Time::MaxScale);
    Time::SetScale(2);
    // The cap comes before the scale: of this second the game clock takes MaxFrameSeconds and
    // doubles it, while the real clock takes it whole.
    FrameLoop::RunFrame(1.0);
    EXPECT_DOUBLE_EQ(Time::RealNow(), 1.0);
    EXPECT_NEAR(Time::Now(), 2 * FrameLoop::MaxFrameSeconds, 1e-9);
    EXPECT_EQ(Time::StepCount(), 10);
    double stepTime = 0;
    float stepDelta = 0;
    const Ref<Probe> probe = MakeProbe("A");
    probe->On("FixedUpdate", [&] {
        stepTime = Time::Now();
        stepDelta = Time::Delta();
    });
    FrameLoop::RunFrame(0.01);
    // Inside a step Now gives the time of that step: ten steps had reached 0.2 s, and this is the
    // eleventh.
    EXPECT_NEAR(stepTime, 0.22, 1e-6);
    EXPECT_EQ(stepDelta, Time::FixedStep);
    // After the steps Delta is that of the frame again: 0.01 s doubled by the scale.
    EXPECT_FLOAT_EQ(Time::Delta(), 0.02f);
}

} // namespace gatewake
