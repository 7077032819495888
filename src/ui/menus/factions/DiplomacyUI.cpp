/*
 * Lists the factions that the player's faction has an attitude to, with details and actions for
 * the selected one. A refresh filters and sorts the engine's factions into ItemList, then reads
 * the selection back for the info panel; a selection change refills the panel alone. Each update
 * rechecks only the two buttons and the bounty. The sort toggles and the minor factions toggle
 * lead back into a refresh. On opening, the toggle is set, the list refreshed and the faction
 * selected before Init starts listening.
 */
#include "ui/menus/factions/DiplomacyUI.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionExtensions.h"
#include "game/factions/bounties/BountyHelper.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/diplomacy/Neutrality.h"
#include "game/scripting/comms/CommsHelper.h"
#include "game/scripting/comms/ICommsHandler.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "ui/comms/DialogControllerUI.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/menus/factions/DiplomacyItemList.h"
#include "ui/station/dock/DockWidgets.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(DiplomacyUI);
GATEWAKE_COMPONENT(FactionsSortModeButton);

namespace {

/// The neutrality's share of the opinion sort value: it outweighs any opinion, which lies in -1..1.
constexpr float NeutralityGroupWeight = 10;
constexpr const char* NoFactionText = "-";

int compareDescending(std::int64_t x, std::int64_t y) {
    // Puts the larger value first: 5 against 3 gives -1. Comparing instead of subtracting avoids
    // overflow and the loss of the high bits of a 64-bit difference in an int.
    return x > y ? -1 : (x < y ? 1 : 0);
}

} // namespace

// ---- Sorting ----

float FactionsScreenSorter::GetFactionOpinionSortValue(const Faction& faction, const Faction& targetFaction) {
    // Standing comes first and opinion orders within it: hostile at -0.8 gives -10.8, neutral at
    // 0.3 gives 0.3, allied at 0.6 gives 10.6.
    float group = 0;
    switch (faction.GetNeutralityWith(&targetFaction)) {
    case Neutrality::Hostile:
        group = -NeutralityGroupWeight;
        break;
    case Neutrality::Allied:
        group = NeutralityGroupWeight;
        break;
    case Neutrality::Neutral:
        break;
    }
    return group + faction.GetOpinion(targetFaction);
}

int FactionsScreenSorter::Compare(Faction& x, Faction& y) const {
    // Power and wealth put the largest first, while opinion runs upward, so hostile factions lead
    // and allied ones end the list. Equal values return 0 and are not settled by name.
    switch (SortMode) {
    case FactionsSortMode::Power:
        return compareDescending(x.GetCachedNetWorth(), y.GetCachedNetWorth());
    case FactionsSortMode::Wealth:
        return compareDescending(x.GetCredits(), y.GetCredits());
    case FactionsSortMode::Opinion: {
        const Ref<EngineWQD> engine = x.GetEngine();
        const Ref<Faction> local = engine ? engine->GetLocalFaction() : nullptr;
        // Without a player's faction there is no opinion to compare, so the order falls back to
        // names.
        if (!local)
            break;
        const float a = GetFactionOpinionSortValue(x, *local);
        const float b = GetFactionOpinionSortValue(y, *local);
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    case FactionsSortMode::Name:
        break;
    }
    return CompareNames(x.ShortName, y.ShortName);
}

// ---- Screen ----

void DiplomacyUI::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("ItemList", ItemList);
    fields("ShowMinorFactionsToggle", ShowMinorFactionsToggle);
    fields("FactionInfoRoot", FactionInfoRoot, Optional);
    fields("FactionInfoNameLabel", FactionInfoNameLabel, Optional);
    fields("FactionInfoDescriptionLabel", FactionInfoDescriptionLabel, Optional);
    fields("FactionWealthLabel", FactionWealthLabel, Optional);
    fields("FactionPowerLabel", FactionPowerLabel, Optional);
    fields("FactionPersonalityLabel", FactionPersonalityLabel, Optional);
    fields("AlliesLabel", AlliesLabel, Optional);
    fields("EnemiesLabel", EnemiesLabel, Optional);
    fields("BountyPlacedOnPlayerRoot", BountyPlacedOnPlayerRoot, Optional);
    fields("BountyPlacedOnPlayerLabel", BountyPlacedOnPlayerLabel, Optional);
    fields("BountyBoardButton", BountyBoardButton, Optional);
    fields("CommsButton", CommsButton, Optional);
    fields("MinOpinionBarScale", MinOpinionBarScale, NotNegative);
}

bool DiplomacyUI::GetShowMinorFactions() const {
    // A missing toggle counts as off, which keeps minor factions out of the list.
    return ShowMinorFactionsToggle && ShowMinorFactionsToggle->IsOn();
}

void DiplomacyUI::SetShowMinorFactions(bool value) {
    if (ShowMinorFactionsToggle)
        ShowMinorFactionsToggle->SetOn(value);
}

Ref<Faction> DiplomacyUI::GetCurrentItem() const {
    // The list owns the selection; the screen keeps no copy and asks here each time.
    return ItemList ? ItemList->GetSelectedItem() : nullptr;
}

void DiplomacyUI::SetSortMode(FactionsSortMode value) {
    // Choosing the current mode again costs no refresh. A new mode must be stored first, since the
    // refresh sorts by it.
    if (sorter.SortMode == value)
        return;
    sorter.SortMode = value;
    Refresh();
}

void DiplomacyUI::awake() {
    EngineScreenUI::awake();
    if (ItemList)
        ItemList->SelectedItemChanged.Subscribe(
            *this, [this](ItemListUI<Ref<Faction>>&, Ref<Faction>, Ref<Faction>) { RefreshCurrentItemData(); });
}

void DiplomacyUI::start() {
    EngineScreenUI::start();
    DockWidgets::BindClick(*this, BountyBoardButton, [this] { BountyBoardButtonClick(); });
    DockWidgets::BindClick(*this, CommsButton, [this] { CommsButtonClick(); });
}

void DiplomacyUI::Init() {
    // A reused screen listens already.
    if (listensToMinorFactionsToggle || !ShowMinorFactionsToggle)
        return;
    ShowMinorFactionsToggle->ValueChanged.Subscribe(*this,
                                                    [this](bool value) { ShowMinorFactionsToggleValueChanged(value); });
    listensToMinorFactionsToggle = true;
}

void DiplomacyUI::ShowMinorFactionsToggleValueChanged(bool /*value*/) {
    Refresh();
    if (ItemList)
        ItemList->ResetScrollPosition();
}

void DiplomacyUI::refresh() {
    // The list goes first because the panel reads its selection from it.
    RefreshItemList();
    RefreshCurrentItemData();
}

void DiplomacyUI::update() {
    const Ref<Faction> current = GetCurrentItem();
    // These answers can change while the same faction stays selected, for example when a
    // conversation opens, so they are asked again on each update.
    WidgetExtensions::SetInteractable(BountyBoardButton, current && ShouldShowBountyBoardButton(*current));
    RefreshBountyPlacedOnPlayer();
    WidgetExtensions::SetInteractable(CommsButton, current && CanOpenCommsWithFaction(current.Get()));
}

// ---- The list ----

bool DiplomacyUI::ShouldShowFactionInList(Faction& faction) {
    // The player's faction passes before the other tests, so the minor filter cannot hide it. The
    // rest need a local faction with an attitude to them; without a local faction they are all
    // left out.
    if (faction.IsPlayerFaction())
        return true;
    if (!GetShowMinorFactions() && faction.IsMinor())
        return false;
    const Ref<EngineWQD> engine = GetEng();
    const Ref<Faction> local = engine ? engine->GetLocalFaction() : nullptr;
    return local && local->HasAttitudeToFaction(faction);
}

void DiplomacyUI::RefreshItemList() {
    const Ref<EngineWQD> engine = GetEng();
    if (!ItemList || !engine)
        return;
    std::vector<Ref<Faction>> shown;
    for (const Ref<Faction>& faction : engine->Factions)
        if (faction && ShouldShowFactionInList(*faction))
            shown.push_back(faction);
    // Null entries are already left out, so the comparison may dereference both sides. A stable
    // sort keeps equal factions in the engine's order, so ties do not swap places between
    // refreshes.
    std::stable_sort(shown.begin(), shown.end(),
                     [this](const Ref<Faction>& a, const Ref<Faction>& b) { return sorter.Compare(*a, *b) < 0; });
    ItemList->SetItems(shown);
}

// ---- The selected faction ----

void DiplomacyUI::RefreshCurrentItemData() {
    const Ref<Faction> current = GetCurrentItem();
    VarnObjectHelper::SetShown(FactionInfoRoot, static_cast<bool>(current));
    if (!current)
        return;
    RefreshBountyPlacedOnPlayer();
    RefreshFriendsOrEnemiesLabel(AlliesLabel.Get(), static_cast<int>(Neutrality::Allied));
    RefreshFriendsOrEnemiesLabel(EnemiesLabel.Get(), static_cast<int>(Neutrality::Hostile));
    WidgetExtensions::SetText(FactionInfoNameLabel, current->Name);
    WidgetExtensions::SetText(FactionInfoDescriptionLabel, current->Description);
    WidgetExtensions::SetText(FactionWealthLabel, FactionExtensions::GetWealthLevelDescription(*current).value_or(""));
    WidgetExtensions::SetText(FactionPowerLabel, FactionExtensions::GetPowerLevelDescription(*current).value_or(""));
    WidgetExtensions::SetText(FactionPersonalityLabel, current->GetPersonalityDescription());
}

void DiplomacyUI::RefreshFriendsOrEnemiesLabel(Label* label, int neutrality) {
    if (!label)
        return;
    const Ref<Faction> current = GetCurrentItem();
    if (!current) {
        label->Text = NoFactionText;
        return;
    }
    std::vector<Ref<Faction>> factions = current->GetFactionsWithNeutrality(static_cast<Neutrality>(neutrality));
    // Nulls must go before the sort and GetFactionList, which both dereference the entries.
    std::erase_if(factions, [](const Ref<Faction>& faction) { return !faction; });
    // Highest net worth comes first, so when the text is cut short the richest factions are the
    // ones named.
    std::stable_sort(factions.begin(), factions.end(), [](const Ref<Faction>& a, const Ref<Faction>& b) {
        return a->GetCachedNetWorth() > b->GetCachedNetWorth();
    });
    label->Text = GetFactionList(factions);
}

std::string DiplomacyUI::GetFactionList(std::span<const Ref<Faction>> factions) {
    if (factions.empty())
        return "None";
    std::string text;
    // With a cap of 5, say, eight factions give five names and then " + 3 others"; at or under the
    // cap nothing is added.
    const std::size_t named = std::min<std::size_t>(factions.size(), MaxListedFactions);
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0)
            text += ", ";
        text += factions[i]->GetShortNameElseLong();
    }
    if (factions.size() > named)
        text += Format(" + {0} others", factions.size() - named);
    return text;
}

bool DiplomacyUI::ShouldShowBountyPlacedOnPlayer(const Faction* faction) const {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    const Ref<Person> person = player ? player->GetPerson() : nullptr;
    // A person can only have come from an engine, so the person test must stand before engine is
    // used. The player's own faction never counts as having placed a bounty here.
    if (!faction || !person || faction == engine->GetLocalFaction().Get())
        return false;
    return BountyHelper::GetTotalBountyPlacedOnPersonByFaction(*person, *faction) > 0;
}

void DiplomacyUI::RefreshBountyPlacedOnPlayer() {
    const Ref<Faction> current = GetCurrentItem();
    const bool shown = ShouldShowBountyPlacedOnPlayer(current.Get());
    VarnObjectHelper::SetShown(BountyPlacedOnPlayerRoot, shown);
    if (!shown)
        return;
    // The chain needs no tests because shown is true only when the engine, player, person and
    // faction all exist; keep it below the early return.
    const Ref<Person> person = GetEng()->GetLocalPlayer()->GetPerson();
    const int total = BountyHelper::GetTotalBountyPlacedOnPersonByFaction(*person, *current);
    WidgetExtensions::SetText(BountyPlacedOnPlayerLabel, TextFormattingHelper::FormatCredits(total, true));
}

// ---- Actions ----

bool DiplomacyUI::ShouldShowBountyBoardButton(const Faction& faction) {
    return WorldHelper::ShouldShowBountyBoard(faction);
}

bool DiplomacyUI::CanOpenCommsWithFaction(const Faction* faction) const {
    Ref<ICommsHandler> handler;
    return tryGetLeaderCommsHandler(faction, handler);
}

bool DiplomacyUI::tryGetLeaderCommsHandler(const Faction* faction, Ref<ICommsHandler>& handler) const {
    // Cleared first, so a caller that passes a used reference finds it null after the early
    // failures.
    handler = nullptr;
    if (!faction || faction->IsPlayerFaction() || !faction->GetLeaderPerson())
        return false;
    // A conversation already on stage blocks another one, which also disables the comms button
    // through update.
    if (DialogControllerUI::IsStageShowing(GetEng().Get()))
        return false;
    return CommsHelper::TryGetCommsHandlerFromPilot(faction->GetLeaderPerson().Get(), handler);
}

void DiplomacyUI::CommsButtonClick() {
    Ref<ICommsHandler> handler;
    // The handler is looked up again at the click, as the answer from the last update may be out
    // of date.
    if (tryGetLeaderCommsHandler(GetCurrentItem().Get(), handler))
        DialogControllerUI::StartConversation(GetEng().Get(), *handler);
}

void DiplomacyUI::BountyBoardButtonClick() {
    const Ref<Faction> current = GetCurrentItem();
    const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator();
    if (current && navigator && ShouldShowBountyBoardButton(*current))
        ScreenNavigatorExtensions::ShowBountyScreen(*navigator, current->GetBountyBoard().Get());
}

// ---- Sort toggles ----

void FactionsSortModeButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("SortMode", SortMode);
    fields("FactionsScreen", FactionsScreen, Optional);
}

void FactionsSortModeButton::Awake() {
    if (!FactionsScreen)
        FactionsScreen = GetComponentInParent<DiplomacyUI>();
    toggle = GetComponent<Toggle>();
    if (toggle)
        toggle->ValueChanged.Subscribe(*this, [this](bool isOn) {
            // A toggle being turned off is ignored, so the mode stays until another one is turned
            // on.
            if (isOn && FactionsScreen)
                FactionsScreen->SetSortMode(SortMode);
        });
}

// ---- Opening ----

void ScreenNavigatorExtensions::ShowFactionsScreen(UIScreenNavigator& uiController, Faction* displayedFaction) {
    // The callback holds a Ref, not the raw pointer, so it does not depend on the caller still
    // holding the faction.
    uiController.Open<DiplomacyUI>([displayed = Ref<Faction>(displayedFaction)](DiplomacyUI& screen) {
        // The order matters. The toggle is set before the refresh because the filter reads it: a
        // minor faction would otherwise be missing from the list that the selection is made in.
        // Selecting and scrolling need the filled list.
        screen.SetShowMinorFactions(displayed && displayed->IsMinor());
        screen.Refresh();
        if (displayed && screen.ItemList) {
            screen.ItemList->SetSelectedItem(displayed);
            screen.ItemList->ScrollToSelected();
        }
        // Listening starts last, so on a first opening the toggle set above does not set off a
        // second refresh and a scroll reset.
        screen.Init();
    });
}

} // namespace gatewake
