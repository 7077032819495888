#pragma once

#include "game/util/scene/CustomParticles.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

namespace gatewake {

class ParticleSystem;

/// The star dust that streams past the main camera: emitted ahead along the camera's motion, living shorter the faster
/// the camera goes, and, when auto-scaled, growing with speed and vanishing at rest.
class StarParticleSystem : public CustomParticles {
public:
    /// The emitter's place in the camera's frame while the camera is still.
    Vec3 BaseOffset{0, 0, 13};
    /// How far the emitter is pushed along the camera's motion, per unit of speed.
    float MovementOffsetMultiplier = 0.5f;
    /// World units; times the particles' lives.
    float EmitterShapeRadius = 20;
    float ParticleLifeTimeMultiplier = 0.5f;
    /// Seconds.
    float MinParticleLifeTime = 1;
    float MaxParticleLifetime = 5;
    /// Scale the particles' size with the camera's speed.
    bool AutoScale = false;
    /// The largest particle, as a fraction of the view's height.
    float maxParticleSize = 0.005f;
    /// World units a second at which auto-scaled particles reach `maxParticleSize`.
    float CameraMaxParticleSpeed = 10;
    /// Smoothing rate of the auto-scaled size, a second.
    float SizeLerpValue = 1;

    void Describe(Fields& fields) override;

    /// World units a second, smoothed.
    Vec3 GetCameraVelocity() const { return camVelocity; }
    float GetCameraSpeed() const { return cameraSpeed; }

protected:
    void start() override;
    void update() override;

private:
    /// World units a second, per second: how fast the smoothed velocity may change.
    static constexpr double VelocitySmoothing = 20;
    /// Below this size the dust is not drawn.
    static constexpr float MinVisibleParticleSize = 0.0001f;

    void updateParticleLife();
    void updateAutoScale();
    void placeEmitter();

    Vec3 camVelocity;
    float cameraSpeed = 0;
    Ref<ParticleSystem> particleSystemRenderer;
};

} // namespace gatewake
