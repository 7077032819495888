#pragma once

#include "game/combat/effects/UnitFX.h"

namespace gatewake {

class ParticleSystem;

/// One spot of smoke and fire on a damaged hull; the unit's damage budget starts it and it burns for a while.
class UnitDamageParticlesInfo : public UnitFX {
public:
    /// Seconds of game time an activation lasts.
    float Duration = 12;

    void Describe(Fields& fields) override;

    /// Shown from a later frame on, when the effect may be shown at all.
    void Play();
    /// Takes the smoke and fire from the pools, keeping any still held.
    void CreateParticles();
    /// Puts the effect here, with no rotation of its own.
    void InitialiseParticleSystem(ParticleSystem& particleSystem);
    bool ShouldBeActive() override;

protected:
    void awake() override;
    void update() override;
    void OnActive() override;
    void RecycleObjects() override;

private:
    /// Game time at which the current activation ends.
    double expiryTime = 0;
    bool isPlaying = false;
    Ref<ParticleSystem> plumeParticleSystem;
    Ref<ParticleSystem> flameParticleSystem;
};

} // namespace gatewake
