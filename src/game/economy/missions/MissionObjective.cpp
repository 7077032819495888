/*
 * Moves an objective from hidden to active to complete and reports the outcome to its mission.
 * Init finds the objective's position in the mission's list, and GetData uses that position to
 * look up the matching record in the mission data. The two lists must therefore keep the same
 * order.
 */
#include "game/economy/missions/MissionObjective.h"

#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionObjectiveData.h"
#include "game/engine/core/EngineWQD.h"
#include "platform/scene/Fields.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(MissionObjective);

void MissionObjective::Describe(Fields& fields) {
    fields("IsComplete", IsComplete);
    fields("ShowInJournal", ShowInJournal);
    fields("Success", Success);
}

void MissionObjective::Init() {
    engine = EngineWQD::GetInstance();
    mission = GetComponentInParent<Mission>();
    // Cleared first, so a repeated Init cannot keep an old position when the mission no longer
    // lists this objective.
    objectiveIndex = -1;
    if (!mission)
        return;
    const std::vector<Ref<MissionObjective>>& objectives = mission->Objectives;
    const auto found = std::ranges::find_if(
        objectives, [this](const Ref<MissionObjective>& objective) { return objective.Get() == this; });
    if (found != objectives.end())
        objectiveIndex = static_cast<int>(found - objectives.begin());
}

Ref<MissionObjectiveData> MissionObjective::GetData() const {
    const Mission* owner = mission.Get();
    const MissionData* data = owner ? owner->missionData.Get() : nullptr;
    if (!data || objectiveIndex < 0 || objectiveIndex >= static_cast<int>(data->Objectives.size()))
        return nullptr;
    return data->Objectives[objectiveIndex];
}

void MissionObjective::MakeActive() {
    GameObject& object = GetGameObject();
    // The message goes out only on the change from inactive to active, so repeated calls do not
    // announce the objective again.
    if (!object.IsActiveSelf() && !IsComplete && mission)
        mission->PostNewObjectiveMessage(*this);
    ShowInJournal = true;
    object.SetActive(true);
}

void MissionObjective::Complete(bool success) {
    if (IsComplete)
        return;
    // Set before MakeActive, which then posts no "New Objective" message for an objective that
    // ends without having been shown. It also makes a nested call to Complete return at once.
    IsComplete = true;
    MakeActive();
    Success = success;
    GetGameObject().SetActive(false);
    // Told last, so the mission finds the outcome stored and the object inactive.
    if (const Ref<Mission> owner = GetComponentInParent<Mission>())
        owner->OnObjectiveComplete(*this, Success);
}

} // namespace gatewake
