#include "platform/render/FlatBatch.h"

#include "platform/core/StaticReset.h"

#include <algorithm>

namespace gatewake {

namespace {

struct Registry {
    /// In the order they were made.
    std::vector<FlatBatch*> batches;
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

std::uint32_t FlatBatch::Pack(const Color& color) {
    return Color::ChannelToByte(color.r) | Color::ChannelToByte(color.g) << 8 | Color::ChannelToByte(color.b) << 16 |
           static_cast<std::uint32_t>(Color::ChannelToByte(color.a)) << 24;
}

std::vector<FlatBatch*> FlatBatch::GetAll() {
    std::vector<FlatBatch*> all = registry.batches;
    // Serials are unique, so a plain sort keeps equal orders in the order they were made.
    std::ranges::sort(all, [](const FlatBatch* a, const FlatBatch* b) {
        return a->order != b->order ? a->order < b->order : a->serial < b->serial;
    });
    return all;
}

void FlatBatch::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
    clips.clear();
}

void FlatBatch::PushClip(const Rect& rect) {
    clips.push_back(clips.empty() ? rect : clips.back().Intersection(rect));
}

void FlatBatch::PopClip() {
    if (!clips.empty())
        clips.pop_back();
}

FlatBatch::Run& FlatBatch::runFor(const Texture* texture) {
    const std::optional<Rect> clip = clips.empty() ? std::nullopt : std::optional(clips.back());
    if (runs.empty() || runs.back().texture != texture || runs.back().clip != clip)
        runs.push_back({texture, clip, static_cast<int>(indices.size()), 0});
    return runs.back();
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
    for (std::uint16_t index : newIndices)
        if (index >= newVertices.size())
            throw std::out_of_range("FlatBatch: an index past its vertices");
    Run& run = runFor(texture);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    for (std::uint16_t index : newIndices)
        indices.push_back(first + index);
    run.indexCount += static_cast<int>(newIndices.size());
}

} // namespace gatewake
