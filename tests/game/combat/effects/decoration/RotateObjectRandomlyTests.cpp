/*
 * Checks two rotators: one that draws a random rate for each axis, and one that turns steadily in
 * world space.
 */
#include "support/TestSupport.h"

#include "game/combat/effects/decoration/RotateObjectRandomly.h"

namespace gatewake {

TEST(RotateObjectRandomly, DrawsEachAxisRateWithinItsRangeAndTurnsAboutTheChosenAxes) {
    const Ref<GameObject> rock = GameObject::Create("Rock");
    const Ref<RotateObjectRandomly> rotator = rock->AddComponent<RotateObjectRandomly>();
    rotator->MinRotationRate = 5;
    rotator->MaxRotationRate = 10;
    rotator->AxisMultipliers = {1, 0, 2};
    RunFrames();
    const Vec3 rate = rotator->RotationRate;
    EXPECT_GE(rate.x, 5);
    EXPECT_LE(rate.x, 10);
    EXPECT_EQ(rate.y, 0);
    // The drawn rate is scaled by the axis multiplier, so 5 to 10 becomes 10 to 20 on z and
    // exactly 0 on y.
    EXPECT_GE(rate.z, 10);
    EXPECT_LE(rate.z, 20);

    // A steady turn about the world's vertical axis.
    const Ref<GameObject> dish = GameObject::Create("Dish");
    dish->GetTransform().SetRotation(Quat::Euler(0, 0, 90));
    const Ref<RotateObject> turner = dish->AddComponent<RotateObject>();
    turner->RelativeSpace = RotationSpace::World;
    RunSeconds(1);
    // The default rate gives 90 degrees about y in a second. The world turn stands on the left of
    // the product; a turn about the dish's own axis would stand on the right.
    EXPECT_NEAR(Angle(dish->GetTransform().GetRotation(), Quat::Euler(0, 90, 0) * Quat::Euler(0, 0, 90)), 0, 2);
}

} // namespace gatewake
