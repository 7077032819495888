#include "game/util/display/DrawingFuncs.h"

#include "game/combat/effects/StarParameters.h"
#include "game/util/maths/VarnMaths.h"
#include "platform/core/Random.h"
#include "platform/host/Host.h"

#include <cmath>

namespace gatewake {

namespace {

/// 100-nanosecond ticks from 1 January of the year 1 to 1 January 1970.
constexpr std::int64_t TicksBefore1970 = 621355968000000000;
constexpr std::int64_t TicksPerMillisecond = 10000;
constexpr double MillisecondsPerSecond = 1000;

/// A star's square of brightness: 1 at the centre cell, falling to 0 at half the side and below 0 in the far
/// corners.
class Brush {
public:
    explicit Brush(int size) : size(size), values(static_cast<std::size_t>(std::max(size, 0)) * std::max(size, 0)) {
        const int centre = size / 2;
        const float radius = static_cast<float>(size) / 2;
        for (int i = 0; i < size; ++i)
            for (int j = 0; j < size; ++j)
                values[i + j * size] = (radius - static_cast<float>(std::hypot(i - centre, j - centre))) / radius;
    }

    float At(int i, int j) const { return values[i + j * size]; }

private:
    int size;
    std::vector<float> values;
};

/// The local time in ticks, cut to 32 bits: a new field each time.
std::uint32_t clockSeed() {
    const double seconds = Host::GetLocalTime().SecondsSince(DateTime());
    const auto milliseconds = static_cast<std::int64_t>(std::llround(seconds * MillisecondsPerSecond));
    return static_cast<std::uint32_t>(TicksBefore1970 + milliseconds * TicksPerMillisecond);
}

/// Each channel blended at a draw of its own, in the order red, green, blue.
Color drawTint(Random& random, const StarParameters& parameters) {
    Color tint;
    for (float Color::* channel : {&Color::r, &Color::g, &Color::b}) {
        const auto at = static_cast<float>(VarnMaths::RandomNumberWithBias(random, parameters.colorBias));
        tint.*channel = Lerp(parameters.minColor.*channel, parameters.maxColor.*channel, at);
    }
    return tint;
}

/// Marks the star's square and its margin taken and paints the square; the parts outside the picture are cut off.
void placeStar(std::vector<Color>& pixels, std::vector<bool>& occupied, int width, int height, int x, int y, int size,
               int spacing, const Brush& brush, const Color& tint, float brightness) {
    for (int i = -spacing; i < spacing + size; ++i) {
        for (int j = -spacing; j < spacing + size; ++j) {
            const int px = x + i;
            const int py = y + j;
            if (px < 0 || px >= width || py < 0 || py >= height)
                continue;
            const std::size_t index = static_cast<std::size_t>(px) + static_cast<std::size_t>(py) * width;
            occupied[index] = true;
            if (i < 0 || i >= size || j < 0 || j >= size)
                continue;
            const float value = brush.At(i, j) * brightness;
            pixels[index] = {tint.r * value, tint.g * value, tint.b * value, 1};
        }
    }
}

} // namespace

std::vector<Color> DrawingFuncs::CreateSpaceTexture(int width, int height, const StarParameters& parameters) {
    const std::size_t pixelCount = static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0);
    std::vector<Color> pixels(pixelCount, Color::Clear);
    std::vector<Brush> brushes;
    for (int size = parameters.minSize; size <= parameters.maxSize; ++size)
        brushes.emplace_back(size);
    std::vector<bool> occupied(pixelCount, false);
    Random random(clockSeed());
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (occupied[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * width])
                continue;
            if (!(random.Double() > 1 - parameters.placementProbability))
                continue;
            const int size = VarnMaths::RandomNumberWithBias(random, parameters.minSize, parameters.maxSize + 1,
                                                             parameters.sizeBias);
            const float brightness =
                VarnMaths::RandomNumberWithBias(random, parameters.minAlpha, parameters.maxAlpha, parameters.alphaBias);
            if (!(x + size < width && y + size < height))
                continue;
            // A negative size bias draws 1 whatever the range; a size without a brush paints nothing.
            if (size < parameters.minSize || size > parameters.maxSize)
                continue;
            const Color tint = drawTint(random, parameters);
            placeStar(pixels, occupied, width, height, x, y, size, parameters.minSpacing,
                      brushes[size - parameters.minSize], tint, brightness);
        }
    }
    return pixels;
}

} // namespace gatewake
