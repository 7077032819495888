#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class Cargo;
class HudScreenUI;
class QuickTractorButton;
class TractorTurretComponent;
class Unit;

/// Offers, after each scan, the nearest loose cargo pod that the ship's tractor beam could take now, and fires the
/// beam at it on a press.
class QuickTractorController : public Component {
public:
    Ref<HudScreenUI> HudScreen;
    Ref<QuickTractorButton> TractorButton;

    void Describe(Fields& fields) override;

    /// Over the scan cache: the nearest pod without a faction or of the player's that the turret could fire at now.
    Ref<Cargo> GetNearestTractorableCargo(const TractorTurretComponent* tractorComponent) const;
    /// Fires the beam at the offered pod.
    void TractorLoot();
    /// Whether the offered pod can still be taken: it exists, no beam holds it and the turret is ready for it.
    bool ShouldShowButton() const;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void onScanComplete();
    /// The offered pod's unit when it is still there, otherwise none.
    Ref<Unit> offeredUnit() const;

    bool subscribed = false;
};

} // namespace gatewake
