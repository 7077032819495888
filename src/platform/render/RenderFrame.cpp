/*
 * Draws a frame: Renderer::Render runs the cameras through drawCamera, adds bloom where the
 * quality allows it, and lays the screen's flat batches on top. For a camera, gatherDraws culls
 * the scene into opaque and transparent lists and gatherLighting picks the lights; the lists are
 * then sorted and drawn as instanced runs. Positions reach the GPU relative to the camera, which
 * keeps them precise far from the origin. The passes share GL state and one instance buffer, so a
 * pass relies on what the one before it leaves set, such as depth writes, the scissor and the lit
 * program's lights.
 */
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/DynamicGeometry.h"
#include "platform/render/FlatBatch.h"
#include "platform/render/FrameQueue.h"
#include "platform/render/GpuData.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PlanetDraw.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sky.h"
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#include <array>
#include <compare>
#include <optional>
#include <span>
#include <tuple>

namespace gatewake {

namespace {

// Five vec4s for an instance: the three scaled axes, the position and the tint, 80 bytes in all.
// makeInstance fills them and vertex attributes 4 to 8 read them, so these places have to change
// together.
constexpr int InstanceFloats = 20;
/// Lens flares are drawn this far in front of the camera, where nothing hides them.
constexpr double FlareDistance = 1;
/// A flare is this many times wider than high, for its streak.
constexpr double FlareWidth = 2.5;
/// Blending modes as the shaders know them.
constexpr int AdditiveBlend = 2;

// A 4 by 4 matrix in column order, as OpenGL takes it: the element at a row and column is m[column
// * 4 + row], so a translation sits in m[12] to m[14]. It starts as the identity, which lets
// callers fill in just the elements that differ.
struct Matrix {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // The product applies the other matrix first and then this one, so projection * rotation turns
    // a point before projecting it.
    Matrix operator*(const Matrix& other) const {
        Matrix result;
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row) {
                float sum = 0;
                for (int k = 0; k < 4; ++k)
                    sum += m[k * 4 + row] * other.m[column * 4 + k];
                result.m[column * 4 + row] = sum;
            }
        return result;
    }
};

/// A camera's view for one frame: positions reach the GPU relative to it.
struct View {
    Vec3 position;
    Quat rotation;
    Rect pixels;
    // One over the tangent of half the vertical field of view: 90 degrees gives 1, 60 degrees
    // about 1.73.
    double focal = 1;
    double aspect = 1;
    double nearClip = 0.3;
    double farClip = 1000;
    LayerMask mask;
    Matrix viewProjection;

    /// False for a sphere wholly outside the view.
    bool CanSee(const Vec3& centre, double radius) const {
        const Vec3 p = rotation.Inverse() * (centre - position);
        if (p.z + radius < nearClip || p.z - radius > farClip)
            return false;
        // The four side planes pass through the camera, and dividing by the length of a plane's
        // normal turns the sums below into distances that compare with the radius. With a focal
        // and aspect of 1, a sphere centred at (3, 0, 1) is 2 / 1.41 = 1.41 outside the right
        // plane: a radius of 1 is dropped, a radius of 2 kept. A sphere beyond an edge where two
        // planes meet may still pass, which costs a draw but loses nothing visible.
        const double sideLength = std::sqrt(focal * focal + aspect * aspect);
        const double upLength = std::sqrt(focal * focal + 1);
        return (-focal * p.x + aspect * p.z) / sideLength >= -radius &&
               (focal * p.x + aspect * p.z) / sideLength >= -radius && (-focal * p.y + p.z) / upLength >= -radius &&
               (focal * p.y + p.z) / upLength >= -radius;
    }
};

/// Everything about a material that its draws set: materials that are copies of one another, such as those of each
/// ship built by one maker, look the same and are drawn as one.
struct MaterialLook {
    // Members compare in the order declared, so a sort by look brings draws of one shading and
    // blend together before it looks at the colours. A property that useMaterial sends but that is
    // missing here would let two unlike materials share a run, and the second would be drawn as
    // the first.
    int shading = 0;
    int blend = 0;
    std::array<float, 4> color{};
    std::array<float, 4> secondColor{};
    std::array<float, 4> emission{};
    int texture = 0;
    std::array<double, 4> textureTransform{};
    float shininess = 0;
    float specular = 0;
    bool isTwoSided = false;
    float cutoff = 0;

    auto operator<=>(const MaterialLook&) const = default;
};

MaterialLook lookOf(const Material& material) {
    const auto channels = [](const Color& c) { return std::array{c.r, c.g, c.b, c.a}; };
    return {static_cast<int>(material.shading),
            static_cast<int>(material.blend),
            channels(material.color),
            channels(material.SecondColor),
            channels(material.Emission),
            material.texture ? material.texture->GetInstanceId() : 0,
            {material.TextureScale.x, material.TextureScale.y, material.TextureOffset.x, material.TextureOffset.y},
            material.Shininess,
            material.Specular,
            material.IsTwoSided,
            material.Cutoff};
}

struct OpaqueDraw {
    const Material* material;
    const Mesh* mesh;
    int subMesh;
    /// Squared, from the camera.
    double distance;
    // The sorts are not stable, so this breaks ties by the order of gathering and keeps equally
    // distant draws from changing places between frames.
    int sequence;
    std::array<float, InstanceFloats> instance;
    /// The bounding sphere, relative to the camera as the lights are.
    Vec3 centre;
    double radius;
    MaterialLook look;
};

// Either a sub-mesh with its instance data or an effect's geometry with its tint; a geometry that
// is not null marks the second kind. Both share one list because they have to be sorted by
// distance together.
struct TransparentDraw {
    double distance;
    int sequence;
    const Material* material;
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    std::array<float, InstanceFloats> instance{};
    const DynamicGeometry* geometry = nullptr;
    Color tint;
};

/// Everything one camera draws, gathered before drawing.
struct DrawLists {
    std::vector<OpaqueDraw> opaque;
    std::vector<TransparentDraw> transparent;
    int sequence = 0;
};

void toFloats(const Vec3& vector, float* out) {
    out[0] = static_cast<float>(vector.x);
    out[1] = static_cast<float>(vector.y);
    out[2] = static_cast<float>(vector.z);
}

void toFloats(const Color& color, float* out) {
    out[0] = color.r;
    out[1] = color.g;
    out[2] = color.b;
    out[3] = color.a;
}

// Builds the model matrix by columns, relative to the camera, and puts the tint behind it. The
// rotated axes carry the scale; floats 3, 7 and 11 stay 0 and 15 is 1, as an affine matrix needs.
// A float near 1,000,000 moves in steps of 0.0625, so converting before subtracting would make
// near things jump by that much.
std::array<float, InstanceFloats> makeInstance(const Pose& pose, const View& view, const Color& tint) {
    std::array<float, InstanceFloats> instance{};
    toFloats(pose.rotation * Vec3(pose.scale.x, 0, 0), &instance[0]);
    toFloats(pose.rotation * Vec3(0, pose.scale.y, 0), &instance[4]);
    toFloats(pose.rotation * Vec3(0, 0, pose.scale.z), &instance[8]);
    // The subtraction is in double, so that far from the origin nothing shakes.
    toFloats(pose.position - view.position, &instance[12]);
    instance[15] = 1;
    toFloats(tint, &instance[16]);
    return instance;
}

Rect pixelRect(const Camera& camera, int width, int height) {
    const Rect& viewport = camera.Viewport;
    return {viewport.x * width, viewport.y * height, viewport.width * width, viewport.height * height};
}

View makeView(const Camera& camera, int width, int height) {
    View view;
    const Pose pose = camera.GetTransform().GetDrawPose();
    view.position = pose.position;
    view.rotation = pose.rotation;
    view.pixels = pixelRect(camera, width, height);
    view.focal = 1 / std::tan(camera.FieldOfView * DegreesToRadians / 2);
    // A viewport without height would divide by zero here; drawCamera gives up on it afterwards.
    view.aspect = view.pixels.height > 0 ? view.pixels.width / view.pixels.height : 1;
    view.nearClip = camera.NearClip;
    view.farClip = camera.FarClip;
    view.mask = camera.CullingMask;
    Matrix rotation;
    const Quat inverse = pose.rotation.Inverse();
    // The camera's inverse rotation as columns: where the world's axes point as the camera sees
    // them. No translation goes in, because positions have the camera's subtracted before they are
    // sent.
    const Vec3 axes[3] = {inverse * Vec3::Right, inverse * Vec3::Up, inverse * Vec3::Forward};
    for (int column = 0; column < 3; ++column)
        toFloats(axes[column], &rotation.m[static_cast<std::size_t>(column) * 4]);
    const double n = view.nearClip, f = view.farClip;
    Matrix projection;
    projection.m[0] = static_cast<float>(view.focal / view.aspect);
    projection.m[5] = static_cast<float>(view.focal);
    projection.m[10] = static_cast<float>((f + n) / (f - n));
    // The camera looks along +z, so w takes z itself. Depth runs from -1 at the near plane to 1 at
    // the far one: at z = n, the sum ((f + n) * n - 2 * f * n) / (f - n) comes to -n, and dividing
    // by w = n gives -1. The two planes have to differ.
    projection.m[11] = 1;
    projection.m[14] = static_cast<float>(-2 * f * n / (f - n));
    projection.m[15] = 0;
    view.viewProjection = projection * rotation;
    return view;
}

// Brings the mesh's GPU copy up to date and returns it. With a matching version no GL call is
// made; otherwise the whole mesh is sent again into the same buffers, which are created the first
// time.
Mesh::Native& prepareMesh(Mesh& mesh) {
    if (!mesh.GetNative())
        mesh.SetNative(std::make_unique<Mesh::Native>());
    Mesh::Native& native = *mesh.GetNative();
    if (native.version == mesh.GetVersion())
        return native;
    if (!native.vertexArray) {
        glGenVertexArrays(1, &native.vertexArray);
        glGenBuffers(1, &native.vertices);
        glGenBuffers(1, &native.indices);
    }
    glBindVertexArray(native.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, native.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.GetVertices().size_bytes()), mesh.GetVertices().data(),
                 GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(Mesh::Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Mesh::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Mesh::Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Mesh::Vertex, rgba)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Mesh::Vertex, uv)));
    // The instance attributes are switched on here and advance once an instance, but their
    // pointers are left to drawInstances, since they change with the run that is drawn.
    for (int attribute = 4; attribute <= 8; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, native.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.GetIndices().size_bytes()),
                 mesh.GetIndices().data(), GL_STATIC_DRAW);
    // Unbound so that a later index buffer binding does not end up in this mesh's vertex array.
    glBindVertexArray(0);
    native.version = mesh.GetVersion();
    return native;
}

const Material* materialFor(const MeshRenderer& renderer, int subMesh) {
    if (renderer.Materials.empty())
        return nullptr;
    // Sub-meshes beyond the list share the last material: with two materials, sub-mesh 3 takes
    // index 1.
    const std::size_t index = std::min<std::size_t>(subMesh, renderer.Materials.size() - 1);
    return renderer.Materials[index].Get();
}

// Culls the mesh as a whole, then files its sub-meshes by whether their material is transparent.
// The callback materialOf may return null, which leaves that sub-mesh out.
void addMesh(DrawLists& lists, const View& view, const Mesh& mesh, const Pose& pose, const Color& tint,
             const auto& materialOf) {
    const Bounds& bounds = mesh.GetBounds();
    // The largest axis scales the bounding sphere, so that it still covers a mesh stretched
    // unevenly: a radius of 2 under a scale of (1, -3, 2) becomes 6.
    const double scale = std::max({std::abs(pose.scale.x), std::abs(pose.scale.y), std::abs(pose.scale.z)});
    const Vec3 centre = pose.TransformPoint(bounds.centre);
    if (mesh.GetIndices().empty() || !view.CanSee(centre, bounds.radius * scale))
        return;
    const std::array<float, InstanceFloats> instance = makeInstance(pose, view, tint);
    for (int subMesh = 0; subMesh < mesh.GetSubMeshCount(); ++subMesh) {
        const Material* material = materialOf(subMesh);
        if (!material || mesh.GetSubMesh(subMesh).empty())
            continue;
        if (material->IsTransparent())
            lists.transparent.push_back(
                {SqrDistance(centre, view.position), lists.sequence++, material, &mesh, subMesh, instance});
        else
            lists.opaque.push_back({material, &mesh, subMesh, SqrDistance(centre, view.position), lists.sequence++,
                                    instance, centre - view.position, bounds.radius * scale, lookOf(*material)});
    }
}

// Collects from the enabled mesh renderers, then from the meshes and geometries of the frame
// queue. Queued geometry goes to the transparent list whatever its material's blend, since
// drawTransparent is what knows how to draw it.
DrawLists gatherDraws(const View& view) {
    DrawLists lists;
    for (const MeshRenderer* renderer : MeshRenderer::GetEnabled()) {
        const Mesh* mesh = renderer->mesh.Get();
        if (!mesh || !view.mask.Contains(renderer->GetGameObject().GetLayer()))
            continue;
        addMesh(lists, view, *mesh, renderer->GetTransform().GetDrawPose(), renderer->Tint,
                [&](int subMesh) { return materialFor(*renderer, subMesh); });
    }
    const FrameQueue& queue = FrameQueue::Get();
    for (const FrameQueue::MeshDraw& draw : queue.meshes) {
        const Mesh* mesh = draw.mesh.Get();
        const Material* material = draw.material.Get();
        if (mesh && material && view.mask.Contains(draw.layer))
            addMesh(lists, view, *mesh, draw.pose, draw.tint, [&](int) { return material; });
    }
    for (const FrameQueue::GeometryDraw& draw : queue.geometries) {
        const DynamicGeometry* geometry = draw.geometry.Get();
        const Material* material = draw.material.Get();
        if (!geometry || !material || geometry->IsEmpty() || !view.mask.Contains(draw.layer) ||
            !view.CanSee(geometry->GetCentre(), geometry->GetRadius()))
            continue;
        TransparentDraw entry{SqrDistance(geometry->GetCentre(), view.position), lists.sequence++, material};
        entry.geometry = geometry;
        entry.tint = draw.tint;
        lists.transparent.push_back(entry);
    }
    return lists;
}

// Copies what the shaders need out of the scene's lights, with point lights relative to the camera
// like the draws.
SceneLighting gatherLighting(const View& view) {
    SceneLighting lighting;
    toFloats(Environment::GetAmbient(), lighting.ambient);
    struct PointLight {
        /// How far the camera is outside its range.
        double reach;
        Vec3 position;
        const Light* light;
    };
    std::vector<PointLight> points;
    bool hasSun = false;
    for (const Light* light : Light::GetEnabled()) {
        // A light serves the cameras that see one of its layers, so that a model shown in a screen can have its own.
        if ((light->CullingMask.bits & view.mask.bits) == 0)
            continue;
        const Color color = light->color * light->Intensity;
        const Pose pose = light->GetTransform().GetDrawPose();
        if (light->Kind == LightKind::Directional) {
            // The first enabled directional light that this camera sees is the sun; further ones
            // are passed over.
            if (hasSun)
                continue;
            hasSun = true;
            toFloats(-(pose.rotation * Vec3::Forward), lighting.sunDirection);
            toFloats(color, lighting.sunColor);
        } else {
            // Ranked by the distance to the edge of the light's range rather than to its centre: a
            // light 50 away with range 45 counts as 5 and goes before one 20 away with range 10,
            // which counts as 10. Inside the range the value is negative.
            points.push_back({Distance(pose.position, view.position) - light->Range, pose.position, light});
        }
    }
    // The nearest lights matter most; ties go by the order they were enabled.
    std::ranges::stable_sort(points, [](const PointLight& a, const PointLight& b) { return a.reach < b.reach; });
    lighting.pointCount = std::min<int>(static_cast<int>(points.size()), RenderDevice::MaxPointLights);
    for (int i = 0; i < lighting.pointCount; ++i) {
        const Light& light = *points[i].light;
        const auto slot = static_cast<std::size_t>(i);
        toFloats(points[i].position - view.position, &lighting.pointPositions[slot * 4]);
        // The fourth float is the range, which lightsReaching reads back.
        lighting.pointPositions[(slot * 4) + 3] = std::max(light.Range, 1e-3f);
        float color[4];
        toFloats(light.color * light.Intensity, color);
        std::copy_n(color, 3, &lighting.pointColors[slot * 3]);
    }
    if (const Ref<Fog> fog = Fog::GetActive()) {
        toFloats(fog->color, lighting.fog);
        lighting.fog[3] = fog->Density;
    }
    return lighting;
}

// Sets what stays the same for one camera. Uniforms stay with their program, so useMaterial can
// switch programs without sending these again. Programs other than the lit one take no lights and
// return early.
void setSceneUniforms(const ShaderProgram& program, const View& view, const SceneLighting& lighting) {
    glUseProgram(program.id);
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, view.viewProjection.m);
    glUniform4fv(program.Uniform("uFog"), 1, lighting.fog);
    glUniform1i(program.Uniform("uTexture"), 0);
    if (&program != &GetDevice().litMesh)
        return;
    glUniform3fv(program.Uniform("uSunDirection"), 1, lighting.sunDirection);
    glUniform3fv(program.Uniform("uSunColor"), 1, lighting.sunColor);
    glUniform3fv(program.Uniform("uAmbient"), 1, lighting.ambient);
    glUniform1i(program.Uniform("uPointCount"), lighting.pointCount);
    glUniform4fv(program.Uniform("uPointPositions"), RenderDevice::MaxPointLights, lighting.pointPositions.data());
    glUniform3fv(program.Uniform("uPointColors"), RenderDevice::MaxPointLights, lighting.pointColors.data());
}

/// Sets what a material decides, and returns the program it uses.
const ShaderProgram& useMaterial(const Material& material, bool isEffect) {
    RenderDevice& device = GetDevice();
    const ShaderProgram& program = isEffect                           ? device.effect
                                   : material.shading == Shading::Lit ? device.litMesh
                                                                      : device.unlitMesh;
    glUseProgram(program.id);
    float color[4];
    toFloats(material.color, color);
    glUniform4fv(program.Uniform("uColor"), 1, color);
    // Emission's alpha is its strength: (1, 0.5, 0) with an alpha of 0.5 is sent as (0.5, 0.25,
    // 0).
    toFloats(material.Emission * material.Emission.a, color);
    glUniform3fv(program.Uniform("uEmission"), 1, color);
    glUniform1i(program.Uniform("uBlend"), static_cast<int>(material.blend));
    glUniform1f(program.Uniform("uCutoff"), material.Cutoff);
    glUniform4f(program.Uniform("uTextureTransform"), static_cast<float>(material.TextureScale.x),
                static_cast<float>(material.TextureScale.y), static_cast<float>(material.TextureOffset.x),
                static_cast<float>(material.TextureOffset.y));
    if (!isEffect) {
        toFloats(material.SecondColor, color);
        glUniform4fv(program.Uniform("uSecondColor"), 1, color);
        glUniform1f(program.Uniform("uShininess"), material.Shininess);
        glUniform1f(program.Uniform("uSpecular"), material.Specular);
    }
    glActiveTexture(GL_TEXTURE0);
    // Bound again here because PrepareTexture may hand back the white texture without binding it.
    glBindTexture(GL_TEXTURE_2D, PrepareTexture(material.texture.Get()));
    if (material.IsTwoSided || isEffect)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    SetBlend(material.blend);
    return program;
}

void drawInstances(const Mesh& mesh, int subMesh, int firstInstance, int count) {
    RenderDevice& device = GetDevice();
    // Comes before the binds below, since an upload leaves vertex array 0 and the mesh's own
    // vertex buffer bound.
    const Mesh::Native& native = prepareMesh(const_cast<Mesh&>(mesh));
    glBindVertexArray(native.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, device.instanceBuffer);
    constexpr GLsizei stride = InstanceFloats * sizeof(float);
    // OpenGL ES 3 has no base instance, so the attribute pointers are moved to the run instead:
    // instance 3 starts at byte 240.
    const std::size_t base = static_cast<std::size_t>(firstInstance) * stride;
    for (int column = 0; column < 5; ++column)
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + (static_cast<std::size_t>(column) * 4 * sizeof(float))));
    const std::span<const std::uint32_t> indices = mesh.GetSubMesh(subMesh);
    // A sub-mesh's span points into the mesh's own index array, so the difference of the pointers
    // is its first index. Indices take 4 bytes, so index 36 gives an offset of 144.
    const std::size_t offset = (indices.data() - mesh.GetIndices().data()) * sizeof(std::uint32_t);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(offset), count);
}

// Replaces the contents of the one instance buffer, which the opaque and transparent passes use in
// turn: a pass uploads its whole list before its first draw, and a run then refers to its place in
// it.
void uploadInstances(const std::vector<float>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, GetDevice().instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)), instances.data(),
                 GL_STREAM_DRAW);
}

/// Which of the scene's point lights reach any of the draws, one bit each.
unsigned lightsReaching(std::span<const OpaqueDraw> draws, const SceneLighting& lighting) {
    // One bit a light, so the count has to stay below 32. Draws and lights are both relative to
    // the camera. A light of range 10 reaches a draw of radius 2 at a distance of 11 but not of
    // 12, and the first draw it reaches settles the light for the whole run.
    unsigned reaching = 0;
    for (int i = 0; i < lighting.pointCount; ++i) {
        const float* light = &lighting.pointPositions[static_cast<std::size_t>(i) * 4];
        const Vec3 position(light[0], light[1], light[2]);
        for (const OpaqueDraw& draw : draws)
            if (Distance(draw.centre, position) < light[3] + draw.radius) {
                reaching |= 1u << i;
                break;
            }
    }
    return reaching;
}

/// Gives the lit program only the point lights of the set, in their order. A light adds nothing beyond its range, so
/// that those left out change no pixel, while each costs every pixel of the draw its share of the shader.
void setPointLights(const SceneLighting& lighting, unsigned lights) {
    // The chosen lights close up: bits 101 of three lights put light 2 into slot 1. glUniform
    // writes to the program in use, so the caller has to have the lit one bound.
    SceneLighting chosen;
    for (int i = 0; i < lighting.pointCount; ++i) {
        if ((lights & (1u << i)) == 0)
            continue;
        const auto from = static_cast<std::size_t>(i);
        const auto into = static_cast<std::size_t>(chosen.pointCount++);
        std::copy_n(&lighting.pointPositions[from * 4], 4, &chosen.pointPositions[into * 4]);
        std::copy_n(&lighting.pointColors[from * 3], 3, &chosen.pointColors[into * 3]);
    }
    const ShaderProgram& program = GetDevice().litMesh;
    glUniform1i(program.Uniform("uPointCount"), chosen.pointCount);
    glUniform4fv(program.Uniform("uPointPositions"), RenderDevice::MaxPointLights, chosen.pointPositions.data());
    glUniform3fv(program.Uniform("uPointColors"), RenderDevice::MaxPointLights, chosen.pointColors.data());
}

/// Draws the opaque meshes, one instanced call for each run of one look, mesh and sub-mesh. Inside a run they go near
/// to far, so that the depth test spares the shading of what lies behind.
void drawOpaque(std::vector<OpaqueDraw>& draws, const SceneLighting& lighting) {
    // The look comes first in the order, so that a look's program, texture and uniforms are set
    // once for all its draws.
    std::ranges::sort(draws, [](const OpaqueDraw& a, const OpaqueDraw& b) {
        if (a.look != b.look)
            return a.look < b.look;
        const auto key = [](const OpaqueDraw& draw) {
            return std::tuple(draw.mesh->GetInstanceId(), draw.subMesh, draw.distance, draw.sequence);
        };
        return key(a) < key(b);
    });
    std::vector<float>& instances = GetDevice().instances;
    // Filled in the sorted order, so that a draw's index in the list is also its instance in the
    // buffer.
    instances.clear();
    for (const OpaqueDraw& draw : draws)
        instances.insert(instances.end(), draw.instance.begin(), draw.instance.end());
    uploadInstances(instances);
    const Material* current = nullptr;
    std::optional<MaterialLook> currentLook;
    // setSceneUniforms has given the lit program the whole set, so the loop starts from there:
    // three lights make (1 << 3) - 1 = 7, three bits set.
    const unsigned allLights = (1u << lighting.pointCount) - 1;
    unsigned lightsSet = allLights;
    for (std::size_t first = 0; first < draws.size();) {
        std::size_t end = first + 1;
        while (end < draws.size() && draws[end].look == draws[first].look && draws[end].mesh == draws[first].mesh &&
               draws[end].subMesh == draws[first].subMesh)
            ++end;
        if (currentLook != draws[first].look) {
            current = draws[first].material;
            currentLook = draws[first].look;
            useMaterial(*current, false);
        }
        // The lit program is in use here, as setPointLights needs: useMaterial chose it when this
        // look began, and drawInstances leaves the program alone.
        if (current->shading == Shading::Lit) {
            const unsigned lights = lightsReaching(std::span(draws).subspan(first, end - first), lighting);
            if (lights != lightsSet) {
                setPointLights(lighting, lights);
                lightsSet = lights;
            }
        }
        drawInstances(*draws[first].mesh, draws[first].subMesh, static_cast<int>(first), static_cast<int>(end - first));
        first = end;
    }
    // What is drawn later has every light.
    if (lightsSet != allLights) {
        // The last run may have left another program in use.
        glUseProgram(GetDevice().litMesh.id);
        setPointLights(lighting, allLights);
    }
}

/// Sends effect vertices and draws them with the effect program, which is in use.
void drawStream(std::span<const DynamicGeometry::Vertex> vertices, std::span<const std::uint32_t> indices,
                const Vec3& origin, const View& view) {
    RenderDevice& device = GetDevice();
    const ShaderProgram& program = device.effect;
    float values[4];
    toFloats(origin - view.position, values);
    glUniform3fv(program.Uniform("uOrigin"), 1, values);
    toFloats(view.rotation * Vec3::Right, values);
    glUniform3fv(program.Uniform("uCameraRight"), 1, values);
    toFloats(view.rotation * Vec3::Up, values);
    // With a focal of 1 and a height of 1000 pixels, the size below is 2 / 1000 = 0.002. The
    // height is held to at least 1, so that an empty view does not divide by zero.
    glUniform3fv(program.Uniform("uCameraUp"), 1, values);
    // World units that one pixel spans at a distance of one.
    glUniform1f(program.Uniform("uPixelSize"),
                static_cast<float>(2 / (view.focal * std::max(view.pixels.height, 1.0))));
    glBindVertexArray(device.streamArray);
    glBindBuffer(GL_ARRAY_BUFFER, device.streamVertices);
    // The buffers get new storage for this draw, so commands already queued keep the data they
    // were given.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, device.streamIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    using Vertex = DynamicGeometry::Vertex;
    constexpr GLsizei stride = sizeof(Vertex);
    struct Attribute {
        int size;
        GLenum type;
        std::size_t offset;
    };
    // A row's place is its attribute location, and the loop below counts the five rows. The byte
    // colours are normalised, so 255 reaches the shader as 1.
    const Attribute attributes[] = {{3, GL_FLOAT, offsetof(Vertex, position)},
                                    {2, GL_FLOAT, offsetof(Vertex, offset)},
                                    {3, GL_FLOAT, offsetof(Vertex, axis)},
                                    {2, GL_FLOAT, offsetof(Vertex, uv)},
                                    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, rgba)}};
    for (int i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, attributes[i].size, attributes[i].type, attributes[i].type == GL_UNSIGNED_BYTE, stride,
                              reinterpret_cast<void*>(attributes[i].offset));
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
}

void drawGeometry(const DynamicGeometry& geometry, const Material& material, const Color& tint, const View& view) {
    const ShaderProgram& program = useMaterial(material, true);
    float color[4];
    // An effect has no instance data to carry a tint, so the tint is multiplied into uColor. This
    // has to follow useMaterial, which sets uColor without it.
    toFloats(material.color * tint, color);
    glUniform4fv(program.Uniform("uColor"), 1, color);
    drawStream(geometry.GetVertices(), geometry.GetIndices(), geometry.Origin, view);
}

/// Far to near, so that what is nearer covers what lies behind.
void drawTransparent(std::vector<TransparentDraw>& draws, const View& view) {
    std::ranges::sort(draws, [](const TransparentDraw& a, const TransparentDraw& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.sequence < b.sequence;
    });
    std::vector<float>& instances = GetDevice().instances;
    instances.clear();
    // Geometry takes a slot too, filled with zeros, so that a draw's index in the list stays its
    // instance in the buffer.
    for (const TransparentDraw& draw : draws)
        instances.insert(instances.end(), draw.instance.begin(), draw.instance.end());
    uploadInstances(instances);
    // The look that the mesh programs were last given; an effect's geometry sets its own.
    std::optional<MaterialLook> current;
    for (std::size_t first = 0; first < draws.size();) {
        const TransparentDraw& draw = draws[first];
        if (draw.geometry) {
            drawGeometry(*draw.geometry, *draw.material, draw.tint, view);
            // drawGeometry has changed the program, blending and culling, so the next mesh sets
            // its look anew.
            current.reset();
            ++first;
            continue;
        }
        // Meshes next to each other in the order, of one mesh and one look, are drawn by one call, in their order.
        const MaterialLook look = lookOf(*draw.material);
        std::size_t end = first + 1;
        // Distance orders this list, so draws that match but are not neighbours stay apart: a mesh
        // at 9, an effect at 4 and the same mesh at 1 take three calls. OpenGL draws the instances
        // of a call in order, which keeps far to near inside a run.
        while (end < draws.size() && !draws[end].geometry && draws[end].mesh == draw.mesh &&
               draws[end].subMesh == draw.subMesh && lookOf(*draws[end].material) == look)
            ++end;
        if (current != look) {
            useMaterial(*draw.material, false);
            current = look;
        }
        drawInstances(*draw.mesh, draw.subMesh, static_cast<int>(first), static_cast<int>(end - first));
        first = end;
    }
}

/// Adds the flares' glows, which nothing in the scene hides.
void drawFlareQuads(std::span<const DynamicGeometry::Vertex> vertices, std::span<const std::uint32_t> indices,
                    const View& view) {
    const ShaderProgram& program = GetDevice().effect;
    // With no material to go by, the uniforms that useMaterial would send are set by hand. The fog
    // stays at zero in the program afterwards, so the flares have to come after a camera's other
    // effects; setSceneUniforms puts it back for the next camera.
    glUseProgram(program.id);
    glUniform4f(program.Uniform("uColor"), 1, 1, 1, 1);
    glUniform3f(program.Uniform("uEmission"), 0, 0, 0);
    glUniform1i(program.Uniform("uBlend"), AdditiveBlend);
    glUniform1f(program.Uniform("uCutoff"), 0);
    glUniform4f(program.Uniform("uTextureTransform"), 1, 1, 0, 0);
    glUniform4f(program.Uniform("uFog"), 0, 0, 0, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, GetDevice().glowTexture);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    SetBlend(Blend::Additive);
    drawStream(vertices, indices, view.position, view);
    glEnable(GL_DEPTH_TEST);
}

/// Each flare is a glow laid just in front of the camera, so that nothing in the scene cuts it.
void drawLensFlares(const View& view) {
    std::vector<DynamicGeometry::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    const Vec3 forward = view.rotation * Vec3::Forward;
    // World size at `FlareDistance` of one screen height.
    const double screenHeight = 2 * FlareDistance / view.focal;
    for (const LensFlare* flare : LensFlare::GetEnabled()) {
        if (flare->Brightness <= 0 || !view.mask.Contains(flare->GetGameObject().GetLayer()))
            continue;
        const Vec3 toFlare = flare->GetTransform().GetDrawPose().position - view.position;
        const double depth = Dot(toFlare, forward);
        // Leaves out flares behind the camera or nearer than the near plane, so that the division
        // below has a positive depth.
        if (depth <= view.nearClip)
            continue;
        // Moved along its line of sight to a depth of 1, which keeps its place on the screen: (4,
        // 0, 8) before an unturned camera becomes (0.5, 0, 1).
        const Vec3 place = toFlare * (FlareDistance / depth);
        // Half the quad's height, since the corners run from -1 to 1. At brightness 1 the size is
        // a share of the screen's height: 0.1 with a focal of 1 gives 0.1 up and down, 0.2 of the
        // 2 units in view. Beyond brightness 1 the alpha stays full and the quad grows instead, up
        // to twice its size.
        const double height = flare->Size * std::min(flare->Brightness, 2.f) * screenHeight / 2;
        const std::uint32_t rgba = FlatBatch::Pack(flare->color.WithAlpha(Clamp01(flare->Brightness)));
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            DynamicGeometry::Vertex vertex;
            toFloats(place, vertex.position);
            vertex.offset[0] = static_cast<float>(corner.x * height * FlareWidth);
            vertex.offset[1] = static_cast<float>(corner.y * height);
            vertex.uv[0] = static_cast<float>(corner.x / 2 + 0.5);
            vertex.uv[1] = static_cast<float>(corner.y / 2 + 0.5);
            vertex.rgba = rgba;
            vertices.push_back(vertex);
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    if (!vertices.empty())
        drawFlareQuads(vertices, indices, view);
}

/// How an effect's picture is sampled: as the effects' own pictures are, repeated along a beam, or with no picture.
enum class EffectSampling { Clamped, Repeated, Plain };
// Has to match the number of values above, since step % EffectSamplings is cast to the enum.
constexpr int EffectSamplings = 3;
constexpr std::array EffectBlends{Blend::Alpha, Blend::Additive};
/// Each blend with each way of sampling, then the flares.
constexpr int EffectWarmUpSteps = static_cast<int>(EffectBlends.size()) * EffectSamplings + 1;

/// Draws with the effects' program in one of its states: one corner three times over, which shows nothing.
void warmUpEffect(int step) {
    const DynamicGeometry::Vertex corners[3] = {};
    const std::uint32_t triangle[3] = {0, 0, 0};
    const View view{};
    // Steps 0 to 5 pair a blend with a sampling: step 4 gives sampling 4 % 3 = 1, Repeated, and
    // blend 4 / 3 = 1, Additive. Step 6 is the flares.
    if (step == EffectWarmUpSteps - 1) {
        drawFlareQuads(corners, triangle, view);
        return;
    }
    RenderDevice& device = GetDevice();
    const auto sampling = static_cast<EffectSampling>(step % EffectSamplings);
    glUseProgram(device.effect.id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sampling == EffectSampling::Plain ? device.whiteTexture : device.glowTexture);
    unsigned sampler = 0;
    // A sampler object overrides the texture's own settings, so repeating is drawn without
    // changing the glow texture.
    if (sampling == EffectSampling::Repeated) {
        glGenSamplers(1, &sampler);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glBindSampler(0, sampler);
    }
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    SetBlend(EffectBlends[static_cast<std::size_t>(step / EffectSamplings)]);
    drawStream(corners, triangle, Vec3(), view);
    // Unbound, or it would go on overriding the textures of unit 0. When no sampler was made the
    // name is 0, which glDeleteSamplers ignores.
    glBindSampler(0, 0);
    glDeleteSamplers(1, &sampler);
}

/// Readies, one a frame from the renderer's opening, the programs and states that a scene may first draw with long
/// after loading. A software device builds its code for each the first time it draws with it, which can take a tenth
/// of a second: without this, on the frame that a planet first comes into view or the first flare shows. Drawn into
/// the frame's framebuffer before it is cleared, through a scissor of one pixel.
void warmUpNext(RenderDevice& device) {
    // The counter lives in the device and lasts from frame to frame: the effect steps run first,
    // the planets' follow, and after the last one a call returns at once.
    const int step = device.warmUpSteps;
    if (step >= EffectWarmUpSteps + PlanetWarmUpSteps)
        return;
    ++device.warmUpSteps;
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    if (step < EffectWarmUpSteps)
        warmUpEffect(step);
    else
        WarmUpPlanets(step - EffectWarmUpSteps);
    // Put back before Render clears the frame: a clear obeys both the scissor and the depth mask,
    // and would otherwise reach one pixel or leave the depth untouched.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void clearView(const Camera& camera) {
    if (camera.clearFlags == ClearFlags::Nothing)
        return;
    if (camera.clearFlags == ClearFlags::DepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT);
        return;
    }
    // A camera that clears to the sky comes here too, and the sky is drawn over its background
    // colour.
    glClearColor(camera.Background.r, camera.Background.g, camera.Background.b, camera.Background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// The sky of a camera that clears to it; none for the others.
Sky* skyOf(const Camera& camera) {
    const Ref<Sky> sky = Environment::GetSky();
    return camera.clearFlags == ClearFlags::Sky ? sky.Get() : nullptr;
}

void drawWorldBatches(const View& view) {
    for (const FlatBatch* batch : FlatBatch::GetAll()) {
        if (!batch->worldPose || !batch->isVisible || !view.mask.Contains(batch->layer))
            continue;
        Pose pose = *batch->worldPose;
        // Brings the batch from pixels to world units: 200 pixels at 0.01 make 2 units.
        pose.scale = pose.scale * batch->worldUnitsPerPixel;
        const std::array<float, InstanceFloats> instance = makeInstance(pose, view, Color::White);
        Matrix model;
        std::copy_n(instance.begin(), 16, model.m);
        DrawFlatBatch(*batch, (view.viewProjection * model).m, true);
    }
}

void drawCamera(Camera& camera, int width, int height) {
    const View view = makeView(camera, width, height);
    if (view.pixels.width <= 0 || view.pixels.height <= 0)
        return;
    const auto x = RoundToInt(view.pixels.x), y = RoundToInt(view.pixels.y);
    const auto w = RoundToInt(view.pixels.width), h = RoundToInt(view.pixels.height);
    glViewport(x, y, w, h);
    // The viewport does not limit glClear, so the scissor is set to the same rectangle and keeps
    // the clear off the rest of the target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    clearView(camera);
    DrawLists lists = gatherDraws(view);
    const SceneLighting lighting = gatherLighting(view);
    RenderDevice& device = GetDevice();
    for (const ShaderProgram* program : {&device.litMesh, &device.unlitMesh, &device.effect})
        setSceneUniforms(*program, view, lighting);
    // With planes at 0.3 and 1000, the distance handed to DrawSky is the root of 300, about 17.3.
    Sky* sky = skyOf(camera);
    if (sky) {
        // Between the planes, for the corners of the cube and for the middle of a face seen at the corner of a wide
        // view alike.
        DrawSky(*sky, view.viewProjection.m, static_cast<float>(std::sqrt(view.nearClip * view.farClip)));
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The opaque meshes write the depth that the transparent ones and the world's batches are
    // later tested against, so they go before both. The flares come last, as they ignore depth and
    // add to what is already there.
    drawOpaque(lists.opaque, lighting);
    if (sky)
        DrawStars(*sky, view.viewProjection.m, static_cast<float>(view.pixels.height));
    DrawPlanets({view.position, view.rotation, view.viewProjection.m, view.mask, &lighting});
    drawTransparent(lists.transparent, view);
    drawWorldBatches(view);
    drawLensFlares(view);
    // Left as the next clear needs it, with depth writes on, and without a scissor that would cut
    // the bloom or the screen's batches.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Drawing into a camera's texture changes both the framebuffer and the viewport, so both are set
// again together.
void bindScreen(unsigned framebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
}

void drawScreenBatches(int width, int height) {
    Matrix transform;
    // Maps pixels to clip space with the origin at the bottom left: on a width of 1920, x = 0
    // becomes -1, 960 becomes 0 and 1920 becomes 1.
    transform.m[0] = 2.f / static_cast<float>(width);
    transform.m[5] = 2.f / static_cast<float>(height);
    transform.m[12] = -1;
    transform.m[13] = -1;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    for (const FlatBatch* batch : FlatBatch::GetAll())
        if (!batch->worldPose && batch->isVisible)
            DrawFlatBatch(*batch, transform.m, false);
}

/// A software renderer takes what it is asked to draw into a queue that has no bound, and holds the memory of every
/// frame in it: before a frame is sent, the one before it is finished, so that one frame at most is drawn while the
/// game runs the next.
void waitForLastFrame(RenderDevice& device) {
    if (!device.lastFrameDone)
        return;
    const auto done = static_cast<GLsync>(device.lastFrameDone);
    // The flush bit sends commands still waiting to go out, without which the fence might not be
    // reached.
    glClientWaitSync(done, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(done);
    device.lastFrameDone = nullptr;
}

} // namespace

// Blending and depth writes change together: opaque draws write depth, while the others leave it
// as it is. glClear obeys the depth mask too, so code that clears after a blended draw has to turn
// it back on first.
void SetBlend(Blend blend) {
    if (blend == Blend::Opaque) {
        glDisable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ZERO);
        glDepthMask(GL_TRUE);
        return;
    }
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    if (blend == Blend::Additive)
        glBlendFunc(GL_ONE, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::Render(int width, int height) {
    RenderDevice& device = GetDevice();
    if (!device.isOpen || width <= 0 || height <= 0)
        return;
    waitForLastFrame(device);
    ++device.framesDrawn;
    if (const Ref<Sky> sky = Environment::GetSky())
        BakeSkyIfChanged(*sky);
    BakePreparedSkyFace();
    // A display larger than the GPU's targets is drawn straight to the screen, without bloom, rather than into a
    // target that cannot be made and would leave the screen black.
    const bool fitsTarget = width <= device.maxTargetSide && height <= device.maxTargetSide;
    const bool hasBloom = device.quality >= Quality::Medium && fitsTarget;
    const int samples = device.quality == Quality::High && !device.isSoftware ? 4 : 0;
    // Framebuffer 0 is the window's. With bloom the cameras draw into the scene target instead,
    // through its multisampled framebuffer where it has one.
    unsigned screen = 0;
    if (hasBloom) {
        EnsureTarget(device.scene, width, height, true, samples);
        screen = device.scene.multisampled ? device.scene.multisampled : device.scene.framebuffer;
    }
    // Comes after the sky's baking and EnsureTarget, so that it does not matter which framebuffer
    // they leave bound.
    bindScreen(screen, width, height);
    warmUpNext(device);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Taken in order, so that a texture drawn by one camera is ready for those after it in the
    // same frame.
    for (const Ref<Camera>& camera : Camera::GetAllInOrder()) {
        if (Texture* target = camera->TargetTexture.Get()) {
            if (target->GetWidth() <= 0 || target->GetHeight() <= 0)
                continue;
            PrepareRenderTarget(*target);
            drawCamera(*camera, target->GetWidth(), target->GetHeight());
            bindScreen(screen, width, height);
            continue;
        }
        drawCamera(*camera, width, height);
    }
    if (hasBloom)
        ApplyBloom(width, height);
    // The batches go straight to the window after the bloom, which therefore leaves them
    // untouched.
    bindScreen(0, width, height);
    drawScreenBatches(width, height);
    glBindVertexArray(0);
    // Signals once the GPU has finished what was sent so far; waitForLastFrame waits for it when
    // the next frame begins.
    device.lastFrameDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

} // namespace gatewake
