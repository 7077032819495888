/*
 * Drives a particle system from the main camera's motion. Each update smooths the camera's
 * velocity, then derives the particles' life, their size if auto-scaled, and the emitter's place.
 * The speed has to be ready before the steps that read it, and the size before the visibility
 * test.
 */
#include "game/combat/effects/decoration/StarParticleSystem.h"

#include "game/engine/controller/GameController.h"
#include "platform/core/Scalar.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(StarParticleSystem);

void StarParticleSystem::Describe(Fields& fields) {
    CustomParticles::Describe(fields);
    fields("BaseOffset", BaseOffset);
    fields("MovementOffsetMultiplier", MovementOffsetMultiplier);
    fields("EmitterShapeRadius", EmitterShapeRadius);
    fields("ParticleLifeTimeMultiplier", ParticleLifeTimeMultiplier);
    fields("MinParticleLifeTime", MinParticleLifeTime);
    fields("MaxParticleLifetime", MaxParticleLifetime);
    fields("AutoScale", AutoScale);
    fields("MaxParticleSize", maxParticleSize);
    fields("CameraMaxParticleSpeed", CameraMaxParticleSpeed);
    fields("SizeLerpValue", SizeLerpValue);
}

void StarParticleSystem::start() {
    CustomParticles::start();
    particleSystemRenderer = particleSystem;
    // The size starts at its largest; auto-scaling moves it from there, and without auto-scaling
    // update leaves it alone.
    if (ParticleSystem* renderer = particleSystemRenderer.Get())
        renderer->MaxScreenSize = maxParticleSize;
}

void StarParticleSystem::update() {
    CustomParticles::update();
    ParticleSystem* renderer = particleSystemRenderer.Get();
    const Ref<Camera> camera = GameController::FindMainCamera();
    if (!renderer || !camera)
        return;
    // The change is capped, so a camera jumping from rest to 10 units a second is followed over
    // half a second, at 20 units a second per second.
    camVelocity = MoveTowards(camVelocity, camera->GetVelocity(), VelocitySmoothing * Time::Delta());
    cameraSpeed = static_cast<float>(camVelocity.Length());
    updateParticleLife();
    if (AutoScale)
        updateAutoScale();
    // The size is updated even while the dust is hidden, so it can grow past the limit and show
    // again when the camera speeds up.
    const bool visible = renderer->MaxScreenSize > MinVisibleParticleSize;
    if (visible)
        placeEmitter();
    renderer->SetEnabled(visible);
}

void StarParticleSystem::updateParticleLife() {
    // A still camera gives the longest life.
    const float life =
        cameraSpeed > 0 ? ParticleLifeTimeMultiplier * EmitterShapeRadius / cameraSpeed : MaxParticleLifetime;
    // With the defaults a speed of 4 gives 0.5 * 20 / 4 = 2.5 seconds; from 10 up the minimum of 1
    // holds, and from 2 down the maximum of 5. std::clamp needs the minimum to be no greater than
    // the maximum.
    particleSystemRenderer->StartLife = std::clamp(life, MinParticleLifeTime, MaxParticleLifetime);
}

void StarParticleSystem::updateAutoScale() {
    ParticleSystem& renderer = *particleSystemRenderer;
    const float wanted = Clamp01(cameraSpeed / CameraMaxParticleSpeed) * maxParticleSize;
    // Closes a share of the remaining gap each frame: 2% for a rate of 1 and a frame of 0.02
    // seconds.
    renderer.MaxScreenSize = Lerp(renderer.MaxScreenSize, wanted, SizeLerpValue * Time::Delta());
}

// Dereferences the camera and the particle system unchecked, so call it only after update has
// tested both.
void StarParticleSystem::placeEmitter() {
    const Camera& camera = *GameController::FindMainCamera();
    const Vec3 localVelocity = camera.GetTransform().InverseTransformDirection(camVelocity);
    // With the defaults, a camera moving forward at 10 puts the emitter at z = 13 + 10 * 0.5 = 18.
    particleSystemRenderer->GetTransform().SetLocalPosition(BaseOffset + localVelocity * MovementOffsetMultiplier);
}

} // namespace gatewake
