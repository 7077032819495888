/*
 * Keeps a particle effect hidden from `Awake` until the engine reports the world ready, then shows
 * it and runs the derived `update()` each frame. `Start` subscribes to the engine's camera event,
 * whose handler moves and refills the effect, and `OnDestroy` unsubscribes.
 */
#include "game/util/scene/CustomParticles.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(CustomParticles);

void CustomParticles::Describe(Fields& fields) {
    fields("ParticleSystem", particleSystem);
}

void CustomParticles::Awake() {
    // Hidden until the world is ready.
    if (particleSystem)
        particleSystem->GetGameObject().SetActive(false);
}

void CustomParticles::Start() {
    engine = EngineWQD::GetInstance();
    if (EngineWQD* found = engine.Get())
        found->CameraMoved.Subscribe(*this, &CustomParticles::onCameraMoved);
    // Runs even if no engine was found, so an override must check `engine` before using it.
    start();
}

void CustomParticles::Update() {
    if (!EngineWQD::LoadedAndReady)
        return;
    particleSystem->GetGameObject().SetActive(true);
    update();
}

void CustomParticles::OnDestroy() {
    // Uses the kept reference, so that the engine subscribed to is the one left.
    if (EngineWQD* subscribed = engine.Get())
        subscribed->CameraMoved.Unsubscribe(*this, &CustomParticles::onCameraMoved);
}

void CustomParticles::onCameraMoved([[maybe_unused]] EngineWQD& moved) {
    const GameController* controller = GameController::GetInstance().Get();
    const Camera* camera = controller ? controller->GetMainCamera().Get() : nullptr;
    if (!camera)
        throw std::logic_error("The game controller's main camera must exist");
    // Moved before the refill, so that the simulated seconds play out round the new position.
    GetTransform().SetPosition(camera->GetTransform().GetPosition());
    particleSystem->Clear();
    particleSystem->Simulate(PrewarmSeconds);
    particleSystem->Play();
}

} // namespace gatewake
