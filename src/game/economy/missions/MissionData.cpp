/*
 * Registers three kinds of mission data component with the scene system and describes the fields
 * of each under a fixed name. The quoted strings are the names that data has to match, so they can
 * stay as they are when a member is renamed.
 */
#include "game/economy/missions/MissionData.h"

#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionObjectiveData.h"
#include "game/economy/missions/MissionStage.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(MissionData);
GATEWAKE_COMPONENT(MissionObjectiveData);
GATEWAKE_COMPONENT(MissionStage);

void MissionData::Describe(Fields& fields) {
    fields("BroadcastMessages", BroadcastMessages);
    fields("IsPrimary", IsPrimary);
    // Marked optional, so a record may go without a template.
    fields("MissionPrefab", MissionPrefab, Optional);
    fields("Objectives", Objectives);
    fields("Stages", Stages);
    fields("Title", Title);
    fields("UniqueId", UniqueId);
}

void MissionObjectiveData::Describe(Fields& fields) {
    fields("Description", Description);
    fields("IsOptional", IsOptional);
    fields("Order", Order);
    fields("Title", Title);
}

void MissionStage::Describe(Fields& fields) {
    fields("CompletesMission", CompletesMission);
    fields("JournalEntry", JournalEntry);
    fields("MissionSuccess", MissionSuccess);
}

} // namespace gatewake
