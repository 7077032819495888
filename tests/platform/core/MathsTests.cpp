/*
 * Pins down the conventions of the rotation, vector, scalar and colour helpers: which way each
 * axis turns, in which range angles read back, and what zero-length, opposite, infinite or
 * undefined input gives. Rotations are mostly judged by what they do to the axis vectors, or
 * compared through expectSameRotation, because two quaternions stand for each turn. Several checks
 * aim at input where a simple formula would divide by zero or lose its digits.
 */
#include "platform/core/Color.h"
#include "platform/core/Quat.h"

#include <gtest/gtest.h>

#include <limits>

namespace gatewake {
namespace {

constexpr double Tolerance = 1e-9;

// Compares part by part, because the == of Vec3 accepts differences that are far larger than the
// default tolerance here.
void expectNear(const Vec3& actual, const Vec3& expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// The same rotation, whichever of its two quaternions each one is.
void expectSameRotation(const Quat& actual, const Quat& expected) {
    // For unit quaternions the dot is 1 or -1 when they turn alike. The cosine is flat there, so a
    // dot within 1e-9 of 1 still lets about 0.005 degrees between the two pass.
    EXPECT_NEAR(std::abs(Dot(actual, expected)), 1, 1e-9);
}

TEST(Rotation, TurnsTheWayTheAxesAreLaidOut) {
    // Left-handed, y up: yaw to the right moves forward to +x, pitch down moves it to -y, roll tips up towards -x.
    expectNear(Quat::Euler(0, 90, 0) * Vec3::Forward, Vec3::Right);
    expectNear(Quat::Euler(90, 0, 0) * Vec3::Forward, -Vec3::Up);
    expectNear(Quat::Euler(0, 0, 90) * Vec3::Up, -Vec3::Right);
    expectNear(Quat::Euler(0, 30, 0) * Vec3::Forward,
               {std::sin(30 * DegreesToRadians), 0, std::cos(30 * DegreesToRadians)});
    // Roll first, then pitch, then yaw.
    const Quat combined = Quat::Euler(20, 40, 60);
    // A product applies its right factor first, so the order of turning reads from right to left.
    const Quat steps =
        Quat::AngleAxis(40, Vec3::Up) * Quat::AngleAxis(20, Vec3::Right) * Quat::AngleAxis(60, Vec3::Forward);
    expectSameRotation(combined, steps);
    const Vec3 point{1, 2, 3};
    // Turning a point three times in a row must agree with the single product, which ties the
    // multiplication of quaternions to that of a quaternion and a vector.
    expectNear(combined * point, Quat::AngleAxis(40, Vec3::Up) *
                                     (Quat::AngleAxis(20, Vec3::Right) * (Quat::AngleAxis(60, Vec3::Forward) * point)));
}

TEST(Rotation, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vec3 angles;
        Vec3 expected;
    };
    // Each row keeps its pitch within 90 degrees of level, 300 being -60. A steeper pitch also has
    // a reading below 90 with another yaw and roll, so it need not come back as written.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{45, 270, 180}, {45, 270, 180}},
        {{0, 720 + 15, 0}, {0, 15, 0}},
        {{89, 123, 5}, {89, 123, 5}},
        {{300, 200, 100}, {300, 200, 100}},
    };
    for (const Case& test : cases) {
        const Vec3 read = Quat::Euler(test.angles).ToEuler();
        expectNear(read, test.expected, 1e-6);
        // expectNear would let -1e-9 pass for 0, so the half-open range is checked by itself.
        for (double angle : {read.x, read.y, read.z}) {
            EXPECT_GE(angle, 0);
            EXPECT_LT(angle, 360);
        }
    }
    // Looking straight down, yaw and roll turn about one axis: the angles differ but the rotation must not.
    const Quat down = Quat::Euler(90, 30, 20);
    const Vec3 read = down.ToEuler();
    // Near 90 degrees the sine hardly changes, so an angle read back from it is much less exact:
    // an error of 1e-16 in the sine is already about 1e-6 of a degree.
    EXPECT_NEAR(read.x, 90, 1e-4);
    expectSameRotation(Quat::Euler(read), down);
}

TEST(Rotation, LooksAndTurnsBetweenDirections) {
    const Vec3 direction = Vec3(1, 2, -3).Normalized();
    const Quat look = Quat::LookRotation(direction);
    expectNear(look * Vec3::Forward, direction);
    EXPECT_NEAR(Dot(look * Vec3::Right, Vec3::Up), 0, Tolerance) << "the right side stays level";
    EXPECT_GT((look * Vec3::Up).y, 0);
    expectSameRotation(Quat::LookRotation(Vec3::Zero), Quat::Identity);
    // Looking straight up leaves no level side to work out from the up axis, yet forward must
    // still arrive there.
    expectNear(Quat::LookRotation(Vec3::Up) * Vec3::Forward, Vec3::Up);

    // The second target is a half turn away, where the cross product is zero and gives no axis.
    // The others have lengths other than one, which must not matter.
    for (const Vec3& to : {Vec3(0, 1, 1), Vec3(0, 0, -1), Vec3(-3, 0, 0), Vec3(0, 0, 2)})
        expectNear(Quat::FromTo(Vec3::Forward, to) * Vec3::Forward, to.Normalized());
    expectSameRotation(Quat::FromTo(Vec3::Zero, Vec3::Up), Quat::Identity);
    expectNear(Quat::AngleAxis(90, Vec3::Up * 5) * Vec3::Forward, Vec3::Right);
}

TEST(Rotation, BlendsByTheShortWay) {
    const Quat from = Quat::Euler(0, 10, 0);
    const Quat to = Quat::Euler(0, 350, 0);
    // The same rotation as the target with all signs turned. One of the two has a negative dot
    // with the start, and blending that one as it stands would go 340 degrees round instead of 20.
    const Quat negated{-to.x, -to.y, -to.z, -to.w};
    EXPECT_NEAR(Angle(from, to), 20, 1e-9);
    EXPECT_NEAR(Angle(from, negated), 20, 1e-9);
    for (const Quat& target : {to, negated}) {
        EXPECT_NEAR(Lerp(from, target, 0.5).ToEuler().y, 0, 1e-6);
        // The short way runs from 10 down to -10, so a quarter of it ends at 5.
        EXPECT_NEAR(DeltaAngle(0.0, Slerp(from, target, 0.25).ToEuler().y), 5, 1e-6);
    }
    // Fractions outside 0 to 1 stop at the ends.
    expectSameRotation(Slerp(from, to, 7), to);
    expectSameRotation(Lerp(from, to, -1), from);

    const Quat turned = RotateTowards(from, to, 5);
    EXPECT_NEAR(Angle(from, turned), 5, 1e-6);
    EXPECT_NEAR(Angle(turned, to), 15, 1e-6);
    // A step longer than the 20 degrees left stops at the target instead of passing it.
    expectSameRotation(RotateTowards(from, to, 45), to);
    EXPECT_NEAR(Dot(Quat::Euler(0, 90, 0), Quat::Euler(0, 90, 0)), 1, Tolerance);
}

TEST(Vectors, MoveTurnAndMeasure) {
    EXPECT_NEAR(Angle(Vec3::Forward, Vec3(1, 0, 1)), 45, 1e-9);
    EXPECT_NEAR(Angle(Vec3::Forward, Vec3(0, 0, -1)), 180, 1e-9);
    EXPECT_EQ(Angle(Vec3::Zero, Vec3::Up), 0);
    // The cosine of so small an angle is 1 - 5e-15, from which an arc cosine could recover hardly
    // two digits. The tolerance asks for about ten.
    EXPECT_NEAR(Angle(Vec3::Forward, Vec3(1e-7, 0, 1)), 1e-7 * RadiansToDegrees, 1e-15);

    expectNear(ClampLength({3, 4, 0}, 1), {0.6, 0.8, 0});
    expectNear(ClampLength({0.3, 0, 0}, 1), {0.3, 0, 0});
    expectNear(MoveTowards({0, 0, 0}, {0, 0, 10}, 4), {0, 0, 4});
    expectNear(MoveTowards({0, 0, 0}, {0, 0, 10}, 40), {0, 0, 10});

    expectNear(RotateTowards(Vec3::Forward * 2, Vec3::Right, 30), Vec3(std::sin(Pi / 6), 0, std::cos(Pi / 6)) * 2);
    // Only the direction turns: the length stays 2 and does not take on the 9 of the target, and
    // the turn ends after 90 of the 180 degrees allowed.
    expectNear(RotateTowards(Vec3::Forward * 2, Vec3::Right * 9, 180), Vec3::Right * 2);
    // No single plane joins opposite directions, so the angle is checked but not the side it turns
    // to.
    EXPECT_NEAR(Angle(RotateTowards(Vec3::Forward, -Vec3::Forward, 10), Vec3::Forward), 10, 1e-9)
        << "opposite directions still turn";
    expectNear(Quat::Euler(0, 90, 0) * Cross(Vec3::Up, Vec3::Forward), -Vec3::Forward);

    EXPECT_EQ(Vec3::Zero.Normalized(), Vec3::Zero);
    EXPECT_EQ(Vec3(0, 0, 1e-6), Vec3::Zero) << "equal within 1e-5";
    EXPECT_FALSE(Vec3(0, 0, 1e-4) == Vec3::Zero);
}

TEST(Vectors, SmoothDampSettlesWithoutOvershootAndBearsAStillFrame) {
    Vec3 velocity;
    Vec3 position;
    const Vec3 target{0, 0, 10};
    // Each call reads and updates the velocity, so the same variable has to follow the motion
    // through all frames. 600 frames are ten seconds, twenty times the smoothing time.
    for (int frame = 0; frame < 600; ++frame) {
        position = SmoothDamp(position, target, velocity, 0.5, 1.0 / 60);
        ASSERT_LE(position.z, target.z);
    }
    expectNear(position, target, 1e-3);

    // A frame of zero length must leave both the position and the velocity as they were.
    Vec3 still{1, 2, 3};
    EXPECT_EQ(SmoothDamp(Vec3::Zero, target, still, 0.5, 0), Vec3::Zero);
    EXPECT_EQ(still, Vec3(1, 2, 3));

    double speed = 0;
    double value = 0;
    for (int frame = 0; frame < 600; ++frame)
        value = SmoothDamp(value, -4, speed, 0.3, 1.0 / 60);
    EXPECT_NEAR(value, -4, 1e-3);
    EXPECT_EQ(SmoothDamp(1.0, 5.0, speed, 0.3, 0), 1.0);
    // A velocity that is not a number would spoil every later frame that starts from it.
    EXPECT_FALSE(std::isnan(speed));
}

TEST(Vectors, RayMeetsPlanesAheadOnly) {
    const Ray ray{{0, 5, 0}, -Vec3::Up};
    // The distance from y 5 down to the plane is 5 whichever way the normal faces. A plane behind
    // the start and one that runs along the ray give nothing.
    EXPECT_EQ(ray.DistanceToPlane(Vec3::Zero, Vec3::Up), 5);
    EXPECT_EQ(ray.DistanceToPlane(Vec3::Zero, -Vec3::Up), 5);
    EXPECT_EQ(ray.DistanceToPlane({0, 10, 0}, Vec3::Up), std::nullopt);
    EXPECT_EQ(ray.DistanceToPlane(Vec3::Zero, Vec3::Right), std::nullopt);
}

TEST(Scalars, RoundAndConvertSafely) {
    struct Case {
        double value;
        int rounded, truncated, ceiling, floor;
    };
    // Halves round to the even neighbour, 2.5 to 2 and 3.5 to 4. Values beyond an int stop at its
    // limits and NAN gives 0, where a plain cast would be undefined.
    const Case cases[] = {
        {2.5, 2, 2, 3, 2},
        {3.5, 4, 3, 4, 3},
        {-2.5, -2, -2, -2, -3},
        {-0.7, -1, 0, 0, -1},
        {1e300, MaxInt, MaxInt, MaxInt, MaxInt},
        {-std::numeric_limits<double>::infinity(), MinInt, MinInt, MinInt, MinInt},
        {NAN, 0, 0, 0, 0},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(RoundToInt(test.value), test.rounded) << test.value;
        EXPECT_EQ(ToInt(test.value), test.truncated) << test.value;
        EXPECT_EQ(CeilToInt(test.value), test.ceiling) << test.value;
        EXPECT_EQ(FloorToInt(test.value), test.floor) << test.value;
    }
    EXPECT_EQ(Sign(0.0), 1);
    EXPECT_EQ(Lerp(0.0, 10.0, 2.0), 10);
    // A range of no width gives 0 instead of dividing by zero.
    EXPECT_EQ(InverseLerp(3.0, 3.0, 5.0), 0);
    // The result is never negative here, unlike a remainder that keeps the sign of -30.
    EXPECT_EQ(Repeat(-30.0, 360.0), 330);
    EXPECT_EQ(DeltaAngle(350.0, 10.0), 20);
    EXPECT_EQ(Clamp(5, 10, 0), 10) << "the lower bound wins";
}

TEST(Colors, ReadAndWriteHex) {
    EXPECT_EQ(Color::Parse("#FF8000"), Color::FromRgb(0xFF8000));
    EXPECT_EQ(Color::Parse("#ff800080"), Color::FromRgb(0xFF8000, 128 / 255.f));
    // Both lengths are strict, six digits or eight, and a sign is refused even where a number
    // parser would take it.
    for (std::string_view bad : {"FF8000", "#FF800", "#GG8000", "#+F8000", "#FF8000F"})
        EXPECT_EQ(Color::Parse(bad), std::nullopt) << bad;
    EXPECT_EQ(Color::FromRgb(0x12AB3C).ToHex(), "12AB3C");
    // Each part is held to 0 to 1 first, so 2 writes FF and -1 writes 00. Half of 255 is 127.5,
    // which rounds up to 80 in hex. The alpha is not written.
    EXPECT_EQ((Color{2, -1, 0.5f, 1}).ToHex(), "FF0080");
}

} // namespace
} // namespace gatewake
