#pragma once

#include "game/economy/missions/MissionOption.h"
#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class Button;
class GameObject;
class Mission;

/// The buttons of a mission's own options (such as loading a courier's cargo), rebuilt whenever the mission's state
/// moves. The mission screen and the station's facilities panel each keep one.
class MissionOptionsController : public Component {
public:
    /// Its buttons are the options; the complete button among them stays.
    Ref<GameObject> MissionOptionButtonsContainer;
    /// Copied once per option.
    Ref<GameObject> MissionOptionsButtonPrefab;
    Ref<Button> CompleteMissionButton;

    void Describe(Fields& fields) override;

    Ref<gatewake::Mission> GetMission() const { return mission; }
    /// Refreshes when the mission changes.
    void SetMission(gatewake::Mission* value);
    const std::vector<MissionOption>& GetCurrentOptions() const { return currentOptions; }
    /// The option buttons shown, in order.
    const std::vector<Ref<Button>>& GetOptionButtons() const { return optionButtons; }

    /// Replaces the option buttons by those the mission offers now; a finished or vanished mission offers none.
    void Refresh();
    void RefreshMissionStateChangeTime();
    /// Invokes the option on the mission, unless it has finished or gone, and rebuilds the buttons.
    void OnOptionClicked(const MissionOption& option);

private:
    void Update() override;
    void removeOptionButtons();
    void addOptionButton(const MissionOption& option);

    Ref<gatewake::Mission> mission;
    std::vector<MissionOption> currentOptions;
    std::vector<Ref<Button>> optionButtons;
    float lastMissionStateChangeTime = 0;
};

} // namespace gatewake
