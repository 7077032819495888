#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/EnabledList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layer.h"

namespace gatewake {

class Texture;

/// What a camera does to its target before it draws.
enum class ClearFlags {
    /// The sky, or the background colour where there is none.
    Sky,
    Color,
    /// Keeps the picture of the cameras below, and draws over it.
    DepthOnly,
    Nothing,
};

/// A view of the scene. Cameras are drawn in rising `Depth`, each over the ones before, so that a background camera,
/// a planet camera and the main camera can stand on each other. Its maths works without a renderer.
///
/// Screen points are pixels from the bottom left of the display (or of the target texture), with z the distance in
/// front of the camera along its forward axis; a point behind the camera has z <= 0.
class Camera : public Component {
public:
    float Depth = 0;
    ClearFlags clearFlags = ClearFlags::Sky;
    Color Background = Color::Black;
    LayerMask CullingMask = LayerMask::All;
    /// Vertical, in degrees.
    float FieldOfView = 60;
    float NearClip = 0.3f;
    float FarClip = 20000;
    /// A fraction of the target: {0, 0, 1, 1} is all of it.
    Rect Viewport{0, 0, 1, 1};
    /// Draws into this texture instead of the screen, for a model shown inside a widget.
    Ref<Texture> TargetTexture;

    void Describe(Fields& fields) override;

    /// The first enabled camera named "Main Camera" or, failing that, the first of the highest depth.
    static Ref<Camera> GetMain();
    /// Enabled cameras on active objects, in drawing order.
    static std::vector<Ref<Camera>> GetAllInOrder();

    /// The target's size in pixels: the texture's, or the display's.
    Vec2 GetTargetSize() const;
    /// The viewport in pixels.
    Rect GetPixelRect() const;
    float GetAspect() const;

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    /// x and y in 0..1 across the viewport, z as for a screen point.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    /// The point at distance `screen.z` in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    /// From the near plane through the pixel.
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

    /// World units a second, over the last frame; zero while the game is paused.
    Vec3 GetVelocity() const { return velocity; }

private:
    friend class EnabledList<Camera>;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Vec3 viewportToView(const Vec3& viewport) const;

    Vec3 velocity;
    Vec3 lastPosition;
    int enabledIndex = -1;
};

} // namespace gatewake
