/*
 * Lists a mission's journal objectives and draws each as coloured, tagged text. On a refresh the
 * grid filters the mission's objectives into its items, and each item then reads its colours and
 * the mission back through its parent list, so the grid has to hold the mission before the items
 * are drawn.
 */
#include "ui/station/missions/MissionObjectivesGrid.h"

#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionObjective.h"
#include "game/economy/missions/MissionObjectiveData.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Label.h"
#include "ui/framework/widgets/GraphicExtensions.h"

#include <vector>

namespace gatewake {

GATEWAKE_COMPONENT(MissionObjectivesGrid);
GATEWAKE_COMPONENT(MissionObjectiveItemUI);

void MissionObjectivesGrid::Describe(Fields& fields) {
    ItemListUI::Describe(fields);
    fields("CompletedTextColor", CompletedTextColor);
    fields("DefaultTextColor", DefaultTextColor);
    fields("FailedTextColor", FailedTextColor);
}

void MissionObjectivesGrid::OnRefreshing() {
    ItemListUI::OnRefreshing();
    if (!mission)
        return;
    std::vector<Ref<MissionObjective>> shown;
    // Null entries and objectives not meant for the journal are left out; the rest keep their
    // order.
    for (const Ref<MissionObjective>& objective : mission->Objectives)
        if (objective && objective->ShowInJournal)
            shown.push_back(objective);
    SetItems(shown);
}

void MissionObjectiveItemUI::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("CompletedToggleGraphic", CompletedToggleGraphic, Optional);
    fields("DescriptionLabel", DescriptionLabel, Optional);
}

std::string MissionObjectiveItemUI::GetObjectiveText(const Mission* mission, const MissionObjective& objective) {
    const std::string text = mission ? mission->GetMissionObjectiveText(objective) : std::string();
    // Completion is tested first, so a finished optional objective loses its optional tag. An
    // optional "Scan the wreck" reads "[Optional] Scan the wreck" while open, then "[Completed]
    // Scan the wreck" with Success set or "[Failed] Scan the wreck" without it.
    if (objective.IsComplete)
        return Format(objective.Success ? "[Completed] {0}" : "[Failed] {0}", text);
    const Ref<MissionObjectiveData> data = objective.GetData();
    return data && data->IsOptional ? Format("[Optional] {0}", text) : text;
}

void MissionObjectiveItemUI::Refresh() {
    if (!Item)
        return;
    const Ref<MissionObjectivesGrid> grid = ParentList.As<MissionObjectivesGrid>();
    const MissionObjective& objective = *Item;
    // An item outside such a grid has no colours to read and stays white, whatever its state.
    Color color = grid ? grid->DefaultTextColor : Color::White;
    if (objective.IsComplete && grid)
        color = objective.Success ? grid->CompletedTextColor : grid->FailedTextColor;
    if (CompletedToggleGraphic) {
        // IsComplete is also true for a failed objective, so the graphic shows for both outcomes
        // and the colour tells them apart.
        CompletedToggleGraphic->GetGameObject().SetActive(objective.IsComplete);
        GraphicExtensions::SetColor(*CompletedToggleGraphic, color);
    }
    if (DescriptionLabel) {
        DescriptionLabel->Text = GetObjectiveText(grid ? grid->mission.Get() : nullptr, objective);
        DescriptionLabel->color = color;
    }
}

} // namespace gatewake
