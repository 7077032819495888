#include "platform/render/MeshShape.h"

#include "platform/content/Resources.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(MeshShape);

void MeshPart::Describe(Fields& fields) {
    fields("Shape", Shape);
    fields("Position", Position);
    fields("Rotation", Rotation);
    fields("Size", Size);
    fields("Radius", Radius);
    fields("Subdivisions", Subdivisions);
    fields("IsSmooth", IsSmooth);
    fields("Sections", Sections);
    fields("Sides", Sides);
    fields("Color", color);
    fields("IsMirrored", IsMirrored);
    fields("SubMesh", SubMesh);
    fields.Check([this] {
        if (Shape == Kind::Loft && Sections.size() < 2)
            return std::string("a loft needs at least two sections");
        if (Subdivisions < 0 || Subdivisions > 5)
            return std::string("Subdivisions runs from 0 to 5");
        if (Sides < 3)
            return std::string("a loft needs at least three sides");
        if (SubMesh < 0 || SubMesh > 7)
            return std::string("SubMesh runs from 0 to 7");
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
    if (mesh)
        return mesh;
    int lastSubMesh = 0;
    for (const MeshPart& part : Parts)
        lastSubMesh = std::max(lastSubMesh, part.SubMesh);

    MeshBuilder builder;
    for (int index = 0; index <= lastSubMesh; ++index) {
        if (index > 0)
            builder.NextSubMesh();
        for (const MeshPart& part : Parts) {
            if (part.SubMesh != index)
                continue;
            addPart(builder, part, false);
            if (part.IsMirrored)
                addPart(builder, part, true);
        }
    }
    mesh = builder.BuildAsset(GetObjectName() + " mesh");
    return mesh;
}

void MeshShape::OnDestroy() {
    if (mesh)
        Destroy(Ref<GameObject>(&mesh->GetGameObject()));
}

void MeshShape::addPart(MeshBuilder& builder, const MeshPart& part, bool isMirror) const {
    builder.color = part.color;
    Pose pose{part.Position, Quat::Euler(part.Rotation)};
    if (isMirror) {
        // Mirrored in x: the position flips, and so do the turns about y and z.
        pose.position.x = -pose.position.x;
        pose.rotation = Quat::Euler(part.Rotation.x, -part.Rotation.y, -part.Rotation.z);
    }
    switch (part.Shape) {
    case MeshPart::Kind::Box:
        builder.AddBox(pose, part.Size);
        break;
    case MeshPart::Kind::Sphere:
        builder.AddSphere(pose, part.Radius, part.Subdivisions, part.IsSmooth);
        break;
    case MeshPart::Kind::Loft: {
        std::vector<MeshBuilder::Section> sections;
        for (const auto& [z, halfWidth, halfHeight, lift] : part.Sections)
            sections.push_back({z, Vec2(halfWidth, halfHeight), lift});
        builder.AddLoft(pose, sections, part.Sides);
        break;
    }
    }
}

} // namespace gatewake
