/*
 * Loads scenes from templates held in a map and checks the order of hooks, the timing, failed
 * loads, lookups and what is left behind. The fixture installs findTemplate as the source of
 * Scenes and puts the previous source back when it is destroyed, so a test registers a template
 * under a name and asks for it. A request returns its load object at once while the work is done
 * in a later frame, so frames must run before isDone and root tell the outcome.
 */
#include "Probe.h"

#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scenes.h"

using testing::ElementsAre;

namespace gatewake {

namespace {

/// Scenes by name, made by each test.
std::map<std::string, Ref<GameObject>, std::less<>>& sceneTemplates() {
    // The transparent comparison lets findTemplate look up a string_view without building a
    // string.
    static std::map<std::string, Ref<GameObject>, std::less<>> templates;
    return templates;
}

const StaticReset reset{[] { sceneTemplates().clear(); }};

// Offers both ways to fail: a name that was not registered gives null, and "Broken" throws as
// faulty content would.
Ref<GameObject> findTemplate(std::string_view name) {
    if (name == "Broken")
        throw ContentError("Scenes/Broken.yaml:3: Unknown component 'Hul'.");
    const auto found = sceneTemplates().find(name);
    return found == sceneTemplates().end() ? nullptr : found->second;
}

/// Lives across loads and tells the scenes when to act.
class Beacon : public Component {
public:
    Event<> pulse;
};

/// Holds on to all it can while its scene lasts: a routine, a handler on something kept, and a clone of its own.
class Patrol : public Component {
public:
    Ref<GameObject> Wingman;

    void Describe(Fields& fields) override { fields("Wingman", Wingman); }

private:
    // Needs a Beacon among the roots, since the found reference is followed at once. The handler
    // is subscribed with this component as its owner, so it should go when the patrol goes, though
    // the beacon stays.
    void Start() override {
        Scenes::FindComponent<Beacon>()->pulse.Subscribe(*this, [this] { ++pulses; });
        Instantiate(Wingman, &GetGameObject());
        // The routine reads pulses through a raw pointer into this component, so it must not
        // outlast it.
        StartRoutine([](int* pulses) -> Routine {
            for (;;)
                co_await WaitUntil([pulses] { return *pulses > 0; });
        }(&pulses));
    }

    int pulses = 0;
};

/// Uses the scenes above for as long as it exists.
class SceneFixture : public testing::Test {
protected:
    // SetSource hands back the source it replaces, which the destructor needs.
    SceneFixture() : outerSource(Scenes::SetSource(findTemplate)) {}
    ~SceneFixture() override { Scenes::SetSource(outerSource); }

    // The probe on the template is what makes a loaded scene heard under its own name, as in
    // "Station.Awake". Adding a name twice replaces the earlier template.
    static Ref<GameObject> AddScene(const std::string& name) {
        const Ref<GameObject> scene = GameObject::CreateTemplate(name);
        scene->AddComponent<Probe>();
        sceneTemplates()[name] = scene;
        return scene;
    }

    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (const Ref<GameObject>& root : Scenes::GetRoots())
            names.push_back(root->GetName());
        return names;
    }

private:
    Scenes::Source outerSource;
};

} // namespace

TEST_F(SceneFixture, LoadsAreServedInOrderBeforeTheNextFramesFirstUpdate) {
    AddScene("Station");
    AddScene("Hud");
    const Ref<Probe> existing = MakeProbe("Existing");
    const Ref<Probe> kept = MakeProbe("Kept");
    Scenes::KeepAcrossLoads(kept->GetGameObject());
    // Lets both probes wake and start first, so that the list emptied next will hold only what the
    // loads cause.
    RunFrames(1);
    Probe::TakeHeard();

    // The default mode replaces what is running, apart from objects kept across loads; Additive
    // leaves Station in place.
    const auto station = Scenes::Load("Station");
    const auto hud = Scenes::Load("Hud", SceneMode::Additive);
    EXPECT_FALSE(station->isDone);
    RunFrames(1);
    ASSERT_TRUE(station->isDone && hud->isDone);
    EXPECT_EQ(station->root->GetName(), "Station");
    EXPECT_EQ(Scenes::GetCurrentName(), "Station");
    EXPECT_THAT(RootNames(), ElementsAre("Kept", "Station", "Hud"));
    const std::vector<std::string> heard = Probe::TakeHeard();
    // The old scene is torn down first, then both new ones wake in the order asked for, and only
    // then do they start. Kept is absent here because it neither ends nor wakes again. Later
    // entries, such as the frame's updates, are not compared.
    EXPECT_THAT(std::vector(heard.begin(), heard.begin() + 6),
                ElementsAre("Existing.OnDisable", "Existing.OnDestroy", "Station.Awake", "Station.OnEnable",
                            "Hud.Awake", "Hud.OnEnable"));
    EXPECT_THAT(std::vector(heard.begin() + 6, heard.begin() + 8), ElementsAre("Station.Start", "Hud.Start"));
    EXPECT_FALSE(existing);
}

TEST_F(SceneFixture, AnAsynchronousLoadLetsOneFramePass) {
    AddScene("Galaxy");
    const auto load = Scenes::LoadAsync("Galaxy");
    // A plain Load would be done after this frame.
    RunFrames(1);
    EXPECT_FALSE(load->isDone);
    RunFrames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(load->root);
}

TEST_F(SceneFixture, AFailedLoadLogsAnErrorReadsAsDoneAndKeepsTheScenes) {
    const Ref<GameObject> running = GameObject::Create("Running");
    for (const char* name : {"Missing", "Broken"}) {
        SCOPED_TRACE(name);
        const auto load = Scenes::Load(name);
        {
            // The logged error must contain the scene's name, whether the source returned null or
            // threw.
            ExpectedError expected(name);
            RunFrames(1);
        }
        EXPECT_TRUE(load->isDone);
        EXPECT_FALSE(load->root);
        EXPECT_TRUE(running);
    }
}

TEST_F(SceneFixture, UnloadingRunsEveryDestroyHookWhileTheOthersStillExist) {
    const Ref<GameObject> scene = AddScene("Sector");
    GameObject::Create("Engine", scene)->AddComponent<Probe>();
    GameObject::Create("Faction", scene)->AddComponent<Probe>();
    Scenes::Load("Sector");
    RunFrames(1);
    const Ref<GameObject> live = Scenes::GetRoots().front();
    const Ref<Probe> engine = live->Find("Engine")->GetComponent<Probe>();
    const Ref<Probe> faction = live->Find("Faction")->GetComponent<Probe>();
    int calls = 0;
    // Each deregisters from the other, and the root from both.
    engine->On("OnDestroy", [&] { calls += faction->GetObjectName() == "Faction" ? 1 : 0; });
    // Destroying the engine's object from inside the unload must neither skip nor repeat a hook.
    // Each of the three hooks adds 1 only if the others can still be reached, which is why the
    // total is 3.
    faction->On("OnDestroy", [&] {
        calls += engine->GetObjectName() == "Engine" ? 1 : 0;
        DestroyImmediate(&engine->GetGameObject());
    });
    live->GetComponent<Probe>()->On("OnDestroy", [&] { calls += engine && faction ? 1 : 0; });
    // Loading the same name again replaces the live copy, which sets off the hooks above.
    Scenes::Load("Sector");
    RunFrames(1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(Scenes::GetRoots().size(), 1u);
    EXPECT_FALSE(engine);
}

TEST_F(SceneFixture, FindsComponentsAmongTheRootsInOrder) {
    const Ref<Probe> first = MakeProbe("First");
    const Ref<GameObject> hidden = GameObject::Create("Hidden");
    const Ref<Probe> inside = MakeProbe("Inside", hidden);
    hidden->SetActive(false);
    const Ref<Probe> last = MakeProbe("Last");
    // Inside is left out because its parent is inactive. When included, it stands between the
    // others, since Hidden was made second.
    EXPECT_THAT(Scenes::FindComponents<Probe>(), ElementsAre(first, last));
    EXPECT_THAT(Scenes::FindComponents<Probe>(Inactive::Include), ElementsAre(first, inside, last));
    EXPECT_EQ(Scenes::FindComponent<Probe>(), first);
}

} // namespace gatewake

namespace gatewake {

TEST_F(SceneFixture, LoadsOneAfterAnotherLeaveNothingBehind) {
    constexpr int Loads = 20;
    const Ref<GameObject> scene = GameObject::CreateTemplate("Patrol");
    GameObject::Create("Wingman", scene)->SetActive(false);
    scene->AddComponent<Patrol>()->Wingman = scene->Find("Wingman");
    sceneTemplates()["Patrol"] = scene;
    const Ref<Beacon> beacon = GameObject::Create("Beacon")->AddComponent<Beacon>();
    Scenes::KeepAcrossLoads(beacon->GetGameObject());

    std::size_t existing = 0;
    for (int load = 0; load < Loads; ++load) {
        Scenes::Load("Patrol");
        RunFrames(2);
        beacon->pulse.Raise();
        RunFrames(1);
        // The count after the first load is the baseline, as the patrol scene itself adds objects
        // that stay. From then on each load must remove as much as it adds.
        if (load == 0)
            existing = Object::CountExisting();
        EXPECT_EQ(Object::CountExisting(), existing) << "after load " << load;
    }
    // Only the last patrol's handler may remain; one left by each load would make 20.
    EXPECT_EQ(beacon->pulse.CountHandlers(), 1);
}

} // namespace gatewake
