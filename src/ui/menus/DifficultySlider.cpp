/*
 * Ties a slider position to an index into the game controller's DifficultyLevels. A screen's index
 * moves the slider, the slider's change event sets the controller's level, and the label is read
 * back from the controller, so a rejected index leaves it on the level still in force. The range
 * has to be set before the first value, which is why both Start and SetDifficultyLevelIndex call
 * SetupSlider.
 */
#include "ui/menus/DifficultySlider.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/settings/GameDifficultyLevel.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"

namespace gatewake {

GATEWAKE_COMPONENT(DifficultySlider);

void DifficultySlider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Slider", slider);
    fields("DifficultyLevelLabel", DifficultyLevelLabel, Optional);
}

void DifficultySlider::Start() {
    SetupSlider();
}

void DifficultySlider::SetupSlider() {
    // Only the first call with a slider does the work, so ValueChanged is subscribed once. While
    // the slider is missing the flag stays false and a later call can still succeed.
    if (!slider || isSetUp)
        return;
    isSetUp = true;
    const Ref<GameController> controller = GameController::GetInstance();
    const int levels = controller ? static_cast<int>(controller->DifficultyLevels.size()) : 1;
    slider->WholeNumbers = true;
    slider->Min = 0;
    // Four levels give 0 to 3; an empty list or no controller gives 0 to 0.
    slider->Max = static_cast<float>(std::max(levels - 1, 0));
    slider->ValueChanged.Subscribe(*this, [this](float value) { sliderValueChanged(value); });
}

void DifficultySlider::sliderValueChanged(float /*value*/) {
    SetGameDifficultyFromSliderValue();
    RefreshDifficultyLevelLabel();
}

void DifficultySlider::SetDifficultyLevelIndex(int index) {
    // A screen may set the index before this component's own start.
    SetupSlider();
    if (slider)
        slider->SetValue(static_cast<float>(index));
    // Filled here too, so that the label does not depend on the slider reporting a change.
    RefreshDifficultyLevelLabel();
}

int DifficultySlider::GetDifficultySliderIndex() const {
    return slider ? static_cast<int>(slider->GetValue()) : 0;
}

void DifficultySlider::SetGameDifficultyFromSliderValue() {
    const Ref<GameController> controller = GameController::GetInstance();
    if (!controller)
        return;
    const int index = GetDifficultySliderIndex();
    if (index == controller->GetDifficultyLevelIndex())
        return;
    if (index < 0 || index >= static_cast<int>(controller->DifficultyLevels.size())) {
        Log::Warning("Trying to set invalid difficulty index: {0}", index);
        return;
    }
    controller->SetDifficultyLevelIndex(index);
}

void DifficultySlider::RefreshDifficultyLevelLabel() {
    const Ref<GameController> controller = GameController::GetInstance();
    if (!DifficultyLevelLabel || !controller || !controller->DifficultyLevel)
        return;
    DifficultyLevelLabel->Text = controller->DifficultyLevel->Name;
}

} // namespace gatewake
