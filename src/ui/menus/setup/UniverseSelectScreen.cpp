/*
 * Offers the prepared universes and takes the selected one on to the start types. `start` drops
 * empty entries from `AvailableScenarios` and fills the list. `Next`, reached by the button or by
 * the described operation, asks the list for its selection, so the screen keeps no copy that could
 * fall out of step.
 */
#include "ui/menus/setup/UniverseSelectScreen.h"

#include "game/engine/scenarios/ScenarioInfo.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/menus/setup/UniverseSelectList.h"

namespace gatewake {

GATEWAKE_COMPONENT(UniverseSelectScreen);

void UniverseSelectScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("ScenarioList", ScenarioList);
    fields("NextButton", NextButton, Optional);
    fields("AvailableScenarios", AvailableScenarios);
    fields.Operation("Next", [this] { Next(); });
}

void UniverseSelectScreen::awake() {
    if (NextButton)
        NextButton->Clicked.Subscribe(*this, [this](MouseButton) { Next(); });
    // The details live in each row, so a change of selection has nothing else to show.
    if (ScenarioList)
        ScenarioList->SelectedItemChanged.Subscribe(
            *this, [](ItemListUI<Ref<ScenarioInfo>>&, Ref<ScenarioInfo>, Ref<ScenarioInfo>) {});
}

// Keeps the order and any duplicates; only empty references are left out.
std::vector<Ref<ScenarioInfo>> UniverseSelectScreen::GetShownScenarios() const {
    std::vector<Ref<ScenarioInfo>> shown;
    for (const Ref<ScenarioInfo>& scenario : AvailableScenarios)
        if (scenario)
            shown.push_back(scenario);
    return shown;
}

void UniverseSelectScreen::start() {
    // The field itself is replaced, so it and the list hold the same entries afterwards.
    AvailableScenarios = GetShownScenarios();
    if (ScenarioList)
        ScenarioList->SetItems(AvailableScenarios);
}

void UniverseSelectScreen::Next() {
    if (!ScenarioList)
        return;
    const Ref<ScenarioInfo> scenario = ScenarioList->GetSelectedItem();
    const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance();
    // The list gives an empty reference while nothing is selected, and it is dereferenced below.
    if (!scenario || !navigator)
        return;
    // A prepared universe seeds with the settings of its own world.
    ScreenNavigatorExtensions::ShowUniverseGameTypeScreen(*navigator, *scenario, nullptr);
}

} // namespace gatewake
