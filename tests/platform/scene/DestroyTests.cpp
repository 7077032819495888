/*
 * Exercises how game objects and components end. Destroy marks its target and leaves the removal
 * to the end of the frame, DestroyImmediate removes it inside the call, and DestroyAfter waits on
 * game time. The tests attach actions to probes with On, run frames by hand, and then look at the
 * hooks heard, the scene roots, and the references, which read as false once their target is gone.
 */
#include "Probe.h"

#include "platform/core/Time.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace gatewake {

TEST(Destroy, IsDeferredToTheFrameEndAndMayBeAskedForTwice) {
    const Ref<Probe> probe = MakeProbe("A");
    const Ref<GameObject> object = &probe->GetGameObject();
    // Counted once the probe and its object exist, so the drop of 2 further down is the component
    // and its game object.
    const std::size_t existing = Object::CountExisting();
    Destroy(object);
    Destroy(object);
    EXPECT_TRUE(object);
    EXPECT_TRUE(probe->IsDoomed());
    EXPECT_TRUE(object->IsDoomed());
    RunFrames(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(probe);
    EXPECT_EQ(Object::CountExisting(), existing - 2);
    EXPECT_EQ(std::ranges::count(Probe::TakeHeard(), "A.OnDestroy"), 1);
    // An emptied reference may be handed to Destroy again without effect, while reaching through
    // it throws.
    Destroy(object);
    EXPECT_THROW(object->GetName(), EmptyRefError);
}

TEST(Destroy, AnObjectMayEndInsideItsOwnHookAndStillFinishIt) {
    const Ref<Probe> probe = MakeProbe("A");
    const Ref<GameObject> child = GameObject::Create("Child", &probe->GetGameObject());
    bool childWasReachable = false;
    bool wasGoneAfter = false;
    probe->On("OnDestroy", [&] { childWasReachable = bool(child) && child->GetParent() == &probe->GetGameObject(); });
    probe->On("Update", [&] {
        // Taken while probe still holds, as probe is empty after the next line; the component
        // itself can be read until the running hook returns.
        Probe& self = *probe;
        DestroyImmediate(&self.GetGameObject());
        wasGoneAfter = !probe && !child && self.GetObjectName() == "A";
    });
    RunFrames(1);
    EXPECT_TRUE(childWasReachable);
    EXPECT_TRUE(wasGoneAfter);
    EXPECT_THAT(Probe::TakeHeard(),
                ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.OnDisable", "A.OnDestroy"));
    EXPECT_TRUE(Scenes::GetRoots().empty());
}

TEST(Destroy, AnObjectDestroyedByAHandlerOfItsOwnEventIsGoneForTheRest) {
    Event<> hit;
    const Ref<Probe> target = MakeProbe("Target");
    const Ref<Probe> witness = MakeProbe("Witness");
    int heard = 0;
    hit.Subscribe(*target, [&] { DestroyImmediate(&target->GetGameObject()); });
    hit.Subscribe(*target, [&] { ++heard; });
    // Adds 100 if the target can still be seen and 10 if not, so a total of 10 also proves that
    // the reference emptied within the same raise.
    hit.Subscribe(*witness, [&] { heard += target ? 100 : 10; });
    hit.Raise();
    EXPECT_EQ(heard, 10) << "the target's second handler is dropped with it";
    EXPECT_EQ(hit.CountHandlers(), 1);
}

TEST(Destroy, AComponentAloneLeavesItsObject) {
    const Ref<Probe> probe = MakeProbe("A");
    const Ref<Inert> inert = probe->GetGameObject().AddComponent<Inert>();
    Destroy(Ref<Component>(probe));
    // A doomed component is still found until the frame ends.
    EXPECT_EQ(probe->GetGameObject().GetComponent<Probe>(), probe);
    RunFrames(1);
    EXPECT_FALSE(probe);
    ASSERT_TRUE(inert);
    EXPECT_FALSE(inert->GetComponent<Probe>());
    EXPECT_THAT(inert->GetComponents<Component>(), ElementsAre(inert));

    const Ref<Probe> second = inert->GetGameObject().AddComponent<Probe>();
    DestroyImmediate(Ref<Component>(second));
    EXPECT_FALSE(second);
    EXPECT_FALSE(inert->GetComponent<Probe>());
}

TEST(Destroy, AfterGameSecondsWhichStandStillInAPause) {
    const Ref<GameObject> object = GameObject::Create("A");
    // Game time reaches about 0.4 s, gains nothing during the paused second, and then passes 0.5 s
    // at about 0.55 s.
    DestroyAfter(object, 0.5);
    RunSeconds(0.4);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_TRUE(object);
    Time::SetScale(1);
    RunSeconds(0.15);
    EXPECT_FALSE(object);
}

TEST(Destroy, AllHooksOfWhatEndsTogetherRunBeforeAnyReferenceEmpties) {
    // Each probe's destroy hook calls into the other, in whatever order they end.
    const Ref<Probe> a = MakeProbe("A");
    const Ref<Probe> b = MakeProbe("B");
    const Ref<Probe> child = MakeProbe("Child", &a->GetGameObject());
    int reached = 0;
    a->On("OnDestroy", [&] { reached += b->GetObjectName() == "B" && child ? 1 : 0; });
    b->On("OnDestroy", [&] {
        reached += a->GetObjectName() == "A" ? 1 : 0;
        // Asks again for an object that is already ending; a second run of its hook would push the
        // count past 3.
        Destroy(&a->GetGameObject());
    });
    child->On("OnDisable", [&] { reached += a && b ? 1 : 0; });
    Destroy(&b->GetGameObject());
    Destroy(&a->GetGameObject());
    Destroy(&child->GetGameObject());
    RunFrames(1);
    EXPECT_EQ(reached, 3);
    EXPECT_TRUE(Scenes::GetRoots().empty());
}

TEST(Destroy, ObjectsMadeInADestroyHookOutliveIt) {
    const Ref<Probe> probe = MakeProbe("A");
    const Ref<Probe> passenger = MakeProbe("Passenger");
    Ref<GameObject> debris;
    Ref<GameObject> orphan;
    probe->On("OnDestroy", [&] {
        debris = GameObject::Create("Debris");
        orphan = GameObject::Create("Orphan", &probe->GetGameObject());
        // The passenger has awoken already, so this move is refused with the error expected below
        // and it lives on where it was.
        passenger->GetGameObject().SetParent(&probe->GetGameObject());
    });
    Destroy(&probe->GetGameObject());
    {
        ExpectedError expected("cannot be put below A, which is being destroyed");
        RunFrames(1);
    }
    EXPECT_TRUE(debris);
    EXPECT_FALSE(orphan) << "what is made below an ending object ends with it";
    EXPECT_TRUE(passenger) << "an object that has awoken is not taken along without its hooks";
    EXPECT_THAT(Probe::TakeHeard(), testing::Not(testing::Contains("Orphan.Awake")));
}

} // namespace gatewake

namespace gatewake {

TEST(Destroy, AParentThatIsGoneIsAFaultAndNotARequestForARoot) {
    const Ref<GameObject> dock = GameObject::Create("Dock");
    const Ref<GameObject> ship = GameObject::Create("Ship");
    const Ref<GameObject> hull = GameObject::CreateTemplate("Hull");
    // Leaves dock a reference whose target is gone, which must throw and not pass for a null
    // parent.
    DestroyImmediate(dock);
    EXPECT_THROW(GameObject::Create("Cargo", dock), EmptyRefError);
    EXPECT_THROW(ship->SetParent(dock), EmptyRefError);
    EXPECT_THROW(Instantiate(hull, dock), EmptyRefError);
    // The ship alone: the failed calls left no object behind, and the template is not among the
    // roots.
    EXPECT_EQ(Scenes::GetRoots().size(), 1u);
    EXPECT_EQ(ship->GetParent(), nullptr);
}

} // namespace gatewake
