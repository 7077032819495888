#pragma once

#include "platform/scene/Component.h"

namespace gatewake {

/// What factions know of the universe when a new game starts: how far from home they may know sectors and units,
/// and how likely they know each other.
class FactionDiscoverySeedSettings : public Component {
public:
    /// Sectors more jumps than this from the faction's home sector get no seeded discovery.
    int MaxDiscoveryDistance = 4;
    /// The jump distance that the distance factor is scaled by.
    int SectorDistanceReferenceValue = 4;
    /// Chance, per other faction with an AI, that a faction starts out knowing it.
    float ProbabilityOfDiscoveringOtherFaction = 0.3f;
    /// Lower term of the distance factor.
    float MinSectorDistanceProbabilityValue = 0.05f;
    /// Multiplier of the seeded discovery chances of ordinary factions.
    float DefaultProbabilityMultiplier = 0.5f;
    /// The same for explorers.
    float ExplorerProbabilityMultiplier = 1;
    /// Exponent of the distance factor.
    float SectorDistanceProbabilityPower = 2;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
