/*
 * Feeds hits into the log of damage between pairs of units and watches the sums grow, reach their
 * cap and fade. A pair has one sum for both directions, and records are worked off a few per
 * frame, so the fading cases let frames run before they read. The last case loads the engine scene
 * and checks that both attack logs are wired to the engine.
 */
#include "support/TestSupport.h"

#include "game/combat/damage/GroupRecentAttacksLog.h"
#include "game/combat/damage/RecentAttacksLog.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/units/Unit.h"
#include "platform/content/Resources.h"
#include "platform/core/Time.h"

#include <vector>

namespace gatewake {

namespace {

/// A log on a running object, and units that only carry ids.
struct Pairs {
    Ref<RecentAttacksLog> log = GameObject::Create("Engine")->AddComponent<RecentAttacksLog>();
    std::vector<Ref<Unit>> units;

    explicit Pairs(int unitCount) {
        for (int i = 0; i < unitCount; ++i) {
            const Ref<Unit> unit = GameObject::Create("Unit")->AddComponent<Unit>();
            unit->UniqueId = 100000 + i;
            units.push_back(unit);
        }
    }

    Unit& operator[](int index) const { return *units[static_cast<std::size_t>(index)]; }
};

} // namespace

TEST(RecentAttacksLog, DamageBetweenTwoUnitsAddsUpEitherWayAndIsCapped) {
    Pairs pairs(3);
    pairs.log->LogAttack(pairs[1], &pairs[0], 10);
    pairs.log->LogAttack(pairs[0], &pairs[1], 5);
    EXPECT_FLOAT_EQ(pairs.log->GetRecentDamage(pairs[1], pairs[0]), 15);
    EXPECT_FLOAT_EQ(pairs.log->GetRecentDamage(pairs[0], pairs[1]), 15);
    EXPECT_TRUE(pairs.log->IsUnitAttackingUnit(pairs[0], pairs[1]));
    EXPECT_TRUE(pairs.log->IsUnitAttackingUnit(pairs[1], pairs[0]));
    EXPECT_FALSE(pairs.log->IsUnitAttackingUnit(pairs[2], pairs[0]));
    EXPECT_FALSE(pairs.log->GetLastTimeOfAttack(pairs[2], pairs[0]));
    // No frame has run since the attacks, so the time has to match exactly.
    EXPECT_EQ(pairs.log->GetLastTimeOfAttack(pairs[0], pairs[1]), Time::Now());

    // Ten hits of 20 make 200, of which the record keeps 100.
    for (int hit = 0; hit < 10; ++hit)
        pairs.log->LogAttack(pairs[2], &pairs[0], 20);
    EXPECT_FLOAT_EQ(pairs.log->GetRecentDamage(pairs[2], pairs[0]), 100);

    pairs.log->LogAttack(pairs[2], nullptr, 50);
    EXPECT_FLOAT_EQ(pairs.log->GetRecentDamage(pairs[2], pairs[0]), 100);

    pairs.log->Clear();
    EXPECT_FLOAT_EQ(pairs.log->GetRecentDamage(pairs[1], pairs[0]), 0);
}

TEST(RecentAttacksLog, DamageFadesOnlyAfterAQuietHalfMinuteAndThenGoes) {
    Pairs pairs(2);
    pairs.log->LogAttack(pairs[1], &pairs[0], 100);
    RunSeconds(10);
    EXPECT_FLOAT_EQ(pairs.log->GetRecentDamage(pairs[1], pairs[0]), 100);
    // Now 40 seconds after the hit, 10 of them past the quiet 30, at 4 points a second: 100 - 40 =
    // 60. At 54 seconds it is 100 - 96 = 4, and by 56 the record is gone.
    RunSeconds(30);
    EXPECT_NEAR(pairs.log->GetRecentDamage(pairs[1], pairs[0]), 60, 0.5);
    RunSeconds(14);
    EXPECT_NEAR(pairs.log->GetRecentDamage(pairs[1], pairs[0]), 4, 0.5);
    RunSeconds(2);
    EXPECT_FALSE(pairs.log->GetLastTimeOfAttack(pairs[1], pairs[0]));
}

TEST(RecentAttacksLog, EachFrameVisitsTenRecordsInTurnSoEveryRecordFadesAlike) {
    Pairs pairs(26);
    // Each pair starts with a different amount, so the comparison below is between losses, not
    // between what is left.
    for (int i = 1; i <= 25; ++i)
        pairs.log->LogAttack(pairs[i], &pairs[0], static_cast<float>(i));
    RunSeconds(31);
    // Three frames visit all 25; whatever a record missed is made up at its next visit.
    RunSeconds(1);
    RunFrames(3);
    const float faded = 25 - pairs.log->GetRecentDamage(pairs[25], pairs[0]);
    // About 8 points have faded by now, so from 10 upwards something is left to compare. Records
    // are visited in different frames, hence the tolerance.
    for (int i = 10; i <= 24; ++i)
        EXPECT_NEAR(static_cast<float>(i) - pairs.log->GetRecentDamage(pairs[i], pairs[0]), faded, 0.2f) << i;
    // The smallest have faded away; the others still fade at the same rate.
    EXPECT_FALSE(pairs.log->GetLastTimeOfAttack(pairs[1], pairs[0]));
    EXPECT_TRUE(pairs.log->GetLastTimeOfAttack(pairs[25], pairs[0]));
}

// Without the logs in the engine's scene the game logs no attack: pilots never learn who hit them.
TEST(RecentAttacksLog, TheEngineSceneGivesTheEngineBothLogs) {
    MountContent();
    const Ref<GameObject> scene = Resources::Load("Scenes/engine_scene");
    ASSERT_TRUE(scene);
    // Inactive objects are included, so the engine is found whatever its active state in the
    // loaded scene.
    const Ref<EngineWQD> engine = scene->GetComponentInChildren<EngineWQD>(Inactive::Include);
    ASSERT_TRUE(engine);
    ASSERT_TRUE(engine->recentAttacksLog);
    ASSERT_TRUE(engine->groupRecentAttacksLog);
    // Both logs have to sit on direct children of the engine's object, not on that object itself.
    EXPECT_EQ(engine->recentAttacksLog->GetGameObject().GetParent(), &engine->GetGameObject());
    EXPECT_EQ(engine->groupRecentAttacksLog->GetGameObject().GetParent(), &engine->GetGameObject());
}

} // namespace gatewake
