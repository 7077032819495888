/*
 * Lets the player pick one unit from a list, or none, while game time stands still, and holds the
 * ways to open that screen. An opener gathers the units, navigates to the screen and waits a frame
 * before Open hands it the list and the callback. A pressed row or a cancel then reaches the
 * callback through UnitPickResult. Time stops when the screen becomes current and gets its old
 * scale back when it no longer is.
 */
#include "ui/station/UnitPickerScreen.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/ScreenNavigator.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/station/UnitPickerItemList.h"

#include <algorithm>
#include <limits>

namespace gatewake {

GATEWAKE_COMPONENT(UnitPickerScreen);

void UnitPickerScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("AllowNone", AllowNone);
    fields("TitleText", TitleText, Optional);
    fields("ItemList", ItemList, Optional);
    fields("CancelButton", CancelButton, Optional);
    fields.Operation("Cancel", [this] { Cancel(); });
}

void UnitPickerScreen::awake() {
    ScreenBase::awake();
    if (ItemList)
        ItemList->ToggleValueOn.Subscribe(*this, [this](ItemListUI<std::shared_ptr<UnitPickerItem>>&,
                                                        ItemListItemU<std::shared_ptr<UnitPickerItem>>& row) {
            // A row of another type is ignored.
            if (auto* pickerRow = dynamic_cast<UnitPickerItemListItem*>(&row))
                onToggleValueOn(*pickerRow);
        });
    BindLeftClick(*this, CancelButton, [this] { Cancel(); });
}

std::vector<std::shared_ptr<UnitPickerItem>> UnitPickerScreen::GetItems() const {
    std::vector<std::shared_ptr<UnitPickerItem>> items;
    // The "None" choice is an item with a null unit and comes first, so two units with AllowNone
    // make three rows. The items are new objects at each call.
    if (AllowNone)
        items.push_back(std::make_shared<UnitPickerItem>(UnitPickerItem{nullptr, LocalSector}));
    for (const Ref<Unit>& unit : Units)
        items.push_back(std::make_shared<UnitPickerItem>(UnitPickerItem{unit, LocalSector}));
    return items;
}

void UnitPickerScreen::refresh() {
    ScreenBase::refresh();
    if (!ItemList)
        return;
    const std::vector<std::shared_ptr<UnitPickerItem>> items = GetItems();
    ItemList->SetItems(items);
}

void UnitPickerScreen::Open(bool allowNone, std::vector<Ref<Unit>> units, Sector* localSector,
                            UnitPickedHandler callback, const std::string& title, bool keepInNavigationStack) {
    // The fields must be set before Refresh, which builds the rows from AllowNone, Units and
    // LocalSector.
    KeepInNavigationStack = keepInNavigationStack;
    AllowNone = allowNone;
    Units = std::move(units);
    LocalSector = localSector;
    // A picker kept loaded answers only its latest caller, with its latest list.
    if (ItemList)
        ItemList->ClearSelection();
    Refresh();
    if (TitleText)
        TitleText->Text = title;
    // Clearing comes first and happens even without a new callback, so an earlier caller never
    // receives this opening's result.
    UnitPickResult.Clear();
    if (callback)
        UnitPickResult.Subscribe(*this, std::move(callback));
}

void UnitPickerScreen::onToggleValueOn(UnitPickerItemListItem& row) {
    // A picker that has been left still takes presses while it fades out; a row pressed then is no choice.
    if (row.Item && IsCurrentScreen())
        UnitPickResult.Raise(*this, true, row.Item);
}

void UnitPickerScreen::Cancel() {
    // The result is raised before leaving. A callback may itself navigate away, so the screen goes
    // back only if it is still current; otherwise it would take another screen off instead.
    UnitPickResult.Raise(*this, false, nullptr);
    if (IsCurrentScreen())
        NavigateBack();
}

void UnitPickerScreen::RestoreTimeScale() {
    EngineWQD::RestoreTimeScaleOnEngine(oldEngineTimeScale, oldPlayerTimeCompression);
}

void UnitPickerScreen::onMadeCurrentPanel(bool navigatedForward) {
    ScreenBase::onMadeCurrentPanel(navigatedForward);
    // A repeated call must not save again: with an old scale of 1, the second save would read the
    // 0 set below, and time would stay stopped after the picker is left.
    if (pausing)
        return;
    // Both values have to be read before the scale is set to 0.
    oldEngineTimeScale = Time::GetScale();
    oldPlayerTimeCompression = EngineWQD::IsPlayerTimeCompressionInForce();
    Time::SetScale(0);
    pausing = true;
}

void UnitPickerScreen::onNotCurrentPanel() {
    ScreenBase::onNotCurrentPanel();
    // Restores only what a pause has saved; without one the old values would be unset or left from
    // an earlier visit.
    if (!pausing)
        return;
    RestoreTimeScale();
    pausing = false;
}

// ---- Opening ----

namespace {

/// A unit without a sector sorts last.
int jumpsFrom(const Unit& unit, const Sector& localSector) {
    // The largest int stands for no sector, so such a unit follows any with a real jump count.
    const Ref<Sector> sector = unit.GetSector();
    return sector ? sector->GetJumpDistanceTo(localSector) : std::numeric_limits<int>::max();
}

} // namespace

// Runs over two frames, so the list, callback and title are taken by value and live in the
// coroutine until Open gets them.
Routine ScreenNavigatorExtensions::ShowUnitPickerScreenRoutine(UIScreenNavigator& uiController, bool allowNone,
                                                               std::vector<Ref<Unit>> units, Sector* localSector,
                                                               UnitPickedCallback callback, std::string title,
                                                               bool keepInNavigationStack) {
    // The sector is kept as a Ref over the wait for the next frame, not as the bare pointer.
    const Ref<Sector> local = localSector;
    const auto request = ScreenNavigationRequest::For<UnitPickerScreen>();
    uiController.NavigateToScreen(request, true);
    co_await NextFrame();
    // The request is filled by the navigation and read a frame later. If it yields no such screen,
    // the routine ends and the callback is never called.
    const Ref<UnitPickerScreen> screen = request->ResultConcrete<UnitPickerScreen>();
    if (!screen)
        co_return;
    screen->Open(allowNone, std::move(units), local.Get(), std::move(callback), title, keepInNavigationStack);
}

void ScreenNavigatorExtensions::ShowUnitPicker(UIScreenNavigator& uiController, std::vector<Ref<Unit>> units,
                                               Sector* localSector, bool allowNone, UnitPickedCallback callback,
                                               std::string title) {
    uiController.StartRoutine(ShowUnitPickerScreenRoutine(uiController, allowNone, std::move(units), localSector,
                                                          std::move(callback), std::move(title), false));
}

// Needs a live unit with a hangar and a faction. The player's own faction passes without an
// opinion test; another must hold an opinion strictly above MinHomeBaseOpinion and not be hostile,
// so an opinion equal to the limit is refused.
bool ScreenNavigatorExtensions::canUnitBeHomeBase(Unit* unit, Faction& playerFaction) {
    if (!unit || !unit->IsValidAndNotDestroyed() || !UnitExtensions::HasHangar(*unit))
        return false;
    const Ref<Faction> faction = unit->GetFaction();
    if (!faction)
        return false;
    if (faction.Get() == &playerFaction)
        return true;
    return faction->GetOpinion(playerFaction) > MinHomeBaseOpinion && !faction->IsHostileTo(&playerFaction);
}

void ScreenNavigatorExtensions::ShowUnitPickerForPlayerPossibleHomeBases(UIScreenNavigator& uiController,
                                                                         GamePlayer& player, Sector* localSector,
                                                                         bool allowNone, UnitPickedCallback callback,
                                                                         std::string title) {
    const Ref<Person> person = player.GetPerson();
    // The person's faction goes before the player's own, which is asked only when there is no
    // person. If no faction results, the picker still opens, with an empty list.
    const Ref<Faction> playerFaction = person ? person->GetFaction() : player.GetFaction();
    std::vector<Ref<Unit>> units;
    if (playerFaction) {
        if (const Ref<FactionDiscovery> discovery = playerFaction->GetDiscovery())
            for (const Ref<Unit>& unit : discovery->GetDiscoveredUnits())
                if (canUnitBeHomeBase(unit.Get(), *playerFaction))
                    units.push_back(unit);
        // Nearest first when there is a place to count from, else by sector name and then faction
        // name. Both sorts are stable, so equal units keep their order of discovery.
        if (localSector)
            std::stable_sort(units.begin(), units.end(), [localSector](const Ref<Unit>& a, const Ref<Unit>& b) {
                return jumpsFrom(*a, *localSector) < jumpsFrom(*b, *localSector);
            });
        else
            std::stable_sort(units.begin(), units.end(), [](const Ref<Unit>& a, const Ref<Unit>& b) {
                // The conditional makes a temporary string, which the reference keeps alive to the
                // end of the comparison. A unit without a sector counts as an empty name and sorts
                // first here, though it is last by distance.
                const std::string& sectorA = a->GetSector() ? a->GetSector()->Name : std::string();
                const std::string& sectorB = b->GetSector() ? b->GetSector()->Name : std::string();
                if (sectorA != sectorB)
                    return sectorA < sectorB;
                // The faction cannot be null, because canUnitBeHomeBase has refused units without
                // one.
                return a->GetFaction()->Name < b->GetFaction()->Name;
            });
        // The faction's own ships are added after the sort, so they stand at the end in their own
        // order. One that was already discovered keeps its sorted place and is not listed twice.
        if (const std::vector<Ref<Unit>>* ships = playerFaction->GetUnitsByType(UnitType::Ship))
            for (const Ref<Unit>& ship : *ships)
                if (canUnitBeHomeBase(ship.Get(), *playerFaction) &&
                    std::find(units.begin(), units.end(), ship) == units.end())
                    units.push_back(ship);
    }
    ShowUnitPicker(uiController, std::move(units), localSector, allowNone, std::move(callback), std::move(title));
}

} // namespace gatewake
