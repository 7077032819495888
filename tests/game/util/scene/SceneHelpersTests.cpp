/*
 * Runs the scene helpers against small object trees built inside each test: searches up and down
 * the hierarchy, creation and destruction, layers, transforms, logging, and components that blink,
 * scroll or remove their object. Marker identifies which component a search or copy returned, and
 * Counter counts destructions. Behaviour that needs time is driven by RunFrames or RunUntil, so an
 * effect due at the end of a frame is checked only after frames have run. Some tests change state
 * shared by the whole process, such as the log sink, the verbose level, the time scale and the
 * destruction count.
 */
#include "support/TestSupport.h"

#include "game/util/LogWrapper.h"
#include "game/util/scene/AnimToggleGameObject.h"
#include "game/util/scene/AutoDestroyParticles.h"
#include "game/util/scene/ComponentExtensions.h"
#include "game/util/scene/DestroyObject.h"
#include "game/util/scene/TransformExtensions.h"
#include "game/util/scene/TranslateTextureOffset.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Fields.h"
#include "platform/scene/KeptFinds.h"

#include <cmath>

using testing::ElementsAre;

namespace gatewake {
namespace {

// The id tells which object a search ended at, and whether a copied component brought its value
// along.
class Marker : public Component {
public:
    int id = 0;

    void Describe(Fields& fields) override { fields("id", id); }
};

class Counter : public Component {
public:
    // Shared by all counters and raised by other tests too, so a test that reads it must set it to
    // 0 first.
    static inline int destroyed = 0;

private:
    void OnDestroy() override { ++destroyed; }
};

Ref<Marker> mark(const Ref<GameObject>& object, int id) {
    const Ref<Marker> marker = object->AddComponent<Marker>();
    marker->id = id;
    return marker;
}

TEST(VarnObjectHelper, FindsUpwardFromTheObjectItself) {
    const Ref<GameObject> root = GameObject::Create("Root");
    const Ref<GameObject> middle = GameObject::Create("Middle", root);
    const Ref<GameObject> leaf = GameObject::Create("Leaf", middle);
    mark(root, 1);
    EXPECT_EQ(VarnObjectHelper::FindInParentsOrSelf<Marker>(leaf.Get())->id, 1);
    // With a marker on the leaf itself, the search that includes the object stops there and no
    // longer climbs to the root.
    mark(leaf, 3);
    EXPECT_EQ(VarnObjectHelper::FindInParentsOrSelf<Marker>(leaf.Get())->id, 3);
    // FindInParent looks one level up and no further: Middle has no marker, so the leaf gets null
    // although Root has one, while Middle finds Root's.
    EXPECT_EQ(VarnObjectHelper::FindInParent<Marker>(leaf.Get()), nullptr);
    EXPECT_EQ(VarnObjectHelper::FindInParent<Marker>(middle.Get())->id, 1);
    EXPECT_EQ(VarnObjectHelper::FindInParentsOrSelf<Marker>(nullptr), nullptr);
    EXPECT_EQ(ComponentExtensions::FindInParents<Marker>(*middle)->id, 1);
    // Given a component, the search begins at that component's own object, so the leaf's marker
    // finds itself.
    EXPECT_EQ(ComponentExtensions::FindInParents<Marker>(*leaf->GetComponent<Marker>())->id, 3);
}

TEST(VarnObjectHelper, FindsDownwardAmongInactiveDescendantsOnly) {
    const Ref<GameObject> root = GameObject::Create("Root");
    const Ref<GameObject> first = GameObject::Create("First", root);
    const Ref<GameObject> second = GameObject::Create("Second", root);
    const Ref<GameObject> grandchild = GameObject::Create("Grandchild", first);
    mark(root, 0);
    mark(grandchild, 2);
    mark(second, 3);
    first->SetActive(false);
    // Root's own marker 0 is passed over, and 2 is found although it is inactive only through its
    // parent First. Searching from Grandchild gives null, because its own marker does not count
    // and nothing lies below it.
    EXPECT_EQ(VarnObjectHelper::GetComponentInChildrenInactive<Marker>(*root)->id, 2);
    EXPECT_EQ(VarnObjectHelper::GetComponentInChildrenInactive<Marker>(*grandchild), nullptr);

    // First has no marker and Grandchild is one level too deep, which leaves Second's marker 3 as
    // the single result.
    const std::vector<Ref<Marker>> direct = TransformExtensions::GetComponentsInImmediateChildren<Marker>(*root);
    ASSERT_EQ(direct.size(), 1u);
    EXPECT_EQ(direct[0]->id, 3);
    EXPECT_EQ(TransformExtensions::GetComponentInImmediateChildren<Marker>(*root)->id, 3);
    std::vector<Ref<Marker>> all;
    TransformExtensions::AddComponentsInChildrenToList(*root, all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->id, 2) << "each child before the next, with its own descendants";
    EXPECT_EQ(all[1]->id, 3);
}

TEST(VarnObjectHelper, FindsByNameAmongActiveObjects) {
    const Ref<GameObject> root = GameObject::Create("Root");
    const Ref<GameObject> beacon = GameObject::Create("Beacon", root);
    mark(beacon, 7);
    EXPECT_EQ(VarnObjectHelper::FindComponent<Marker>("Beacon")->id, 7);
    // Neither a name nor a root narrows this search, so a marker left in the scene by another test
    // could be found instead.
    EXPECT_EQ(VarnObjectHelper::FindComponent<Marker>()->id, 7);
    // Switching off the root hides Beacon from the searches among active objects, though its own
    // flag is untouched. FindResources still counts its marker.
    root->SetActive(false);
    EXPECT_EQ(VarnObjectHelper::FindActiveObject("Beacon"), nullptr);
    EXPECT_EQ(VarnObjectHelper::FindComponent<Marker>("Beacon"), nullptr);
    EXPECT_EQ(VarnObjectHelper::FindResources<Marker>().size(), 1u);
}

TEST(VarnObjectHelper, MakesObjectsBelowAParentAtItsPosition) {
    const Ref<GameObject> parent = GameObject::Create("Parent");
    parent->GetTransform().SetPosition({10, 0, 5});
    const Ref<Marker> loose = VarnObjectHelper::NewGameObject<Marker>();
    EXPECT_EQ(loose->GetGameObject().GetParent(), nullptr);
    const Ref<Marker> placed = VarnObjectHelper::NewGameObject<Marker>(parent);
    EXPECT_EQ(placed->GetGameObject().GetParent(), parent);
    EXPECT_THAT(placed->GetTransform().GetPosition(), IsNear(Vec3(10, 0, 5), 1e-9));
    // A component may stand for the parent; the new object then goes below the object that carries
    // it.
    const Ref<Marker> byComponent = VarnObjectHelper::NewGameObject<Marker>(placed.Get());
    EXPECT_EQ(byComponent->GetGameObject().GetParent(), Ref<GameObject>(placed->GetGameObject()));

    const Ref<GameObject> original = GameObject::Create("Original");
    original->GetTransform().SetPosition({1, 2, 3});
    mark(original, 4);
    const Ref<GameObject> copy = VarnObjectHelper::NewGameObject(original, parent);
    EXPECT_EQ(copy->GetParent(), parent);
    EXPECT_THAT(copy->GetTransform().GetPosition(), IsNear(Vec3(1, 2, 3), 1e-9)) << "the copy keeps its world pose";
    // Copying by component places the copy at the parent, (10, 0, 5), whereas the copy made from
    // an object above stayed at (1, 2, 3).
    const Ref<Marker> copied = VarnObjectHelper::InstantiateAndGetComponent(*original->GetComponent<Marker>(), parent);
    EXPECT_EQ(copied->id, 4);
    EXPECT_NE(copied, original->GetComponent<Marker>());
    EXPECT_THAT(copied->GetTransform().GetPosition(), IsNear(Vec3(10, 0, 5), 1e-9));
}

TEST(VarnObjectHelper, DestroysEachChildOnceAtTheEndOfTheFrame) {
    const Ref<GameObject> parent = GameObject::Create("Parent");
    for (int i = 0; i < 3; ++i)
        GameObject::Create("Child", parent)->AddComponent<Counter>();
    Counter::destroyed = 0;
    VarnObjectHelper::DestroyChildren(*parent, false);
    // The children are still attached when the second call comes in the same frame. It must not
    // destroy them twice, so the count after the frame is 3 and not 6.
    VarnObjectHelper::DestroyChildren(*parent, false);
    EXPECT_EQ(parent->GetChildCount(), 3);
    RunFrames(1);
    EXPECT_EQ(parent->GetChildCount(), 0);
    EXPECT_EQ(Counter::destroyed, 3);

    GameObject::Create("Child", parent)->AddComponent<Counter>();
    // With true the child goes at once, without a frame being run. The marker passed in sits on
    // the parent itself and only names whose children to destroy.
    VarnObjectHelper::DestroyChildren(*parent->AddComponent<Marker>(), true);
    EXPECT_EQ(parent->GetChildCount(), 0);
    EXPECT_EQ(Counter::destroyed, 4);
}

TEST(VarnObjectHelper, LayersAndMasks) {
    const Ref<GameObject> root = GameObject::Create("Root");
    const Ref<GameObject> child = GameObject::Create("Child", root);
    const Ref<GameObject> grandchild = GameObject::Create("Grandchild", child);
    const auto layer = static_cast<Layer>(5);
    // Changes everything below the root, down to the grandchild, but leaves the root on its
    // default layer; the second helper includes the root.
    VarnObjectHelper::ChangeLayerOfChildren(*root, layer);
    EXPECT_EQ(root->GetLayer(), Layer::Default);
    EXPECT_EQ(grandchild->GetLayer(), layer);
    VarnObjectHelper::ChangeLayerAndChildren(*root, static_cast<Layer>(6));
    EXPECT_EQ(root->GetLayer(), static_cast<Layer>(6));
    EXPECT_EQ(child->GetLayer(), static_cast<Layer>(6));

    const LayerMask mask{0b10};
    EXPECT_TRUE(VarnObjectHelper::LayerMaskContainsLayer(mask, 1));
    // The layer number wraps at 32 bits: 33 mod 32 is 1, and bit 1 is the one set in the mask.
    EXPECT_TRUE(VarnObjectHelper::LayerMaskContainsLayer(mask, 33));
    EXPECT_FALSE(VarnObjectHelper::LayerMaskContainsLayer(mask, 2));
}

TEST(KeptCast, CastsAgainForEachComponentGivenAndReadsNoneOnceItIsGone) {
    KeptCast<Marker> kept;
    const Ref<GameObject> object = GameObject::Create("Object");
    const Ref<Component> first = mark(object, 1);
    const Ref<Component> second = mark(GameObject::Create("Other", object), 2);
    const Ref<Component> counter = object->AddComponent<Counter>();
    EXPECT_EQ(kept.Of(first)->id, 1);
    EXPECT_EQ(kept.Of(second)->id, 2);
    EXPECT_FALSE(kept.Of(counter)) << "a component of another kind";
    EXPECT_FALSE(kept.Of(Ref<Component>()));
    // Asking for the first component again makes it the latest one cast. The check after its
    // destruction then meets a kept result for the very same component, which must not be handed
    // out.
    EXPECT_EQ(kept.Of(first)->id, 1);
    DestroyImmediate(first);
    EXPECT_FALSE(kept.Of(first)) << "the cast kept for a component that has gone";
    DestroyImmediate(object);
}

TEST(TransformExtensions, PlacesObjects) {
    const Ref<GameObject> object = GameObject::Create("Object");
    object->GetTransform().SetPosition({3, 4, 5});
    object->GetTransform().SetRotation(Quat::Euler(20, 30, 40));
    TransformExtensions::RemoveTranslationY(object->GetTransform());
    EXPECT_THAT(object->GetTransform().GetPosition(), IsNear(Vec3(3, 0, 5), 1e-9));
    // The object is still tilted by the 20 and 40 degree turns here. An up vector of exactly 1 in
    // y shows that the random turn replaces the whole rotation instead of adding to it.
    TransformExtensions::SetRandomLocalYRotation(object->GetTransform());
    EXPECT_NEAR(object->GetTransform().GetUp().y, 1, 1e-9) << "only a turn about the vertical";
    VarnExtensions::ToWorldOrigin(object->GetTransform());
    EXPECT_THAT(object->GetTransform().GetPosition(), IsNear(Vec3(), 1e-9));
    EXPECT_NEAR(Angle(object->GetTransform().GetRotation(), Quat::Identity), 0, 1e-6);
}

TEST(LogWrapper, DropsMessagesAboveTheVerboseLevel) {
    std::vector<std::string> written;
    // The sink holds a reference to the local list, so the outer sink has to be back in place
    // before this test ends.
    const Log::Sink outer = Log::SetSink([&](LogLevel level, const std::string& message) {
        EXPECT_EQ(level, LogLevel::Info);
        written.push_back(message);
    });
    const Ref<GameObject> context = GameObject::Create("Station");
    // At the starting level 1, messages of level 1 and -1 pass while 2 and 3 are dropped. The
    // context object's name is added in brackets, and the placeholder {0} stays as written.
    LogWrapper::Log("level one {0}", context.Get(), 1);
    LogWrapper::Log("level two", nullptr, 2);
    LogWrapper::Log("level three", nullptr, 3);
    LogWrapper::Log("always", nullptr, -1);
    LogWrapper::Log("plain");
    LogWrapper::VerboseLevel = 3;
    LogWrapper::Log("now three", nullptr, 3);
    Log::SetSink(outer);
    EXPECT_THAT(written, ElementsAre("level one {0} (Station)", "always", "plain", "now three"));
#ifdef NDEBUG
    EXPECT_FALSE(LogWrapper::LogMsgs()) << "a release build writes no verbose messages";
#else
    EXPECT_TRUE(LogWrapper::LogMsgs()) << "a development build writes its verbose messages";
#endif
}

// The test above leaves the level at 3, so when both run in one process this one depends on the
// level being reset between tests.
TEST(LogWrapper, StartsEachGameAtLevelOne) {
    EXPECT_EQ(LogWrapper::VerboseLevel, 1);
}

TEST(DestroyObject, RemovesItsObjectOnceItWakes) {
    const Ref<GameObject> object = GameObject::Create("Placeholder");
    object->AddComponent<DestroyObject>();
    RunFrames(1);
    // The handle outlives the object and compares equal to null once the object is destroyed.
    EXPECT_EQ(object, nullptr);
}

TEST(AnimToggleGameObject, BlinksItsTargetsAndShowsThemWhenSwitchedOff) {
    const Ref<GameObject> a = GameObject::Create("A");
    const Ref<GameObject> b = GameObject::Create("B");
    const Ref<AnimToggleGameObject> blinker = GameObject::Create("Blinker")->AddComponent<AnimToggleGameObject>();
    // The empty entry sits between the two targets, so b blinks only if the loop skips the gap and
    // carries on.
    blinker->TargetGameObjects = {a, nullptr, b};
    int shown = 0;
    int hidden = 0;
    // Ten periods of 2π / 8 seconds.
    constexpr int Frames = 471;
    for (int frame = 0; frame < Frames; ++frame) {
        RunFrames(1);
        const bool visible = std::sin(Time::Now() * blinker->Speed) > blinker->VisibleThreshold;
        ASSERT_EQ(a->IsActiveSelf(), visible) << Time::Now();
        ASSERT_EQ(b->IsActiveSelf(), visible);
        (visible ? shown : hidden) += 1;
    }
    // Two thirds of each period shown.
    EXPECT_NEAR(shown, Frames * 2 / 3.0, 8);
    EXPECT_NEAR(hidden, Frames / 3.0, 8);

    // Both targets are hidden by hand first, so that disabling the blinker has to show them
    // whatever phase the blinking had reached.
    a->SetActive(false);
    b->SetActive(false);
    blinker->SetEnabled(false);
    EXPECT_TRUE(a->IsActiveSelf());
    EXPECT_TRUE(b->IsActiveSelf());
}

TEST(AutoDestroyParticles, RemovesItsObjectOnceTheParticlesAreGone) {
    const Ref<GameObject> object = GameObject::Create("Puff");
    const Ref<ParticleSystem> particles = object->AddComponent<ParticleSystem>();
    // Without looping, emission ends after 0.1 and the last particle lives 0.2 longer, so the
    // object may go only after about 0.3.
    particles->Looping = false;
    particles->Duration = 0.1f;
    particles->StartLife = 0.2f;
    object->AddComponent<AutoDestroyParticles>();
    RunFrames(5);
    ASSERT_NE(object, nullptr) << "still showing particles";
    EXPECT_TRUE(RunUntil([&] { return object == nullptr; }, 2));
}

TEST(TranslateTextureOffset, ScrollsItsOwnCopyOfTheMaterial) {
    const Ref<Material> shared = Resources::Create<Material>("Shared");
    const Ref<GameObject> object = GameObject::Create("Screen");
    const Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMaterial(shared);
    const Ref<TranslateTextureOffset> scroller = object->AddComponent<TranslateTextureOffset>();
    scroller->ScrollRate = {0.5, -1};
    RunFrames(60);
    const Vec2 offset = renderer->GetMaterial()->TextureOffset;
    EXPECT_NE(renderer->GetMaterial(), shared);
    // The tolerance is the distance scrolled in one frame, so it does not matter whether the first
    // frame already moves the texture.
    EXPECT_NEAR(offset.x, 0.5 * 60 * TestFrameSeconds, 0.5 * TestFrameSeconds + 1e-6);
    // The rates are 0.5 and -1, so y is -2 times x however many frames were counted.
    EXPECT_NEAR(offset.y, -2 * offset.x, 1e-6);
    EXPECT_EQ(shared->TextureOffset, Vec2(0, 0));

    // Paused, the game clock stands still and so does the texture; by real time it goes on.
    Time::SetScale(0);
    RunFrames(10);
    EXPECT_EQ(renderer->GetMaterial()->TextureOffset, offset);
    scroller->UseRealTime = true;
    RunFrames(10);
    EXPECT_GT(renderer->GetMaterial()->TextureOffset.x, offset.x);
    // The time scale is global, and left at 0 it would stop the game clock for whatever runs next.
    Time::SetScale(1);
    DestroyImmediate(Ref<GameObject>(shared->GetGameObject()));
}

} // namespace
} // namespace gatewake
