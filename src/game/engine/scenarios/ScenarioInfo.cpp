/*
 * Keeps a scenario's completion record in the preferences and derives its unlocking from the
 * records of its prerequisites. `SetCompleted` writes a count and a best difficulty index under
 * two keys made from `UniqueId`; the getters read them back on each call, so the component holds
 * no copy that could go stale. `GetIsUnlocked` asks the prerequisites whether their stored index
 * is at least 0, unless a controller switch lifts the condition first.
 */
#include "game/engine/scenarios/ScenarioInfo.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/controller/PreferenceKeys.h"
#include "game/engine/settings/GameDifficultyLevel.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/sectors/Sector.h"
#include "platform/core/Log.h"
#include "platform/host/Preferences.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(ScenarioInfo);

namespace {

#ifdef NDEBUG
constexpr bool IsDevelopmentBuild = false;
#else
constexpr bool IsDevelopmentBuild = true;
#endif

/// None before the controller exists. Read through `Get`, which needs no more of the class than its declaration.
const GameController* findController() {
    return GameController::GetInstance().Get();
}

} // namespace

ScenarioInfo::ScenarioInfo() : PilotName("Unknown") {}

void ScenarioInfo::Describe(Fields& fields) {
    fields("UniqueId", UniqueId);
    fields("Title", Title);
    fields("Description", Description);
    fields("MissionLog", MissionLog);
    fields("TargetSceneName", TargetSceneName);
    fields("InitialScene", InitialScene, Optional);
    fields("SectorName", SectorName);
    fields("PilotName", PilotName);
    fields("PilotFaction", PilotFaction, Optional);
    fields("DateYear", DateYear);
    fields("DateMonth", DateMonth);
    fields("DateDay", DateDay);
    fields("DateHour", DateHour);
    fields("DateMinute", DateMinute);
    fields("IsTutorial", IsTutorial);
    fields("Prereqs", Prereqs);
    fields("DifficultyLevelOverride", DifficultyLevelOverride, Optional);
    fields("ShowInScenarioUI", ShowInScenarioUI);
    fields("ShowInListWhenLocked", ShowInListWhenLocked);
    fields("ShowCompletionData", ShowCompletionData);
    fields("ShowCompletionDifficultyLevels", ShowCompletionDifficultyLevels);
}

std::string ScenarioInfo::GetPlayerPrefsKey() const {
    // The id is all that the scenario adds to the key, so changing `UniqueId` detaches the stored
    // record, and two scenarios with one id would share it.
    return PreferenceKeys::ForScenario(PreferenceKeys::ScenarioCompletionLevel, UniqueId);
}

std::string ScenarioInfo::GetPlayerPrefsCompleteCountKey() const {
    return PreferenceKeys::ForScenario(PreferenceKeys::ScenarioCompleteCount, UniqueId);
}

void ScenarioInfo::SetCompleted(int completionDifficultyLevel) {
    Preferences::SetInt(GetPlayerPrefsCompleteCountKey(), GetCompletedCount() + 1);
    // With 2 stored, finishing at 1 leaves 2 and finishing at 3 stores 3; the count above rises in
    // both cases.
    if (GetCompletionDifficultyLevel() < completionDifficultyLevel)
        Preferences::SetInt(GetPlayerPrefsKey(), completionDifficultyLevel);
    // One flush covers both values. A failure is only logged, and the values set above are not
    // taken back.
    if (!Preferences::Flush())
        Log::Warning("{0}: The completion could not be written to the preferences", *this);
}

bool ScenarioInfo::IsCompleted() const {
    // Index 0 is a completion too, which is why the default for an absent key has to be negative.
    return GetCompletionDifficultyLevel() >= 0;
}

int ScenarioInfo::GetCompletionDifficultyLevel() const {
    return Preferences::GetInt(GetPlayerPrefsKey(), PreferenceKeys::DefaultScenarioCompletionLevel);
}

int ScenarioInfo::GetCompletedCount() const {
    return Preferences::GetInt(GetPlayerPrefsCompleteCountKey(), PreferenceKeys::DefaultScenarioCompleteCount);
}

bool ScenarioInfo::GetIsUnlocked() const {
    const GameController* controller = findController();
    // This switch acts only in this overload; the one below still names the first uncompleted
    // prerequisite while it is on.
    if (IsDevelopmentBuild && controller && controller->AllScenariosUnlocked)
        return true;
    Ref<ScenarioInfo> uncompletedScenario;
    return GetIsUnlocked(uncompletedScenario);
}

bool ScenarioInfo::GetIsUnlocked(Ref<ScenarioInfo>& uncompletedScenario) const {
    // Cleared first, so that a reference left from an earlier call does not outlast a result of
    // true.
    uncompletedScenario = nullptr;
    const GameController* controller = findController();
    if (controller && controller->IgnoreScenarioPrereqs)
        return true;
    for (const Ref<ScenarioInfo>& prereq : Prereqs) {
        if (!prereq)
            continue;
        // Only the direct prerequisites are asked; whether they are themselves unlocked plays no
        // part.
        if (!prereq->IsCompleted()) {
            uncompletedScenario = prereq;
            return false;
        }
    }
    return true;
}

DateTime ScenarioInfo::GetScenarioStartDateTime() const {
    return DateTime(DateYear, DateMonth, DateDay, DateHour, DateMinute);
}

} // namespace gatewake
