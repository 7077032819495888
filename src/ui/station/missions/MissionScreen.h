#pragma once

#include "ui/framework/EngineScreenUI.h"

namespace gatewake {

class Button;
class GameObject;
class Label;
class Mission;
class MissionObjectivesGrid;
class MissionOptionsController;
class Toggle;

/// One accepted mission: its title, the journal of its stage, its objectives, giver and reward, and its actions:
/// abort, complete by hand, guidance on or off, and the mission's own options. Every action is refused once the
/// mission has finished or gone, so that none pays twice or penalises a finished mission.
class MissionScreen : public EngineScreenUI<> {
public:
    static constexpr std::string_view GuidanceOnText = "Guidance On";
    static constexpr std::string_view GuidanceOffText = "Guidance Off";

    Ref<Label> TitleLabel;
    Ref<Label> StageLabel;
    Ref<Label> FactionLabel;
    Ref<Label> RewardText;
    Ref<Button> CompleteMissionButton;
    Ref<Button> AbortMissionButton;
    Ref<Toggle> ActivateGuidanceToggle;
    Ref<Label> ActivateGuidanceButtonLabel;
    /// Shown while guidance is on.
    Ref<GameObject> ActiveGuidanceLabel;
    Ref<MissionObjectivesGrid> ObjectivesGrid;
    Ref<gatewake::MissionOptionsController> MissionOptionsController;

    void Describe(Fields& fields) override;

    Ref<gatewake::Mission> GetMission() const { return mission; }
    void SetMission(gatewake::Mission* value);

    /// The mission is still registered and not finished.
    bool IsMissionRunning() const;
    bool ShouldShowCompleteMissionButton() const;
    bool CanCompleteMission() const;
    bool CanAbortMission() const;
    void RefreshMissionStateChangeTime();

    void AbortMissionButtonClick();
    void CompleteMissionButtonClick();
    /// Makes the mission the guided one, or leaves the player with none.
    void OnGuidanceToggleChanged(bool on);

protected:
    void update() override;
    void awake() override;
    void refresh() override;

private:
    void refreshGuidance(bool guided);

    Ref<gatewake::Mission> mission;
    /// A mission was shown; once it reads as none the screen refreshes once more.
    bool showsMission = false;
    float lastMissionStateChangeTime = 0;
};

} // namespace gatewake
