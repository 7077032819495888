#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class EngineWQD;
class ParticleSystem;

/// A particle effect that follows the camera, shown once the world is ready and refilled round the camera whenever
/// it moves. The base of such effects.
class CustomParticles : public Component {
public:
    Ref<ParticleSystem> particleSystem;

    void Describe(Fields& fields) override;

protected:
    /// Each frame once the world is ready.
    virtual void update() {}
    /// When the effect first runs, after it has found the engine.
    virtual void start() {}

    Ref<EngineWQD> engine;

private:
    /// Simulated on every camera move, so that the refilled effect looks settled.
    static constexpr float PrewarmSeconds = 5;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void onCameraMoved(EngineWQD& moved);
};

} // namespace gatewake
