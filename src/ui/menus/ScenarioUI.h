#pragma once

#include "game/engine/controller/EngineLaunchSource.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "ui/framework/ScreenBase.h"

#include <memory>
#include <string>

namespace gatewake {

class Button;
class DifficultySlider;
class Label;
class ScenarioItemListUI;
class ScrollView;
struct ScenarioLoadData;

/// A list of prepared scenarios to start: locks, completion marks, the selected scenario's details, the difficulty
/// and the play button. The scenario list and the battles list are its two forms.
class ScenarioUI : public ScreenBase {
public:
    static constexpr std::string_view UnknownText = "Unknown";
    /// The preference that keeps the difficulty index last chosen on a slider.
    static constexpr std::string_view DifficultyLevelKey = "difficulty";

    Ref<ScenarioItemListUI> ScenarioItemList;
    Ref<Button> PlayButton;
    Ref<Label> TitleText;
    /// Shown only while a scenario is selected.
    Ref<GameObject> SelectedScenarioRoot;
    Ref<Label> ScenarioTitleLabel;
    Ref<Label> ScenarioSectorLabel;
    Ref<Label> ScenarioStarDateLabel;
    Ref<Label> ScenarioFactionLabel;
    Ref<Label> ScenarioPilotLabel;
    Ref<Label> ScenarioDescriptionLabel;
    Ref<ScrollView> ScenarioDescriptionScrollRect;
    Ref<DifficultySlider> DiffSlider;
    /// Recorded with every start, so that the main menu returns here after the game.
    EngineLaunchSource LaunchOrigin = EngineLaunchSource::Unspecified;
    bool UseFactionShortName = true;

    void Describe(Fields& fields) override;

    /// Records the launch and the attempt, and hands the data to the scenario loader.
    static void PlayScenario(std::shared_ptr<ScenarioLoadData> loadData, EngineLaunchSource launchOrigin);

    Ref<ScenarioInfo> GetSelectedScenario() const;
    void SetSelectedScenario(Ref<ScenarioInfo> scenario);
    /// Starts the selected scenario; nothing when none is selected.
    void PlaySelectedScenario();
    /// Interactable exactly when the selected scenario may be started.
    void UpdatePlayButton();
    bool IsStarted() const { return isStarted; }

    /// "{year}-{month}-{day}" without leading zeros.
    static std::string GetStarDateText(const ScenarioInfo& scenarioInfo);
    /// The stored difficulty index, or the default level's.
    static int GetStoredDifficultyIndex();

    /// The description, the unlock hint of a locked scenario and the mission log.
    virtual std::string GetDescriptionText(const ScenarioInfo& scenarioInfo) const;

protected:
    /// Shows the selected scenario's details.
    virtual void OnSelectedItemChanged(Ref<ScenarioInfo> oldItem);
    virtual void OnPlayingScenario(ScenarioInfo& scenario);
    /// A new game of the scenario.
    virtual std::shared_ptr<ScenarioLoadData> GetLoadData(ScenarioInfo& scenario);

    void update() override;
    /// Stores the slider's difficulty as the preference; the level being played stays as the loader left it.
    void onDisable() override;
    void onEnable() override;
    void awake() override;
    void start() override;
    void refresh() override;

private:
    /// After a game the last attempt, or the scenario after it when it was won; otherwise the first open one.
    void selectBestItem();
    void selectionChanged(Ref<ScenarioInfo> oldItem);
    void showSelectedRoot();

    bool isStarted = false;
};

} // namespace gatewake
