/*
 * Decides which facility buttons the dock panel shows for the place the player is docked at, and
 * opens the matching screen on a click. The static rules read the engine, dock and permission
 * objects afresh on every call and answer false when one they need is missing. Refresh applies the
 * rules that show or hide a button, while Update repeats only the few whose answer may turn while
 * the panel stays open. Between frames the panel itself remembers only the last docked-ship count,
 * which spares the label needless writes.
 */
#include "ui/station/dock/DockFacilitiesUI.h"

#include "game/economy/missions/Mission.h"
#include "game/economy/services/ScratchcardSeller.h"
#include "game/economy/trade/UnitShipTrader.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/engine/settings/WorldPlayerPermissions.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/menus/RenameUnitScreen.h"
#include "ui/station/dock/DockWidgets.h"
#include "ui/station/dock/DockingBayButtonController.h"
#include "ui/station/missions/MissionOptionsController.h"

namespace gatewake {

GATEWAKE_COMPONENT(DockFacilitiesUI);

namespace {

// The unit at the top of the dock chain as DockUI knows it, or null when no dock interface is
// registered. Callers test the result, some of them through isStation.
Ref<Unit> rootUnit() {
    const Ref<DockUI> dock = DockUI::GetInstance();
    return dock ? dock->GetPlayerRootUnit() : nullptr;
}

// Null counts as no station, so a true answer also proves that the pointer can be dereferenced.
bool isStation(const Unit* unit) {
    return unit && unit->GetUnitType() == UnitType::Station;
}

} // namespace

void DockFacilitiesUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("RenameStationButton", RenameStationButton, Optional);
    fields("ScratchcardButton", ScratchcardButton, Optional);
    fields("StationInfoButton", StationInfoButton, Optional);
    fields("CompleteMissionButton", CompleteMissionButton, Optional);
    fields("BountyButton", BountyButton, Optional);
    fields("BuySectorIntelButton", BuySectorIntelButton, Optional);
    fields("BuyShipButton", BuyShipButton, Optional);
    fields("CargoPricesButton", CargoPricesButton, Optional);
    fields("MissionSpecsButton", MissionSpecsButton, Optional);
    fields("RequestTaxiButton", RequestTaxiButton, Optional);
    fields("MissionOptionsController", MissionOptionsController, Optional);
    fields("DockedShipsButtonController", DockedShipsButtonController, Optional);
    fields("DockedShipsLabel", DockedShipsLabel, Optional);
    fields("MissionSpecsLabel", MissionSpecsLabel, Optional);
}

void DockFacilitiesUI::Awake() {
    // The lambdas hold a bare this and rely on BindClick, which keeps a handler only as long as
    // the owner passed first, here this same panel.
    DockWidgets::BindClick(*this, MissionSpecsButton, [this] { MissionSpecsButtonClick(); });
    DockWidgets::BindClick(*this, BuyShipButton, [this] { BuyShipButtonClick(); });
    DockWidgets::BindClick(*this, RequestTaxiButton, [this] { RequestTaxiButtonClick(); });
    DockWidgets::BindClick(*this, CargoPricesButton, [this] { CargoPricesButtonClick(); });
    DockWidgets::BindClick(*this, StationInfoButton, [this] { StationInfoButtonClick(); });
    DockWidgets::BindClick(*this, ScratchcardButton, [this] { ScratchcardButtonClick(); });
    DockWidgets::BindClick(*this, RenameStationButton, [this] { RenameStationButtonClick(); });
    DockWidgets::BindClick(*this, BuySectorIntelButton, [this] { BuySectorIntelButtonClick(); });
    DockWidgets::BindClick(*this, CompleteMissionButton, [this] { CompleteMissionButtonClick(); });
    DockWidgets::BindClick(*this, BountyButton, [this] { BountyButtonClick(); });
}

// ---- Rules ----

bool DockFacilitiesUI::ShouldShowMissionSpecsButton() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> player = engine ? engine->GetPlayerUnit() : nullptr;
    const Ref<Unit> root = player ? player->GetRootUnit() : nullptr;
    // isStation rejects a null root, so the lines after this return dereference it without another
    // test.
    if (!DockWidgets::IsPermitted(&WorldPlayerPermissions::AllowDockMissionSpecs) || !isStation(root.Get()))
        return false;
    const Ref<Faction> faction = root->GetFaction();
    return faction && !root->IsOwnedByPlayer() && faction->ShouldFactionShowMissionSpecs;
}

bool DockFacilitiesUI::ShouldShowBuyShipButton() {
    const Ref<Unit> root = rootUnit();
    // A trader with an empty item list hides the button just as a missing trader does. The list is
    // asked for last, because it is reached through a trader that must first be found.
    return DockWidgets::IsPermitted(&WorldPlayerPermissions::AllowDockUIShipTrader) && root && root->GetShipTrader() &&
           !root->GetShipTrader()->GetShipItems().empty();
}

bool DockFacilitiesUI::ShouldShowTaxiButton() {
    return isStation(rootUnit().Get());
}

// Rests on the world permission alone, so the answer does not depend on where the player is
// docked.
bool DockFacilitiesUI::ShouldShowCargoPricesButton() {
    return DockWidgets::IsPermitted(&WorldPlayerPermissions::AllowCargoPricesButton);
}

bool DockFacilitiesUI::ShouldShowStationInfoButton() {
    const Ref<Unit> root = rootUnit();
    return root && UnitExtensions::CanShowUnitInfo(*root);
}

bool DockFacilitiesUI::ShouldShowScratchcardButton() {
    const Ref<Unit> root = rootUnit();
    return root && ScratchcardSeller::SellsScratchcards(root->GetUnitClass().Get());
}

bool DockFacilitiesUI::ShouldShowRenameStationButton() {
    const Ref<Unit> root = rootUnit();
    return root && root->IsOwnedByPlayer() && isStation(root.Get());
}

// Discovery is kept by the faction, so the rule needs the local faction as well as a sector to
// look in. Once that faction has no undiscovered units left there, the answer turns false and
// Update hides the button.
bool DockFacilitiesUI::ShouldShowBuySectorIntelButton() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Faction> faction = engine ? engine->GetLocalFaction() : nullptr;
    const Ref<DockUI> dock = DockUI::GetInstance();
    const Ref<Sector> scene = dock ? dock->GetPlayerScene() : nullptr;
    if (!faction || !scene)
        return false;
    const Ref<FactionDiscovery> discovery = faction->GetDiscovery();
    return discovery && discovery->HasUndiscoveredUnitsInScene(*scene) &&
           DockWidgets::IsPermitted(&WorldPlayerPermissions::AllowBuySectorIntel);
}

// Needs an active mission that is not finished, is open to manual completion and can be completed
// by the player now. CompleteMissionButtonClick relies on a true answer to prove that player and
// mission both exist.
bool DockFacilitiesUI::ShouldShowCompleteMissionButton() {
    const Ref<GamePlayer> player = EngineWQD::FindLocalPlayer();
    const Ref<Mission> mission = player ? player->GetActiveMission() : nullptr;
    return mission && !mission->IsFinished() && mission->GetManualCompletionEnabled() &&
           mission->CanPlayerManualComplete();
}

// Update uses the answer to enable or disable the button, not to hide it, so RefreshButtons leaves
// this rule out.
bool DockFacilitiesUI::ShouldShowBountyButton() {
    const Ref<Unit> root = rootUnit();
    if (!root || root->IsOwnedByPlayer())
        return false;
    // A place without a faction has nobody to post bounties.
    const Ref<Faction> faction = root->GetFaction();
    return faction && WorldHelper::ShouldShowBountyBoard(*faction);
}

// ---- Refresh ----

void DockFacilitiesUI::Refresh() {
    RefreshButtons();
    // Update does not repeat this step, so a change in the number of jobs shows only when this is
    // called again.
    RefreshJobBoardLabel();
    refreshDockedShipsLabel();
}

// The seven buttons set here keep their state until the next call. SetShown runs for a false
// answer too, so a button shown at the last place is hidden again at one that lacks the facility.
void DockFacilitiesUI::RefreshButtons() {
    VarnObjectHelper::SetShown(MissionSpecsButton, ShouldShowMissionSpecsButton());
    VarnObjectHelper::SetShown(BuyShipButton, ShouldShowBuyShipButton());
    VarnObjectHelper::SetShown(RequestTaxiButton, ShouldShowTaxiButton());
    VarnObjectHelper::SetShown(CargoPricesButton, ShouldShowCargoPricesButton());
    VarnObjectHelper::SetShown(StationInfoButton, ShouldShowStationInfoButton());
    VarnObjectHelper::SetShown(ScratchcardButton, ShouldShowScratchcardButton());
    VarnObjectHelper::SetShown(RenameStationButton, ShouldShowRenameStationButton());
    refreshVolatileButtons();
}

void DockFacilitiesUI::refreshVolatileButtons() {
    VarnObjectHelper::SetShown(BuySectorIntelButton, ShouldShowBuySectorIntelButton());
    VarnObjectHelper::SetShown(CompleteMissionButton, ShouldShowCompleteMissionButton());
}

void DockFacilitiesUI::Update() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    // The steps below rely on this test: the mission lookup dereferences the local player without
    // checking it again.
    if (!engine || !engine->GetLocalPlayer() || !engine->GetLocalUnit())
        return;
    // Buying intel or completing a mission shows on the next frame, without a refresh of the screen.
    refreshVolatileButtons();
    refreshDockedShipsLabel();
    if (DockedShipsButtonController)
        DockedShipsButtonController->Unit = engine->GetPlayerRootUnit();
    if (MissionOptionsController) {
        const Ref<GamePlayer> player = engine->GetLocalPlayer();
        MissionOptionsController->SetMission(player->GetActiveMission().Get());
    }
    WidgetExtensions::SetInteractable(BountyButton, ShouldShowBountyButton());
}

// Writes the label only when the count moves. The stored count starts at -1, so a first count of 0
// already differs and fills the label; a second 0 returns early, and a change from 0 to 1 writes
// again.
void DockFacilitiesUI::refreshDockedShipsLabel() {
    const Ref<Unit> root = rootUnit();
    const Ref<UnitHangar> hangar = root ? UnitExtensions::GetHangar(root.Get()) : nullptr;
    // Leaves before the count is stored, so oldDockedShipsCount always matches the text last
    // written, even if the label or hangar is missing for a while.
    if (!DockedShipsLabel || !hangar)
        return;
    const int count = hangar->GetDockedUnitCount();
    if (count == oldDockedShipsCount)
        return;
    DockedShipsLabel->Text = DockingBayButtonController::GetLabelText(count);
    oldDockedShipsCount = count;
}

void DockFacilitiesUI::RefreshJobBoardLabel() {
    if (!MissionSpecsLabel)
        return;
    // With 3 specs the label reads Job Board (3). A count of 0, which also stands for a missing
    // engine or root unit, leaves the brackets out.
    const int count = GetMissionSpecCount(rootUnit().Get());
    MissionSpecsLabel->Text = count > 0 ? Format("Job Board ({0})", count) : std::string("Job Board");
}

// The engine's answer may be null instead of a list. That counts as 0, as does a null unit, so
// callers need no test of their own.
int DockFacilitiesUI::GetMissionSpecCount(const Unit* unit) {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const auto* specs = engine && unit ? engine->GetMissionSpecsAtUnit(unit) : nullptr;
    return specs ? static_cast<int>(specs->size()) : 0;
}

// Null unless the engine has a dock interface and the root unit has both a hangar and a component
// holder. HasHangar alone is not enough here, because the result is read through the holder.
Ref<UnitHangar> DockFacilitiesUI::FindHangar() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Unit> root = rootUnit();
    if (!engine || !engine->GetDockUI() || !root || !UnitExtensions::HasHangar(*root) || !root->GetComponents())
        return nullptr;
    return root->GetComponents()->HangarComponent;
}

// ---- Clicks ----

void DockFacilitiesUI::MissionSpecsButtonClick() {
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator())
        ScreenNavigatorExtensions::ShowJobBoardScreen(*navigator);
}

void DockFacilitiesUI::BuyShipButtonClick() {
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator())
        ScreenNavigatorExtensions::ShowShipTradeScreen(*navigator);
}

void DockFacilitiesUI::RequestTaxiButtonClick() {
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator())
        ScreenNavigatorExtensions::ShowRequestTaxiScreen(*navigator);
}

void DockFacilitiesUI::CargoPricesButtonClick() {
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator())
        ScreenNavigatorExtensions::ShowCargoPricesScreen(*navigator);
}

void DockFacilitiesUI::StationInfoButtonClick() {
    const Ref<Unit> root = rootUnit();
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator(); navigator && root)
        ScreenNavigatorExtensions::ShowUnitInfoScreen(*navigator, *root);
}

void DockFacilitiesUI::ScratchcardButtonClick() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Faction> faction = engine ? engine->GetLocalFaction() : nullptr;
    // The screen is opened for the local faction, not for the faction of the place that sells the
    // cards.
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator(); navigator && faction)
        ScreenNavigatorExtensions::ShowScratchcardScreen(*navigator, *faction);
}

void DockFacilitiesUI::RenameStationButtonClick() {
    const Ref<Unit> root = rootUnit();
    const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator();
    if (!root || !navigator)
        return;
    // The game goes on while a station is renamed; a cancelled rename changes nothing.
    ScreenNavigatorExtensions::ShowRenameUnitScreen(
        *navigator, *root, [root](RenameUnitScreen& /*sender*/, bool rename, const std::string& name) {
            // The handler carries its own Ref to the unit found at the click, so the name goes to
            // that unit even if the player's root unit is another one by then. The Ref is tested
            // again before it is used.
            if (rename && root)
                root->UnitName = name;
        });
}

void DockFacilitiesUI::BuySectorIntelButtonClick() {
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    const Ref<Unit> root = rootUnit();
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator(); navigator && player && root)
        ScreenNavigatorExtensions::ShowBuySectorIntelScreen(*navigator, *root, *player);
}

void DockFacilitiesUI::CompleteMissionButtonClick() {
    // Asked again at the click: a second click finds the mission finished and paid.
    if (!ShouldShowCompleteMissionButton())
        return;
    // This chain goes without null tests because the rule above answers true only after finding
    // both the player and the active mission.
    EngineWQD::FindLocalPlayer()->GetActiveMission()->ManualComplete();
}

void DockFacilitiesUI::BountyButtonClick() {
    const Ref<Unit> root = rootUnit();
    const Ref<Faction> faction = root ? root->GetFaction() : nullptr;
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator(); navigator && faction)
        ScreenNavigatorExtensions::ShowBountyScreen(*navigator, faction->GetBountyBoard().Get());
}

} // namespace gatewake
