/*
 * These tests change the engine's active sector and follow what hangs on it: the change event, the
 * pooled copies, the sky and ambient light, the sector's scene and the resting of units and
 * groups. Setting a sector takes effect at once for the event, the pool and the waking of units,
 * while its scene arrives with a later frame. Most cases therefore differ in how many frames run
 * between two changes. No game controller exists, so the engine's start ends early, which is
 * enough for sector changes.
 */
#include "support/TestSupport.h"

#include "game/ai/groups/AIGroup.h"
#include "game/combat/active/ActiveSectorData.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/EnginePooler.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/content/Resources.h"
#include "platform/render/Sky.h"
#include "platform/scene/Resting.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <vector>

namespace gatewake {
namespace {

/// A running engine, without a game controller, and two sectors whose scenes are small sector-scene templates.
class EngineActiveSectorTest : public testing::Test {
protected:
    // The inner block limits the expected error to the engine's first frame, so the same message
    // later in a test would not be excused.
    void SetUp() override {
        {
            const ExpectedError noController("Engine needs GameController");
            engine = GameObject::Create("Engine")->AddComponent<EngineWQD>();
            RunFrames(1);
        }
        // Records the sector that was left, not the new one, so an empty entry means there was
        // none before.
        engine->SectorChanged.Subscribe(*engine, [this](EngineWQD&, Ref<Sector> old) { changes.push_back(old); });
        alpha = makeSector("Alpha");
        beta = makeSector("Beta");
    }

    // The scene's resource, its root object and the sector's ActiveSceneResourceName share one
    // name, for example "AlphaScene". That is how a test can tell from the roots which sector's
    // scene is present.
    Ref<Sector> makeSector(const std::string& name) {
        Resources::MountText("Scenes/" + name + "Scene.yaml",
                             "name: " + name + "Scene\nActiveSectorData: {AmbientLightColor: [0.2, 0.2, 0.3, 1]}\n");
        const Ref<Sector> sector = GameObject::Create(name)->AddComponent<Sector>();
        sector->Name = name;
        sector->ActiveSceneResourceName = name + "Scene";
        return sector;
    }

    static bool hasRoot(const std::string& name) {
        const auto roots = Scenes::GetRoots();
        return std::ranges::any_of(roots, [&](const Ref<GameObject>& root) { return root->GetName() == name; });
    }

    Ref<EngineWQD> engine;
    Ref<Sector> alpha;
    Ref<Sector> beta;
    std::vector<Ref<Sector>> changes;
};

// Three calls make two changes, since naming the same sector again is none. The first entry is
// empty and the second is Alpha.
TEST_F(EngineActiveSectorTest, TellsEveryRealChangeWithTheSectorBefore) {
    engine->SetActiveSector(alpha);
    engine->SetActiveSector(alpha);
    engine->SetActiveSector(nullptr);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_FALSE(changes[0]);
    EXPECT_TRUE(changes[1] == alpha);
    EXPECT_FALSE(engine->GetActiveSector());
}

TEST_F(EngineActiveSectorTest, OnlyARealChangeHandsEveryPooledCopyBack) {
    engine->Pooler = engine->GetGameObject().AddComponent<EnginePooler>();
    Resources::MountText("Pooled/Spark.yaml", "Light: {}\n");
    // A pool of a single copy makes the last check telling: getting the same object again is proof
    // that it was handed back.
    engine->Pooler->CreatePool("Pooled", 1);
    const Ref<GameObject> spark = Resources::Load("Pooled/Spark");
    engine->SetActiveSector(alpha);
    const Ref<GameObject> copy = engine->GetPooledTrailRenderer(*spark);
    ASSERT_TRUE(copy);

    engine->SetActiveSector(alpha);
    EXPECT_TRUE(copy->IsActiveSelf()) << "the same sector again changes nothing";
    engine->SetActiveSector(beta);
    EXPECT_FALSE(copy->IsActiveSelf());
    EXPECT_EQ(engine->Pooler->GetPooledObject(*spark), copy) << "idle again";
}

// Sky and light are cleared within the call, but the old scene's root is gone only after one more
// frame, which is why that check comes last.
TEST_F(EngineActiveSectorTest, NoSectorMeansNoSkyAndBlackAmbientLight) {
    engine->SetActiveSector(alpha);
    RunFrames(2);
    ASSERT_TRUE(engine->GetActiveSectorData());
    engine->SetActiveSector(nullptr);
    EXPECT_FALSE(Environment::GetSky());
    EXPECT_EQ(Environment::GetAmbient(), Color::Black);
    RunFrames(1);
    EXPECT_FALSE(hasRoot("AlphaScene"));
}

// No frame runs between the changes, so Alpha's scene is still on its way when Beta replaces it.
// On arrival it no longer belongs to the active sector and must not stay.
TEST_F(EngineActiveSectorTest, ASceneOvertakenByAnotherChangeIsDiscardedOnArrival) {
    engine->SetActiveSector(alpha);
    engine->SetActiveSector(beta);
    RunFrames(3);
    const Ref<ActiveSectorData> data = engine->GetActiveSectorData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetGameObject().GetName(), "BetaScene");
    EXPECT_FALSE(hasRoot("AlphaScene"));
    EXPECT_TRUE(hasRoot("BetaScene"));
}

// Here no other scene follows that could cover up the mistake: if the late scene were applied, its
// ambient light would replace the black.
TEST_F(EngineActiveSectorTest, ASceneOvertakenBeforeItArrivedLeavesTheSkyAndLightAlone) {
    engine->SetActiveSector(alpha);
    engine->SetActiveSector(nullptr);
    RunFrames(3);
    EXPECT_FALSE(engine->GetActiveSectorData());
    EXPECT_FALSE(hasRoot("AlphaScene"));
    EXPECT_EQ(Environment::GetAmbient(), Color::Black);
}

TEST_F(EngineActiveSectorTest, GoingBackAndForthLeavesOneSceneOfTheActiveSector) {
    engine->SetActiveSector(alpha);
    // The scene arrives before the next frame's first update; its data registers only in that frame's start.
    RunFrames(1);
    // Alpha's scene is already present but its data has not registered, so the engine must find
    // the scene to remove it without that data. Alpha is then loaded a second time, and exactly
    // one copy may remain.
    engine->SetActiveSector(beta);
    engine->SetActiveSector(alpha);
    RunFrames(3);
    ASSERT_TRUE(engine->GetActiveSectorData());
    const auto roots = Scenes::GetRoots();
    EXPECT_EQ(std::ranges::count_if(roots, [](const Ref<GameObject>& root) { return root->GetName() == "AlphaScene"; }),
              1);
    EXPECT_FALSE(hasRoot("BetaScene"));
}

// Going to rest happens in the course of frames, but waking must be immediate: the checks after a
// change run without a frame in between, so that a unit does not miss its turn. The frame that
// follows shows that it does not doze off again.
TEST_F(EngineActiveSectorTest, UnitsAndGroupsOutsideTheActiveSectorRestUntilItBecomesTheirs) {
    engine->SetActiveSector(alpha);
    const Ref<Unit> ship = GameObject::Create("Ship")->AddComponent<Unit>();
    ship->SetSector(beta.Get());
    const Ref<AIGroup> group = GameObject::Create("Group")->AddComponent<AIGroup>();
    group->SetSector(beta.Get());
    RunFrames(2);
    EXPECT_TRUE(IsRestingInHook(*ship, FrameHook::Update));
    EXPECT_TRUE(IsRestingInHook(*group, FrameHook::Update));

    engine->SetActiveSector(beta);
    EXPECT_FALSE(IsRestingInHook(*ship, FrameHook::Update));
    EXPECT_FALSE(IsRestingInHook(*group, FrameHook::Update));
    RunFrames(1);
    EXPECT_FALSE(IsRestingInHook(*ship, FrameHook::Update)) << "in the active sector it has its turn";

    // Flying into the active sector wakes it as well.
    engine->SetActiveSector(alpha);
    RunFrames(1);
    ASSERT_TRUE(IsRestingInHook(*ship, FrameHook::Update));
    // This time the unit moves and the active sector stays, so the waking has to come from
    // SetSector on the unit.
    ship->SetSector(alpha.Get());
    EXPECT_FALSE(IsRestingInHook(*ship, FrameHook::Update));
}

} // namespace
} // namespace gatewake
