#pragma once

#include "platform/physics/WorldShape.h"
#include "platform/scene/Component.h"
#include "platform/scene/KeptFinds.h"

#include <optional>

namespace gatewake {

class Collider;
class Rigidbody;

/// Where a ray met a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    /// Points out of the collider.
    Vec3 normal;
    double distance = 0;
};

/// A solid or a trigger volume on an object, found by queries in every sector from the moment it is switched on.
/// It moves with its object, whether a body, code or a parent moves it, and is in the object's layer. A solid one on
/// or below an object with a body is part of that body; one without a body stays put until code moves it.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    /// Where the shape's middle is in its object's own space.
    Vec3 GetCenter() const { return center; }
    void SetCenter(const Vec3& value);
    /// A trigger is not solid: it reports what enters and leaves it, and rays pass through it.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);

    /// The nearest body on this object or above it whose destruction is not pending, or none.
    Ref<Rigidbody> GetAttachedRigidbody() const;
    Layer GetLayer() const { return GetGameObject().GetLayer(); }

    WorldShape GetWorldShape() const;
    Bounds GetBounds() const { return GetWorldShape().GetBounds(); }
    /// Tests this collider alone, trigger or not. A ray that starts inside misses.
    std::optional<RaycastHit> Raycast(const Ray& ray, double maxDistance) const;

protected:
    /// The shape where an object with that pose puts it.
    virtual WorldShape placeShape(const Pose& objectPose) const = 0;
    /// Called whenever what `placeShape` gives changes.
    void noteShapeChanged();

private:
    friend class ColliderGrid;
    friend int& ProxySlotOf(Collider& collider) { return collider.proxySlot; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    Vec3 center;
    bool isTrigger = false;
    /// Places in the physics registries; -1 when absent.
    int gridSlot = -1;
    int proxySlot = -1;
    /// The body that `GetAttachedRigidbody` found last, kept with its object or, without a body, the root above the
    /// collider; dropped too once the body is being destroyed.
    mutable KeptSearchUp<Ref<Rigidbody>> foundBody;
};

// Each kind of collider is final, so that the physics step tells one among an object's components by its exact kind
// rather than by a cast.

/// A ball. Its radius grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float GetRadius() const { return radius; }
    void SetRadius(float value);

private:
    WorldShape placeShape(const Pose& objectPose) const override;

    float radius = 0.5f;
};

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 GetSize() const { return size; }
    void SetSize(const Vec3& value);

private:
    WorldShape placeShape(const Pose& objectPose) const override;

    Vec3 size = Vec3::One;
};

enum class Axis { X, Y, Z };

/// A cylinder with round caps, lying along one of its object's axes.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float GetRadius() const { return radius; }
    void SetRadius(float value);
    /// From the tip of one cap to the other's; never less than twice the radius.
    float GetHeight() const { return height; }
    void SetHeight(float value);
    Axis GetDirection() const { return direction; }
    void SetDirection(Axis value);

private:
    WorldShape placeShape(const Pose& objectPose) const override;

    float radius = 0.5f;
    float height = 2;
    Axis direction = Axis::Y;
};

} // namespace gatewake
