/*
 * Runs the flight screen: it holds the player's target, hands ship and target to the panels,
 * compass, spectator and turrets, and refreshes the flight displays each frame. SetCurrentTarget
 * passes a new target to everything that shows it and then raises CurrentTargetChanged. A change
 * of ship arrives as an engine event that mainly sets a flag, and the next update does the
 * rebinding. Many widgets are optional in the scene, so they are tested before use.
 */
#include "ui/hud/HudScreenUI.h"

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/effects/HudTarget.h"
#include "game/combat/effects/UnitSpectator.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DialogController.h"
#include "game/factions/Faction.h"
#include "game/scripting/comms/ICommsHandler.h"
#include "game/scripting/comms/ICommsStage.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/persons/SpeechModel.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/DestroyedUnitArgs.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/LogWrapper.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Enum.h"
#include "platform/core/StaticReset.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/hud/compass/UnitCompass.h"
#include "ui/hud/condition/UnitConditionControllerUI.h"
#include "ui/hud/condition/UnitInfoUI.h"
#include "ui/hud/orders/InGameMenuControllerUI.h"
#include "ui/hud/targeting/HUDScannerDisplayList.h"
#include "ui/hud/targeting/HudAutoScanner.h"
#include "ui/hud/targeting/HudScanner.h"
#include "ui/hud/targeting/TargetInScreenSelector.h"
#include "ui/hud/targeting/TargetInViewSelector.h"
#include "ui/hud/weapons/TurretGridUI.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(HudScreenUI);

namespace {

// Folds the missing engine into a missing spectator, so callers have one reference to test.
Ref<UnitSpectator> spectatorOf(const Ref<EngineWQD>& engine) {
    return engine ? engine->unitSpectator : nullptr;
}

// The instance and the unit cache are static and outlive a scene, so without this reset one game's
// units would carry over into the next.
const StaticReset reset{[] { HudScreenUI::ResetStatics(); }};

/// The flight view keeps the width of a 16:9 display on a narrower one, as the flight camera keeps its width of view:
/// on a 4:3 display its side panels stand as far apart as on a 16:9 one, a little smaller, and leave the middle band
/// of the view, where the target and the fight round it are, as clear.
constexpr double FlightViewKeptWidthAspect = 16.0 / 9;

} // namespace

void HudScreenUI::ResetStatics() {
    instance = nullptr;
    nextUnitCache.clear();
}

void HudScreenUI::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("TargetInScreenSelector", TargetInScreenSelector, Optional);
    fields("Scanner", Scanner, Optional);
    fields("AutoScanner", AutoScanner, Optional);
    fields("TargetInViewSelector", TargetInViewSelector, Optional);
    fields("ScannerDisplayList", ScannerDisplayList, Optional);
    fields("AllowDeselectTargetWithMouse", AllowDeselectTargetWithMouse);
    fields("AllowPlayerSteering", AllowPlayerSteering);
    fields("AllowPlayerTargetting", AllowPlayerTargetting);
    fields("AllowPlayerThrottle", AllowPlayerThrottle);
    fields("ClaimShipButton", ClaimShipButton, Optional);
    fields("CommsButton", CommsButton, Optional);
    fields("CommsButtonRoot", CommsButtonRoot, Optional);
    fields("ControlPanelButtonSpacing", controlPanelButtonSpacing);
    fields("DockButton", DockButton, Optional);
    fields("DockButtonRoot", DockButtonRoot, Optional);
    fields("EnterShipButton", EnterShipButton, Optional);
    fields("HostileTargetsAudioSource", HostileTargetsAudioSource, Optional);
    fields("InGameMenuController", InGameMenuController, Optional);
    fields("InGameMenuTimeout", InGameMenuTimeout);
    fields("MatchTargetSpeedButton", MatchTargetSpeedButton, Optional);
    fields("PlayerCapacitorRoot", PlayerCapacitorRoot, Optional);
    fields("PlayerConditionController", PlayerConditionController, Optional);
    fields("PlayerHullRoot", PlayerHullRoot, Optional);
    fields("PlayerInfoObjectUIs", PlayerInfoObjectUIs);
    fields("PlayerShieldsRoot", PlayerShieldsRoot, Optional);
    fields("SectorMapButton", SectorMapButton, Optional);
    fields("ShipComponentsRoot", ShipComponentsRoot, Optional);
    fields("ShipTurnSpriteL", ShipTurnSpriteL, Optional);
    fields("ShipTurnSpriteR", ShipTurnSpriteR, Optional);
    fields("SpdLabel", SpdLabel, Optional);
    fields("SpeechModel", SpeechModel, Optional);
    fields("TargetConditionController", TargetConditionController, Optional);
    fields("TargetInfoButton", TargetInfoButton, Optional);
    fields("TargetInfoUI", TargetInfoUI, Optional);
    fields("TargetMenuButton", TargetMenuButton, Optional);
    fields("TargetMissileLockButton", TargetMissileLockButton, Optional);
    fields("TargetOrdersButton", TargetOrdersButton, Optional);
    fields("TargetRoot", TargetRoot, Optional);
    fields("ThrottleBar", ThrottleBar, Optional);
    fields("ThrottleButtonSensitivity", ThrottleButtonSensitivity);
    fields("TimeBetweenHostileTargettedMsg", TimeBetweenHostileTargettedMsg);
    fields("TractorLootButtonRoot", TractorLootButtonRoot, Optional);
    fields("TurnButtonSensitivity", TurnButtonSensitivity);
    fields("TurnButtonsFlashRoot", TurnButtonsFlashRoot, Optional);
    fields("TurnButtonsRoot", TurnButtonsRoot, Optional);
    fields("TurnSpritePositionOffset", TurnSpritePositionOffset);
    fields("TurnSpriteRoot", TurnSpriteRoot, Optional);
    fields("TurnSpriteShieldRingMultiplier", TurnSpriteShieldRingMultiplier);
    fields("TurnSpriteThreshold", TurnSpriteThreshold);
    fields("TurretGrid", TurretGrid, Optional);
    fields("UnitCompass", UnitCompass, Optional);
    fields("UnitTurnRestoreSpd", UnitTurnRestoreSpd);
    fields("UniverseMapButton", UniverseMapButton, Optional);
    fields.Operation("TargetSelectLeftButton", [this] { TargetSelectLeftButton(); });
    fields.Operation("TargetSelectRightButton", [this] { TargetSelectRightButton(); });
    fields.Operation("TryDockAtTarget", [this] { TryDockAtTarget(); });
    fields.Operation("MatchTargetSpeed", [this] { MatchTargetSpeed(); });
    fields.Operation("TargetNearestMissileLock", [this] { TargetNearestMissileLock(); });
}

// ---- Lifecycle ----

void HudScreenUI::awake() {
    // Set before the base step, so that anything this step reaches can already find the HUD.
    instance = this;
    EngineScreenUI::awake();
    if (const Ref<Canvas> canvas = GetGameObject().GetComponent<Canvas>())
        canvas->KeptWidthAspect = FlightViewKeptWidthAspect;
    bindButtons();
    // The comms and dock buttons start hidden because updateFlight, which looks after them, runs
    // only once the player has an active unit.
    if (CommsButton)
        CommsButton->GetGameObject().SetActive(false);
    if (DockButton)
        DockButton->GetGameObject().SetActive(false);
    // The preference is copied once, when the HUD is created. A later change to it does not arrive
    // through this line.
    if (const Ref<GameController> controller = GameController::GetInstance())
        LockCameraToTarget = controller->PreferCameraLock;
}

// Docking, speed matching and the missile lock are also published as operations in Describe, so a
// change to one of those methods affects both ways of calling it.
void HudScreenUI::bindButtons() {
    BindLeftClick(*this, ClaimShipButton, &HudScreenUI::ClaimCurrentTarget);
    BindLeftClick(*this, EnterShipButton, &HudScreenUI::EnterCurrentTarget);
    BindLeftClick(*this, CommsButton, &HudScreenUI::ActivateCommsWithTarget);
    BindLeftClick(*this, DockButton, &HudScreenUI::TryDockAtTarget);
    BindLeftClick(*this, TargetMissileLockButton, &HudScreenUI::TargetNearestMissileLock);
    BindLeftClick(*this, TargetInfoButton, &HudScreenUI::ShowTargetInfo);
    BindLeftClick(*this, MatchTargetSpeedButton, &HudScreenUI::MatchTargetSpeed);
    BindLeftClick(*this, TargetOrdersButton, &HudScreenUI::ShowCurrentTargetOrders);
    BindLeftClick(*this, SectorMapButton, &HudScreenUI::ShowSectorMap);
    BindLeftClick(*this, UniverseMapButton, &HudScreenUI::ShowUniverseMap);
}

void HudScreenUI::start() {
    EngineScreenUI::start();
    if (LogWrapper::LogMsgs())
        LogWrapper::Log("HUD: Start");
    const Ref<EngineWQD> engine = GetEng();
    showPlayerInfo(GetPlayerUnit() != nullptr);
    if (TargetMenuButton)
        TargetMenuButton->Interactable = currentTarget != nullptr;
    // The follow camera's lost target needs nothing of the HUD: the next frame hands it the target again.
    // A pilot who speaks on the comms screen no longer has a line waiting in the speech box.
    if (engine && engine->dialogController)
        engine->dialogController->CommsStageShown.Subscribe(
            *this, [this](DialogController&, const CommsPtr<ICommsStage>& stage) {
                // The stage, its handler and the pilot may each be missing, and then the waiting
                // speech requests stay as they are.
                const Ref<ICommsHandler> handler = stage ? stage->GetHandler() : nullptr;
                const Ref<Person> pilot = handler ? handler->GetOwnerPilot() : nullptr;
                if (pilot && SpeechModel)
                    SpeechModel->RemoveRequestsFromPilot(*pilot);
            });
    if (engine) {
        engine->PlayerUnitChanged.Subscribe(
            *this, [this](EngineWQD&, Ref<Unit> oldUnit) { onPlayerUnitChanged(std::move(oldUnit)); });
    }
    // A ship that was there before the subscription raises no event for this HUD, so it is bound
    // here. The flag stays set, so the first update binds it once more, which is harmless because
    // refreshPlayerUnit only assigns the present state again.
    if (GetPlayerUnit()) {
        playerUnitHasChanged = true;
        refreshPlayerUnit();
    }
}

// The pointer is cleared only if it still names this HUD. When a new HUD wakes before the old one
// ends, it has already put itself there and must stay.
void HudScreenUI::onDestroy() {
    // The handlers on the engine and the target go with the HUD by themselves; the engine or the target may already
    // have ended when the whole scene ends.
    if (instance == this)
        instance = nullptr;
    EngineScreenUI::onDestroy();
}

void HudScreenUI::onMadeCurrentPanel(bool navigatedForward) {
    EngineScreenUI::onMadeCurrentPanel(navigatedForward);
    const Ref<EngineWQD> engine = GetEng();
    if (!engine)
        return;
    engine->InitialiseCamerasForHud();
    // A turret bought or sold at a station changes the ship without the engine telling the HUD; coming back to
    // flight is the moment to look again, before the grid or the tractor button can use a turret that is gone.
    renewShipReferences();
}

// The tractor reference is looked up even without a ship and then becomes none, while the grid is
// refreshed only when there is a ship to show.
void HudScreenUI::renewShipReferences() {
    UpdateTractorTurretRef();
    RefreshTurretGrid();
}

void HudScreenUI::RefreshTurretGrid() {
    if (TurretGrid && GetPlayerUnit())
        TurretGrid->Refresh();
}

void HudScreenUI::onDisable() {
    EngineScreenUI::onDisable();
    ClearDesiredTurn();
    // The arcs lie in the world beside the screen, so they do not hide with it.
    if (TurnSpriteRoot)
        TurnSpriteRoot->SetActive(false);
    // A menu left open would otherwise still be the current one when the HUD is enabled again.
    if (InGameMenuController)
        InGameMenuController->SetCurrentGameMenu(nullptr);
}

bool HudScreenUI::onNavigatingBack() {
    // An open in-flight menu takes the back key first, as its own button would, so that back closes what is open.
    if (InGameMenuController && InGameMenuController->IsMenuOpen()) {
        // Goes back one menu at a time, so a nested menu takes several presses before back reaches
        // the pause menu.
        InGameMenuController->OpenPreviousMenu();
        return false;
    }
    const Ref<EngineWQD> engine = GetEng();
    const Ref<UIRoot> root = UIRoot::GetInstance();
    // With no engine the game counts as not paused.
    if (root && root->screenNavigator)
        ScreenNavigatorExtensions::ShowPauseMenu(*root->screenNavigator, engine && engine->IsPaused());
    return false;
}

// ---- The player ----

Ref<Unit> HudScreenUI::GetPlayerUnit() const {
    const Ref<EngineWQD> engine = GetEng();
    return engine ? engine->GetPlayerUnit() : nullptr;
}

// The local player is tested before the faction is asked for, so callers get none while there is
// no player.
Ref<Faction> HudScreenUI::GetPlayerFaction() const {
    const Ref<EngineWQD> engine = GetEng();
    return engine && engine->GetLocalPlayer() ? engine->GetLocalFaction() : nullptr;
}

// A missing ship, holder or turret gives none, which also overwrites the old reference, so a
// turret of the previous ship is not kept.
void HudScreenUI::UpdateTractorTurretRef() {
    const Ref<Unit> unit = GetPlayerUnit();
    const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
    playerTractorTurret = holder ? holder->GetTractorTurret() : nullptr;
}

// The bearing belonged to the old ship and would steer the new one, so it is cleared at once, and
// the menu is closed. The panels wait for the flag in update, so several changes within one frame
// cost a single rebinding.
void HudScreenUI::onPlayerUnitChanged(Ref<Unit> /*oldUnit*/) {
    ClearAutoTurnDesiredBearing();
    if (InGameMenuController)
        InGameMenuController->Close();
    if (TurretGrid && GetPlayerUnit())
        TurretGrid->Refresh();
    playerUnitHasChanged = true;
}

// Also serves the loss of the ship: the spectator, compass and condition panel are then given
// none, and the player's panels are hidden.
void HudScreenUI::refreshPlayerUnit() {
    const Ref<Unit> unit = GetPlayerUnit();
    if (const Ref<UnitSpectator> spectator = spectatorOf(GetEng()))
        spectator->SpectateTarget = unit;
    if (UnitCompass)
        UnitCompass->TargetUnit = unit;
    showPlayerInfo(unit != nullptr);
    if (PlayerConditionController) {
        PlayerConditionController->SetLocalUnit(unit.Get());
        PlayerConditionController->GetGameObject().SetActive(unit != nullptr);
    }
    UpdateTractorTurretRef();
}

// Having a ship is not enough to show an object: one that a script has hidden stays hidden through
// a change of ship.
void HudScreenUI::showPlayerInfo(bool shown) {
    for (const Ref<GameObject>& object : PlayerInfoObjectUIs)
        if (object)
            object->SetActive(shown && !isHiddenByScript(*object));
}

// Goes from component to object, since an object does not know which HudComponent it stands for.
// An object that matches no component counts as not hidden.
bool HudScreenUI::isHiddenByScript(const GameObject& object) const {
    for (const EnumEntry& entry : EnumEntries<HudComponent>()) {
        const auto component = static_cast<HudComponent>(entry.value);
        if (IsHudComponentHiddenByScript(component) && GetHudComponent(component) == &object)
            return true;
    }
    return false;
}

// ---- The target ----

void HudScreenUI::SetCurrentTarget(Unit* target) {
    // Choosing the same target again ends here, so listeners hear of real changes only and the
    // Killed handler is not added twice.
    if (target == currentTarget.Get())
        return;
    const Ref<EngineWQD> engine = GetEng();
    // Without an engine the target stays as it was, even when the call asks for none.
    if (!engine)
        return;
    // The old target is kept for two later steps: removing its Killed handler and telling the
    // listeners which unit was left.
    const Ref<Unit> oldTarget = currentTarget;
    currentTarget = target;
    if (oldTarget)
        oldTarget->Killed.UnsubscribeAll(*this);
    const Ref<UnitSpectator> spectator = spectatorOf(engine);
    // A cleared target is not passed to the spectator here. updateFlight removes it there later,
    // once HudTargetTimeout() allows.
    if (target && spectator)
        spectator->SetHudTarget(HudTarget::CreateFromUnit(target));
    const Ref<Unit> playerUnit = GetPlayerUnit();
    // None is passed on too, so the turrets lose their preference when the target is cleared.
    if (playerUnit && playerUnit->GetComponents())
        playerUnit->GetComponents()->PreferredTurretTarget = target;
    // This panel takes the target as its local unit and the player's ship as the other side.
    // TargetInfoUI below has the roles the other way round, so the arguments must not be made
    // alike.
    if (TargetConditionController) {
        TargetConditionController->SetLocalUnit(target);
        TargetConditionController->SetTargetUnit(playerUnit.Get());
    }
    if (PlayerConditionController)
        PlayerConditionController->SetTargetUnit(target);
    if (TargetInfoUI) {
        TargetInfoUI->LocalUnit = playerUnit;
        TargetInfoUI->SetForeignUnit(target);
    }
    if (target) {
        target->Killed.Subscribe(*this, &HudScreenUI::onTargetKilled);
        // Without a ship there is nothing to measure from.
        if (playerUnit)
            updateTargetDistance(*playerUnit);
    }
    // Raised after the panels are updated, so a listener finds the new target in the member and on
    // the panels, and receives the old one as the argument.
    CurrentTargetChanged.Raise(*this, oldTarget);
    // Reads the member and not the argument: a listener may have set another target during the
    // event, and the button has to match the one that holds now.
    if (TargetMenuButton)
        TargetMenuButton->Interactable = currentTarget != nullptr;
}

// Tests the unit again, so a kill reported for anything but the present target cannot clear it.
void HudScreenUI::onTargetKilled(Unit& unit, const DestroyedUnitArgs& /*args*/) {
    if (currentTarget == &unit)
        SetCurrentTarget(nullptr);
}

// Without a target the last distance stays in place, so it means something only while there is a
// target.
void HudScreenUI::updateTargetDistance(const Unit& playerUnit) {
    if (currentTarget)
        lastDistToTarget = static_cast<float>(
            (currentTarget->GetTransform().GetPosition() - playerUnit.GetTransform().GetPosition()).Length());
}

bool HudScreenUI::CurrentTargetIsPlayerCustomPathTarget() const {
    return currentTarget && UnitExtensions::IsPlayerCustomPathTarget(*currentTarget);
}

bool HudScreenUI::CurrentTargetIsPlayerMissionPathTarget() const {
    return currentTarget && UnitExtensions::IsPlayerMissionPathTarget(*currentTarget);
}

// ---- Every frame ----

void HudScreenUI::update() {
    EngineScreenUI::update();
    const Ref<Unit> playerUnit = GetPlayerUnit();
    // The flag is cleared before the rebinding, so a change of ship raised during it is kept for
    // the next frame and not lost.
    if (playerUnitHasChanged) {
        playerUnitHasChanged = false;
        refreshPlayerUnit();
    }
    // updateFlight relies on this test, because updateSpeedLabel uses the active unit without one
    // of its own.
    if (playerUnit && playerUnit->GetActiveUnit())
        updateFlight(*playerUnit);
    // Runs without a ship as well, so the target buttons still follow when the ship is lost.
    updateTargetButtons();
    // A ship that is gone, or between sectors, has no sector to map.
    WidgetExtensions::SetInteractable(SectorMapButton, playerUnit && playerUnit->GetSector());
}

void HudScreenUI::updateFlight(Unit& playerUnit) {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<UnitSpectator> spectator = spectatorOf(engine);
    // Every frame rather than on a change, so that the camera takes the target back after it dropped it.
    if (currentTarget && spectator)
        spectator->SetHudTarget(HudTarget::CreateFromUnit(currentTarget));
    // The engine is used untested because update passes in a ship that it got from this same
    // engine.
    if (ShipComponentsRoot)
        ShipComponentsRoot->Interactable = !engine->PlayerUnitAutoPilotEnabled();
    updateShipControl(playerUnit);
    updateTurnIndicator(playerUnit);
    updateDockButton();
    updateTurnButtons(playerUnit);
    updateCommsButton();
    updateSpeedLabel(playerUnit);
    if (currentTarget) {
        updateTargetDistance(playerUnit);
        return;
    }
    // With no HUD target, the spectator still keeps its unit while HudTargetTimeout() is true and
    // loses it on the first frame that returns false. A spectator target without a unit is left
    // alone.
    if (spectator && spectator->HasTarget() && spectator->GetHudTarget().GetUnit() && !spectator->HudTargetTimeout())
        spectator->RemoveTarget();
}

void HudScreenUI::updateSpeedLabel(const Unit& playerUnit) {
    if (!SpdLabel)
        return;
    const Ref<Rigidbody> body = playerUnit.GetActiveUnit()->GetUnitRigidBody();
    if (!body) {
        SpdLabel->Text.clear();
        return;
    }
    // Halves go to the even number, as the readout always has.
    SpdLabel->Text = std::to_string(static_cast<long long>(std::nearbyint(body->GetVelocity().Length())));
}

// ---- Scanning, for the game ----

void HudScreenUI::UpdateInactive() {
    // Runs the automatic scanner alone, without the rest of the frame's work, and does nothing
    // without a ship.
    if (const Ref<Unit> unit = GetPlayerUnit(); unit && AutoScanner)
        AutoScanner->UpdateTargetting(*unit);
}

void HudScreenUI::SetAutoCloseMenu(bool autoClose) {
    if (InGameMenuController)
        InGameMenuController->AutoCloseMenu = autoClose;
}

// With no automatic scanner the answer is false, the same as for a unit it has not scanned.
bool HudScreenUI::IsUnitInScanCache(const Unit& unit) const {
    return AutoScanner && AutoScanner->IsUnitInScanCache(unit);
}

void HudScreenUI::ClearScanTargetCache() {
    if (AutoScanner)
        AutoScanner->ClearTargetCache();
}

// ---- Static tests ----

bool HudScreenUI::IsViewportPositionInScreen(const Vec3& screenPos) {
    // Viewport coordinates run from 0 up to but not including 1, and z is the depth in front of
    // the camera. So (0, 0, 10) is in, (1, 0.5, 10) is just out, and (0.5, 0.5, -3) fails because
    // it lies behind the camera.
    return screenPos.x >= 0 && screenPos.x < 1 && screenPos.y >= 0 && screenPos.y < 1 && screenPos.z > 0;
}

bool HudScreenUI::CanShowOrdersForUnit(const Unit& unit) {
    // The class and the faction may both be missing, and either gap gives false. Stations and
    // other unit types fail on the type, and ships of other factions on the faction test.
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    return unit.GetUnitType() == UnitType::Ship && unit.GetFaction() && unit.GetFaction()->IsPlayerFaction() &&
           unitClass && unitClass->shipType == ShipType::Normal;
}

} // namespace gatewake
