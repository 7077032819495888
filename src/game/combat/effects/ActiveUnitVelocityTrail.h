#pragma once

#include "game/combat/effects/UnitFX.h"

namespace gatewake {

class GameObject;
class Trail;

/// A trail behind the ship the player flies, whose opacity grows with its speed.
class ActiveUnitVelocityTrail : public UnitFX {
public:
    /// Taken from the engine's trail pool; without it nothing is shown.
    Ref<GameObject> TrailRendererPrefab;
    float MinAlpha = 0;
    float MaxAlpha = 1;
    /// World units a second at which the opacity reaches `MaxAlpha`.
    float MaxSpeedAlpha = 20;

    void Describe(Fields& fields) override;
    bool ShouldBeActive() override;

protected:
    void update() override;
    void OnActive() override;
    void RecycleObjects() override;

private:
    /// Its opacity carries the speed.
    Ref<Trail> activeTrail;
};

} // namespace gatewake
