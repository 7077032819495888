/*
 * Checks the seeded random source in two ways: against fixed numbers, so that a seed keeps its
 * sequence, and over many draws, for the bounds and the even spread of the values. The tests with
 * many draws seed their own source, so they repeat exactly and their limits cannot fail by chance.
 * The last one covers the two shared sources, static state that StaticReset puts back to seed 0.
 */
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace gatewake {
namespace {

TEST(Random, GivesTheSameNumbersForASeedOnEveryMachine) {
    // Written down once: a change of algorithm, of seeding or of how a draw is made from the bits changes every
    // seeded game.
    Random random(42);
    EXPECT_EQ(random.Bits(), 0xBDD73226u);
    EXPECT_EQ(random.Bits(), 0x28EFE333u);
    EXPECT_EQ(random.Bits(), 0x47526757u);
    random.Seed(42);
    EXPECT_EQ(random.Value(), 0.741564929f);
    // The second draw, 0x28EFE333, is about 0.1599 of 2^32. That share of the 2000 whole numbers
    // is 319, and -1000 + 319 gives -681.
    EXPECT_EQ(random.Range(-1000, 1000), -681);
    EXPECT_EQ(random.Double(), 0.27860113031794098) << "two draws, high bits first";
    EXPECT_EQ(random.Range(-2.f, 3.f), -1.80984926f);
    EXPECT_EQ(Random(0xFFFFFFFFFFFFFFFFu).Bits(), 0xE4D97177u) << "a seed that fills 64 bits";
    // A source made without a seed starts like one seeded with 0.
    Random zero;
    EXPECT_EQ(zero.Bits(), 0xE220A839u);
    EXPECT_EQ(zero.Bits(), 0x6E789E6Au);
    zero.Seed(0);
    EXPECT_EQ(zero.Double(), 0.8833108082021418);
}

TEST(Random, StaysInItsRanges) {
    Random random(7);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        const float value = random.Range(-2.f, 3.f);
        ASSERT_GE(value, -2.f);
        // The float range may return its upper end, while Double and the int range stop short of
        // theirs.
        ASSERT_LE(value, 3.f);
        const double fraction = random.Double();
        ASSERT_GE(fraction, 0);
        ASSERT_LT(fraction, 1);
        const int whole = random.Range(-2, 3);
        ASSERT_GE(whole, -2);
        ASSERT_LT(whole, 3);
        sawLow |= whole == -2;
        sawHigh |= whole == 2;
        ASSERT_LE(random.InsideUnitSphere().SqrLength(), 1);
        ASSERT_LE(random.InsideUnitCircle().SqrLength(), 1);
        ASSERT_NEAR(random.OnUnitSphere().Length(), 1, 1e-12);
        const Quat rotation = random.Rotation();
        ASSERT_NEAR(Dot(rotation, rotation), 1, 1e-12);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed range gives its lower bound.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 1), 5);
    // The width of this range does not fit an int.
    EXPECT_LT(random.Range(MinInt, MaxInt), MaxInt);
    EXPECT_EQ(random.Range(4.f, 4.f), 4.f);
}

TEST(Random, ReachesBothEndsOfValueAndSpreadsEvenly) {
    Random random(1);
    std::array<int, 10> counts{};
    constexpr int Draws = 100000;
    std::array<int, 10> doubleCounts{};
    for (int i = 0; i < Draws; ++i) {
        // Value can be exactly 1, which would land in an eleventh bucket, so it is held to the
        // last one. Double stays below 1 and needs no such bound.
        ++counts[std::min(9, static_cast<int>(random.Value() * 10))];
        ++doubleCounts[static_cast<int>(random.Double() * 10)];
    }
    // About 10000 draws fall in each bucket with a standard deviation near 95, so a limit of 1000
    // is wide.
    for (int count : counts)
        EXPECT_NEAR(count, Draws / 10.0, Draws / 100.0);
    for (int count : doubleCounts)
        EXPECT_NEAR(count, Draws / 10.0, Draws / 100.0);

    // Each end is one value in 2^24, so a few times that many draws meet both.
    bool sawZero = false;
    bool sawOne = false;
    for (int i = 0; i < 1 << 28 && !(sawZero && sawOne); ++i) {
        const float value = random.Value();
        sawZero |= value == 0;
        sawOne |= value == 1;
    }
    EXPECT_TRUE(sawZero);
    EXPECT_TRUE(sawOne);
}

TEST(Random, RotationsPointEveryWay) {
    Random random(9);
    Vec3 sum;
    constexpr int Draws = 20000;
    for (int i = 0; i < Draws; ++i)
        sum += random.Rotation() * Vec3::Forward;
    // Evenly spread unit vectors nearly cancel out: the mean of 20000 has a length of about 0.007.
    EXPECT_LT((sum / Draws).Length(), 0.03);
}

TEST(Random, SharedSourcesStartOverAtTheStaticReset) {
    // Both sources must have moved on before the reset, or the comparison would prove nothing.
    Random::Shared().Range(0, 100);
    Random::Cosmetic().Value();
    StaticReset::RunAll();
    EXPECT_EQ(Random::Shared().Bits(), Random(0).Bits());
    EXPECT_EQ(Random::Cosmetic().Bits(), Random(0).Bits());
}

} // namespace
} // namespace gatewake
