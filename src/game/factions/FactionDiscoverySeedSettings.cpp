/*
 * Hands seven tuning values to a Fields object, each under a string key that matches its member's
 * name.
 */
#include "game/factions/FactionDiscoverySeedSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(FactionDiscoverySeedSettings);

void FactionDiscoverySeedSettings::Describe(Fields& fields) {
    fields("MaxDiscoveryDistance", MaxDiscoveryDistance);
    fields("SectorDistanceReferenceValue", SectorDistanceReferenceValue);
    // The only entry passed with Fraction; the other six, including the two multipliers and the
    // power, go in without it.
    fields("ProbabilityOfDiscoveringOtherFaction", ProbabilityOfDiscoveringOtherFaction, Fraction);
    fields("MinSectorDistanceProbabilityValue", MinSectorDistanceProbabilityValue);
    fields("DefaultProbabilityMultiplier", DefaultProbabilityMultiplier);
    fields("ExplorerProbabilityMultiplier", ExplorerProbabilityMultiplier);
    fields("SectorDistanceProbabilityPower", SectorDistanceProbabilityPower);
}

} // namespace gatewake
