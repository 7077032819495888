#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class EngineWQD;
class ParticleSystem;

/// One pooled piece of flying debris with its trails; it drifts and spins until it expires.
class DebrisSimple : public Component {
public:
    /// Seconds of flight.
    float Duration = 10;
    /// World units a second.
    float MaxMoveSpeed = 10;
    /// Degrees a second about each axis.
    float MaxRotationSpeed = 100;
    float MinMoveSpeed = 5;
    float MinRotationSpeed = 50;
    /// Trail templates, taken from the engine's pool at each flight.
    std::vector<Ref<ParticleSystem>> TrailParticleSystems;

    void Describe(Fields& fields) override;

    /// The engine has already placed and turned the piece.
    void Play(EngineWQD& engine);
    /// Hands the piece and its trails back to the pool.
    void Stop();

private:
    void Update() override;

    Ref<EngineWQD> engine;
    double expireTime = 0;
    float moveSpeed = 0;
    Vec3 moveVector = Vec3::Forward;
    Vec3 rotateAngles;
    std::vector<Ref<ParticleSystem>> trailParticlesSystems;
};

} // namespace gatewake
