#pragma once

#include "game/universe/components/turrets/LaserTurretClass.h"
#include "game/universe/unitclasses/UnitType.h"

namespace gatewake {

/// The definition of a tractor beam: a laser that needs a full charge and takes hold only of loose objects.
class TractorTurretClass : public LaserTurretClass {
public:
    /// A full charge.
    float GetMinFireRequiredEnergy() const override;
    /// A unit of a tractorable type that has no components or no pilot.
    bool CanFireAt(const Unit& target) const override;
    /// The rule of `CanFireAt`: the unit's type is one of the tractorable types, and the unit carries no components or
    /// nobody pilots it.
    static bool IsTractorable(UnitType unitType, UnitType tractorableTypes, bool hasComponentHolder,
                              bool hasController);

protected:
    Ref<ComponentBase> createComponent(GameObject& target) override;
};

} // namespace gatewake
