#pragma once

#include "platform/core/DateTime.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace gatewake {

class Faction;
class GameDifficultyLevel;
class Sector;

/// Something the player can start, from the main menu to an open universe: the world scene it loads, what the
/// scenario screens show of it, what unlocks it, when its calendar begins, and the player's record of completing it.
class ScenarioInfo : public Component {
public:
    /// The catalogue key; saves store it in their header.
    int UniqueId = -1;
    std::string Title;
    std::string Description;
    std::string MissionLog;
    /// The world scene to load; a definition without one cannot be started.
    std::string TargetSceneName;
    Ref<Sector> InitialScene;
    std::string SectorName;
    std::string PilotName;
    Ref<Faction> PilotFaction;
    int DateYear = 2236;
    int DateMonth = 1;
    int DateDay = 1;
    int DateHour = 0;
    int DateMinute = 0;
    bool IsTutorial = false;
    /// Scenarios to complete first.
    std::vector<Ref<ScenarioInfo>> Prereqs;
    /// Made the current difficulty before the world loads.
    Ref<GameDifficultyLevel> DifficultyLevelOverride;
    bool ShowInScenarioUI = true;
    bool ShowInListWhenLocked = true;
    bool ShowCompletionData = true;
    bool ShowCompletionDifficultyLevels = true;

    ScenarioInfo();

    void Describe(Fields& fields) override;

    /// Holds the highest difficulty index at which the scenario was completed.
    std::string GetPlayerPrefsKey() const;
    /// Holds how many times it was completed.
    std::string GetPlayerPrefsCompleteCountKey() const;

    /// Counts one completion, keeps the higher of the stored and the given difficulty index, and flushes the store.
    void SetCompleted(int completionDifficultyLevel);
    bool IsCompleted() const;
    /// -1 when never completed.
    int GetCompletionDifficultyLevel() const;
    int GetCompletedCount() const;

    /// Also unlocked in a development build when the controller unlocks every scenario.
    bool GetIsUnlocked() const;
    /// `uncompletedScenario` is set to the first prerequisite not yet completed, and left empty when unlocked.
    bool GetIsUnlocked(Ref<ScenarioInfo>& uncompletedScenario) const;

    /// Seconds 0.
    DateTime GetScenarioStartDateTime() const;
};

} // namespace gatewake
