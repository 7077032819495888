#pragma once

#include "platform/core/Quat.h"

#include <cstdint>

namespace gatewake {

class GameObject;

/// A position, rotation and scale. Scales multiply axis by axis, so there is never any shear.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One;

    Vec3 TransformPoint(const Vec3& point) const { return position + rotation * Scale(scale, point); }
    Vec3 InverseTransformPoint(const Vec3& point) const;
    /// The pose of something that stands at `local` inside this one.
    Pose operator*(const Pose& local) const;
};

/// Where an object is. Names without "Local" are in world space.
class Transform {
public:
    explicit Transform(GameObject& owner);
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    const Pose& GetLocalPose() const { return local; }
    Vec3 GetLocalPosition() const { return local.position; }
    Quat GetLocalRotation() const { return local.rotation; }
    Vec3 GetLocalScale() const { return local.scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    const Pose& GetPose() const {
        if (isWorldStale)
            refreshWorld();
        return world;
    }

    Vec3 GetPosition() const { return GetPose().position; }
    Quat GetRotation() const { return GetPose().rotation; }
    Vec3 GetScale() const { return GetPose().scale; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);

    Vec3 GetEulerAngles() const { return GetRotation().ToEuler(); }
    void SetEulerAngles(const Vec3& angles) { SetRotation(Quat::Euler(angles)); }
    Vec3 GetForward() const { return GetRotation() * Vec3::Forward; }
    Vec3 GetRight() const { return GetRotation() * Vec3::Right; }
    Vec3 GetUp() const { return GetRotation() * Vec3::Up; }

    /// Moves by an offset in world space.
    void Translate(const Vec3& offset) { SetPosition(GetPosition() + offset); }
    /// Turns about the object's own axes.
    void Rotate(const Quat& turn) { SetLocalRotation(local.rotation * turn); }
    /// Does nothing when the target is at the object's own position.
    void LookAt(const Vec3& target, const Vec3& up = Vec3::Up);

    Vec3 TransformPoint(const Vec3& point) const { return GetPose().TransformPoint(point); }
    Vec3 InverseTransformPoint(const Vec3& point) const { return GetPose().InverseTransformPoint(point); }
    Vec3 TransformDirection(const Vec3& direction) const { return GetRotation() * direction; }
    Vec3 InverseTransformDirection(const Vec3& direction) const { return GetRotation().Inverse() * direction; }

    /// The pose to draw. Whatever was moved during the last physics step, by a body or by code, is shown part of the
    /// way through that move, so that motion is smooth at any frame rate. Game rules never use it.
    Pose GetDrawPose() const;
    /// Marks this physics step's move as a jump that is not to be smoothed. An object made in a step and one that
    /// changes parent jump by themselves.
    void SkipInterpolation();

private:
    friend class GameObject;

    void beforeMove();
    void invalidateWorld();
    void refreshWorld() const;
    void setWorldPose(const Pose& pose);

    GameObject& owner;
    // The flags come first, beside the object's watchers: a move of the object above reads only them.
    mutable bool isWorldStale = true;
    /// Whether the pose of a child was read since this one last moved; until then every child is stale as well, and
    /// a move need not visit them.
    mutable bool hasFreshChildren = false;
    Pose local;
    mutable Pose world;
    Vec3 positionBeforeStep;
    Quat rotationBeforeStep;
    std::int64_t movedInStep = -1;
    std::int64_t jumpedInStep = -1;
};

} // namespace gatewake
