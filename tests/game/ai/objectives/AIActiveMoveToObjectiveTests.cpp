/*
 * Starts move orders towards a station, a gate, a group and a plain place, and reads the resulting
 * target from the group. Most of the work is done when the objective starts, so nothing is updated
 * or flown; only completion needs a reported arrival. The kind of target decides the offset at
 * which the group stops.
 */
#include "game/ai/objectives/support/ObjectiveWorld.h"

#include "game/ai/objectives/AIActiveMoveToObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/universe/sectors/SceneTarget.h"
#include "platform/core/Random.h"

#include <memory>

namespace gatewake {
namespace {

class MoveTo : public ObjectiveWorld {
protected:
    Ref<MoveToObjective> moveTo(std::shared_ptr<SceneTarget> target, float arrivalThreshold = 0) const {
        const Ref<MoveToObjective> definition = makeDefinition<MoveToObjective>();
        definition->Target = std::move(target);
        definition->ArrivalThreshold = arrivalThreshold;
        return definition;
    }

    static std::shared_ptr<SceneTarget> unitTarget(Unit& unit) {
        auto target = std::make_shared<SceneTarget>();
        // Marks the target as an object. Targets that are plain places leave this unset and give a
        // sector instead.
        target->HadSceneObject = true;
        target->TargetUnit = unit;
        return target;
    }
};

TEST_F(MoveTo, EachGroupStopsAtItsOwnRepeatableSpotAroundAStationWithoutDisturbingTheSharedDraws) {
    const Ref<Unit> station = addUnit(*stationClass, *home, {500, 0, 0});
    const float radius = stationClass->GetShieldRingRadius();
    const Ref<Faction> faction = makeFaction("Traders");
    const Ref<AIGroup> first = makeGroup(faction.Get(), *home);
    const Ref<AIGroup> second = makeGroup(faction.Get(), *home);
    // The ids are fixed so that the two groups differ in a known way and get the same spots on
    // every run.
    first->UniqueId = 100001;
    second->UniqueId = 100002;

    // The first draw after the seed is noted, then the generator is seeded again. If starting the
    // objectives took a number from the shared generator, the draw after them would no longer
    // match.
    Random::Shared().Seed(7);
    const float expectedDraw = Random::Shared().Value();
    Random::Shared().Seed(7);
    start<AIActiveMoveToObjective>(*first, *moveTo(unitTarget(*station)));
    const Vec3 firstSpot = first->GetTarget().RelativeTargetPosition;
    start<AIActiveMoveToObjective>(*second, *moveTo(unitTarget(*station)));
    EXPECT_EQ(Random::Shared().Value(), expectedDraw);

    for (const Vec3& spot : {firstSpot, second->GetTarget().RelativeTargetPosition}) {
        EXPECT_EQ(spot.y, 0);
        // The spot lies between 80 and 200 beyond the shield ring, so a ring of radius 50, for
        // example, would give 130 to 250 from the centre.
        EXPECT_GE(spot.Length(), 80 + radius - 1e-3);
        EXPECT_LE(spot.Length(), 200 + radius + 1e-3);
    }
    EXPECT_NE(firstSpot, second->GetTarget().RelativeTargetPosition);
    EXPECT_TRUE(first->GetTarget().DockIfTargetUnitDocks);

    // A second start for the same group must give exactly the same spot, so this comparison has no
    // margin.
    start<AIActiveMoveToObjective>(*first, *moveTo(unitTarget(*station)));
    EXPECT_EQ(first->GetTarget().RelativeTargetPosition, firstSpot);
}

TEST_F(MoveTo, StopsInFrontOfAGateAndBehindAGroup) {
    const Ref<Sector> far = AddSector("Far", 16000);
    Join(*home, *far);
    // Joining the two sectors is what gave home its gate.
    const Ref<Unit> gate = home->GetUnitsByType(UnitType::JumpGate)->front();
    // Initialising the unit finds its gate part.
    gate->Init();
    const Ref<Faction> faction = makeFaction("Pilots");
    const Ref<AIGroup> group = makeGroup(faction.Get(), *home);
    start<AIActiveMoveToObjective>(*group, *moveTo(unitTarget(*gate)));
    // The offset is along the target's own forward axis: 300 ahead of a gate, and 75 behind a
    // group in the check below.
    EXPECT_EQ(group->GetTarget().RelativeTargetPosition, Vec3(0, 0, 300));

    const Ref<AIGroup> leader = makeGroup(faction.Get(), *home, {100, 0, 0});
    auto groupTarget = std::make_shared<SceneTarget>();
    groupTarget->HadSceneObject = true;
    groupTarget->TargetGroup = leader;
    start<AIActiveMoveToObjective>(*group, *moveTo(groupTarget));
    EXPECT_EQ(group->GetTarget().RelativeTargetPosition, Vec3(0, 0, -75));
}

TEST_F(MoveTo, AThresholdOfZeroKeepsTheOneTheTargetHad) {
    const Ref<AIGroup> group = makeGroup(makeFaction("Pilots").Get(), *home);
    auto place = std::make_shared<SceneTarget>();
    place->sector = home;
    place->Position = {0, 0, 2000};
    start<AIActiveMoveToObjective>(*group, *moveTo(place, 120));
    EXPECT_EQ(group->GetTarget().ArrivalThreshold, 120);
    EXPECT_EQ(group->GetTarget().GetTargetPosition(), Vec3(0, 0, 2000));
    // The group still has the target from the first order, whose threshold was 120. Zero means
    // "not given", so that value stays.
    start<AIActiveMoveToObjective>(*group, *moveTo(place, 0));
    EXPECT_EQ(group->GetTarget().ArrivalThreshold, 120);
}

TEST_F(MoveTo, CompletesOnArrivalOnlyWhenAskedTo) {
    for (const bool complete : {false, true}) {
        // Each round uses a new group, so a completed objective cannot affect the other case.
        const Ref<AIGroup> group = makeGroup(makeFaction("Pilots").Get(), *home);
        auto place = std::make_shared<SceneTarget>();
        place->sector = home;
        const Ref<MoveToObjective> definition = moveTo(place);
        definition->CompleteOnReachTarget = complete;
        const Ref<AIActiveMoveToObjective> active = start<AIActiveMoveToObjective>(*group, *definition);
        active->OnGroupReachedTarget();
        // The group must still have an objective exactly when completion was not asked for.
        EXPECT_EQ(static_cast<bool>(group->GetActiveObjective()), !complete);
    }
}

} // namespace
} // namespace gatewake
