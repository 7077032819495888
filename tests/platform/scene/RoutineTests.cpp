/*
 * Drives coroutines started on components and checks when they step, what they wait for and what
 * ends them. Witness and Farewell are locals of endless coroutines, so their destructors report
 * through raw pointers when the coroutine's frame is destroyed. What they point at belongs to the
 * test and must outlive the routine. Expected step counts include the first step, which
 * StartRoutine runs inside the call.
 */
#include "Probe.h"

#include "platform/core/Time.h"
#include "platform/scene/FrameLoop.h"

using testing::ElementsAre;

namespace gatewake {

namespace {

/// Notes when the routine that holds it is torn down.
struct Witness {
    bool* isGone;
    ~Witness() { *isGone = true; }
};

// The coroutine keeps only a reference to the vector, which must therefore outlive it.
Routine countFrames(std::vector<std::int64_t>& frames) {
    frames.push_back(Time::FrameCount());
    co_await NextFrame();
    frames.push_back(Time::FrameCount());
    co_await NextFrame();
    frames.push_back(Time::FrameCount());
}

// Never returns by itself, so the witness is destroyed only when something outside ends the
// routine.
Routine holdWitness(bool* isGone, int* steps) {
    Witness witness{isGone};
    for (;;) {
        ++*steps;
        co_await NextFrame();
    }
}

/// Tells whether its memory has been freed.
class Mortal : public Component {
public:
    bool* isFreed = nullptr;

    // Writes through isFreed without a check, so a test must set it before the component is
    // destroyed.
    ~Mortal() override { *isFreed = true; }
};

/// Notes, as the routine that holds it is torn down, whether its owner's memory was already freed, and starts a
/// routine elsewhere, as a local with a destructor of its own may.
struct Farewell {
    const bool* isOwnerFreed;
    bool* wasOwnerFreed;
    Ref<Probe> heir;
    int* heirSteps;

    // Reads the owner's flag before anything else, so that the result tells the state at the
    // moment of teardown. The heir may have ended too, so it is tested before it is followed.
    ~Farewell() {
        *wasOwnerFreed = *isOwnerFreed;
        if (heir)
            heir->StartRoutine([](int* steps) -> Routine {
                ++*steps;
                co_return;
            }(heirSteps));
    }
};

Routine holdFarewell(const bool* isOwnerFreed, bool* wasOwnerFreed, Ref<Probe> heir, int* heirSteps) {
    const Farewell farewell{isOwnerFreed, wasOwnerFreed, heir, heirSteps};
    for (;;)
        co_await NextFrame();
}

} // namespace

TEST(Routine, RunsItsFirstStepInTheCallAndOneStepAFrameAfter) {
    const Ref<Probe> owner = MakeProbe("A");
    std::vector<std::int64_t> frames;
    RunFrames(1);
    owner->On("Update", [&] {
        // Without this, the Update of each later frame would start another routine.
        owner->actions.clear();
        owner->StartRoutine(countFrames(frames));
    });
    RunFrames(4);
    // Started in frame 2's update, which routines follow: its next step is still frame 3's.
    EXPECT_THAT(frames, ElementsAre(2, 3, 4));
}

TEST(Routine, WaitsInGameOrRealSecondsOrForACondition) {
    const Ref<Probe> owner = MakeProbe("A");
    Time::SetScale(0.5);
    std::vector<std::string> done;
    bool flag = false;
    // State is passed as parameters because a coroutine keeps its parameters but not the captures
    // of the temporary lambda that made it.
    owner->StartRoutine([](std::vector<std::string>& done) -> Routine {
        co_await WaitSeconds(0.5);
        done.push_back("game");
    }(done));
    owner->StartRoutine([](std::vector<std::string>& done) -> Routine {
        co_await WaitRealSeconds(0.5);
        done.push_back("real");
    }(done));
    owner->StartRoutine([](std::vector<std::string>& done, bool& flag) -> Routine {
        co_await WaitUntil([&flag] { return flag; });
        done.push_back("until");
    }(done, flag));
    // At half scale, 0.6 real seconds are 0.3 game seconds, short of the 0.5 waited for. The later
    // 0.5 makes 1.1 real and 0.55 game seconds, so the game wait ends last, after the flag was
    // seen.
    RunSeconds(0.6);
    EXPECT_THAT(done, ElementsAre("real"));
    flag = true;
    RunSeconds(0.5);
    EXPECT_THAT(done, ElementsAre("real", "until", "game"));
}

TEST(Routine, EndsWithItsOwnerOrItsObjectsDeactivationButNotWhenOnlyDisabled) {
    struct Case {
        const char* name;
        std::function<void(Probe&)> end;
        bool ends;
        /// A doomed owner is still there for the rest of its frame.
        int steps;
    };
    const std::vector<Case> cases{
        {"destroyed", [](Probe& owner) { Destroy(&owner.GetGameObject()); }, true, 3},
        {"destroyed at once", [](Probe& owner) { DestroyImmediate(Ref<Component>(owner)); }, true, 2},
        {"deactivated", [](Probe& owner) { owner.GetGameObject().SetActive(false); }, true, 2},
        {"parent deactivated", [](Probe& owner) { owner.GetGameObject().GetParent()->SetActive(false); }, true, 2},
        {"stopped", [](Probe& owner) { owner.StopRoutines(); }, true, 2},
        {"disabled", [](Probe& owner) { owner.SetEnabled(false); }, false, 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Ref<GameObject> parent = GameObject::Create("Parent");
        const Ref<Probe> owner = MakeProbe("A", parent);
        bool isGone = false;
        int steps = 0;
        // The first step is taken here and the second in the frame below. An end that acts at once
        // leaves the count at 2, Destroy allows one more step, and a disabled owner goes on to 4.
        owner->StartRoutine(holdWitness(&isGone, &steps));
        RunFrames(1);
        test.end(*owner);
        RunFrames(2);
        EXPECT_EQ(isGone, test.ends);
        EXPECT_EQ(steps, test.steps);
        // Activating the objects again must not revive the routine. Owners that were destroyed
        // read as empty and skip this.
        if (owner && test.ends) {
            owner->GetGameObject().SetActive(true);
            parent->SetActive(true);
            RunFrames(1);
            EXPECT_EQ(steps, test.steps) << "a routine that ended stays ended";
        }
        // The disabled owner's routine still runs here. Ending it now keeps it from writing to
        // isGone and steps after this round of the loop.
        DestroyImmediate(parent);
        RunFrames(1);
        EXPECT_TRUE(isGone);
    }
}

TEST(Routine, WhatItThrowsIsLoggedAndEndsIt) {
    const Ref<Probe> owner = MakeProbe("Thrower");
    int steps = 0;
    owner->StartRoutine([](int& steps) -> Routine {
        ++steps;
        co_await NextFrame();
        ++steps;
        throw std::runtime_error("routine failed");
    }(steps));
    {
        ExpectedError expected("Thrower (Probe): routine failed");
        // The throw comes in the first of these frames; the others show that the routine is not
        // stepped again.
        RunFrames(3);
    }
    EXPECT_EQ(steps, 2);
}

} // namespace gatewake

namespace gatewake {

TEST(Routine, IsTornDownBeforeItsOwnersMemoryIsFreed) {
    const std::vector<std::pair<const char*, std::function<void(GameObject&)>>> ends{
        {"destroyed", [](GameObject& object) { Destroy(&object); }},
        {"destroyed at once", [](GameObject& object) { DestroyImmediate(&object); }},
        {"reset", [](GameObject&) { FrameLoop::Reset(); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        const Ref<Probe> heir = MakeProbe("Heir");
        const Ref<Mortal> owner = GameObject::Create("Owner")->AddComponent<Mortal>();
        bool isFreed = false;
        // Starts as true, so a Farewell that was never destroyed fails the check below.
        bool wasFreed = true;
        int heirSteps = 0;
        owner->isFreed = &isFreed;
        owner->StartRoutine(holdFarewell(&isFreed, &wasFreed, heir, &heirSteps));
        RunFrames(1);
        end(owner->GetGameObject());
        RunFrames(2);
        EXPECT_TRUE(isFreed);
        EXPECT_FALSE(wasFreed);
        // The reset may end the heir as well, so a step is expected only where the heir still
        // exists.
        EXPECT_EQ(heirSteps, heir ? 1 : 0);
        FrameLoop::Reset();
    }
}

} // namespace gatewake
