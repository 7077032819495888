/*
 * Binds the definition of a faction kind to its named data fields, combines its station purposes
 * into one flag set, and translates freelancer types into faction kinds. The translation uses no
 * instance and does not touch the definition's data.
 */
#include "game/factions/FactionTypeInfo.h"

#include "game/factions/FreelancerType.h"
#include "game/factions/ai/FactionAIBase.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(FactionTypeInfo);

// The strings are the names the data is stored under, so renaming one cuts existing data off from
// its member.
void FactionTypeInfo::Describe(Fields& fields) {
    fields("ProbabilityOfRandomGroupStartPositionMultiplier", ProbabilityOfRandomGroupStartPositionMultiplier);
    fields("FactionType", factionType);
    fields("FactionAIModulePrefab", FactionAIModulePrefab, Optional);
    fields("BaseRpProvision", BaseRpProvision);
    fields("AllowableStationPurposes", AllowableStationPurposes);
    fields("CustomUnitDesignation", CustomUnitDesignation);
    fields("ShortCustomUnitDesignation", ShortCustomUnitDesignation);
    fields("ProbabilityOfBountySeededOnPilots", ProbabilityOfBountySeededOnPilots, Fraction);
    fields("MinShipCombatRating", MinShipCombatRating);
    fields("MaxShipCombatRating", MaxShipCombatRating);
    // Refers to the two ratings by the names registered just above, so the strings must stay the
    // same in both places.
    fields.Ordered("MinShipCombatRating", "MaxShipCombatRating");
    fields("ShipCapWeighting", ShipCapWeighting);
    fields("PreferenceToBuildCloakedShips", PreferenceToBuildCloakedShips);
}

StationPurpose FactionTypeInfo::GetAllowableStationPurposesFlags() const {
    // None is the neutral start for the combination: an empty list stays None, and a purpose
    // listed twice changes nothing.
    StationPurpose flags = StationPurpose::None;
    for (const StationPurpose purpose : AllowableStationPurposes)
        flags |= purpose;
    return flags;
}

// Yields a single kind, never a combination of flags.
FactionType FreelancerTypeHelper::ConvertToFactionType(FreelancerType freelancerType) {
    switch (freelancerType) {
    case FreelancerType::Trader:
        return FactionType::Trader;
    case FreelancerType::Scavenger:
        return FactionType::Scavenger;
    case FreelancerType::Miner:
        return FactionType::Miner;
    case FreelancerType::BountyHunter:
        return FactionType::BountyHunter;
    // Old saves' outlaws and pirates were policed factions in all but name; they load as navies, as they always have.
    case FreelancerType::Outlaw:
    case FreelancerType::Pirate:
    case FreelancerType::Navy:
        return FactionType::Navy;
    case FreelancerType::StationBuilder:
        return FactionType::StationBuilder;
    // Any freelancer type without a case above ends up with no kind, including a value that a
    // newly added enumerator brings in.
    default:
        return FactionType::None;
    }
}

} // namespace gatewake
