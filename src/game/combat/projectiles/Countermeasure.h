#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class CountermeasureClass;
class Missile;
class Projectile;

/// A decoy shot: while it flies it looks for hostile missiles around it and, by a chance weighted by how straight a
/// missile heads at it, turns one onto itself.
class Countermeasure : public Component {
public:
    /// Seconds of game time between checks.
    static constexpr float CheckInterval = 0.3f;

    Ref<CountermeasureClass> countermeasureClass;

    void Describe(Fields& fields) override;

    /// Arms the decoy at each firing; called by the projectile.
    void Init();

    Ref<Projectile> GetProjectile() const { return projectile; }
    float GetEffectiveness() const { return effectiveness; }
    void SetEffectiveness(float value) { effectiveness = value; }
    bool GetExpended() const { return expended; }
    void SetExpended(bool value) { expended = value; }

private:
    void Awake() override;
    void Update() override;

    void PerformDisruptionCheck();
    /// None when no hostile missile in range is lured this time.
    Ref<Missile> GetDisruptedMissile() const;

    /// Copied from the class at each firing.
    float effectiveness = 0;
    bool expended = false;
    /// Game time.
    double nextCheck = 0;
    Ref<Projectile> projectile;
};

} // namespace gatewake
