/*
 * Keeps one frame's draw requests in a single file-local queue: `FrameDraw` appends to it and
 * `FrameQueue::Get` hands out that same object for reading. One function empties it, both as a
 * task of the `Begin` phase and as a static reset, so a request has to be made after that task has
 * run.
 */
#include "platform/render/FrameDraw.h"

#include "platform/core/StaticReset.h"
#include "platform/render/FrameQueue.h"
#include "platform/scene/FrameLoop.h"

namespace gatewake {

namespace {

FrameQueue queue;

void dropLastFrame() {
    queue.meshes.clear();
    queue.geometries.clear();
}

const FrameTask dropTask{FramePhase::Begin, &dropLastFrame};
const StaticReset reset{&dropLastFrame};

} // namespace

FrameQueue& FrameQueue::Get() {
    return queue;
}

void FrameDraw::Mesh(const gatewake::Mesh& mesh, const Pose& pose, const Material& material, Layer layer,
                     const Color& tint) {
    // The queue's `Ref`s are to non-const objects, so const is cast away; nothing is changed here.
    queue.meshes.push_back({const_cast<gatewake::Mesh*>(&mesh), pose, const_cast<Material*>(&material), layer, tint});
}

void FrameDraw::Geometry(const DynamicGeometry& geometry, const Material& material, Layer layer, const Color& tint) {
    queue.geometries.push_back(
        {const_cast<DynamicGeometry*>(&geometry), const_cast<Material*>(&material), layer, tint});
}

int FrameDraw::CountWaiting() {
    return static_cast<int>(queue.meshes.size() + queue.geometries.size());
}

} // namespace gatewake
