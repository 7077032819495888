/*
 * Collects the passenger groups to list and fills one row for each. On a refresh the list asks the
 * dock for the player's current and root units, gathers their groups and hands them over as items.
 * Each row then draws its own group, and reaches back through its parent list to the screen for
 * the icon prefab. Rows can be refreshed repeatedly, so each part of a row is cleared or
 * overwritten before it is filled.
 */
#include "ui/station/missions/PassengersScreenItemList.h"

#include "game/economy/passengers/PassengerGroup.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/widgets/Label.h"
#include "ui/hud/condition/UnitPathIconsDisplay.h"
#include "ui/station/missions/PassengersScreen.h"

namespace gatewake {

GATEWAKE_COMPONENT(PassengersScreenItemList);
GATEWAKE_COMPONENT(PassengersScreenListItem);

namespace {

// Adds to the end of the given vector, so the order of the calls sets the order of the list. A
// missing unit or holder adds nothing.
void appendGroups(std::vector<Ref<PassengerGroup>>& groups, const Unit* unit, bool waitingOnly) {
    const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
    if (!holder)
        return;
    for (const Ref<PassengerGroup>& group : holder->GetPassengerGroups())
        if (group && (!waitingOnly || group->IsWaitingForPickup()))
            groups.push_back(group);
}

} // namespace

void PassengersScreenItemList::Describe(Fields& fields) {
    ItemListUI::Describe(fields);
    fields("PassengerInfoScreen", PassengerInfoScreen, Optional);
}

// With groups A and B on the ship, and C waiting and D not waiting at the root unit, the result is
// A, B, C.
std::vector<Ref<PassengerGroup>> PassengersScreenItemList::GetShownGroups(const DockUI& dock) {
    std::vector<Ref<PassengerGroup>> groups;
    const Ref<Unit> current = dock.GetPlayerCurrentUnit();
    appendGroups(groups, current.Get(), false);
    const Ref<Unit> root = dock.GetPlayerRootUnit();
    // When the current unit is itself the root unit its groups are in the list already, and a
    // second pass would show the waiting ones twice.
    if (dock.CanDockedShipTrade() && root != current)
        appendGroups(groups, root.Get(), true);
    return groups;
}

void PassengersScreenItemList::OnRefreshing() {
    ItemListUI::OnRefreshing();
    const Ref<DockUI> dock = DockUI::GetInstance();
    // Without a dock the list is set to empty, so rows from an earlier refresh do not stay behind.
    const std::vector<Ref<PassengerGroup>> groups = dock ? GetShownGroups(*dock) : std::vector<Ref<PassengerGroup>>();
    SetItems(groups);
}

void PassengersScreenListItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("CountItemHolder", CountItemHolder, Optional);
    fields("DestinationLabel", DestinationLabel, Optional);
    fields("DestinationSceneLabel", DestinationSceneLabel, Optional);
    fields("FareLabel", FareLabel, Optional);
    fields("PassengersOnBoardLabel", PassengersOnBoardLabel, Optional);
    fields("UnitPathIconsDisplay", UnitPathIconsDisplay, Optional);
}

// Gives null when the row has no parent list of this type or the list has no screen; callers must
// test the result.
Ref<PassengersScreen> PassengersScreenListItem::getScreen() const {
    const Ref<PassengersScreenItemList> list = ParentList.As<PassengersScreenItemList>();
    return list ? list->PassengerInfoScreen : nullptr;
}

void PassengersScreenListItem::Refresh() {
    if (!Item)
        return;
    PassengerGroup& group = *Item;
    // A fare to a place that is gone cannot be worked out; it shows as none.
    const Ref<Unit> destination = group.GetDestination();
    // The fare is worked out only while none is cached. Once cached it keeps being shown, even if
    // the destination is destroyed later.
    if (!group.GetCachedRevenue() && destination && destination->IsValidAndNotDestroyed())
        group.CacheRevenue();
    refreshPassengerIcons(group);
    refreshDestination(group);
    if (FareLabel)
        FareLabel->Text =
            TextFormattingHelper::FormatCreditsWithDashForZero(group.GetCachedRevenue().value_or(0), false);
    const Ref<DockUI> dock = DockUI::GetInstance();
    // The test that the group has a unit matters: without it, a group with no unit would match a
    // player with no current unit and be marked as aboard.
    VarnObjectHelper::SetShown(PassengersOnBoardLabel, dock && group.GetCurrentUnit() &&
                                                           group.GetCurrentUnit() == dock->GetPlayerCurrentUnit());
}

void PassengersScreenListItem::refreshPassengerIcons(const PassengerGroup& group) {
    if (!CountItemHolder)
        return;
    // Old icons go first, since otherwise a group of 4 would show 8 icons after a second refresh.
    // Clearing before the prefab is looked up also leaves the holder empty when there is no
    // prefab.
    VarnObjectHelper::DestroyChildren(*CountItemHolder, true);
    const Ref<PassengersScreen> screen = getScreen();
    if (!screen || !screen->PassengerCountPrefab)
        return;
    for (int i = 0; i < group.GetPassengerCount(); ++i) {
        const Ref<GameObject> icon = Instantiate(screen->PassengerCountPrefab);
        icon->SetParent(CountItemHolder, Keep::LocalPose);
        // Activated explicitly, so the copies show even when the prefab itself is kept inactive.
        icon->SetActive(true);
    }
}

void PassengersScreenListItem::refreshDestination(const PassengerGroup& group) {
    // The destination may be gone while the group still travels: the row then names no place and sets no marks.
    const Ref<Unit> destination = group.GetDestination();
    const bool standing = destination && destination->IsValidAndNotDestroyed();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // Everything below depends on this: a destination that is not standing gives no sector, and so
    // an empty sector label.
    const Ref<Sector> sector = standing ? destination->GetSector() : nullptr;
    if (DestinationSceneLabel)
        DestinationSceneLabel->Text =
            sector && engine ? TextFormattingHelper::GetSectorNameAndDistance(*sector, engine->GetActiveSector().Get())
                             : std::string();
    if (DestinationLabel) {
        // Emptied first, so that a row whose destination has gone does not keep the previous name.
        DestinationLabel->Text = std::string();
        if (standing) {
            const Ref<Faction> faction = destination->GetFaction();
            std::string text = UnitExtensions::GetDesignationOrClassAndSeries(*destination, false);
            // A destination without a faction is named without the suffix in brackets, while the
            // colour is still requested with a null faction.
            if (faction)
                text += Format(" ({0})", faction->ShortName);
            DestinationLabel->Text = text;
            if (engine)
                DestinationLabel->color =
                    engine->GetFactionHostilityColor(faction.Get(), engine->GetLocalFaction().Get());
        }
    }
    if (UnitPathIconsDisplay)
        UnitPathIconsDisplay->SetUnit(standing ? destination.Get() : nullptr);
}

} // namespace gatewake
