/*
 * Projects points between world, viewport and pixel space, and settles the drawing order of the
 * enabled cameras and which one is the main camera. Screen conversions go through the viewport
 * ones, which share one pinhole model built from `FieldOfView` and the aspect of the pixel rect.
 * Cameras enter and leave a shared list as they are enabled and disabled, and the ordered queries
 * sort a copy of it on each call. `LateUpdate` measures velocity against the position kept from
 * the call before.
 */
#include "platform/render/Camera.h"

#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(Camera);

namespace {

/// Keeps a point on the camera's plane from dividing by zero.
constexpr double MinDepth = 1e-9;

const char* const MainCameraName = "Main Camera";

/// Where a camera comes in a walk of the tree: the sibling indices from its root down, then its place among the
/// components of its object.
std::vector<int> placeInTree(const Camera& camera) {
    // Filled from the camera outwards and then reversed. The second component of an object with
    // sibling index 3, under a root with index 0, pushes 1, 3, 0 and returns {0, 3, 1}.
    std::vector<int> place;
    const GameObject& owner = camera.GetGameObject();
    const std::vector<Ref<Component>> components = owner.GetComponents<Component>();
    place.push_back(static_cast<int>(std::ranges::find(components, Ref<Component>(const_cast<Camera*>(&camera))) -
                                     components.begin()));
    for (const GameObject* object = &owner; object; object = object->GetParent().Get())
        place.push_back(object->GetSiblingIndex());
    std::ranges::reverse(place);
    return place;
}

} // namespace

void Camera::Describe(Fields& fields) {
    fields("Depth", Depth);
    fields("ClearFlags", clearFlags);
    fields("Background", Background);
    fields("CullingMask", CullingMask);
    fields("FieldOfView", FieldOfView);
    fields("NearClip", NearClip);
    fields("FarClip", FarClip);
    fields("Viewport", Viewport);
    fields("TargetTexture", TargetTexture, Optional);
}

// The enabled list cannot be used as it stands: removing a camera moves the last one into its
// slot, so its order changes as cameras come and go.
std::vector<Ref<Camera>> Camera::GetAllInOrder() {
    // Read from the list of enabled cameras rather than the tree, which holds every unit of every sector and is
    // asked for the main camera many times a frame. Each camera's place in the tree breaks ties in depth.
    struct Entry {
        float depth;
        std::vector<int> place;
        Camera* camera;
    };
    std::vector<Entry> entries;
    for (Camera* camera : EnabledList<Camera>::Get())
        entries.push_back({camera->Depth, placeInTree(*camera), camera});
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        // Places compare as vectors, number by number from the root down, and only when the depths
        // are equal.
        return a.depth != b.depth ? a.depth < b.depth : a.place < b.place;
    });
    std::vector<Ref<Camera>> cameras;
    cameras.reserve(entries.size());
    for (const Entry& entry : entries)
        cameras.emplace_back(entry.camera);
    return cameras;
}

Ref<Camera> Camera::GetMain() {
    const std::vector<Ref<Camera>> cameras = GetAllInOrder();
    for (const Ref<Camera>& camera : cameras)
        if (camera->GetObjectName() == MainCameraName)
            return camera;
    // Walks back from the end of the drawing order, so the camera drawn last wins. One that draws
    // into a texture is passed over here, though not in the search by name above.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera)
        if (!(*camera)->TargetTexture)
            return *camera;
    return nullptr;
}

Vec2 Camera::GetTargetSize() const {
    if (TargetTexture)
        return TargetTexture->GetSize();
    return Host::GetDisplay().GetSize();
}

Rect Camera::GetPixelRect() const {
    const Vec2 size = GetTargetSize();
    // On a 1920 by 1080 target, a viewport of {0.5, 0, 0.5, 1} gives {960, 0, 960, 1080}.
    return {Viewport.x * size.x, Viewport.y * size.y, Viewport.width * size.x, Viewport.height * size.y};
}

float Camera::GetAspect() const {
    const Rect rect = GetPixelRect();
    // A rect without height counts as square, which avoids a division by zero.
    return rect.height > 0 ? static_cast<float>(rect.width / rect.height) : 1.f;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Pose& pose = GetTransform().GetPose();
    const Vec3 view = pose.rotation.Inverse() * (world - pose.position);
    // The focal length for a half-height of 1. At 60 degrees it is about 1.732, so a point 10
    // ahead and 5.77 up gives y = 1 before the halving below, the top edge of the viewport.
    const double focal = 1 / std::tan(FieldOfView * DegreesToRadians / 2);
    // Only the divisor is held off zero, and it keeps its sign. The z returned is the true one, so
    // callers can still tell a point behind the camera from one ahead.
    const double depth = std::abs(view.z) < MinDepth ? std::copysign(MinDepth, view.z) : view.z;
    const double x = view.x * focal / GetAspect() / depth;
    const double y = view.y * focal / depth;
    return {x / 2 + 0.5, y / 2 + 0.5, view.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 viewport = WorldToViewportPoint(world);
    const Rect rect = GetPixelRect();
    return {rect.x + viewport.x * rect.width, rect.y + viewport.y * rect.height, viewport.z};
}

// Undoes the projection of `WorldToViewportPoint` for a known z. The middle of the viewport, 0.5,
// maps to 0 on either axis, and with z = 0 every point falls together on the camera itself.
Vec3 Camera::viewportToView(const Vec3& viewport) const {
    const double focal = 1 / std::tan(FieldOfView * DegreesToRadians / 2);
    return {(viewport.x * 2 - 1) * GetAspect() / focal * viewport.z, (viewport.y * 2 - 1) / focal * viewport.z,
            viewport.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    return GetTransform().TransformPoint(viewportToView(viewport));
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Rect rect = GetPixelRect();
    return ViewportToWorldPoint({(screen.x - rect.x) / rect.width, (screen.y - rect.y) / rect.height, screen.z});
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const Pose& pose = GetTransform().GetPose();
    // `NearClip` has to be above zero, since this vector also gives the ray its direction and
    // would vanish at zero.
    const Vec3 near = viewportToView({viewport.x, viewport.y, NearClip});
    return {pose.position + pose.rotation * near, (pose.rotation * near).Normalized()};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Rect rect = GetPixelRect();
    return ViewportPointToRay({(screen.x - rect.x) / rect.width, (screen.y - rect.y) / rect.height});
}

void Camera::OnEnable() {
    EnabledList<Camera>::Add(*this, enabledIndex);
    // Starting from the present position keeps a move made while disabled from showing up as a
    // burst of speed in the first `LateUpdate`.
    lastPosition = GetTransform().GetPosition();
    velocity = {};
}

void Camera::OnDisable() {
    // Sets the index back to -1, so that the next `OnEnable` can add the camera again.
    EnabledList<Camera>::Remove(enabledIndex);
}

void Camera::LateUpdate() {
    const Vec3 position = GetTransform().GetPosition();
    velocity = Time::Delta() > 0 ? (position - lastPosition) / Time::Delta() : Vec3();
    // Updated even when no time has passed, so a move made during a pause is not counted once time
    // runs again.
    lastPosition = position;
}

} // namespace gatewake
