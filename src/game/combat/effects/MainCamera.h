#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Camera;
class ShakeModule;

/// The game camera; it places itself with the shake offset added. On a display narrower than `KeptWidthAspect` its
/// view widens upward and downward instead of losing its sides, so that a 4:3 screen sees as far to either side as a
/// 16:9 one and the ship in the middle stays clear of the panels at the screen's edges.
class MainCamera : public Component {
public:
    /// The aspect whose width of view narrower displays keep; none at 0, where every display keeps the height.
    float KeptWidthAspect = 0;

    void Describe(Fields& fields) override;
    /// None without a shake module on the same object.
    Ref<ShakeModule> GetShakeModule() const { return cameraShake; }
    void SetPosition(const Vec3& worldPosition);

private:
    void Start() override;
    void Update() override;

    Ref<ShakeModule> cameraShake;
    /// The camera on the same object, looked for again only once it has gone.
    Ref<Camera> camera;
    /// The camera's own vertical field of view, in degrees, as the display at `KeptWidthAspect` or wider sees it.
    float fieldOfView = 0;
};

} // namespace gatewake
