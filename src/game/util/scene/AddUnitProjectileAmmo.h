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

private:
    void Awake() override;
    void Update() override;

    Ref<UnitComponentHolder> unitComponents;
};

} // namespace gatewake
