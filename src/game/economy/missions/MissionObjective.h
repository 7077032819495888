#pragma once

#include "game/universe/sectors/SceneTarget.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class EngineWQD;
class Mission;
class MissionObjectiveData;

/// One objective of a running mission, on a child object of it; active while its object is.
class MissionObjective : public Component {
public:
    /// Saved; set once by `Complete`.
    bool IsComplete = false;
    bool ShowInJournal = true;
    /// The outcome passed to `Complete`.
    bool Success = false;

    void Describe(Fields& fields) override;

    void Init();
    /// The mission data's record at this objective's index.
    Ref<MissionObjectiveData> GetData() const;
    void MakeActive();
    void Complete(bool success);
    Ref<Mission> GetMission() const { return mission; }
    int GetObjectiveIndex() const { return objectiveIndex; }
    Ref<EngineWQD> GetEngine() const { return engine; }
    /// Where the objective's waypoints come from.
    const std::vector<SceneTarget>& GetRelatedSceneTargets() const { return relatedSceneTargets; }
    std::vector<SceneTarget>& GetRelatedSceneTargets() { return relatedSceneTargets; }

private:
    std::vector<SceneTarget> relatedSceneTargets;
    Ref<EngineWQD> engine;
    Ref<Mission> mission;
    /// -1 when the mission does not list it.
    int objectiveIndex = -1;
};

} // namespace gatewake
