#pragma once

#include "platform/render/DynamicGeometry.h"
#include "platform/render/FrameDraw.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <vector>

namespace gatewake {

/// What `FrameDraw` was asked for in this frame, for the renderer.
struct FrameQueue {
    struct MeshDraw {
        Ref<gatewake::Mesh> mesh;
        Pose pose;
        Ref<Material> material;
        Layer layer;
        Color tint;
    };

    struct GeometryDraw {
        Ref<DynamicGeometry> geometry;
        Ref<Material> material;
        Layer layer;
        Color tint;
    };

    std::vector<MeshDraw> meshes;
    std::vector<GeometryDraw> geometries;

    static FrameQueue& Get();
};

} // namespace gatewake
