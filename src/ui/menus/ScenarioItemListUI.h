#pragma once

#include "game/engine/scenarios/ScenarioInfo.h"
#include "ui/framework/widgets/ItemListUI.h"

#include <vector>

namespace gatewake {

/// The list of a scenario screen: the scenarios of `VisibleScenarios` of the kinds it shows, tutorials first, then
/// by date, leaving out those it may not show.
class ScenarioItemListUI : public ItemListUI<Ref<ScenarioInfo>> {
public:
    /// The scenarios this list may show; missing entries are skipped.
    std::vector<Ref<ScenarioInfo>> VisibleScenarios;
    bool ShowTutorials = false;
    bool ShowMissions = true;

    void Describe(Fields& fields) override;

    /// The scenarios the list shows, in their order.
    std::vector<Ref<ScenarioInfo>> BuildItems() const;

protected:
    /// Rebuilds the items from `VisibleScenarios`.
    void OnRefreshing() override;
};

} // namespace gatewake
