/*
 * Rebuilds the scanner list on a timer, on enabling and on a filter change: the auto scanner's
 * cached units are checked, flagged by kind, filtered, turned into rows and sorted by distance
 * before the list widget gets them. Selection runs both ways: a new HUD target selects its row,
 * and a row picked in the list becomes the HUD's target. The syncingSelection flag breaks that
 * loop while the controller itself changes the list. The row and mission path vectors are static
 * scratch space, so they are emptied and refilled on use.
 */
#include "ui/hud/targeting/HUDScannerDisplayListController.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "ui/hud/HudScreenUI.h"
#include "ui/hud/targeting/HUDScannerDisplayFilterToggles.h"
#include "ui/hud/targeting/HUDScannerDisplayList.h"
#include "ui/hud/targeting/HUDScannerFilterToggle.h"
#include "ui/hud/targeting/HudAutoScanner.h"

#include <algorithm>
#include <array>
#include <utility>

namespace gatewake {

GATEWAKE_COMPONENT(HUDScannerDisplayListController);

namespace {
// A null, inactive or empty path yields null, so front() is reached only when there is a point to
// read.
Ref<SceneObject> firstTarget(const PlayerWaypointPath* path) {
    if (!path || !path->HasPath() || path->GetWaypoints().empty())
        return nullptr;
    return path->GetWaypoints().front().TargetSceneObject;
}
} // namespace

void HUDScannerDisplayListController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ReverseScannerListOrder", ReverseScannerListOrder);
    fields("HUD", HUD, Optional);
    fields("ListRefreshFrequency", ListRefreshFrequency);
    fields("ScannerDisplayList", ScannerDisplayList);
    fields("FilterToggles", FilterToggles, Optional);
    fields("EmptyText", EmptyText, Optional);
}

HUDScannerScanResult HUDScannerDisplayListController::GetItems() {
    // Emptied before the early return below, so rows of an earlier build do not linger in the
    // shared cache when there is no local unit, HUD or scanner.
    itemCache.clear();
    itemCache.reserve(ItemCacheCapacity);
    HUDScannerScanResult result;
    const bool showAll = !FilterToggles || FilterToggles->IsShowingAll();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> localUnit = engine ? engine->GetLocalUnit() : nullptr;
    if (!localUnit || !localUnit->IsValid() || !HUD || !HUD->AutoScanner)
        return result;

    // Also refills missionPathObjects, so it has to run before the loop compares units with them.
    const Ref<SceneObject> customPathObject = refreshPathObjects();
    const Ref<Faction> playerFaction = engine->GetLocalFaction();
    HUDScannerScanFilterResult& flags = result.FilterResult;
    for (const Ref<Unit>& unit : HUD->AutoScanner->GetScannedUnitCache()) {
        if (!IsValidTarget(unit.Get(), playerFaction.Get()))
            continue;
        const bool isHostile = playerFaction && unit->IsHostileTo(playerFaction.Get());
        const UnitType type = unit->GetUnitType();
        // The Hostiles filter can let through just these three types, so a hostile unit of another
        // type must not light its mark.
        const bool canBeHostile = type == UnitType::Ship || type == UnitType::Station || type == UnitType::Cargo;
        flags.Hostiles |= isHostile && canBeHostile;
        flags.Ships |= type == UnitType::Ship;
        flags.Stations |= type == UnitType::Station;
        flags.Cargo |= type == UnitType::Cargo;
        flags.Wormholes |= type == UnitType::JumpGate;
        flags.Asteroids |= type == UnitType::Asteroid;
        // Comes after the flags, so a kind that the filters hide still counts as present. With
        // only Ships on, a nearby station sets flags.Stations but gets no row.
        if (!IsUnitFiltered(*unit, isHostile, showAll))
            continue;

        // A new row object is made on each rebuild, so a selection cannot be carried over by
        // pointer; SyncSelectedListItemWithHud finds it again by unit.
        auto item = std::make_shared<HUDScannerItem>();
        item->Unit = unit;
        item->Distance =
            static_cast<float>((localUnit->GetTransform().GetPosition() - unit->GetTransform().GetPosition()).Length());
        item->IsCustomWaypoint = customPathObject && customPathObject.Get() == unit.Get();
        item->IsMissionWaypoint =
            std::any_of(missionPathObjects.begin(), missionPathObjects.end(),
                        [&unit](const Ref<SceneObject>& object) { return object.Get() == unit.Get(); });
        itemCache.push_back(std::move(item));
    }

    // Stable, so units at equal distances keep the scanner's order. Distances of 300, 50 and 120
    // come out as 50, 120, 300, or as 300, 120, 50 when reversed.
    std::stable_sort(itemCache.begin(), itemCache.end(),
                     [reverse = ReverseScannerListOrder](const HUDScannerItemRef& a, const HUDScannerItemRef& b) {
                         return reverse ? a->Distance > b->Distance : a->Distance < b->Distance;
                     });
    // Copies the shared pointers, so the result keeps its rows when the next build clears the
    // cache.
    result.Items = itemCache;
    return result;
}

bool HUDScannerDisplayListController::IsUnitFiltered(const Unit& unit, bool isHostile, bool showAll) const {
    const auto on = [this](HUDScannerFilterType type) { return FilterToggles && FilterToggles->IsOn(type); };
    // An extra way in beside the type's own filter: with only Hostiles on, a hostile ship passes
    // and a neutral one does not. Gates and asteroids ignore it.
    const bool hostileShown = isHostile && on(HUDScannerFilterType::Hostiles);
    switch (unit.GetUnitType()) {
    case UnitType::Ship:
        return showAll || on(HUDScannerFilterType::Ships) || hostileShown;
    case UnitType::Station:
        return showAll || on(HUDScannerFilterType::Stations) || hostileShown;
    case UnitType::Cargo:
        return showAll || on(HUDScannerFilterType::Cargo) || hostileShown;
    case UnitType::JumpGate:
        return showAll || on(HUDScannerFilterType::Wormholes);
    case UnitType::Asteroid:
        return showAll || on(HUDScannerFilterType::Asteroids);
    // Other types, projectiles among them, get no row even when everything is shown.
    default:
        return false;
    }
}

bool HUDScannerDisplayListController::IsValidTarget(const Unit* unit, const Faction* playerFaction) {
    if (!unit || !unit->IsValidAndNotDestroyed() || !unit->IsTargettable(playerFaction))
        return false;
    const Ref<EngineWQD> engine = unit->GetEngine();
    // The sector is tested for null first, or a unit without one would match an engine that has no
    // active sector.
    return engine && unit->GetSector() && unit->GetSector() == engine->GetActiveSector();
}

void HUDScannerDisplayListController::RefreshItems() {
    if (!ScannerDisplayList)
        return;
    const HUDScannerScanResult result = GetItems();
    // Selection changes raised while the rows are refilled are not the player's, and the flag
    // makes onSelectedItemChanged ignore them, so a rebuild cannot change the target.
    syncingSelection = true;
    ScannerDisplayList->SetItems(result.Items);
    syncingSelection = false;
    // Has to follow SetItems, because it searches the rows that the list now holds.
    SyncSelectedListItemWithHud();
    if (FilterToggles)
        FilterToggles->RefreshToggles(result.FilterResult);
    if (EmptyText) {
        const bool empty = result.Items.empty();
        // The label's object is switched both ways on each rebuild, so it goes away as soon as a
        // row appears.
        EmptyText->GetGameObject().SetActive(empty);
        if (empty)
            EmptyText->Text = GetEmptyListText();
    }
}

// Joins the words of the filters that are on, in the table's order: Ships and Hostiles give "No
// ships or hostiles on the scanner". With no filter on, or no toggles at all, the general sentence
// is used.
std::string HUDScannerDisplayListController::GetEmptyListText() const {
    // The words under the filters' icons, where the wormholes are the gates that the rest of the game names.
    static constexpr std::array<std::pair<HUDScannerFilterType, const char*>, 6> kinds{{
        {HUDScannerFilterType::Stations, "stations"},
        {HUDScannerFilterType::Ships, "ships"},
        {HUDScannerFilterType::Cargo, "cargo"},
        {HUDScannerFilterType::Asteroids, "asteroids"},
        {HUDScannerFilterType::Wormholes, "gates"},
        {HUDScannerFilterType::Hostiles, "hostiles"},
    }};
    std::string shown;
    for (const auto& [type, word] : kinds) {
        if (!FilterToggles || !FilterToggles->IsOn(type))
            continue;
        shown += shown.empty() ? "" : " or ";
        shown += word;
    }
    return shown.empty() ? std::string("Nothing on the scanner") : Format("No {0} on the scanner", shown);
}

void HUDScannerDisplayListController::SyncSelectedListItemWithHud() {
    if (!ScannerDisplayList)
        return;
    const Ref<Unit> target = HUD ? HUD->GetCurrentTarget() : nullptr;
    HUDScannerItemRef match;
    // The target may have no row, being filtered out or not scanned; the selection is then cleared
    // below while the HUD keeps its target.
    if (target)
        for (const HUDScannerItemRef& item : ScannerDisplayList->GetActiveItems())
            if (item && item->Unit == target) {
                match = item;
                break;
            }
    // Without the flag, selecting the row here would come back through onSelectedItemChanged and
    // set the HUD's target again.
    syncingSelection = true;
    if (match)
        ScannerDisplayList->SetSelectedItem(match);
    else
        ScannerDisplayList->ClearSelection();
    syncingSelection = false;
}

void HUDScannerDisplayListController::Awake() {
    // A HUD named by the scene wins; the search upwards only fills a gap. Start and GetItems
    // depend on the result.
    if (!HUD)
        HUD = VarnObjectHelper::FindInParentsOrSelf<HudScreenUI>(&GetGameObject());
}

void HUDScannerDisplayListController::Start() {
    (void)&sharedListsReset;
    if (HUD)
        HUD->CurrentTargetChanged.Subscribe(*this, [this](HudScreen&, Ref<Unit>) { SyncSelectedListItemWithHud(); });
    // The widget reports selections by the player and by this controller alike; the handler tells
    // them apart by syncingSelection.
    if (ScannerDisplayList)
        ScannerDisplayList->SelectedItemChanged.Subscribe(
            *this, [this](ItemListUI<HUDScannerItemRef>&, const HUDScannerItemRef& oldItem,
                          const HUDScannerItemRef& newItem) { onSelectedItemChanged(oldItem, newItem); });
    // Each toggle leads to the same full rebuild, since the filters are read afresh in GetItems;
    // the new value itself is not needed.
    if (FilterToggles)
        for (const Ref<HUDScannerFilterToggle>& filter : FilterToggles->GetAll())
            if (filter && filter->Toggle)
                filter->Toggle->ValueChanged.Subscribe(*this, [this](bool) { onFilterChanged(); });
}

void HUDScannerDisplayListController::OnEnable() {
    // The rows are filled before the scroll position is reset, so that the reset applies to the
    // new content.
    RefreshItems();
    if (ScannerDisplayList)
        ScannerDisplayList->ResetScrollPosition();
    // Puts the next timed rebuild a full interval away, as one has just been done. Enabled at 10
    // with a frequency of 1, the list is next rebuilt by the first update after 11.
    nextListRefreshTime = Time::Now() + ListRefreshFrequency;
}

void HUDScannerDisplayListController::Update() {
    if (!HUD || Time::Now() <= nextListRefreshTime)
        return;
    RefreshItems();
    nextListRefreshTime = Time::Now() + ListRefreshFrequency;
}

void HUDScannerDisplayListController::onSelectedItemChanged(const HUDScannerItemRef& /*oldItem*/,
                                                            const HUDScannerItemRef& newItem) {
    if (syncingSelection || !newItem || !HUD)
        return;
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Faction> playerFaction = engine ? engine->GetLocalFaction() : nullptr;
    // The row may be up to a refresh interval old, so its unit can have been destroyed or have
    // left the sector since; such a choice is dropped and the HUD's target stays.
    if (!IsValidTarget(newItem->Unit.Get(), playerFaction.Get()))
        return;
    HUD->SetCurrentTarget(newItem->Unit.Get());
}

// Rebuilds at once instead of waiting for the timer, and resets the scroll position because the
// old one belonged to another set of rows. The timer is not moved.
void HUDScannerDisplayListController::onFilterChanged() {
    RefreshItems();
    if (ScannerDisplayList)
        ScannerDisplayList->ResetScrollPosition();
}

Ref<SceneObject> HUDScannerDisplayListController::refreshPathObjects() {
    // Cleared before the early return, so without an engine, player or waypoint controller no unit
    // is marked as a mission waypoint.
    missionPathObjects.clear();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    const Ref<PlayerWaypointController> waypoints = player ? player->GetWaypointController() : nullptr;
    if (!waypoints)
        return nullptr;
    // Paths without a first target are skipped, so the vector holds no nulls, and its indices do
    // not match those of the mission paths.
    for (const Ref<PlayerWaypointPath>& path : waypoints->GetMissionPaths())
        if (const Ref<SceneObject> first = firstTarget(path.Get()))
            missionPathObjects.push_back(first);
    return firstTarget(waypoints->CustomPath.Get());
}

} // namespace gatewake
