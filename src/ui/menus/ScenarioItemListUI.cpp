/*
 * Builds the rows of a scenario list anew at each refresh: BuildItems filters by kind, sorts, then
 * drops what may not be shown, and OnRefreshing hands the result to the base list.
 */
#include "ui/menus/ScenarioItemListUI.h"

#include <algorithm>
#include <tuple>

namespace gatewake {

GATEWAKE_COMPONENT(ScenarioItemListUI);

void ScenarioItemListUI::Describe(Fields& fields) {
    ItemListUI::Describe(fields);
    fields("VisibleScenarios", VisibleScenarios);
    fields("ShowTutorials", ShowTutorials);
    fields("ShowMissions", ShowMissions);
}

std::vector<Ref<ScenarioInfo>> ScenarioItemListUI::BuildItems() const {
    std::vector<Ref<ScenarioInfo>> shown;
    for (const Ref<ScenarioInfo>& scenario : VisibleScenarios) {
        // The comparison and the filter below dereference without a test, so empty entries must go
        // here.
        if (!scenario)
            continue;
        if ((scenario->IsTutorial && ShowTutorials) || (!scenario->IsTutorial && ShowMissions))
            shown.push_back(scenario);
    }
    // Tutorials first, then by date; a stable sort keeps the scene's order among equal dates.
    std::ranges::stable_sort(shown, [](const Ref<ScenarioInfo>& a, const Ref<ScenarioInfo>& b) {
        // False sorts before true, hence the negation: a tutorial dated 2210 gives (false, 2210,
        // ...) and precedes a mission dated 2200 with (true, 2200, ...).
        return std::tuple(!a->IsTutorial, a->DateYear, a->DateMonth, a->DateDay) <
               std::tuple(!b->IsTutorial, b->DateYear, b->DateMonth, b->DateDay);
    });
    std::erase_if(shown, [](const Ref<ScenarioInfo>& scenario) {
        // ShowInListWhenLocked rescues a locked scenario, but not one whose ShowInScenarioUI is
        // off.
        return !scenario->ShowInScenarioUI || (!scenario->GetIsUnlocked() && !scenario->ShowInListWhenLocked);
    });
    return shown;
}

void ScenarioItemListUI::OnRefreshing() {
    ItemListUI::OnRefreshing();
    const std::vector<Ref<ScenarioInfo>> shown = BuildItems();
    SetItems(shown);
}

} // namespace gatewake
