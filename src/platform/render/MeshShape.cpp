/*
 * Turns a list of parts into one mesh and hands it to the renderer on the same object. `Awake`
 * asks `GetMesh`, which first looks for a mesh under a text key made from the parts and, failing
 * that, runs the parts through a `MeshBuilder`, sub-mesh by sub-mesh and copy by copy. The result
 * is kept both in the shape and in a map that the shapes share, so equal lists are built once.
 */
#include "platform/render/MeshShape.h"

#include "platform/content/Resources.h"
#include "platform/core/StaticReset.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <map>

namespace gatewake {

namespace {

/// Meshes by the parts that built them.
std::map<std::string, Ref<Mesh>> sharedMeshes;

// Emptying the map makes the next shape with a known key build again; it does not touch the `mesh`
// that a shape already holds.
const StaticReset reset{[] { sharedMeshes.clear(); }};

} // namespace

GATEWAKE_COMPONENT(MeshShape);

void MeshPart::Describe(Fields& fields) {
    fields("Shape", Shape);
    fields("Position", Position);
    fields("Rotation", Rotation);
    fields("Size", Size);
    fields("Bevel", Bevel);
    fields("Radius", Radius);
    fields("Subdivisions", Subdivisions);
    fields("IsSmooth", IsSmooth);
    fields("Sections", Sections);
    fields("Sides", Sides);
    fields("Span", Span);
    fields("Thickness", Thickness);
    fields("Chord", Chord);
    fields("TipChord", TipChord);
    fields("Sweep", Sweep);
    fields("Tube", Tube);
    fields("Segments", Segments);
    fields("Rings", Rings);
    fields("Arms", Arms);
    fields("Roughness", Roughness);
    fields("Seed", Seed);
    fields("Color", color);
    fields("IsMirrored", IsMirrored);
    fields("SubMesh", SubMesh);
    fields("Count", Count);
    fields("Step", Step);
    fields("StepTurn", StepTurn);
    // Apart from the first two, these tests hold for a part of any shape, so even a box needs
    // `Sides` of 3 or more. The first failure is the one reported, and an empty string means that
    // the part is good.
    fields.Check([this] {
        if (Shape == Kind::Loft && Sections.size() < 2)
            return std::string("a loft needs at least two sections");
        // Cuts from both sides must leave some face between them: with a smallest side of 1, a
        // `Bevel` of 0.4 passes and 0.5 is refused.
        if (Shape == Kind::Box && (Bevel < 0 || 2 * Bevel >= std::min({Size.x, Size.y, Size.z})))
            return std::string("a box's Bevel runs from 0 to under half its smallest side");
        // An icosphere starts from 20 faces and each step multiplies them by four, so 5 already
        // gives 20480 triangles.
        if (Subdivisions < 0 || Subdivisions > 5)
            return std::string("Subdivisions runs from 0 to 5");
        if (Sides < 3)
            return std::string("a loft needs at least three sides");
        if (SubMesh < 0 || SubMesh > 7)
            return std::string("SubMesh runs from 0 to 7");
        if (Count < 1 || Count > 64)
            return std::string("Count runs from 1 to 64");
        if (Segments < 3 || Segments > 128)
            return std::string("Segments runs from 3 to 128");
        if (Rings < 1 || Rings > 32)
            return std::string("Rings runs from 1 to 32");
        if (Roughness < 0 || Roughness > 1)
            return std::string("Roughness runs from 0 to 1");
        return std::string();
    });
}

void MeshShape::Describe(Fields& fields) {
    fields("Parts", Parts);
}

void MeshShape::Awake() {
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>())
        renderer->mesh = GetMesh();
}

Ref<Mesh> MeshShape::GetMesh() {
    // Once a shape has its mesh, later changes to `Parts` have no effect on it.
    if (mesh)
        return mesh;
    const std::string key = describeParts();
    if (const auto found = sharedMeshes.find(key); found != sharedMeshes.end() && found->second) {
        mesh = found->second;
        return mesh;
    }
    int lastSubMesh = 0;
    for (const MeshPart& part : Parts)
        lastSubMesh = std::max(lastSubMesh, part.SubMesh);

    MeshBuilder builder;
    // The builder adds only to its newest sub-mesh, so the parts are gone through once for each
    // index and may be listed in any order. An index that no part uses is still begun: with parts
    // in 0 and 2, sub-mesh 1 stays empty and 2 keeps its own material.
    for (int index = 0; index <= lastSubMesh; ++index) {
        if (index > 0)
            builder.NextSubMesh();
        for (const MeshPart& part : Parts)
            if (part.SubMesh == index)
                addCopies(builder, part);
    }
    mesh = builder.BuildAsset(GetObjectName() + " mesh");
    sharedMeshes[key] = mesh;
    return mesh;
}

std::string MeshShape::describeParts() const {
    // Every field of every part, so that two shapes share a mesh only when they would build the same one.
    std::string key;
    const auto add = [&key](std::initializer_list<double> numbers) {
        for (const double number : numbers)
            key += std::to_string(number) + ' ';
    };
    // A new field of `MeshPart` that shapes the mesh must be added to this key too, or parts that
    // differ only in it would share a mesh. The sections come last because their number varies,
    // and the semicolon marks where the part ends.
    for (const MeshPart& part : Parts) {
        add({static_cast<double>(part.Shape), part.Radius, static_cast<double>(part.Subdivisions),
             static_cast<double>(part.IsSmooth), static_cast<double>(part.Sides), part.Span, part.Thickness, part.Chord,
             part.TipChord, part.Sweep, part.Tube, static_cast<double>(part.Segments), static_cast<double>(part.Rings),
             static_cast<double>(part.Arms), part.Roughness, static_cast<double>(part.Seed),
             static_cast<double>(part.IsMirrored), static_cast<double>(part.SubMesh), static_cast<double>(part.Count)});
        add({part.Bevel});
        for (const Vec3& vector : {part.Position, part.Rotation, part.Size, part.Step, part.StepTurn})
            add({vector.x, vector.y, vector.z});
        add({part.color.r, part.color.g, part.color.b, part.color.a});
        for (const auto& section : part.Sections)
            add({section[0], section[1], section[2], section[3]});
        key += ';';
    }
    return key;
}

void MeshShape::addCopies(MeshBuilder& builder, const MeshPart& part) const {
    const Pose first{part.Position, Quat::Euler(part.Rotation)};
    for (int copy = 0; copy < part.Count; ++copy) {
        // The step is applied before the turn, and the turn is about the model's origin, so it
        // moves a copy as well as rotating it. With `Position` (10, 0, 0), no `Step`, `StepTurn`
        // (0, 90, 0) and `Count` 4, the copies stand a quarter turn apart on a circle of radius
        // 10. Copy 0 is the part as placed.
        const Quat turn = Quat::Euler(part.StepTurn * copy);
        const Pose pose{turn * (first.position + part.Step * copy), turn * first.rotation};
        // Taken anew for each copy, so that the reflection covers this copy alone and not those
        // before it, which have theirs already.
        const MeshBuilder::Mark mark = builder.GetMark();
        addPart(builder, part, pose);
        if (part.IsMirrored)
            builder.MirrorSince(mark);
    }
}

void MeshShape::addPart(MeshBuilder& builder, const MeshPart& part, const Pose& pose) const {
    builder.color = part.color;
    switch (part.Shape) {
    case MeshPart::Kind::Box:
        builder.AddBox(pose, part.Size, part.Bevel);
        break;
    case MeshPart::Kind::Sphere:
        builder.AddSphere(pose, part.Radius, part.Subdivisions, part.IsSmooth);
        break;
    case MeshPart::Kind::Loft: {
        std::vector<MeshBuilder::Section> sections;
        sections.reserve(part.Sections.size());
        for (const auto& [z, halfWidth, halfHeight, lift] : part.Sections)
            sections.push_back({z, Vec2(halfWidth, halfHeight), lift});
        builder.AddLoft(pose, sections, part.Sides);
        break;
    }
    case MeshPart::Kind::Wing:
        builder.AddWing(pose, part.Span, part.Chord, part.TipChord, part.Sweep, part.Thickness);
        break;
    case MeshPart::Kind::Ring:
        builder.AddRing(pose, part.Radius, part.Tube, part.Segments, part.Sides);
        break;
    case MeshPart::Kind::Disc:
        builder.AddDisc(pose, part.Radius, part.Segments, part.Rings, part.Arms);
        break;
    case MeshPart::Kind::Rock:
        // A rock takes `Size` too, as the third value of its pose, while the other shapes get the
        // pose as it came. A negative `Seed` wraps round to a large unsigned number, so it still
        // gives a seed of its own.
        builder.AddRock(Pose{pose.position, pose.rotation, part.Size}, part.Radius, part.Subdivisions, part.Roughness,
                        static_cast<std::uint64_t>(part.Seed));
        break;
    }
}

} // namespace gatewake
