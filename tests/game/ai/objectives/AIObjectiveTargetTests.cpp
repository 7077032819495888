/*
 * Checks where an AIObjectiveTarget resolves to, when it counts as valid and what Reset clears. A
 * target either follows a scene object with an offset in that object's own frame or falls back to
 * its stored Position. The tests assign the fields directly, without a group or a running
 * objective.
 */
#include "game/ai/objectives/DefinitionWorld.h"

#include "game/ai/objectives/AIObjectiveTarget.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Quat.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {
namespace {

class ObjectiveTargetTest : public DefinitionWorld {
protected:
    void SetUp() override {
        DefinitionWorld::SetUp();
        alpha = makeSector("Alpha", 1);
        const Ref<GameObject> shipObject = GameObject::Create("Ship", alpha->GetGameObject());
        ship = shipObject->AddComponent<Unit>();
        ship->SetSector(alpha.Get());
    }

    Ref<Sector> alpha;
    Ref<Unit> ship;
    // GoogleTest builds a new fixture for each test, so each one starts from a default target.
    AIObjectiveTarget target;
};

TEST_F(ObjectiveTargetTest, AnOffsetFollowsTheObjectAsItTurns) {
    target.TargetSceneObject = ship;
    target.RelativeTargetPosition = {0, 0, 100};
    ship->GetTransform().SetPosition({500, 0, 0});
    EXPECT_THAT(target.GetTargetPosition(), IsNear(Vec3(500, 0, 100), 1e-6));
    ship->GetTransform().SetRotation(Quat::Euler({0, 90, 0}));
    // A quarter turn about y carries the offset from +z to +x, so the point moves from (500, 0,
    // 100) to (600, 0, 0) although the ship has not moved.
    EXPECT_THAT(target.GetTargetPosition(), IsNear(Vec3(600, 0, 0), 1e-6));
    // The target's own sector was never set, so this one comes from the ship.
    EXPECT_EQ(target.GetTargetScene(), alpha);
    EXPECT_TRUE(target.IsMovingTarget());
    EXPECT_EQ(target.GetTargetRootSceneObject(), Ref<SceneObject>(ship));

    // Without an object the stored Position is used as it is; the offset of 100 along z is still
    // set but no longer added.
    target.TargetSceneObject = nullptr;
    target.Position = {1, 2, 3};
    EXPECT_EQ(target.GetTargetPosition(), Vec3(1, 2, 3));
    EXPECT_FALSE(target.IsMovingTarget());
    EXPECT_FALSE(target.GetTargetRootSceneObject());
}

TEST_F(ObjectiveTargetTest, ADockTargetNeedsItsObjectAndAPlaceNeedsItsSector) {
    EXPECT_FALSE(target.GetIsValid());
    target.sector = alpha;
    EXPECT_TRUE(target.GetIsValid());

    target.TargetType = WorldNavpointTargetType::Dock;
    // The sector that made a plain place valid is not enough for docking, which needs an object to
    // dock with.
    EXPECT_FALSE(target.GetIsValid());
    target.TargetSceneObject = ship;
    EXPECT_TRUE(target.GetIsValid());
    // Nobody clears TargetSceneObject here; the destroyed ship alone makes the target invalid.
    DestroyImmediate(Ref<GameObject>(&ship->GetGameObject()));
    EXPECT_FALSE(target.GetIsValid());
}

TEST_F(ObjectiveTargetTest, ResetKeepsTheArrivalSettingsOfEarlierObjectives) {
    // A new target has a distance of 0, which differs from the empty optional that Reset leaves
    // behind.
    EXPECT_EQ(target.GetMaxPilotDistFromNavpoint(), std::optional<float>(0.0f));
    // These three fields survive Reset, so a later objective that needs other values has to set
    // them itself. The assignments after them are all cleared.
    target.ArrivalThreshold = 50;
    target.DockIfTargetUnitDocks = true;
    target.Position = {7, 0, 7};
    target.IsActive = true;
    target.HasCalculatedPath = true;
    target.MatchTargetOrienation = true;
    target.RelativeTargetPosition = {0, 0, 100};
    target.sector = alpha;
    target.TargetSceneObject = ship;
    target.TargetType = WorldNavpointTargetType::Gate;
    target.waitingForLeaderToReachNavPoint = true;
    target.waypoints.emplace_back();
    target.Rotation = Quat();
    target.PreferredMoveSpeedMultiplier = 2;

    target.Reset();

    EXPECT_EQ(target.ArrivalThreshold, 50);
    EXPECT_TRUE(target.DockIfTargetUnitDocks);
    EXPECT_EQ(target.Position, Vec3(7, 0, 7));
    EXPECT_FALSE(target.GetMaxPilotDistFromNavpoint());
    EXPECT_FALSE(target.IsActive);
    EXPECT_FALSE(target.HasCalculatedPath);
    EXPECT_FALSE(target.MatchTargetOrienation);
    EXPECT_EQ(target.RelativeTargetPosition, Vec3());
    EXPECT_FALSE(target.sector);
    EXPECT_FALSE(target.TargetSceneObject);
    EXPECT_EQ(target.TargetType, WorldNavpointTargetType::None);
    EXPECT_FALSE(target.waitingForLeaderToReachNavPoint);
    EXPECT_TRUE(target.waypoints.empty());
    EXPECT_FALSE(target.Rotation);
    EXPECT_FALSE(target.PreferredMoveSpeedMultiplier);
}

} // namespace
} // namespace gatewake
