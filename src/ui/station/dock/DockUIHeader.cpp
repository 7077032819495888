/*
 * Keeps the header bar in step with the game by polling: Update makes sure it has the engine, then
 * refreshes the pause sign, the messages button, the location line and the credits. The location
 * and credits steps first compare with remembered values and write their label only after a
 * change, so those fields must be stored whenever the text is brought up to date. The click
 * methods switch the engine's pause state or open a screen through the navigator.
 */
#include "ui/station/dock/DockUIHeader.h"

#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/engine/interface/UIController.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/player/CreditsAnimation.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/hud/QuickMsgDisplay.h"
#include "ui/station/dock/DockWidgets.h"

namespace gatewake {

GATEWAKE_COMPONENT(DockUIHeader);
GATEWAKE_COMPONENT(DockUIMenuButton);

namespace {

// No value means there is no unit or component holder to ask, which differs from a ship whose name
// is empty. isLocationStale depends on that difference.
std::optional<std::string> shipNameOf(const Unit* unit) {
    if (!unit || !unit->GetComponents())
        return std::nullopt;
    return unit->GetComponents()->GetShipName();
}

std::string nameOf(const Unit* unit) {
    return unit ? unit->UnitName : std::string();
}

} // namespace

void DockUIHeader::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("PausedActivator", PausedActivator, Optional);
    fields("NewMessagesButton", NewMessagesButton, Optional);
    fields("PauseButton", PauseButton, Optional);
    fields("LogButton", LogButton, Optional);
    fields("MenuButton", MenuButton, Optional);
    fields("CreditsLabel", CreditsLabel, Optional);
    fields("LocationLabel", LocationLabel, Optional);
}

void DockUIHeader::Awake() {
    engine = EngineWQD::GetInstance();
    DockWidgets::BindClick(*this, NewMessagesButton, [this] { NewMessagesButtonClick(); });
    DockWidgets::BindClick(*this, PauseButton, [this] { PauseButtonClick(); });
    DockWidgets::BindClick(*this, MenuButton, [this] { MenuButtonClick(); });
    DockWidgets::BindClick(*this, LogButton, [this] { LogButtonClick(); });
}

void DockUIHeader::Start() {
    StorePlayerCreditsValue();
}

void DockUIHeader::OnEnable() {
    StorePlayerCreditsValue();
}

// Falls back to the singleton because a caller may come before the engine field is filled. Without
// an engine or a credits animation the result is -1, the value oldPlayerCredits starts with, so
// UpdateCreditsLabel then sees no change.
std::int64_t DockUIHeader::animatedCredits() const {
    const Ref<EngineWQD> running = engine ? engine : EngineWQD::GetInstance();
    return running && running->creditsAnimation ? running->creditsAnimation->GetAnimatedValue() : -1;
}

void DockUIHeader::StorePlayerCreditsValue() {
    oldPlayerCredits = animatedCredits();
    RefreshCreditsLabel();
}

void DockUIHeader::RefreshCreditsLabel() {
    if (CreditsLabel)
        CreditsLabel->Text = TextFormattingHelper::FormatCredits(animatedCredits(), true);
}

// If 500 is stored and the animation gives 520, 520 is stored and the label rewritten. A frame
// that still gives 520 returns before any formatting.
void DockUIHeader::UpdateCreditsLabel() {
    const std::int64_t shown = animatedCredits();
    if (shown == oldPlayerCredits)
        return;
    oldPlayerCredits = shown;
    RefreshCreditsLabel();
}

void DockUIHeader::StopCreditsAnimation(std::int64_t playerCredits) {
    oldPlayerCredits = playerCredits;
    RefreshCreditsLabel();
}

void DockUIHeader::Update() {
    if (!engine) {
        // The header may wake before the world's engine does.
        engine = EngineWQD::GetInstance();
        // The steps below and the methods they call dereference engine without testing it, so
        // nothing may run past this point without one.
        if (!engine)
            return;
    }
    // Comes before the player test, so the pause sign follows the engine even while there is no
    // local player.
    if (PausedActivator)
        PausedActivator->SetActive(engine->IsPaused());
    const Ref<GamePlayer> localPlayer = engine->GetLocalPlayer();
    if (!localPlayer)
        return;
    RefreshNewMessagesButtonActive(*localPlayer);
    UpdateTitleLabels();
    UpdateCreditsLabel();
    UpdateLocationLabelVisibility();
}

void DockUIHeader::RefreshNewMessagesButtonActive(const GamePlayer& localPlayer) {
    VarnObjectHelper::SetShown(NewMessagesButton,
                               engine->AllowUiMessagesNavigation() && localPlayer.HasUnreadMessages());
}

// Names are compared as well as pointers because a rename leaves the unit the same object. The
// ship name counts only when one can be read: going from none to Dawn is a change, but from Dawn
// to none is not, so losing the component holder alone does not rebuild the text.
bool DockUIHeader::isLocationStale(const Unit* playerUnit, const Unit* rootUnit) const {
    return playerUnit != lastPlayerUnit.Get() || rootUnit != lastPlayerRootUnit.Get() ||
           nameOf(playerUnit) != lastKnownUnitName || nameOf(rootUnit) != lastKnownRootUnitName ||
           engine->GetActiveSector() != lastPlayerScene ||
           (shipNameOf(playerUnit) && shipNameOf(playerUnit) != lastKnownShipName);
}

void DockUIHeader::UpdateTitleLabels() {
    const Ref<Unit> playerUnit = engine->GetPlayerUnit();
    const Ref<Unit> rootUnit = engine->GetPlayerRootUnit();
    if (!isLocationStale(playerUnit.Get(), rootUnit.Get()))
        return;
    if (LocationLabel && playerUnit && playerUnit->IsValidAndNotDestroyed())
        LocationLabel->Text = GetLocationText();
    // The six remembered values are stored together because isLocationStale compares them all. If
    // one were left out, its first change would have the text rebuilt every frame from then on.
    lastPlayerUnit = playerUnit;
    lastPlayerRootUnit = rootUnit;
    lastKnownUnitName = nameOf(playerUnit.Get());
    lastKnownRootUnitName = nameOf(rootUnit.Get());
    lastPlayerScene = engine->GetActiveSector();
    CacheLastKnownShipName(playerUnit.Get());
}

void DockUIHeader::CacheLastKnownShipName(const Unit* playerUnit) {
    lastKnownShipName = shipNameOf(playerUnit);
}

std::string DockUIHeader::GetLocationText() {
    const Ref<DockUI> dock = DockUI::GetInstance();
    const Ref<Unit> unit = dock ? dock->GetPlayerRootUnit() : nullptr;
    if (!unit)
        return {};
    std::string text;
    // A ship whose class reads Falcon and whose name is Dawn, of the faction Miners in the sector
    // Rim, gives: Falcon class "Dawn" (Miners), Rim. Without a component holder the quotes stay
    // empty. A station starts with its friendly name instead and gets the same endings.
    if (unit->GetUnitType() == UnitType::Station)
        text = UnitExtensions::GetFriendlyName(*unit, false);
    else
        text = Format("{0} class \"{1}\"", unit->GetClassAndSeriesName(false),
                      unit->GetComponents() ? unit->GetComponents()->GetShipName() : std::string());
    const Ref<Faction> faction = unit->GetFaction();
    if (faction && !faction->IsPlayerFaction())
        text += Format(" ({0})", faction->GetLongNameElseShort());
    if (const Ref<Sector> sector = unit->GetSector())
        text += Format(", {0}", sector->Name);
    return text;
}

void DockUIHeader::UpdateLocationLabelVisibility() {
    if (!LocationLabel)
        return;
    // Quick messages take the place of the location line until the last one has gone.
    const Ref<UIController> ui = UIController::GetInstance();
    const Ref<QuickMsgDisplay> messages = ui ? quickMessages.Of(ui->GetQuickMsg()) : nullptr;
    // Queued messages count too: between two messages none may be shown while one still waits, and
    // the shown count alone would let the location line flash up in the gap.
    const bool messageShowing =
        messages && (messages->GetShownMessageCount() > 0 || messages->GetQueuedMessageCount() > 0);
    LocationLabel->GetGameObject().SetActive(!messageShowing);
}

void DockUIHeader::NewMessagesButtonClick() {
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator())
        ScreenNavigatorExtensions::ShowMessagesScreen(*navigator);
}

void DockUIHeader::PauseButtonClick() {
    if (!engine)
        return;
    engine->SetPaused(!engine->IsPaused());
    // The state is read back after the switch, so the message appears only when the engine has
    // ended up paused, not when the game resumes.
    if (engine->IsPaused())
        UIController::AddQuickMessage("Paused");
}

void DockUIHeader::MenuButtonClick() {
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator(); navigator && engine)
        ScreenNavigatorExtensions::ShowPauseMenu(*navigator, engine->IsPaused());
}

void DockUIHeader::LogButtonClick() {
    if (const Ref<UIScreenNavigator> navigator = DockWidgets::Navigator())
        ScreenNavigatorExtensions::ShowLogScreen(*navigator);
}

void DockUIMenuButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("TargetScene", TargetScene);
}

void DockUIMenuButton::Awake() {
    hudButton = GetComponent<Button>();
    // Carried for the scene's sake; a click leads nowhere.
    if (hudButton)
        hudButton->Clicked.Subscribe(*this, [](MouseButton) {});
}

} // namespace gatewake
