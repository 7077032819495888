/*
 * Checks how AIActiveProtectObjective ranks combat targets, how it goes idle and where it refuses
 * to chase. The fixture starts the objective on a group 200 away from a freighter and gives the
 * engine a RecentAttacksLog, the source from which the priority bonus for attackers is worked out.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/objectives/AIActiveProtectObjective.h"
#include "game/ai/objectives/definitions/movement/ProtectObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/combat/damage/RecentAttacksLog.h"
#include "game/universe/sectors/SceneTarget.h"

#include <memory>

namespace gatewake {
namespace {

/// A group guarding a freighter in the home sector, with the engine's attack log.
class Protect : public ObjectiveWorld {
protected:
    void SetUp() override {
        ObjectiveWorld::SetUp();
        engine->recentAttacksLog = GameObject::Create("Attacks")->AddComponent<RecentAttacksLog>();
        freighter = addShip(*home, {0, 0, 0});
        auto target = std::make_shared<SceneTarget>();
        target->HadSceneObject = true;
        target->TargetUnit = freighter;
        definition = makeDefinition<ProtectObjective>();
        definition->Target = target;
        group = makeGroup(makeFaction("Escorts").Get(), *home, {200, 0, 0});
        protect = start<AIActiveProtectObjective>(*group, *definition);
    }

    Ref<Unit> addShip(Sector& sector, const Vec3& position) {
        return addUnit(*MakeClass(UnitType::Ship), sector, position);
    }

    Ref<Unit> freighter;
    Ref<ProtectObjective> definition;
    Ref<AIGroup> group;
    Ref<AIActiveProtectObjective> protect;
};

TEST_F(Protect, ARecentAttackerOfTheProtectedShipIsPreferredTheMoreTheFresherTheAttack) {
    const Ref<Unit> attacker = addShip(*home, {500, 0, 0});
    const Ref<Unit> bystander = addShip(*home, {600, 0, 0});
    engine->recentAttacksLog->LogAttack(*freighter, attacker.Get(), 50);
    // The bonus goes to the ship logged as attacking the freighter; the bystander is nearly as
    // close and gets nothing.
    EXPECT_FLOAT_EQ(protect->GetAdditionalCombatTargetPriority(*attacker), 25);
    EXPECT_EQ(protect->GetAdditionalCombatTargetPriority(*bystander), 0);
    RunSeconds(15);
    // After 15 seconds the bonus has fallen from 25 to 17.5, which is 0.5 per second over that
    // span. The tolerance absorbs the frame steps.
    EXPECT_NEAR(protect->GetAdditionalCombatTargetPriority(*attacker), 17.5, 0.1);
}

TEST_F(Protect, StaysIdleSoItTimesOutAndNeverCompletesByArriving) {
    EXPECT_FALSE(protect->IsIdle());
    // A single update is enough to make it idle, so the time-out clock starts as soon as guarding
    // does.
    ObjectiveUpdate::Run(*protect);
    EXPECT_TRUE(protect->IsIdle());
    EXPECT_TRUE(protect->IsTimeOutExpected()) << "the time-out that ends every round warns";
    EXPECT_DOUBLE_EQ(protect->GetTimeoutTime(), engine->ScenarioElapsedTime + definition->TimeoutTime);
    // Reaching the freighter is not the end of the job: arrival leaves the objective active, and
    // the time-out is what ends a round.
    protect->OnGroupReachedTarget();
    EXPECT_EQ(group->GetActiveObjective(), protect);
}

TEST_F(Protect, DoesNotChaseOutsideTheProtectedShipsSector) {
    const Ref<Sector> far = AddSector("Far", 16000);
    const Ref<Unit> elsewhere = addShip(*far, {});
    const Ref<AIUnitController> pilot = GameObject::Create("Pilot")->AddComponent<AIUnitController>();
    // The freighter is in the home sector and the candidate in another one, so the request is
    // turned down.
    EXPECT_FALSE(protect->RequestInterception(*pilot, *elsewhere, 100, 20, false));
}

} // namespace
} // namespace gatewake
