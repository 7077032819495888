#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Transform.h"

namespace gatewake {

class DynamicGeometry;
class Material;
class Mesh;

/// Draws something in the next frame only, without an object of its own: a one-frame mesh, or the geometry of an
/// effect. What is asked for in a frame is drawn after it and dropped when the next frame begins, so a run without a
/// renderer keeps nothing. Whatever is gone by drawing time is skipped.
class FrameDraw {
public:
    /// `tint` multiplies the material's colours and the vertex colours.
    static void Mesh(const gatewake::Mesh& mesh, const Pose& pose, const Material& material,
                     Layer layer = Layer::Default, const Color& tint = Color::White);
    /// The geometry is read when the frame is drawn, so it must not change before then. Its material's shading is
    /// ignored: effects are unlit.
    static void Geometry(const DynamicGeometry& geometry, const Material& material, Layer layer = Layer::Default,
                         const Color& tint = Color::White);

    /// How many draws are waiting, for tests.
    static int CountWaiting();
};

} // namespace gatewake
