/*
 * Lets the player choose a discovered sector, then a station in it, and moves the player to that
 * station. Control runs down a chain: filling the sector list selects a sector, the selected
 * sector fills the station list, and the selected station decides whether the button is shown.
 * ShouldShowUnit is the single rule for which stations qualify, used both when listing them and
 * again when the button is clicked.
 */
#include "ui/station/missions/RequestTaxiScreen.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/engine/interface/UIController.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/Fields.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/station/dock/DockWidgets.h"
#include "ui/station/missions/RequestTaxiLists.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(RequestTaxiScreen);

void ScreenNavigatorExtensions::ShowRequestTaxiScreen(UIScreenNavigator& uiController) {
    uiController.Open<RequestTaxiScreen>();
}

void RequestTaxiScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("SceneList", SceneList);
    fields("StationList", StationList);
    fields("RequestTaxiButton", RequestTaxiButton, Optional);
}

void RequestTaxiScreen::awake() {
    EngineScreenUI::awake();
    // A new sector replaces the whole station list, which in turn updates the button.
    if (SceneList)
        SceneList->SelectedItemChanged.Subscribe(
            *this, [this](ItemListUI<Ref<Sector>>&, Ref<Sector>, Ref<Sector>) { PopulateStationList(); });
    if (StationList)
        StationList->SelectedItemChanged.Subscribe(
            *this, [this](ItemListUI<Ref<Unit>>&, Ref<Unit>, Ref<Unit>) { RefreshTaxiButton(); });
    DockWidgets::BindClick(*this, RequestTaxiButton, [this] { RequestTaxiButtonClick(); });
}

void RequestTaxiScreen::refresh() {
    PopulateSceneList();
    RefreshTaxiButton();
}

// With distances 2, 0 and 2 for sectors A, B and C the result is B, A, C. Without a starting
// sector the order stays as given, with only the null entries removed.
std::vector<Ref<Sector>> RequestTaxiScreen::OrderByJumpDistance(std::vector<Ref<Sector>> sectors, const Sector* from) {
    // Must come first, because the distance loop dereferences each entry.
    std::erase_if(sectors, [](const Ref<Sector>& sector) { return !sector; });
    if (!from)
        return sectors;
    // Each distance is worked out once and kept beside its sector, so the sort compares plain
    // numbers and does not ask for jump distances on every comparison.
    std::vector<std::pair<int, Ref<Sector>>> byDistance;
    byDistance.reserve(sectors.size());
    for (const Ref<Sector>& sector : sectors)
        byDistance.emplace_back(sector->GetJumpDistanceTo(*from), sector);
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Ref<Sector>> ordered;
    ordered.reserve(byDistance.size());
    for (const auto& [distance, sector] : byDistance)
        ordered.push_back(sector);
    return ordered;
}

void RequestTaxiScreen::PopulateSceneList() {
    if (!SceneList)
        return;
    const Ref<EngineWQD> engine = GetEng();
    const Ref<Faction> faction = engine ? engine->GetLocalFaction() : nullptr;
    const Ref<FactionDiscovery> discovery = faction ? faction->GetDiscovery() : nullptr;
    std::vector<Ref<Sector>> sectors;
    // A discovery can only have come through a valid engine, so the engine needs no second test
    // here.
    if (discovery)
        sectors = OrderByJumpDistance(discovery->GetDiscoveredScenesList(), engine->GetLocalPlayerScene().Get());
    SceneList->SetItems(sectors);
    // The first sector is picked only when nothing is selected, so a refresh does not override a
    // choice that is still held.
    if (!SceneList->GetSelectedItem())
        SceneList->TrySelectFirstItem();
    // Called directly because the selection may not have changed, in which case the stations
    // cannot count on the event to be read again.
    PopulateStationList();
}

void RequestTaxiScreen::PopulateStationList() {
    if (!StationList)
        return;
    std::vector<Ref<Unit>> stations;
    const Ref<Sector> sector = SceneList ? SceneList->GetSelectedItem() : nullptr;
    // The pointer is null when no sector is selected or the sector returns no station list; the
    // loop is then skipped and the list is set to empty.
    if (const std::vector<Ref<Unit>>* units = sector ? sector->GetUnitsByType(UnitType::Station) : nullptr)
        for (const Ref<Unit>& unit : *units)
            if (unit && ShouldShowUnit(*unit))
                stations.push_back(unit);
    StationList->SetItems(stations);
    RefreshTaxiButton();
}

void RequestTaxiScreen::RefreshTaxiButton() {
    VarnObjectHelper::SetShown(RequestTaxiButton, StationList && StationList->GetSelectedItem());
}

bool RequestTaxiScreen::ShouldShowUnit(const Unit& unit) const {
    // A station destroyed while the screen is open must not take the player aboard.
    if (!unit.IsValidAndNotDestroyed())
        return false;
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    if (unitClass && unitClass->IsTurret())
        return false;
    // Compared by address, so only the very unit the player is docked at is left out. Without a
    // dock this test is passed over.
    const Ref<DockUI> dock = GetDockUI();
    if (dock && dock->GetPlayerRootUnit().Get() == &unit)
        return false;
    const Ref<EngineWQD> engine = GetEng();
    const Ref<Faction> faction = engine ? engine->GetLocalFaction() : nullptr;
    const Ref<FactionDiscovery> discovery = faction ? faction->GetDiscovery() : nullptr;
    // Without an engine, local faction or discovery, no station qualifies.
    return discovery && discovery->IsUnitDiscovered(unit);
}

void RequestTaxiScreen::RequestTaxiButtonClick() {
    const Ref<Unit> station = StationList ? StationList->GetSelectedItem() : nullptr;
    const Ref<EngineWQD> engine = GetEng();
    // The station is tested again because it may have been destroyed since the list was filled.
    if (!station || !engine || !ShouldShowUnit(*station))
        return;
    // Only a station with an owner is asked for permission; an unowned one goes straight to the
    // transfer. A refusal ends the click with a message, and the player stays where they are.
    if (const Ref<Faction> owner = station->GetFaction()) {
        const Ref<GamePlayer> player = engine->GetLocalPlayer();
        const Ref<Faction> playerFaction = player ? player->GetFaction() : nullptr;
        if (!owner->RequestDock(*station, playerFaction.Get())) {
            UIController::AddQuickMessage(std::string(DockingDeniedMessage));
            return;
        }
    }
    engine->ChangePlayerUnit(*station);
}

} // namespace gatewake
