#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class ActiveUnit;
class ParticleSystem;

/// The particles of one engine nozzle, shown within the thruster band of the unit's class and following the
/// engine's throttle.
class UnitThruster : public Component {
public:
    std::vector<Ref<ParticleSystem>> ParticleSystemPrefabs;
    /// Per template, the fraction of its full emission at the smallest throttle above 0; a missing entry counts 0.
    std::vector<float> MinEmissionRates;

    void Describe(Fields& fields) override;

    bool IsActive() const { return isActive; }
    /// A change recycles what is shown and, on activation, shows it again.
    void SetIsActive(bool value);
    /// A measured distance of 0 or less keeps the current state.
    bool InDrawRange() const;
    void CreateParticles();
    void RecycleParticles();
    void SetParticleEmissionRates();
    Ref<ActiveUnit> GetActiveUnit() const { return activeUnit; }

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    Ref<ActiveUnit> activeUnit;
    bool isActive = false;
    std::vector<Ref<ParticleSystem>> particleSystems;
    /// The emission rate each copy had when it was taken, in the same order.
    std::vector<float> initialEmissionRates;
};

} // namespace gatewake
