/*
 * Tests the engine's pools through a fixture with two mounted templates, then SimplePool and the
 * cache of active unit templates on their own. Set-up mounts a light and a sound, makes pools from
 * their folder and loads the light, and the tests take copies and hand them back to see which
 * object comes next and in what state. Three idle copies of each template exist before a test
 * begins, so a test that needs an empty pool first takes three.
 */
#include "support/TestSupport.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/engine/pools/LoadedActiveUnitPrefabCache.h"
#include "game/engine/pools/SimplePool.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/render/Light.h"
#include "platform/scene/Lifetime.h"

#include <set>

namespace gatewake {

/// Hands a pooled copy back when its object goes, as a turret does with its beam.
class RecyclesOnDisable : public Component {
public:
    Ref<EnginePooler> pooler;
    Ref<GameObject> copy;

    // May be called while the object is being destroyed, which puts the recycle call in the middle
    // of that destruction. Either reference may be empty by then, hence the check of both.
    void OnDisable() override {
        if (pooler && copy)
            pooler->RecyclePoolObject(*copy);
    }
};

GATEWAKE_COMPONENT(RecyclesOnDisable);

namespace {

class EnginePoolerTest : public testing::Test {
protected:
    void SetUp() override {
        const Ref<GameObject> object = GameObject::Create("Engine");
        engine = object->AddComponent<EngineWQD>();
        // Its start-up needs a game controller, which the pools do not.
        engine->SetEnabled(false);
        pooler = object->AddComponent<EnginePooler>();
        // Joins the two, since some tests ask the engine for copies and others ask the pooler.
        engine->Pooler = pooler;
        // Both templates have to be mounted before CreatePool, which makes its pools from what the
        // folder holds at that time.
        Resources::MountText("Pooled/Shot.yaml", "Light: {}\n");
        Resources::MountText("Pooled/Blip.yaml",
                             "AudioSource: {Positional: false, Clip: {Voices: [{Wave: Sine, Frequency: 440, "
                             "Length: 0.2}]}}\n");
        pooler->CreatePool("Pooled", 3);
        shot = Resources::Load("Pooled/Shot");
    }

    Ref<GameObject> take() { return pooler->GetPooledObjectOrCreate(*shot); }

    Ref<EngineWQD> engine;
    Ref<EnginePooler> pooler;
    Ref<GameObject> shot;
};

TEST_F(EnginePoolerTest, GrowsByOneForEachUseBeyondItsIdleCopiesAndHandsBackTheLongestIdleFirst) {
    std::vector<Ref<GameObject>> taken;
    taken.reserve(4);
    // Three uses empty the filled pool and the fourth has to make a copy. The set drops equal
    // addresses, so a size of 4 shows that no copy was lent twice.
    for (int use = 0; use < 4; ++use)
        taken.push_back(take());
    EXPECT_EQ(std::set<GameObject*>({taken[0].Get(), taken[1].Get(), taken[2].Get(), taken[3].Get()}).size(), 4u);

    // Changes the active state, parent and position first, so that the checks after recycling show
    // all three being put back.
    for (const Ref<GameObject>& copy : taken) {
        copy->SetActive(true);
        copy->SetParent(nullptr);
        copy->GetTransform().SetPosition({10, 20, 30});
        pooler->RecyclePoolObject(*copy);
        EXPECT_FALSE(copy->IsActiveSelf());
        EXPECT_EQ(copy->GetParent(), Ref<GameObject>(pooler->GetGameObject()));
        EXPECT_THAT(copy->GetTransform().GetLocalPosition(), IsNear(Vec3::Zero, 1e-9));
    }
    // Four idle copies now, used in the order they came back; a fifth use makes another.
    for (const Ref<GameObject>& copy : taken)
        EXPECT_EQ(take(), copy);
    EXPECT_EQ(std::ranges::count(taken, take()), 0);
}

TEST_F(EnginePoolerTest, RefusesTemplatesWithoutAPoolAndCopiesThatNoPoolMade) {
    // Comes from text and not from the pooled folder, so no pool has it as a template, and both
    // ways of asking answer null.
    const Ref<GameObject> unpooled = LoadYaml("name: Stray\nLight: {}\n");
    EXPECT_EQ(pooler->GetPooledObjectOrCreate(*unpooled), nullptr);
    EXPECT_EQ(engine->GetPooledObject(*unpooled->GetComponent<Light>()), nullptr);

    const Ref<GameObject> holder = GameObject::Create("Holder");
    const Ref<GameObject> foreign = GameObject::Create("Foreign", holder);
    // An object that no pool made is switched off but stays under its own parent, where a pooled
    // copy would move to the pooler.
    pooler->RecyclePoolObject(*foreign);
    EXPECT_FALSE(foreign->IsActiveSelf());
    EXPECT_EQ(foreign->GetParent(), holder);
}

TEST_F(EnginePoolerTest, ACopyHandedBackTwiceIsIdleOnce) {
    // Empty the three idle copies, so that the pool holds only what comes back.
    for (int use = 0; use < 3; ++use)
        take();
    const Ref<GameObject> copy = take();
    pooler->RecyclePoolObject(*copy);
    pooler->RecyclePoolObject(*copy);
    // A single idle entry gives the copy once, and the next take has to make another. With two
    // entries the same object would be lent to two users.
    EXPECT_EQ(take(), copy);
    EXPECT_NE(take(), copy);
}

TEST_F(EnginePoolerTest, ACopyHandedBackWhileItsParentIsDestroyedGoesWithItAndThePoolMakesAnother) {
    for (int use = 0; use < 3; ++use)
        take();
    const Ref<GameObject> ship = GameObject::Create("Ship");
    const Ref<GameObject> beam = take();
    // As a child of the ship, the beam is destroyed along with it.
    beam->SetParent(ship);
    beam->SetActive(true);
    const Ref<RecyclesOnDisable> turret = ship->AddComponent<RecyclesOnDisable>();
    turret->pooler = pooler;
    turret->copy = beam;

    Destroy(ship);
    // Lets the destruction run: the ship's component is disabled and recycles the beam while the
    // beam itself is going. The reference turns empty afterwards.
    RunFrames(1);
    EXPECT_FALSE(beam);
    // Handing it back threw before, and the pool kept a dead entry; now it just makes a new copy.
    EXPECT_TRUE(take());
}

TEST_F(EnginePoolerTest, ReturnsEveryCopyInUseAndTellsWhoHoldsThem) {
    int recycled = 0;
    const Ref<GameObject> listener = GameObject::Create("Listener");
    pooler->ObjectRecycled.Subscribe(*listener, [&recycled](GameObject&) { ++recycled; });
    const Ref<GameObject> first = take();
    const Ref<GameObject> second = take();
    first->SetActive(true);
    second->SetActive(true);
    // A user may destroy what it was lent along with its own object; that leaves nothing to return.
    Destroy(take());
    RunFrames(1);

    // Three copies were taken and one was destroyed, so two are recycled. The second call finds
    // none in use, and the count stays at 2.
    pooler->ReturnAllObjectsToPool();
    EXPECT_EQ(recycled, 2);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_FALSE(second->IsActiveSelf());
    pooler->ReturnAllObjectsToPool();
    EXPECT_EQ(recycled, 2);
}

TEST_F(EnginePoolerTest, PoolsATemplateOnce) {
    // Set-up has pooled this folder already, so the repeat must add nothing: 2 templates with 3
    // copies each are 6 children, not 12.
    pooler->CreatePool("Pooled", 3);
    // Three idle copies of each of the two templates, as after the first filling.
    EXPECT_EQ(pooler->GetGameObject().GetChildCount(), 6);
}

TEST_F(EnginePoolerTest, PlaysAPooledSoundWhereItIsAsked) {
    const Ref<AudioSource> blip = Resources::Load<AudioSource>("Pooled/Blip");
    const Ref<AudioSource> playing = engine->PlayPooledAudioSource(*blip, {1, 2, 3});
    ASSERT_TRUE(playing);
    EXPECT_NE(playing, blip);
    EXPECT_TRUE(playing->GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(playing->IsPlaying());
    EXPECT_THAT(playing->GetTransform().GetPosition(), IsNear(Vec3(1, 2, 3), 1e-9));

    const Ref<AudioSource> stray = LoadYaml("name: Stray\nAudioSource: {}\n")->GetComponent<AudioSource>();
    EXPECT_EQ(engine->PlayPooledAudioSource(*stray, {}), nullptr);
}

TEST_F(EnginePoolerTest, PlaysTheSoundThatACopyCarriesWhenItIsTakenAgain) {
    const Ref<AudioSource> blip = Resources::Load<AudioSource>("Pooled/Blip");
    const Ref<AudioSource> first = engine->PlayPooledAudioSource(*blip, {});
    ASSERT_TRUE(first);
    // Keeps hold of the object and not of its sound, because the sound is about to be replaced on
    // the same object.
    const Ref<GameObject> copy = &first->GetGameObject();
    pooler->RecyclePoolObject(*copy);
    // Its sound replaced while it lay idle.
    DestroyImmediate(Ref<Component>(first));
    const Ref<AudioSource> replacement = copy->AddComponent<AudioSource>();
    // The copies idle longer go first.
    Ref<AudioSource> played;
    // One of three copies was used and returned, so it waits behind the other two and comes up on
    // the third take. The limit of 4 ends the loop if it never does.
    for (int take = 0; take < 4 && (!played || &played->GetGameObject() != copy.Get()); ++take)
        played = engine->PlayPooledAudioSource(*blip, {});
    EXPECT_EQ(played, replacement);
}

TEST(SimplePool, SkipsIdleCopiesDestroyedElsewhere) {
    SimplePool<Light> pool;
    pool.Prefab = LoadYaml("name: Lamp\nLight: {}\n")->GetComponent<Light>();
    pool.PoolRoot = GameObject::Create("Root");
    pool.AddItemsToPool(4);
    std::vector<Ref<Light>> idle;
    idle.reserve(4);
    for (int take = 0; take < 4; ++take)
        idle.push_back(pool.GetOrCreateItem());
    // Returned in the order they were taken, which makes idle[3] the last in line.
    for (const Ref<Light>& item : idle)
        pool.RepoolItem(item.Get());
    EXPECT_TRUE(pool.GetActiveItems().empty());
    // Destroys the three at the front, so the next request has to pass over three dead entries to
    // reach idle[3].
    for (int gone = 0; gone < 3; ++gone)
        DestroyImmediate(Ref<GameObject>(idle[gone]->GetGameObject()));

    EXPECT_EQ(pool.GetOrCreateItem(), idle[3]);
    // Nothing is idle any more, so this one is newly made under the root. With idle[3] it makes
    // two active items; the destroyed ones do not count.
    const Ref<Light> fresh = pool.GetOrCreateItem();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->GetGameObject().GetParent(), pool.PoolRoot);
    EXPECT_EQ(pool.GetActiveItems().size(), 2u);
}

TEST(LoadedActiveUnitPrefabCache, FindsTemplatesByNameAmongTheResourcesOnly) {
    const Ref<GameObject> object = GameObject::Create("Controller");
    const Ref<LoadedActiveUnitPrefabCache> cache = object->AddComponent<LoadedActiveUnitPrefabCache>();
    const Ref<EngineWQD> engine = GameObject::Create("Engine")->AddComponent<EngineWQD>();
    engine->SetEnabled(false);

    Resources::MountText("Prefabs/WorldData/ActiveUnits/Heron.yaml", "Light: {}\n");
    // Asked twice, because a name that was not found must give null again the second time.
    EXPECT_EQ(cache->GetActiveUnit(*engine, "Gull"), nullptr);
    EXPECT_EQ(cache->GetActiveUnit(*engine, "Gull"), nullptr);
    const Ref<GameObject> heron = cache->GetActiveUnit(*engine, "Heron");
    ASSERT_TRUE(heron);
    EXPECT_EQ(heron, Resources::Load("Prefabs/WorldData/ActiveUnits/Heron"));
    EXPECT_EQ(cache->GetActiveUnit(*engine, "Heron"), heron);
    EXPECT_EQ(cache->GetActiveUnit(*engine, "../Heron"), nullptr);
}

} // namespace
} // namespace gatewake
