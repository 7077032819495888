/*
 * Collects flat triangles into runs that share a texture and a clip, so that a picture takes few
 * draws. A new shape may join an earlier run when nothing drawn since lies near it. Vertices stay
 * in the order they came; each run keeps its own indices, which are joined into one list when
 * indices or runs are next asked for. Live batches also stand in a registry, from which they are
 * listed in drawing order.
 */
#include "platform/render/FlatBatch.h"

#include "platform/core/StaticReset.h"

#include <algorithm>
#include <limits>

namespace gatewake {

namespace {

struct Registry {
    /// In the order they were made.
    std::vector<FlatBatch*> batches;
    // Only ever counts up, so a serial is not used again after its batch is destroyed.
    int nextSerial = 0;
};

Registry registry;

} // namespace

FlatBatch::FlatBatch() : serial(registry.nextSerial++) {
    registry.batches.push_back(this);
}

FlatBatch::~FlatBatch() {
    std::erase(registry.batches, this);
}

// Red goes in the lowest byte and alpha in the highest, so bytes of 255, 0, 0, 255 give
// 0xFF0000FF. Alpha is widened before its shift because a byte of 128 or more would reach the sign
// bit of an int.
std::uint32_t FlatBatch::Pack(const Color& color) {
    return Color::ChannelToByte(color.r) | Color::ChannelToByte(color.g) << 8 | Color::ChannelToByte(color.b) << 16 |
           static_cast<std::uint32_t>(Color::ChannelToByte(color.a)) << 24;
}

std::vector<FlatBatch*> FlatBatch::GetAll() {
    // Sorts a copy, which leaves the registry in the order of making.
    std::vector<FlatBatch*> all = registry.batches;
    // Serials are unique, so a plain sort keeps equal orders in the order they were made.
    std::ranges::sort(all, [](const FlatBatch* a, const FlatBatch* b) {
        return a->order != b->order ? a->order < b->order : a->serial < b->serial;
    });
    return all;
}

// Leaves `gathered` alone so that its buffers can serve again; `runFor` empties an entry before
// reusing it. With no runs the empty index list is already right, hence the flag.
void FlatBatch::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
    clips.clear();
    isGathered = true;
}

std::span<const std::uint32_t> FlatBatch::GetIndices() const {
    gather();
    return indices;
}

std::span<const FlatBatch::Run> FlatBatch::GetRuns() const {
    // Until this has run, a new run still has a first index and count of zero.
    gather();
    return runs;
}

void FlatBatch::gather() const {
    if (isGathered)
        return;
    indices.clear();
    // Goes by the number of runs, as `gathered` may hold spare entries from before a `Clear`. Runs
    // with 6 and 12 indices of their own start at 0 and 6 in the joined list.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::vector<std::uint32_t>& own = gathered[i].indices;
        runs[i].firstIndex = static_cast<int>(indices.size());
        runs[i].indexCount = static_cast<int>(own.size());
        indices.insert(indices.end(), own.begin(), own.end());
    }
    isGathered = true;
}

bool FlatBatch::Box::Nears(const Box& other) const {
    // Boxes count as near when less than 1 apart on both axes, so touching ones do: with right
    // edges at 10, a left edge at 10.5 is near and one at 11 is not.
    return left < other.right + 1 && other.left < right + 1 && bottom < other.top + 1 && other.bottom < top + 1;
}

FlatBatch::Box FlatBatch::Box::Union(const Box& other) const {
    return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
            std::max(top, other.top)};
}

void FlatBatch::PushClip(const Rect& rect) {
    // Each clip is cut to the one around it, so a nested clip can narrow the visible area but not
    // widen it.
    clips.push_back(clips.empty() ? rect : clips.back().Intersection(rect));
}

void FlatBatch::PopClip() {
    if (!clips.empty())
        clips.pop_back();
}

// Returns the index of the run the shape belongs in, opening a new one if none will do. The caller
// must then add the shape's box to that run, or later searches would not see it.
std::size_t FlatBatch::runFor(const Texture* texture, const Box& box) {
    // Drawn in an earlier run, the shape goes before every shape of the runs after that one, which must then leave
    // its pixels alone for the picture to be the same. The search looks only a little way back.
    constexpr std::size_t MostRunsBack = 16;
    constexpr std::size_t MostShapesCompared = 256;
    const std::optional<Rect> clip = clips.empty() ? std::nullopt : std::optional(clips.back());
    std::size_t compared = 0;
    const std::size_t oldest = runs.size() > MostRunsBack ? runs.size() - MostRunsBack : 0;
    for (std::size_t after = runs.size(); after > oldest; --after) {
        const std::size_t run = after - 1;
        // A match needs no overlap test against its own shapes: the new one is appended after them
        // and so is still drawn over them.
        if (runs[run].texture == texture && runs[run].clip == clip)
            return run;
        const Gathered& later = gathered[run];
        // The bound round the whole run is tried first, so a distant run is passed without reading
        // its shapes or using up the allowance.
        if (!later.bound.Nears(box))
            continue;
        // Counted before comparing, so a nearby run of 300 shapes ends the search without one of
        // them being read.
        compared += later.shapes.size();
        if (compared > MostShapesCompared ||
            std::ranges::any_of(later.shapes, [&box](const Box& shape) { return shape.Nears(box); }))
            break;
    }
    if (gathered.size() <= runs.size())
        gathered.emplace_back();
    Gathered& fresh = gathered[runs.size()];
    fresh.indices.clear();
    fresh.shapes.clear();
    // The bound must start from this shape, as a reused entry still has that of its former run.
    fresh.bound = box;
    runs.push_back({texture, clip, 0, 0});
    return runs.size() - 1;
}

void FlatBatch::AddQuad(const Rect& rect, const Color& color, const Texture* texture, const Rect& uv) {
    const std::array<Vec2, 4> corners{rect.Min(), Vec2(rect.Max().x, rect.y), rect.Max(), Vec2(rect.x, rect.Max().y)};
    const std::array<Vec2, 4> uvs{uv.Min(), Vec2(uv.Max().x, uv.y), uv.Max(), Vec2(uv.x, uv.Max().y)};
    AddQuad(corners, uvs, color, texture);
}

void FlatBatch::AddQuad(std::span<const Vec2, 4> corners, std::span<const Vec2, 4> uvs, const Color& color,
                        const Texture* texture) {
    const std::uint32_t rgba = Pack(color);
    std::array<Vertex, 4> quad;
    for (int i = 0; i < 4; ++i)
        quad[i] = {static_cast<float>(corners[i].x), static_cast<float>(corners[i].y), static_cast<float>(uvs[i].x),
                   static_cast<float>(uvs[i].y), rgba};
    static constexpr std::uint16_t QuadIndices[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(quad, QuadIndices, texture);
}

void FlatBatch::AddTriangles(std::span<const Vertex> newVertices, std::span<const std::uint16_t> newIndices,
                             const Texture* texture) {
    // Every index is checked before anything is stored, so a throw leaves the batch as it was.
    for (std::uint16_t index : newIndices)
        if (index >= newVertices.size())
            throw std::out_of_range("FlatBatch: an index past its vertices");
    // Starts inside out, so that the first vertex replaces all four sides. `lowest` is needed
    // because `min` of a float is the smallest positive value.
    Box box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
            std::numeric_limits<float>::lowest()};
    for (const Vertex& vertex : newVertices)
        box = box.Union({vertex.x, vertex.y, vertex.x, vertex.y});
    Gathered& run = gathered[runFor(texture, box)];
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    // Indices count within the whole batch and are widened to 32 bits, so 16-bit input does not
    // limit its size: after 70,000 vertices, index 3 becomes 70,003.
    for (std::uint16_t index : newIndices)
        run.indices.push_back(first + index);
    run.shapes.push_back(box);
    run.bound = run.bound.Union(box);
    isGathered = false;
}

} // namespace gatewake
