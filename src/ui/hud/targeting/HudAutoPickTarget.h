#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class EngineWQD;
class HudAutoScanner;
class HudScreenUI;
class HudUnitTargetScorer;
class Projectile;
class Unit;

/// After each scan, gives a player who has no target the best armed hostile nearby, or a missile homing on them.
class HudAutoPickTarget : public Component {
public:
    /// Game seconds after a pick before the next.
    float CooldownTime = 1;
    Ref<HudScreenUI> hudScreen;
    Ref<HudUnitTargetScorer> TargetScorer;

    void Describe(Fields& fields) override;

    Ref<EngineWQD> GetEng() const;
    /// The best valid candidate of the cache; the first one wins ties.
    Ref<Unit> AutopickTarget(const std::vector<Ref<Unit>>& cache) const;
    /// A living armed hostile ship or station (stations within scan range), or a missile locked on the player.
    bool IsValidAutoPickTarget(const Unit& unit) const;
    /// The missile homes on the HUD's player unit, has acquired it and is not disrupted.
    bool IsProjectileValidAutoTarget(const Projectile& projectile) const;

private:
    void Awake() override;
    void Start() override;
    void onScanComplete(HudAutoScanner& scanner);

    /// Game clock.
    double lastAutoPickTargetTime = 0;
};

} // namespace gatewake
