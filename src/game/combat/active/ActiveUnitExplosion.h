#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace gatewake {

class Unit;

/// Keeps an explosion on the unit that it belongs to while that unit exists.
class ActiveUnitExplosion : public Component {
public:
    /// Set only in content.
    Ref<Unit> DestroyedUnit;

    void Describe(Fields& fields) override;

private:
    void Update() override;
};

/// Marks a hangar bay's place on an in-sector form; it has no data and no behaviour.
class ActiveUnitHangarBay : public Component {};

} // namespace gatewake
