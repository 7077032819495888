/*
 * Hands the chosen stage to the mission's ChangeStage. Without a mission nothing happens, but an
 * unset stage is still passed on, as null.
 */
#include "game/scripting/actions/missions/Action_MissionStage.h"

#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionStage.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Action_MissionStage);

void Action_MissionStage::Describe(Fields& fields) {
    EngineAction::Describe(fields);
    fields("Mission", mission, Optional);
    fields("Stage", Stage, Optional);
}

void Action_MissionStage::Execute() {
    if (mission)
        mission->ChangeStage(Stage.Get());
}

} // namespace gatewake
