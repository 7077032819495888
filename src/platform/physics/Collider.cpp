/*
 * Gives colliders their shape in the world and keeps the grid informed of it. A kind's
 * `placeShape` joins its own sizes with the object's pose, and ray tests and the grid's measuring
 * both go through it. Setters and moves measure nothing: they mark the collider in `ColliderGrid`,
 * which takes the new shape at its next `Refresh`. Switching a collider on files it there, and
 * switching it off takes it out.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Time.h"
#include "platform/physics/ColliderGrid.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Simulation.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gatewake {

GATEWAKE_COMPONENT(SphereCollider);
GATEWAKE_COMPONENT(BoxCollider);
GATEWAKE_COMPONENT(CapsuleCollider);

namespace {

// A mirrored object has a negative scale, which must not flip the sign of a radius or a half
// extent.
Vec3 AbsScale(const Pose& pose) {
    return {std::abs(pose.scale.x), std::abs(pose.scale.y), std::abs(pose.scale.z)};
}

double Largest(const Vec3& vector) {
    return std::max({vector.x, vector.y, vector.z});
}

Vec3 AxisVector(Axis axis) {
    return axis == Axis::X ? Vec3::Right : axis == Axis::Y ? Vec3::Up : Vec3::Forward;
}

/// The scale along the axis, and the larger of the two across it.
std::pair<double, double> SplitScale(const Vec3& scale, Axis axis) {
    // With a scale of (2, 3, 5), Y gives {3, 5}: 3 stretches the length and 5, the larger of the
    // others, the radius.
    switch (axis) {
    case Axis::X:
        return {scale.x, std::max(scale.y, scale.z)};
    case Axis::Y:
        return {scale.y, std::max(scale.x, scale.z)};
    case Axis::Z:
        break;
    }
    return {scale.z, std::max(scale.x, scale.y)};
}

} // namespace

void Collider::Describe(Fields& fields) {
    fields("Center", center);
    fields("IsTrigger", isTrigger);
}

void Collider::SetCenter(const Vec3& value) {
    center = value;
    noteShapeChanged();
}

// The grid keeps its own copy of this flag and a list of triggers, so a change is noted like a
// change of shape. Both stay as they were until the next `Refresh`.
void Collider::SetTrigger(bool value) {
    if (isTrigger == value)
        return;
    isTrigger = value;
    noteShapeChanged();
}

Ref<Rigidbody> Collider::GetAttachedRigidbody() const {
    // A body being destroyed is passed over for one further up, which no version tells.
    if (const Ref<Rigidbody>& kept = foundBody.Last(); kept.GetHandle() != Handle{} && (!kept || kept->IsDoomed()))
        foundBody.Forget();
    return foundBody.Of([this] {
        GameObject* object = &GetGameObject();
        Ref<Rigidbody> body = Rigidbody::FindOn(*object);
        while (!body && object->GetParent()) {
            object = object->GetParent().Get();
            body = Rigidbody::FindOn(*object);
        }
        return std::pair{body, object};
    });
}

WorldShape Collider::GetWorldShape() const {
    return placeShape(GetTransform().GetPose());
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, double maxDistance) const {
    if (!IsActiveAndEnabled())
        return std::nullopt;
    const std::optional<ShapeHit> hit = GetWorldShape().Raycast(ray.origin, ray.direction, maxDistance);
    if (!hit)
        return std::nullopt;
    return RaycastHit{Ref<Collider>(const_cast<Collider*>(this)), ray.PointAt(hit->distance), hit->normal,
                      hit->distance};
}

// Does nothing while the collider is off: the grid measures it when it is switched on.
void Collider::noteShapeChanged() {
    ColliderGrid::NoteMoved(*this);
}

void Collider::Awake() {
    WatchMoves();
}

void Collider::OnEnable() {
    ColliderGrid::Add(*this);
}

// The grid holds a bare pointer to the collider, so the collider must leave it before it goes
// away.
void Collider::OnDisable() {
    ColliderGrid::Remove(*this);
    Simulation::Forget(*this);
}

// A trigger moved outside the fixed step is also reported as jumped; one moved within a step is
// only marked.
void Collider::OnMoved() {
    ColliderGrid::NoteMoved(*this);
    if (isTrigger && !Time::IsInFixedStep())
        TriggerPass::NoteJumped(*this);
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Radius", radius);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    noteShapeChanged();
}

// A ball stays a ball under uneven scales: radius 0.5 under (1, -3, 2) becomes 1.5.
WorldShape SphereCollider::placeShape(const Pose& objectPose) const {
    return {.kind = ShapeKind::Sphere,
            .radius = radius * Largest(AbsScale(objectPose)),
            .center = objectPose.TransformPoint(GetCenter()),
            .rotation = objectPose.rotation};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Size", size);
}

void BoxCollider::SetSize(const Vec3& value) {
    size = value;
    noteShapeChanged();
}

WorldShape BoxCollider::placeShape(const Pose& objectPose) const {
    return {.kind = ShapeKind::Box,
            .center = objectPose.TransformPoint(GetCenter()),
            .rotation = objectPose.rotation,
            .halfExtents = Scale(size, AbsScale(objectPose)) / 2};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("Radius", radius);
    fields("Height", height);
    fields("Direction", direction);
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    noteShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    noteShapeChanged();
}

void CapsuleCollider::SetDirection(Axis value) {
    direction = value;
    noteShapeChanged();
}

// The half segment leaves out the caps: height 2 and radius 0.5 at scale 1 give 2 / 2 - 0.5 = 0.5.
// A height below twice the radius would make it negative, so it is held at 0, which leaves a ball.
WorldShape CapsuleCollider::placeShape(const Pose& objectPose) const {
    const auto [along, across] = SplitScale(AbsScale(objectPose), direction);
    const double scaledRadius = radius * across;
    return {.kind = ShapeKind::Capsule,
            .radius = scaledRadius,
            .center = objectPose.TransformPoint(GetCenter()),
            .rotation = objectPose.rotation,
            .halfSegment = std::max(height * along / 2 - scaledRadius, 0.0),
            .axis = AxisVector(direction)};
}

} // namespace gatewake
