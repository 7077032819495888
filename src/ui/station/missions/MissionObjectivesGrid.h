#pragma once

#include "platform/core/Color.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

#include <string>

namespace gatewake {

class Graphic;
class Label;
class Mission;
class MissionObjective;

/// The objectives of one mission that its journal shows, in the mission's order. It changes only when its screen
/// refreshes it.
class MissionObjectivesGrid : public ItemListUI<Ref<MissionObjective>> {
public:
    Ref<gatewake::Mission> mission;
    Color CompletedTextColor{0, 1, 0, 1};
    Color DefaultTextColor{1, 1, 1, 1};
    Color FailedTextColor{0.5f, 0.5f, 0.5f, 1};

    void Describe(Fields& fields) override;

protected:
    bool DetermineIsStale() override { return false; }
    void OnRefreshing() override;
};

/// One objective: a check mark once it is done, and its text marked optional, completed or failed.
class MissionObjectiveItemUI : public ItemListItemU<Ref<MissionObjective>> {
public:
    Ref<Graphic> CompletedToggleGraphic;
    Ref<Label> DescriptionLabel;

    void Describe(Fields& fields) override;
    void Refresh() override;

    /// The mission's text of the objective with its state: "[Optional] {0}" until an optional one is done,
    /// "[Completed] {0}" or "[Failed] {0}" after.
    static std::string GetObjectiveText(const Mission* mission, const MissionObjective& objective);
};

} // namespace gatewake
