#pragma once

#include "game/economy/missions/MissionManagerMissionType.h"
#include "platform/scene/Component.h"

namespace gatewake {

class EngineWQD;
class Faction;
class MissionSpec;
class Unit;

/// Makes mission offers of one kind for the mission manager. On a child object of the manager.
class MissionGenerator : public Component {
public:
    /// The key under which the manager finds the generator.
    virtual MissionManagerMissionType GetMissionType() const = 0;
    /// Whether an offer of this kind can be made at the station at all.
    virtual bool CanGenerateMission(Unit& missionLocationUnit, Faction& missionLocationFaction) {
        static_cast<void>(missionLocationUnit);
        static_cast<void>(missionLocationFaction);
        return true;
    }

    /// An offer, not yet placed at the station, or none.
    Ref<MissionSpec> GenerateMissionSpec(Unit& missionLocationUnit, Faction& faction, EngineWQD& engine) {
        return generateMission(missionLocationUnit, faction, engine);
    }

protected:
    /// Makes an offer from the kind's template, with no parent, or none.
    virtual Ref<MissionSpec> generateMission(Unit& missionLocationUnit, Faction& faction, EngineWQD& engine) = 0;
};

} // namespace gatewake
