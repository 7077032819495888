#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace gatewake {

class Mission;
class MissionObjectiveData;
class MissionStage;

/// The data asset of a kind of mission: its title, objectives and stages. The engine keeps a catalogue by id.
class MissionData : public Component {
public:
    /// The mission's start, objectives and end produce quick messages.
    bool BroadcastMessages = true;
    /// The scenario's main mission: its end ends the scenario.
    bool IsPrimary = false;
    /// The template from which an offer makes the running mission.
    Ref<Mission> MissionPrefab;
    /// Parallel to the mission's objectives.
    std::vector<Ref<MissionObjectiveData>> Objectives;
    /// Saves keep the current stage as an index here.
    std::vector<Ref<MissionStage>> Stages;
    std::string Title;
    int UniqueId = 0;

    void Describe(Fields& fields) override;
};

} // namespace gatewake
