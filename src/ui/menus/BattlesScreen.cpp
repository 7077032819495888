/*
 * Picking a scenario rebuilds two rows of ship icons from the preset teams stored on its object,
 * and launching it copies the same teams into the load data. OnSelectedItemChanged empties both
 * containers, gives the first ship of team 0 its own icon as the player's, and passes the rest
 * through GroupShips so that repeated classes share one counted icon. Team 1 fills the hostile
 * row. Later teams get no icon, though GetLoadData still hands them on.
 */
#include "ui/menus/BattlesScreen.h"

#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/SkirmishScenarioData.h"
#include "game/engine/scenarios/SkirmishScenarioParams.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(BattlesScreen);

namespace {

Ref<SkirmishScenarioParams> presetOf(const ScenarioInfo& scenario) {
    return scenario.GetGameObject().GetComponent<SkirmishScenarioParams>();
}

void clearChildren(GameObject& container) {
    for (const Ref<GameObject>& child : container.GetChildren()) {
        // Hidden at once, so that the old icons are not laid out beside the new ones until they are gone.
        child->SetActive(false);
        Destroy(child);
    }
}

} // namespace

void BattlesScreen::Describe(Fields& fields) {
    ScenarioUI::Describe(fields);
    fields("FriendlyShipsContainer", FriendlyShipsContainer);
    fields("HostileShipsContainer", HostileShipsContainer);
    fields("ShipIconTemplate", ShipIconTemplate);
}

std::shared_ptr<ScenarioLoadData> BattlesScreen::GetLoadData(ScenarioInfo& scenario) {
    auto data = std::make_shared<SkirmishScenarioData>();
    data->scenarioInfo = scenario;
    // A scenario without preset params still yields load data, with Teams as SkirmishScenarioData
    // creates it.
    if (const Ref<SkirmishScenarioParams> preset = presetOf(scenario))
        data->Teams = preset->Teams;
    return data;
}

std::vector<BattlesScreen::ShipGroup> BattlesScreen::GroupShips(const std::vector<Ref<UnitClass>>& ships) {
    std::vector<ShipGroup> groups;
    for (const Ref<UnitClass>& ship : ships) {
        if (!ship)
            continue;
        // Classes match by UniqueID, not by reference, so two objects with the same ID fall into
        // one group: A, B, A gives A with 2 and B with 1.
        const auto same = std::ranges::find_if(
            groups, [&ship](const ShipGroup& group) { return group.Class->UniqueID == ship->UniqueID; });
        if (same != groups.end())
            ++same->Count;
        else
            groups.push_back({ship, 1});
    }
    // The sort is stable, so classes of equal cost keep the order in which they first appeared:
    // costs 300, 100, 300 become 100, then the two 300s as listed.
    std::ranges::stable_sort(
        groups, [](const ShipGroup& a, const ShipGroup& b) { return a.Class->BaseCost < b.Class->BaseCost; });
    return groups;
}

std::string BattlesScreen::GetIconText(const UnitClass& unitClass, int count, bool isPlayer) {
    std::string text = Format("{0}x {1}", count, unitClass.GetClassAndSeriesName(false));
    if (isPlayer)
        text += " (P1)";
    return text;
}

void BattlesScreen::OnSelectedItemChanged(Ref<ScenarioInfo> oldItem) {
    ScenarioUI::OnSelectedItemChanged(oldItem);
    const Ref<ScenarioInfo> selected = GetSelectedScenario();
    // Returning here leaves the previous icons in place. Past this point both rows are emptied,
    // even when the new scenario has no preset.
    if (!selected || !FriendlyShipsContainer || !HostileShipsContainer)
        return;
    clearChildren(*FriendlyShipsContainer);
    clearChildren(*HostileShipsContainer);
    const Ref<SkirmishScenarioParams> preset = presetOf(*selected);
    if (!preset || preset->Teams.empty())
        return;
    const std::vector<Ref<UnitClass>>& friendly = preset->Teams[0].Ships;
    // The player's ship stays out of the grouping, so A, A, B shows "1x A (P1)" and then separate
    // icons for the other A and for B. The check also keeps begin() + 1 and the dereference valid.
    if (!friendly.empty() && friendly.front()) {
        addIcon(*FriendlyShipsContainer, *friendly.front(), 1, true);
        addGroupedIcons(*FriendlyShipsContainer, {friendly.begin() + 1, friendly.end()});
    }
    if (preset->Teams.size() > 1)
        addGroupedIcons(*HostileShipsContainer, preset->Teams[1].Ships);
}

void BattlesScreen::addGroupedIcons(GameObject& container, const std::vector<Ref<UnitClass>>& ships) {
    for (const ShipGroup& group : GroupShips(ships))
        addIcon(container, *group.Class, group.Count, false);
}

void BattlesScreen::addIcon(GameObject& container, const UnitClass& unitClass, int count, bool isPlayer) {
    if (!ShipIconTemplate)
        return;
    // The copy is switched on explicitly, so the template itself can stay inactive.
    const Ref<GameObject> icon = Instantiate(ShipIconTemplate, Ref<GameObject>(&container));
    icon->SetActive(true);
    if (const Ref<Label> text = icon->GetComponentInChildren<Label>())
        text->Text = GetIconText(unitClass, count, isPlayer);
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Image> image = icon->GetComponentInChildren<Image>();
    if (image && engine && engine->GetEngineResources())
        image->texture = engine->GetEngineResources()->GetUnitClassThumbnailSpriteOrDefault(&unitClass);
}

} // namespace gatewake
