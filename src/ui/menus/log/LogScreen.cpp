/*
 * Shows the player's level and experience and turns button clicks into moves to other screens.
 * Waking binds the buttons to their click methods; refreshing sets the visibility of some of them,
 * writes the two labels and hands the local player to the statistics widget. Engine, player,
 * faction and sector are looked up again at each use and not cached. Where one that is needed is
 * missing, the labels keep their text or the click does nothing.
 */
#include "ui/menus/log/LogScreen.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/settings/WorldPlayerPermissions.h"
#include "game/factions/Faction.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/menus/log/PlayerStatGenerator.h"
#include "ui/menus/messages/PlayerMessagesHelper.h"
#include "ui/station/dock/DockWidgets.h"

namespace gatewake {

GATEWAKE_COMPONENT(LogScreen);

namespace {

/// Opens a screen through the navigator of the interface root; nothing without one.
template <class Open>
void withNavigator(Open open) {
    // `open` is called before this returns and is not kept, so callers may capture their own
    // locals by reference.
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator())
        open(*navigator);
}

} // namespace

void LogScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    // The widgets are registered as Optional, so a layout may leave some out; code here that
    // dereferences one, such as refreshLevel, has to test it first.
    fields("AllBountiesButton", AllBountiesButton, Optional);
    fields("CargoPricesButton", CargoPricesButton, Optional);
    fields("TransactionsButton", TransactionsButton, Optional);
    fields("MissionsButton", MissionsButton, Optional);
    fields("FactionsButton", FactionsButton, Optional);
    fields("PropertyButton", PropertyButton, Optional);
    fields("MessagesButton", MessagesButton, Optional);
    fields("SectorMapButton", SectorMapButton, Optional);
    fields("UniverseMapButton", UniverseMapButton, Optional);
    fields("TestGameButton", TestGameButton, Optional);
    fields("LevelLabel", LevelLabel, Optional);
    fields("XpLabel", XpLabel, Optional);
    // The key starts with a capital while the member does not, so the two must not be assumed to
    // match when either is renamed.
    fields("PlayerStatGenerator", playerStatGenerator, Optional);
}

// ---- Permissions ----

bool LogScreen::ShouldShowMissions() const {
    // The flag is passed as a pointer to member: this check names the permission, and the helper
    // finds the permissions object to read it from.
    return DockWidgets::IsPermitted(&WorldPlayerPermissions::AllowDockUIMissions);
}

bool LogScreen::ShouldShowUniverseMap() const {
    return DockWidgets::IsPermitted(&WorldPlayerPermissions::AllowDockUIMap);
}

bool LogScreen::ShouldShowFactionInfo() const {
    return DockWidgets::IsPermitted(&WorldPlayerPermissions::AllowDockUIFactionInfo);
}

bool LogScreen::PlayerHasDisplaybleMessages() const {
    // Asked when the messages button is clicked. It has no part in whether that button is shown,
    // which refreshButtons decides.
    return PlayerMessagesHelper::HasAnyMessages();
}

// ---- Refresh ----

void LogScreen::refresh() {
    EngineScreenUI::refresh();
    refreshButtons();
    refreshLevel();
    const Ref<EngineWQD> engine = GetEng();
    if (playerStatGenerator && engine) {
        // The player must be set before Refresh, because the generator adds no statistics without
        // one. Setting it on every refresh follows a change of local player, and a null player is
        // passed on too instead of keeping the former one.
        playerStatGenerator->Item = engine->GetLocalPlayer();
        playerStatGenerator->Refresh();
    }
}

void LogScreen::refreshButtons() {
    // The bounties, transactions, property and sector map buttons are not touched here, so they
    // keep whatever visibility they already have.
    const Ref<EngineWQD> engine = GetEng();
    VarnObjectHelper::SetShown(UniverseMapButton, ShouldShowUniverseMap());
    VarnObjectHelper::SetShown(FactionsButton, ShouldShowFactionInfo());
    VarnObjectHelper::SetShown(MissionsButton, ShouldShowMissions());
    // Without an engine the button is hidden, since the condition stops at the null test before
    // calling into it.
    VarnObjectHelper::SetShown(MessagesButton, engine && engine->AllowUiMessagesNavigation());
    VarnObjectHelper::SetShown(CargoPricesButton,
                               DockWidgets::IsPermitted(&WorldPlayerPermissions::AllowCargoPricesButton));
    const Ref<GameController> game = GameController::GetInstance();
    // A missing game controller counts as the test screen being disabled.
    VarnObjectHelper::SetShown(TestGameButton, game && game->InGameTestScreenEnabled);
}

std::string LogScreen::GetXpText(const GamePlayer& player) {
    // The second number is the experience still to gain, not the total at which the next level
    // starts. With 1500 gained and 2500 to go the text is "XP 1500 / 2,500": only the remainder
    // gets thousands separators. CanLevelUp is asked first, so no remainder is calculated for a
    // player who cannot rise further.
    const std::string remaining = player.CanLevelUp() ? Format("{0:#,#0}", player.CalculateRemainingLevelUpXP()) : "-";
    return Format("XP {0} / {1}", player.GetXP(), remaining);
}

void LogScreen::refreshLevel() {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    // Without a player both labels keep their previous text; they are not cleared.
    if (!player)
        return;
    // The labels are tested separately, so a layout with just one of them still gets it filled.
    if (XpLabel)
        XpLabel->Text = GetXpText(*player);
    if (LevelLabel)
        LevelLabel->Text = Format("Lvl {0}", player->GetLevel());
}

// ---- Buttons ----

void LogScreen::awake() {
    EngineScreenUI::awake();
    // Each binding goes to a public click method, so a click and a direct call take the same path.
    // A new button needs its member, its entry in Describe and a binding here, and a line in
    // refreshButtons if it is shown conditionally.
    DockWidgets::BindClick(*this, AllBountiesButton, [this] { AllBountiesButtonClick(); });
    DockWidgets::BindClick(*this, CargoPricesButton, [this] { CargoPricesButtonClick(); });
    DockWidgets::BindClick(*this, TransactionsButton, [this] { TransactionsButtonClick(); });
    DockWidgets::BindClick(*this, MissionsButton, [this] { MissionsButtonClick(); });
    DockWidgets::BindClick(*this, FactionsButton, [this] { FactionsButtonClick(); });
    DockWidgets::BindClick(*this, PropertyButton, [this] { PropertyButtonClick(); });
    DockWidgets::BindClick(*this, MessagesButton, [this] { MessagesButtonClick(); });
    DockWidgets::BindClick(*this, SectorMapButton, [this] { SectorMapButtonClick(); });
    DockWidgets::BindClick(*this, UniverseMapButton, [this] { UniverseMapButtonClick(); });
    DockWidgets::BindClick(*this, TestGameButton, [this] { TestGameButtonClick(); });
}

void LogScreen::AllBountiesButtonClick() {
    withNavigator(
        [](UIScreenNavigator& navigator) { ScreenNavigatorExtensions::ShowBountyScreen(navigator, nullptr); });
}

void LogScreen::CargoPricesButtonClick() {
    withNavigator([](UIScreenNavigator& navigator) { ScreenNavigatorExtensions::ShowCargoPricesScreen(navigator); });
}

void LogScreen::TransactionsButtonClick() {
    const Ref<EngineWQD> engine = GetEng();
    // The transactions screen takes a faction by reference, so the null test has to come before
    // the dereference below.
    const Ref<Faction> faction = engine ? engine->GetLocalFaction() : nullptr;
    if (!faction)
        return;
    withNavigator([&faction](UIScreenNavigator& navigator) {
        ScreenNavigatorExtensions::ShowTransactionsScreen(navigator, *faction);
    });
}

void LogScreen::MissionsButtonClick() {
    withNavigator([](UIScreenNavigator& navigator) { ScreenNavigatorExtensions::ShowMissionsScreen(navigator); });
}

void LogScreen::FactionsButtonClick() {
    withNavigator(
        [](UIScreenNavigator& navigator) { ScreenNavigatorExtensions::ShowFactionsScreen(navigator, nullptr); });
}

void LogScreen::PropertyButtonClick() {
    withNavigator([](UIScreenNavigator& navigator) { ScreenNavigatorExtensions::ShowPropertyScreen(navigator); });
}

void LogScreen::MessagesButtonClick() {
    // Checked at the click, so messages that arrived since the last refresh count.
    if (!PlayerHasDisplaybleMessages()) {
        if (const Ref<UIController> ui = UIController::GetInstance())
            ui->ShowMessageBox(NoMessagesText, MessageBoxButtons::Ok, nullptr, MessageBoxIcon::Info, std::string());
        // Leaves even when there was no UIController to show the box, so the messages screen is
        // not opened without messages.
        return;
    }
    withNavigator([](UIScreenNavigator& navigator) { ScreenNavigatorExtensions::ShowMessagesScreen(navigator); });
}

void LogScreen::SectorMapButtonClick() {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<GamePlayer> player = engine ? engine->GetLocalPlayer() : nullptr;
    // Each step passes null along, so one test covers a missing engine, a missing player and a
    // player who is in no sector.
    const Ref<Sector> sector = player ? player->GetSector() : nullptr;
    if (!sector)
        return;
    withNavigator([&sector](UIScreenNavigator& navigator) {
        ScreenNavigatorExtensions::ShowSectorMapScreen(navigator, *sector);
    });
}

void LogScreen::UniverseMapButtonClick() {
    withNavigator([](UIScreenNavigator& navigator) { ScreenNavigatorExtensions::ShowUniverseMapScreen(navigator); });
}

void LogScreen::TestGameButtonClick() {
    withNavigator([](UIScreenNavigator& navigator) { ScreenNavigatorExtensions::ShowTestScreen(navigator); });
}

// ---- Opening ----

void ScreenNavigatorExtensions::ShowLogScreen(UIScreenNavigator& uiController) {
    // The navigator hands the screen over on the frame after it exists, and the screen refreshes then.
    uiController.Open<LogScreen>();
}

} // namespace gatewake
