#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

class UnitComponentHolder;

/// Fills a unit's projectile bays with their default ammunition once its components are set up, then removes
/// itself.
class AddUnitProjectileAmmo : public Component {
public:
    bool AutoApply = false;
    float CountMultiplier = 1;
    bool IgnoreBayCapacity = true;

    void Describe(Fields& fields) override;

    /// A unit rebuilt from a save already holds the ammunition it was saved with: the first load stands down and
    /// goes, so that every load does not add another.
    void NotifyRestoredFromSave();

private:
    void Awake() override;
    void Update() override;

    Ref<UnitComponentHolder> unitComponents;
};

} // namespace gatewake
