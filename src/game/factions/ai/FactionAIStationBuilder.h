#pragma once

#include "game/factions/ai/FactionAIBase.h"

namespace gatewake {

/// The AI of a faction that builds stations and buys no ships.
class FactionAIStationBuilder : public FactionAIBase {
public:
    /// World units of clearance around a deployment point.
    static constexpr float DeploymentClearance = 100;
    /// Gate distances from the sector's centre at which a builder is deployed.
    static constexpr float DeploymentGateDistances = 1.5f;

    FactionAIType GetAIType() const override { return FactionAIType::StationBuilder; }
    /// None as a value: no ship class shares a flag with it.
    std::optional<UnitPurpose> GetSpecificUnitPurpose() const override;

    /// Puts a station-builder ship of this faction, with a pilot and a group, at the edge of the sector. The template
    /// is not used: the game-wide station-builder class decides.
    Ref<Unit> SpawnStationBuilder(Unit* unitTemplate, Sector& sector);
    Vec3 GetStationBuilderDeploymentPosition(Sector& sector) const;
};

} // namespace gatewake
