/*
 * Checks numeric helpers for wrapping, rounding, stepping, aiming, random draws and small
 * conversions. Exact cases are worked out by hand, while random helpers are run many times and
 * checked for range, length or share. Much of the weight is on edges: the excluded top of a range,
 * float rounding near it, empty ranges, and targets that cannot be hit. Functions that report
 * failure through a return value are also checked for what they leave in their output argument.
 */
#include "support/TestSupport.h"

#include "game/util/maths/Geometry.h"
#include "game/util/maths/Maths.h"
#include "game/util/maths/VarnMaths.h"
#include "game/util/maths/VarnRandomHelper.h"
#include "game/util/text/Helper.h"
#include "platform/core/Random.h"

#include <cmath>
#include <limits>

namespace gatewake {
namespace {

TEST(Maths, WrapValueKeepsToTheHalfOpenRange) {
    struct Case {
        int value, min, max, expected;
    };
    // The width of the range is added or taken off until the value fits: 370 - 360 = 10 and -181 +
    // 360 = 179. The maximum itself becomes the minimum, so 5 in 0 to 5 gives 0.
    for (const Case& item : {Case{-1, 0, 5, 4}, Case{5, 0, 5, 0}, Case{-5, 0, 5, 0}, Case{3, 0, 5, 3},
                             Case{370, -180, 180, 10}, Case{-181, -180, 180, 179}, Case{12, 0, 5, 2}})
        EXPECT_EQ(Maths::WrapValue(item.value, item.min, item.max), item.expected) << item.value;
    EXPECT_FLOAT_EQ(Maths::WrapValue(370.f, -180.f, 180.f), 10);
    EXPECT_FLOAT_EQ(Maths::WrapValue(-0.5f, 0.f, 5.f), 4.5f);
    // The width from MinInt to MaxInt does not fit in an int, so the sum has to be done in a wider
    // type.
    EXPECT_EQ(Maths::WrapValue(MaxInt, MinInt, MaxInt), MinInt);
}

TEST(Maths, WrapValueNeverReturnsTheTopOfTheRange) {
    // Just below the bottom, the remainder is so small that adding the top rounds to the top itself: a shield
    // facing of 6 out of 0..5, or a bearing of a full turn.
    EXPECT_EQ(Maths::WrapValue(-1e-9f, 0.f, 6.f), 0);
    EXPECT_EQ(Maths::WrapValue(-1e-6f, 0.f, 360.f), 0);
    // The sweep passes a full turn in both directions in uneven steps, so it meets values on
    // either side of both seams.
    for (float value = -400; value < 400; value += 0.37f) {
        const float wrapped = Geometry::WrapDegreesForBearing(value);
        ASSERT_GE(wrapped, -180) << value;
        ASSERT_LT(wrapped, 180) << value;
    }
}

TEST(Maths, WrapValueRefusesAnEmptyRange) {
    try {
        Maths::WrapValue(1, 3, 3);
        ADD_FAILURE() << "an empty range was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Minimum value should be smaller than the maximum");
    }
    EXPECT_THROW(Maths::WrapValue(1.f, 2.f, 1.f), std::invalid_argument);
    // Every comparison with NaN is false, so a check that asks whether the minimum is at least the
    // maximum would let this through. The range has to be accepted only if the minimum is truly
    // smaller.
    EXPECT_THROW(Maths::WrapValue(1.f, std::numeric_limits<float>::quiet_NaN(), 1.f), std::invalid_argument);
}

TEST(Maths, SteppingAndStopping) {
    // The distance is speed squared over twice the deceleration, 100 / 10 = 10, and keeps the sign
    // of the speed.
    EXPECT_FLOAT_EQ(Maths::CalculateStoppingDistance(-10, 5), -10);
    EXPECT_FLOAT_EQ(Maths::CalculateStoppingDistance(10, 5), 10);
    EXPECT_FLOAT_EQ(Maths::CalculateStoppingDistance(0, 5), 0);
    // A step larger than the gap stops at the target and does not overshoot: from 1 towards 5 by
    // 10 gives 5.
    EXPECT_FLOAT_EQ(Maths::ChangeValue(1, 5, 10), 5);
    EXPECT_FLOAT_EQ(Maths::ChangeValue(5, 1, 1), 4);
    EXPECT_FLOAT_EQ(Maths::ChangeValue(1, 5, 1), 2);
    // The turn is limited to 0.1 either way, and a smaller one is passed on as it is.
    EXPECT_FLOAT_EQ(Geometry::GetTurn(-0.3f, 0.1f), -0.1f);
    EXPECT_FLOAT_EQ(Geometry::GetTurn(0.05f, 0.1f), 0.05f);
    EXPECT_FLOAT_EQ(Geometry::GetTurn(0, 0.1f), 0);
    EXPECT_FLOAT_EQ(Maths::Sine01(0), 0.5f);
    EXPECT_FLOAT_EQ(Maths::Sqr(-3), 9);
    // The largest signed component counts, so -9 does not win by its size.
    EXPECT_EQ(Maths::MaxComponent({1, 7, -9}), 7);
}

TEST(Maths, RoundsToMultiples) {
    struct Case {
        float value;
        int rounding, up, nearest;
    };
    // Ties go to the even multiple: 25 is 2.5 tens and gives 20, while 35 is 3.5 tens and gives
    // 40. Rounding up means towards positive infinity, so -14 becomes -10.
    for (const Case& item : {Case{101, 10, 110, 100}, Case{100, 10, 100, 100}, Case{25, 10, 30, 20},
                             Case{35, 10, 40, 40}, Case{26, 10, 30, 30}, Case{-14, 10, -10, -10}}) {
        EXPECT_EQ(Maths::RoundUpToInt(item.value, item.rounding), item.up) << item.value;
        EXPECT_EQ(Maths::RoundToInt(item.value, item.rounding), item.nearest) << item.value;
    }
    EXPECT_FLOAT_EQ(Helper::ToRoundedInteger(27, 5), 25);
    EXPECT_FLOAT_EQ(Helper::ToRoundedInteger(-27, 5), -25);
}

TEST(Maths, RandomPositionsAndDirectionsStayInShape) {
    for (int i = 0; i < 200; ++i) {
        // The arguments are full side lengths round the origin, so each coordinate reaches at most
        // half of its side.
        const Vec3 point = Maths::RandomBoxPosition(2, 4, 6);
        ASSERT_LE(std::abs(point.x), 1);
        ASSERT_LE(std::abs(point.y), 2);
        ASSERT_LE(std::abs(point.z), 3);
        for (const Vec3& direction : {Maths::RandomXZDirection(), Geometry::RandomXZUnitVector()}) {
            ASSERT_NEAR(direction.Length(), 1, 1e-5);
            ASSERT_NEAR(direction.y, 0, 1e-6);
        }
        const Vec3 turned = Maths::RandomYRotation() * Vec3::Forward;
        ASSERT_NEAR(turned.y, 0, 1e-9);
    }
}

TEST(Geometry, WrapsBearings) {
    // 180 and -180 are the same direction, and the half-open range keeps just -180, so equal
    // directions compare equal.
    EXPECT_FLOAT_EQ(Geometry::WrapDegreesForBearing(180), -180);
    EXPECT_FLOAT_EQ(Geometry::WrapDegreesForBearing(-180), -180);
    EXPECT_NEAR(Geometry::WrapRadiansForBearing(3 * Geometry::Pi / 2), -Geometry::Pi / 2, 1e-6);
}

TEST(Geometry, ProjectileHeading) {
    // A target at rest needs no lead, so the heading is the bearing itself, exactly. The second
    // argument is the target's course measured from the line of sight, not from the world axis.
    EXPECT_EQ(Geometry::CalculateProjectileHeading(0.4f, 1, 0, 10), 0.4f);
    // Faster than the shot and crossing at a right angle: it cannot be caught.
    EXPECT_EQ(Geometry::CalculateProjectileHeading(0, Geometry::Pi / 2, 20, 10), std::nullopt);
    // Half the shot's speed across the line of sight: lead by asin(1/2).
    const std::optional<float> heading = Geometry::CalculateProjectileHeading(0.1f, Geometry::Pi / 2, 5, 10);
    ASSERT_TRUE(heading);
    EXPECT_NEAR(*heading, 0.1f + Geometry::Pi / 6, 1e-5);
    EXPECT_THROW(Geometry::CalculateProjectileHeading(0, 1, -1, 10), std::out_of_range);
    EXPECT_THROW(Geometry::CalculateProjectileHeading(0, 1, 1, -10), std::out_of_range);
}

TEST(Geometry, InterceptionPoints) {
    const Vec3 source{1, 0, 1};
    Vec3 interception;
    // A target at rest is met where it stands, whatever the shot's speed.
    EXPECT_TRUE(Geometry::GetInteceptPosition(source, 10, {1, 0, 41}, {}, interception));
    EXPECT_THAT(interception, IsNear(Vec3(1, 0, 41), 1e-4));

    // Crossing at 10 along x, 100 ahead, shot at 20: met where the shot's path is as long as twice the target's.
    ASSERT_TRUE(Geometry::GetInteceptPosition({}, 20, {0, 0, 100}, {10, 0, 0}, interception));
    // The target moves 10 along x each second, so x gives the time back. The shot must then have
    // covered 20 times that time, which puts t near 5.77 and x near 57.7.
    const double t = interception.x / 10;
    EXPECT_NEAR(interception.Length(), 20 * t, 1e-2);
    EXPECT_NEAR(interception.z, 100, 1e-6);

    // Filled with other values first, to show that a failed call overwrites the output with the
    // source position and does not leave it alone.
    interception = {9, 9, 9};
    EXPECT_FALSE(Geometry::GetInteceptPosition(source, 10, {1, 0, 41}, {0, 0, 20}, interception));
    EXPECT_EQ(interception, source);
}

TEST(Geometry, InterceptionAtTheTargetsOwnSpeed) {
    // As fast as the target, the time is the root of a line: a target coming on is met, one going away never.
    Vec3 interception;
    // Equal speeds cancel the squared term, so the usual quadratic formula would divide by zero.
    // Here the gap of 100 closes at 20, and they meet after 5 seconds at z = 50.
    ASSERT_TRUE(Geometry::GetInteceptPosition({}, 10, {0, 0, 100}, {0, 0, -10}, interception));
    EXPECT_THAT(interception, IsNear(Vec3(0, 0, 50), 1e-3));
    EXPECT_FALSE(Geometry::GetInteceptPosition({}, 10, {0, 0, 100}, {0, 0, 10}, interception));
    EXPECT_EQ(interception, Vec3());
    // Crossing at the shot's own speed cannot be met either: the shot would have to cover the 100
    // ahead as well as all the target's sideways travel.
    const bool met = Geometry::GetInteceptPosition({}, 10, {0, 0, 100}, {10, 0, 0}, interception);
    EXPECT_FALSE(met);
}

TEST(Geometry, RandomTurnsKeepLengthAndAxis) {
    for (int i = 0; i < 100; ++i) {
        Vec3 yawOnly{0, 0, 2};
        // The vector is turned in place, so its length of 2 must survive, and with it a height of
        // 0.
        Geometry::RotateVectorRandomlyY(yawOnly, -30, 30);
        ASSERT_NEAR(yawOnly.Length(), 2, 1e-9);
        ASSERT_NEAR(yawOnly.y, 0, 1e-9);
        ASSERT_LE(std::abs(std::atan2(yawOnly.x, yawOnly.z)), 30 * DegreesToRadians + 1e-6);
        Vec3 both = Vec3::Forward;
        Geometry::RotateVectorRandomlyXY(both, 10, 20);
        ASSERT_NEAR(both.Length(), 1, 1e-9);
        // A tilt of at least 10 degrees lifts a unit vector by sin(10°), about 0.17, so 0.1 leaves
        // room for rounding.
        ASSERT_GT(std::abs(both.y), 0.1);
    }
}

TEST(Helper, SmallConversions) {
    EXPECT_EQ(Helper::Pluralise("ship", 1), "ship");
    EXPECT_EQ(Helper::Pluralise("ship", 0), "ships");
    EXPECT_EQ(Helper::Pluralise("ship", 2), "ships");
    EXPECT_EQ(Helper::Pluralise("ship", -1), "ships");
    // The smaller id goes to the low 32 bits and the larger to the high ones, so both orders give
    // one key.
    EXPECT_EQ(Helper::PairId(7, 3), 3 + (std::uint64_t{7} << 32));
    EXPECT_EQ(Helper::PairId(3, 7), Helper::PairId(7, 3));
    // The ids are compared as signed numbers, which puts -1 low. It must be cut to 32 bits before
    // it is joined, or its sign bits would run over the other id.
    EXPECT_EQ(Helper::PairId(-1, 2), 0xFFFFFFFFull | std::uint64_t{2} << 32) << "raw bits, the negative one lower";
    EXPECT_EQ(Helper::BoolToInt(true), 1);
    EXPECT_EQ(Helper::BoolTo01(false), 0);
    EXPECT_TRUE(Helper::IntToBool(-3));
    EXPECT_FALSE(Helper::IntToBool(0));
    EXPECT_EQ(Helper::BoolToYesNo(true), "Yes");
    EXPECT_EQ(Helper::BoolToYesNo(false), "No");
    // Channels are divided by 255, so 51 becomes 0.2.
    EXPECT_EQ(Helper::ColorFromRgb(255, 0, 51), (Color{1, 0, 0.2f, 1}));
    EXPECT_EQ(Helper::ColorFromRgba(0, 255, 0, 51), (Color{0, 1, 0, 0.2f}));
}

TEST(VarnMaths, BiasedDraws) {
    Random generator(5);
    int low = 0;
    for (int i = 0; i < 2000; ++i) {
        // The maximum is excluded, so the whole-number draw gives 1 to 4.
        const int value = VarnMaths::RandomNumberWithBias(generator, 1, 5, 32);
        ASSERT_GE(value, 1);
        ASSERT_LT(value, 5);
        low += value == 1;
        const float spread = VarnMaths::RandomNumberWithBias(generator, 2.f, 3.f, 1);
        ASSERT_GE(spread, 2);
        ASSERT_LT(spread, 3);
    }
    EXPECT_GT(low, 1800) << "a large bias crowds toward the minimum";

    // A negative bias gives 1 even outside the range, and draws nothing.
    const Random before = generator;
    EXPECT_EQ(VarnMaths::RandomNumberWithBias(generator, 5, 9, -1), 1);
    EXPECT_EQ(VarnMaths::RandomNumberWithBias(generator, 5.f, 9.f, -1), 1);
    EXPECT_EQ(VarnMaths::RandomNumberWithBias(generator, -1), 1);
    Random expected = before;
    EXPECT_EQ(generator.Bits(), expected.Bits());
}

TEST(VarnRandomHelper, CoinsSignsAndSkewedRanges) {
    int heads = 0;
    int plus = 0;
    int atMin = 0;
    for (int i = 0; i < 2000; ++i) {
        heads += VarnRandomHelper::RandBoolean();
        const float sign = VarnRandomHelper::RandomSign();
        ASSERT_TRUE(sign == 1 || sign == -1);
        plus += sign > 0;
        // Unlike the biased draw, this range includes its maximum of 20.
        const int value = VarnRandomHelper::RandomRangeWithPower(10, 20, 4);
        ASSERT_GE(value, 10);
        ASSERT_LE(value, 20);
        atMin += value == 10;
    }
    EXPECT_NEAR(heads, 1000, 120);
    EXPECT_NEAR(plus, 1000, 120);
    // An even draw over the eleven values would give 10 about 182 times in 2000, so more than 600
    // shows a clear lean.
    EXPECT_GT(atMin, 600) << "a power above 1 favours the minimum";
}

} // namespace
} // namespace gatewake
