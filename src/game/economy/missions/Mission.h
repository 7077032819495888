#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace gatewake {

class EngineWQD;
class Faction;
class MissionData;
class MissionObjective;
class MissionStage;
class WorldBase;
struct MissionOption;
struct PlayerWaypoint;

/// A mission under way: its objectives, stages, reward and the factions it concerns. Offers make dynamic missions;
/// scenarios place designed ones. Kinds of mission derive from it.
class Mission : public Component {
public:
    /// The giver's attitude toward the player's faction on success; a multiple of it is the penalty on abort.
    float CompletionOpinionChange = 0;
    Ref<MissionStage> CurrentStage;
    /// Made from an offer; a finished dynamic mission destroys itself.
    bool DynamicMission = true;
    Ref<Faction> MissionGiverFaction;
    float FailureOpinionChange = 0;
    Ref<MissionData> missionData;
    /// Credits paid to the player's faction on success.
    int MissionRewardCredits = 0;
    /// In the order of the data's objectives.
    std::vector<Ref<MissionObjective>> Objectives;
    bool ShowInJournal = true;

    void Describe(Fields& fields) override;

    int GetUniqueId() const { return uniqueId; }
    /// Save readers set it.
    void SetUniqueId(int value) { uniqueId = value; }
    Ref<EngineWQD> GetEngine() const { return engine; }
    /// Its engine, or the running one while it has none.
    Ref<EngineWQD> FindEngine() const;
    /// Deregisters from the old engine; with a new one, takes an id when it has none and registers.
    void SetEngine(EngineWQD* value);
    Ref<WorldBase> GetWorld() const;

    // Hooks of the kinds of mission.

    virtual bool GetManualCompletionEnabled() const { return false; }
    virtual bool GetAllowAbortMission() const { return DynamicMission; }
    virtual void OnInit() {}
    /// First thing when the mission finishes.
    virtual void OnFinishing(bool accomplished);
    virtual bool CanPlayerManualComplete() const { return false; }
    virtual void ManualComplete();
    virtual std::string CalculateTitle() const;
    /// Appends, in order, where the player should go next.
    virtual void AddWaypointsToList(std::vector<PlayerWaypoint>& waypoints) const;
    virtual void GetMissionOptions(std::vector<MissionOption>& options) const;
    virtual std::string GetMissionObjectiveText(const MissionObjective& objective) const;
    /// A kind's per-frame work.
    virtual void update() {}
    /// After an aborted mission has finished.
    virtual void OnAbortedMission() {}
    /// False once the units a kind depends on are gone.
    virtual bool IsValid() const { return true; }

    void Init();
    void MakeActive();
    /// None leaves the mission without a stage.
    void ChangeStage(MissionStage* stage);
    void UpdateObjectiveState();
    void Finish(bool accomplished);
    void ForceAccomplished();
    void ForceFailed();
    void OnObjectiveComplete(MissionObjective& objective, bool success);
    void AbortMission();
    bool AbortIfInvalid();
    void MakeActiveMission();
    bool IsGuidanceActive() const;
    void AddWaypointsFromObjectives(std::vector<PlayerWaypoint>& waypoints) const;
    void AddWaypointsFromObjective(std::vector<PlayerWaypoint>& waypoints, const MissionObjective& objective) const;
    void RegisterStateChange();
    /// Runs the parameterless operation of that name on every component of the mission's object that offers one;
    /// false, with an error in the log, when none does.
    bool InvokeOption(const std::string& methodName);
    /// Leaves the registry now; the object goes at the end of the frame.
    void CleanDestroy();
    Ref<Faction> GetOwnerFaction() const { return ownerFaction; }
    void SetOwnerFaction(Faction* value);
    bool IsFinished() const { return isFinished; }
    void SetIsFinished(bool value) { isFinished = value; }
    /// Scenario time.
    double GetStartTime() const { return startTime; }
    void SetStartTime(double value) { startTime = value; }
    bool GetCompletionSuccess() const { return completionSuccess; }
    void SetCompletionSuccess(bool value) { completionSuccess = value; }
    /// Engine scaled clock; the mission screens refresh when it moves.
    float GetLastChangedStateTime() const { return lastChangedStateTime; }

    /// "New Objective", when the data and the settings broadcast it.
    void PostNewObjectiveMessage(const MissionObjective& objective);
    /// Between games.
    static void ResetIdCounter();

    /// Where generated ids start.
    static constexpr int FirstUniqueId = 100000;

private:
    /// Aborts an invalid mission, else runs the kind's per-frame work.
    void Update() override;
    void OnDestroy() override;
    /// The quick message of a mission start or a new objective, which opens the mission screen.
    void postMissionMessage(const std::string& text);
    /// Takes the first id from the counter up that the engine has not registered.
    void takeFreeId(EngineWQD& engine);
    /// The giver, unless it has retired or been destroyed.
    Faction* giverInGame() const;

    /// The next candidate for a generated id; starts at 100000 and only grows. Reset between games.
    static int IdCounter;

    bool completionSuccess = false;
    Ref<EngineWQD> engine;
    Ref<Faction> ownerFaction;
    /// Never goes back to false.
    bool isFinished = false;
    double startTime = 0;
    float lastChangedStateTime = 0;
    /// -1 until assigned.
    int uniqueId = -1;
};

} // namespace gatewake
