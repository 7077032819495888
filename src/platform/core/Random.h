#pragma once

#include "platform/core/Quat.h"
#include "platform/core/Vec2.h"

#include <cstdint>

namespace gatewake {

/// A seedable random source that gives the same values on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    /// The source of everything that happens in the game.
    static Random& Shared();
    /// For looks and sounds only, so that drawing a frame never changes the game.
    static Random& Cosmetic();

    void Seed(std::uint64_t seed);

    std::uint32_t Bits();
    /// 0 to 1, both included.
    float Value();
    /// From 0 up to, but never reaching, 1, in steps of 2^-53: for draws that the game compares with a probability
    /// or raises to a power.
    double Double();
    /// Both ends are included.
    float Range(float min, float max);
    /// `max` is excluded; `min` when the range is empty.
    int Range(int min, int max);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

private:
    std::uint64_t state = 0;
};

} // namespace gatewake
