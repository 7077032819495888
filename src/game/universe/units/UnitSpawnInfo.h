#pragma once

#include "game/universe/components/bays/ComponentBaySpawnData.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class UnitComponentHolder;

/// How a unit that designers placed in a new-game scene starts out: its hull, shields and component condition.
class UnitSpawnInfo : public Component {
public:
    std::vector<ComponentBaySpawnData> componentBaySpawnData;
    /// A fraction of the class's full health; 0 kills the unit.
    float InitialHullNormalized = 1;
    /// Fractions of each facing's capacity, in facing order; extra values are ignored, missing ones leave a facing.
    std::vector<float> ShieldNormalizedValues = std::vector<float>(6, 0.0f);
    bool StartWithChargedComponents = true;

    void Describe(Fields& fields) override;

    /// Applies the record to the component holder on its own object.
    void Apply();
    void Apply(UnitComponentHolder& holder);

private:
    void applyComponentConditions() const;
    void applyHull(UnitComponentHolder& holder) const;
    void applyShields(UnitComponentHolder& holder) const;
};

} // namespace gatewake
