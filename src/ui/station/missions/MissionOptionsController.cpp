#include "ui/station/missions/MissionOptionsController.h"

#include "game/economy/missions/Mission.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/widgets/ClickBinding.h"

namespace gatewake {

GATEWAKE_COMPONENT(MissionOptionsController);

namespace {

/// Room for the options of any kind of mission without a reallocation.
constexpr std::size_t OptionsCapacity = 8;

bool isRunning(const Mission* mission) {
    return mission && mission->GetEngine() && !mission->IsFinished();
}

} // namespace

void MissionOptionsController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("MissionOptionButtonsContainer", MissionOptionButtonsContainer);
    fields("MissionOptionsButtonPrefab", MissionOptionsButtonPrefab);
    fields("CompleteMissionButton", CompleteMissionButton, Optional);
}

void MissionOptionsController::SetMission(Mission* value) {
    if (mission.Get() == value)
        return;
    mission = value;
    Refresh();
}

void MissionOptionsController::Refresh() {
    removeOptionButtons();
    currentOptions.clear();
    // A finished mission has nothing left to offer: an option could still load cargo for a job that is over.
    if (!isRunning(mission.Get()))
        return;
    currentOptions.reserve(OptionsCapacity);
    mission->GetMissionOptions(currentOptions);
    for (const MissionOption& option : currentOptions)
        addOptionButton(option);
}

void MissionOptionsController::removeOptionButtons() {
    optionButtons.clear();
    if (!MissionOptionButtonsContainer)
        return;
    const Ref<GameObject> kept =
        CompleteMissionButton ? Ref<GameObject>(&CompleteMissionButton->GetGameObject()) : Ref<GameObject>();
    for (const Ref<Button>& button :
         MissionOptionButtonsContainer->GetComponentsInChildren<Button>(Inactive::Include)) {
        if (!button || &button->GetGameObject() == kept.Get() ||
            &button->GetGameObject() == MissionOptionButtonsContainer.Get())
            continue;
        // The click that asked for this may come from the very button: it leaves the container at once, so that no
        // later search finds it, and goes at the end of the frame, after its own event.
        const Ref<GameObject> object(&button->GetGameObject());
        object->SetActive(false);
        object->SetParent(nullptr);
        Destroy(object);
    }
}

void MissionOptionsController::addOptionButton(const MissionOption& option) {
    if (!MissionOptionsButtonPrefab || !MissionOptionButtonsContainer)
        return;
    const Ref<GameObject> made = Instantiate(MissionOptionsButtonPrefab, MissionOptionButtonsContainer);
    made->SetActive(true);
    if (const Ref<Label> label = made->GetComponentInChildren<Label>())
        label->Text = option.Title;
    made->GetTransform().SetLocalScale(Vec3(1, 1, 1));
    const Ref<Button> button = made->GetComponent<Button>();
    if (!button)
        return;
    optionButtons.push_back(button);
    BindLeftClick(*this, button, [this, option] { OnOptionClicked(option); });
}

void MissionOptionsController::OnOptionClicked(const MissionOption& option) {
    if (isRunning(mission.Get()))
        mission->InvokeOption(option.MethodName);
    Refresh();
}

void MissionOptionsController::RefreshMissionStateChangeTime() {
    if (mission)
        lastMissionStateChangeTime = mission->GetLastChangedStateTime();
}

void MissionOptionsController::Update() {
    if (mission) {
        if (mission->GetLastChangedStateTime() > lastMissionStateChangeTime) {
            Refresh();
            RefreshMissionStateChangeTime();
        }
        return;
    }
    // The mission has ended and gone: its buttons go with it.
    if (!currentOptions.empty() || !optionButtons.empty())
        Refresh();
}

} // namespace gatewake
