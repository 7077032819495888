#pragma once

#include "ui/framework/EngineScreenUI.h"

namespace gatewake {

class Button;
class EngineWQD;
class GameObject;
class Label;
class MissionSpec;
class MissionSpecList;

/// The job board: the mission offers of the station the player is docked at, the brief of the chosen one, and the
/// button that takes it on.
class MissionSpecListScreen : public EngineScreenUI<> {
public:
    static constexpr std::string_view TooManyMissionsMessage = "Cannot accept anymore missions";
    static constexpr std::string_view AcceptedMessage = "Mission accepted";

    Ref<gatewake::MissionSpecList> MissionSpecList;
    Ref<Button> AcceptMissionButton;
    Ref<Label> DescriptionLabel;
    /// Shown only while an offer is selected.
    Ref<GameObject> SelectedItemRoot;

    void Describe(Fields& fields) override;

    Ref<MissionSpec> GetSelectedSpec() const;
    /// Takes on the selected offer, unless the player already runs as many dynamic missions as the settings allow.
    void OnAcceptMissionButton_Activated();
    void RefreshButtons();
    void RefreshDescription();

    /// The player's dynamic missions that are not finished.
    static int CountRunningDynamicMissions(const EngineWQD& engine);

protected:
    void update() override;
    void awake() override;
    void refresh() override;

private:
    void onSelectionChanged(MissionSpec* selected);
    void refreshSelection();
    /// A shown offer has gone, lost its engine or become invalid.
    bool hasStaleOffer() const;
};

} // namespace gatewake
