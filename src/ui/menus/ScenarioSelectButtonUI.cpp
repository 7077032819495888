/*
 * Fills one row of a scenario list from its item: title, tutorial mark, lock and completion marks.
 * Refresh does all the work and runs whenever the row is enabled, so the row picks up a changed
 * unlock or completion state then.
 */
#include "ui/menus/ScenarioSelectButtonUI.h"

#include "game/engine/controller/GameController.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Label.h"
#include "ui/framework/widgets/GraphicExtensions.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(ScenarioSelectButtonUI);

void ScenarioSelectButtonUI::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("Label", Label, Optional);
    fields("TutorialLabel", TutorialLabel, Optional);
    fields("LockedObject", LockedObject, Optional);
    fields("CompletionImages", CompletionImages);
}

void ScenarioSelectButtonUI::OnEnable() {
    Refresh();
}

void ScenarioSelectButtonUI::hideCompletionImages() {
    for (const Ref<Graphic>& image : CompletionImages)
        if (image)
            image->GetGameObject().SetActive(false);
}

void ScenarioSelectButtonUI::Refresh() {
    ItemListItemU::Refresh();
    // Without an item the row's own widgets keep their last state.
    if (!Item)
        return;
    const ScenarioInfo& scenario = *Item;
    if (TutorialLabel)
        TutorialLabel->SetActive(scenario.IsTutorial);
    const bool unlocked = scenario.GetIsUnlocked();
    if (LockedObject)
        LockedObject->SetActive(!unlocked);
    if (toggle)
        toggle->Interactable = unlocked;
    if (Label)
        Label->Text = scenario.Title;

    // Marks from an earlier refresh may still be showing, so they are switched off before leaving.
    if (!unlocked || !scenario.IsCompleted() || !scenario.ShowCompletionData) {
        hideCompletionImages();
        return;
    }
    // Level 0 still lights the first image, which then simply means completed.
    int level = scenario.ShowCompletionDifficultyLevels ? scenario.GetCompletionDifficultyLevel() : 0;
    const Ref<GameController> controller = GameController::GetInstance();
    const std::vector<Color> noColors;
    const std::vector<Color>& colors = controller ? controller->CompletionColors : noColors;
    // The stored level comes from the preferences and may lie beyond the game's levels: it is held to the last
    // colour, so that a bad value shows the highest mark rather than reading past the colours.
    if (!colors.empty())
        level = std::clamp(level, 0, static_cast<int>(colors.size()) - 1);
    for (int i = 0; i < static_cast<int>(CompletionImages.size()); ++i) {
        const Ref<Graphic>& image = CompletionImages[i];
        if (!image)
            continue;
        // With four colours a stored level of 7 becomes 3: images 0 to 3 light up, all in colour
        // 3, and later ones go dark. Without colours the lit images keep their own.
        image->GetGameObject().SetActive(i <= level);
        if (i <= level && !colors.empty())
            GraphicExtensions::SetColor(*image, colors[level]);
    }
}

} // namespace gatewake
