#include "game/factions/FactionTypeInfo.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(FactionTypeInfo);

void FactionTypeInfo::Describe(Fields& fields) {
    fields("ProbabilityOfRandomGroupStartPositionMultiplier", ProbabilityOfRandomGroupStartPositionMultiplier);
    fields("FactionType", factionType);
    // TODO(factions): fields("FactionAIModulePrefab", FactionAIModulePrefab, Optional);
    fields("BaseRpProvision", BaseRpProvision);
    fields("AllowableStationPurposes", AllowableStationPurposes);
    fields("CustomUnitDesignation", CustomUnitDesignation);
    fields("ShortCustomUnitDesignation", ShortCustomUnitDesignation);
    fields("ProbabilityOfBountySeededOnPilots", ProbabilityOfBountySeededOnPilots);
    fields("MinShipCombatRating", MinShipCombatRating);
    fields("MaxShipCombatRating", MaxShipCombatRating);
    fields("ShipCapWeighting", ShipCapWeighting);
    fields("PreferenceToBuildCloakedShips", PreferenceToBuildCloakedShips);
}

} // namespace gatewake
