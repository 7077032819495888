#pragma once

#include "platform/core/Color.h"
#include "platform/core/Random.h"
#include "platform/scene/Fields.h"

#include <vector>

namespace gatewake {

/// A number that each particle picks anew, evenly between two ends. Content writes one number, or the two ends.
struct FloatRange {
    float min = 0;
    float max = 0;

    constexpr FloatRange(float value = 0) : min(value), max(value) {}
    constexpr FloatRange(float min, float max) : min(min), max(max) {}

    float Pick(Random& random) const { return min == max ? min : random.Range(min, max); }
};

/// A colour that each particle picks anew, between two ends. Content writes one colour, or the two ends.
struct ColorRange {
    Color from = Color::White;
    Color to = Color::White;

    constexpr ColorRange(const Color& color = Color::White) : from(color), to(color) {}
    constexpr ColorRange(const Color& from, const Color& to) : from(from), to(to) {}

    Color Pick(Random& random) const { return from == to ? from : Lerp(from, to, random.Value()); }
};

/// Evenly spaced keys over a span from 0 to 1, such as a particle's life or a trail's length, with straight lines
/// between them. No keys is 1 throughout.
float SampleKeys(const std::vector<float>& keys, float t);
/// As for numbers; no keys is white throughout.
Color SampleKeys(const std::vector<Color>& keys, float t);

template <>
struct FieldCodec<FloatRange> {
    static void Read(FloatRange& range, const DataNode& node, FieldReader& reader);
};

template <>
struct FieldCodec<ColorRange> {
    static void Read(ColorRange& range, const DataNode& node, FieldReader& reader);
};

} // namespace gatewake
