#pragma once

#include "game/economy/missions/generators/MissionGenerator.h"

namespace gatewake {

class DeliverShipMissionSpec;
class UnitClass;

/// Makes ship delivery offers: a ship class the player can afford, wanted at one of the faction's stations.
class DeliverShipMissionGenerator : public MissionGenerator {
public:
    Ref<DeliverShipMissionSpec> MissionSpecPrefab;

    void Describe(Fields& fields) override;

    MissionManagerMissionType GetMissionType() const override { return MissionManagerMissionType::DeliverShip; }

protected:
    Ref<MissionSpec> generateMission(Unit& missionLocationUnit, Faction& faction, EngineWQD& engine) override;

private:
    /// No offer at the station already asks for it at that destination, the player can afford it, and neither
    /// station sells it.
    bool isCandidate(const UnitClass& unitClass, Unit& station, Unit& destination, EngineWQD& engine) const;
};

} // namespace gatewake
