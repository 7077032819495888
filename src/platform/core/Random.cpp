#include "platform/core/Random.h"

#include "platform/core/SharedSeed.h"
#include "platform/core/StaticReset.h"

namespace gatewake {

namespace {

// SplitMix64: one addition and a mix a value, written out here so that no library's choice changes the numbers.
constexpr std::uint64_t Increment = 0x9E3779B97F4A7C15;
constexpr std::uint64_t FirstMix = 0xBF58476D1CE4E5B9;
constexpr std::uint64_t SecondMix = 0x94D049BB133111EB;

/// A float has 24 bits of precision: 2^24 evenly spaced values from 0 to 1, both ends among them.
constexpr int FloatBits = 24;
constexpr double FloatSteps = (1 << FloatBits) - 1;
constexpr double BitsSteps = 4294967295.0;
/// A double has 53 bits of precision; two draws give them, the high 32 and the low 21.
constexpr int LowDoubleBits = 21;
constexpr double DoubleSteps = 9007199254740992.0;
/// Shorter points are not turned into directions, which they would have only by rounding.
constexpr double MinSqrLength = 1e-6;

/// The game's source, once made, and the value it was last seeded with.
const Random* sharedSource = nullptr;
std::uint64_t sharedSeed = 0;

const StaticReset reset{[] {
    Random::Shared().Seed(0);
    Random::Cosmetic().Seed(0);
}};

} // namespace

std::uint64_t SharedSeed() {
    return sharedSeed;
}

Random& Random::Shared() {
    static Random shared;
    sharedSource = &shared;
    return shared;
}

Random& Random::Cosmetic() {
    static Random cosmetic;
    return cosmetic;
}

void Random::Seed(std::uint64_t seed) {
    state = seed;
    if (this == sharedSource)
        sharedSeed = seed;
}

std::uint32_t Random::Bits() {
    state += Increment;
    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * FirstMix;
    mixed = (mixed ^ (mixed >> 27)) * SecondMix;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

float Random::Value() {
    return static_cast<float>((Bits() >> (32 - FloatBits)) / FloatSteps);
}

double Random::Double() {
    const std::uint64_t high = Bits();
    const std::uint64_t low = Bits() >> (32 - LowDoubleBits);
    return static_cast<double>(high << LowDoubleBits | low) / DoubleSteps;
}

float Random::Range(float min, float max) {
    const double value = min + (static_cast<double>(max) - min) * Value();
    // The product can round just past an end.
    return min <= max ? Clamp(static_cast<float>(value), min, max) : Clamp(static_cast<float>(value), max, min);
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Multiplying a 32-bit draw by the span gives each value the same count of draws, once the few that would make
    // the low part wrap unevenly are drawn again.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    const std::uint64_t uneven = ((std::uint64_t{1} << 32) - span) % span;
    std::uint64_t product = static_cast<std::uint64_t>(Bits()) * span;
    while ((product & 0xFFFFFFFF) < uneven)
        product = static_cast<std::uint64_t>(Bits()) * span;
    return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        const Vec2 point{2 * (Bits() / BitsSteps) - 1, 2 * (Bits() / BitsSteps) - 1};
        if (point.SqrLength() <= 1)
            return point;
    }
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        const Vec3 point{2 * (Bits() / BitsSteps) - 1, 2 * (Bits() / BitsSteps) - 1, 2 * (Bits() / BitsSteps) - 1};
        if (point.SqrLength() <= 1)
            return point;
    }
}

Vec3 Random::OnUnitSphere() {
    for (;;) {
        const Vec3 point = InsideUnitSphere();
        if (point.SqrLength() >= MinSqrLength)
            return point.Normalized();
    }
}

Quat Random::Rotation() {
    // Three uniform numbers give a uniform rotation when split this way between two circles.
    const double u = Bits() / BitsSteps;
    const double first = 2 * Pi * (Bits() / BitsSteps);
    const double second = 2 * Pi * (Bits() / BitsSteps);
    const double a = std::sqrt(1 - u);
    const double b = std::sqrt(u);
    return {a * std::sin(first), a * std::cos(first), b * std::sin(second), b * std::cos(second)};
}

} // namespace gatewake
