#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// How often ships fly with other than their class's standard fit, and how far it may differ.
class ModdedUnitSettings : public Component {
public:
    float ProbabilityOfModdedUnit = 0.15f;
    /// Chance that a turret bay of a modded ship gets another component.
    float ProbabilityOfModdedTurret = 0.75f;
    /// The same for every other bay.
    float ProbabilityOfModdedMisc = 0.4f;
    /// The range of the factor on a turret's ammunition loadout.
    float MinCargoLoadoutMultiplier = 0.6f;
    float MaxCargoLoadoutMultiplier = 2.5f;
    /// Whether electronics bays may be modded at all.
    bool ModEquipmentBay = false;
    /// Whether a replacement may be weaker than the installed component.
    bool AllowDowngrade = false;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
