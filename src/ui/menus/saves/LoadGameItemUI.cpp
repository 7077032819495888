/*
 * Fills one row of the load-game list from a save's header and decides whether that save can be
 * loaded. Refresh draws the row through the static functions below it, and LoadGameUI calls some
 * of the same functions for its details and its load button, so that row and details agree. The
 * scenario is looked up through the GameController at every call and nothing is kept between
 * calls.
 */
#include "ui/menus/saves/LoadGameItemUI.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "ui/framework/widgets/WidgetExtensions.h"

namespace gatewake {

GATEWAKE_COMPONENT(LoadGameItemUI);

namespace {

constexpr std::string_view AutoSaveText = "Auto";
constexpr std::string_view DatePattern = "dd-MMM-yyyy H:mm";

} // namespace

void LoadGameItemUI::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("SaveCountLabel", SaveCountLabel, Optional);
    fields("DateLabel", DateLabel, Optional);
    fields("ScenarioNameLabel", ScenarioNameLabel, Optional);
    fields("DisabledIndicator", DisabledIndicator, Optional);
}

void LoadGameItemUI::Refresh() {
    ItemListItemU::Refresh();
    // A row without an item keeps whatever its labels last showed.
    if (!Item)
        return;
    const EngineSaveGameHeader& header = *Item;
    WidgetExtensions::SetText(SaveCountLabel, FormatSaveCount(header));
    WidgetExtensions::SetText(DateLabel, FormatDate(header.TimeStamp));
    const Ref<ScenarioInfo> scenario = FindScenario(header);
    if (!scenario)
        Log::Warning("Unknown scenario id: {0} scenario is no longer valid", header.ScenarioInfoId);
    // A pooled row must not keep the title of the save that it showed before.
    WidgetExtensions::SetText(ScenarioNameLabel, scenario ? scenario->Title : std::string());
    // Set on both outcomes, since a row reused for a loadable save has to lose the mark.
    if (DisabledIndicator)
        DisabledIndicator->SetActive(!IsLoadable(header));
}

// An automatic save is told apart by its flag alone and its number is not read. Number 7 gives
// "007", while 1234 keeps its four digits.
std::string LoadGameItemUI::FormatSaveCount(const EngineSaveGameHeader& header) {
    if (header.IsAutoSave)
        return std::string(AutoSaveText);
    return Format("{0:D3}", header.GlobalSaveNumber);
}

std::string LoadGameItemUI::FormatDate(double timeStamp) {
    if (!EngineSaveGameHeader::IsValidTimeStamp(timeStamp))
        return std::string(NoDateText);
    return DateTime::FromDaysSince1899(timeStamp).ToString(DatePattern);
}

Ref<ScenarioInfo> LoadGameItemUI::FindScenario(const EngineSaveGameHeader& header) {
    // Without a controller no scenario is found, so IsLoadable is then false for every save.
    const Ref<GameController> controller = GameController::GetInstance();
    return controller ? controller->GetScenarioInfoById(header.ScenarioInfoId) : nullptr;
}

bool LoadGameItemUI::IsLoadable(const EngineSaveGameHeader& header) {
    return header.CanBeLoaded() && FindScenario(header);
}

} // namespace gatewake
