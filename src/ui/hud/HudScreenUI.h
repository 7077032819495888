#pragma once

#include "game/engine/interface/HudComponent.h"
#include "game/engine/interface/HudScreen.h"
#include "platform/core/Vec3.h"
#include "platform/scene/KeptFinds.h"
#include "ui/framework/EngineScreenUI.h"

#include <array>
#include <functional>
#include <limits>
#include <vector>

namespace gatewake {

class AudioSource;
class Button;
class CanvasGroup;
class Faction;
class GameObject;
class HUDScannerDisplayList;
class HudAutoScanner;
class HudScanner;
class InGameMenuControllerUI;
class Label;
class Slider;
class Sprite;
class TargetInScreenSelector;
class TargetInViewSelector;
class TractorTurretComponent;
class TurretGridUI;
class UnitCompass;
class UnitConditionControllerUI;
class UnitInfoUI;
class UnitSpectator;
struct DestroyedUnitArgs;

/// The in-flight screen: the root of the navigation stack while the player flies. It holds the HUD's target, turns
/// the keys, pointer, tilt and turn buttons into steering and throttle for the player's ship, keeps its own buttons
/// and labels up to date, and points the HUD's widgets at one another. One per world scene.
class HudScreenUI : public EngineScreenUI<HudScreen> {
public:
    /// Handler type of `CurrentTargetChanged`: the HUD and the target before.
    using PlayerTargetChangedHandler = std::function<void(HudScreen&, Ref<Unit>)>;

    /// Interval at which the dock button is evaluated again, in seconds.
    static constexpr float timeBetweenCanDockCheck = 1.0f;
    /// A repeated dock request at the same unit within this many seconds is ignored.
    static constexpr float DockRequestRepeatTime = 3.0f;
    /// Auto-turn starts and arrives within this many degrees.
    static constexpr float AutoTurnArrivalAngle = 0.1f;

    /// The HUD of the world scene, or none outside one.
    static Ref<HudScreenUI> GetInstance() { return instance; }
    /// Scratch list that the target selectors refill on every use; no caller may hold on to its contents.
    static std::vector<Ref<Unit>>& GetNextUnitCache() { return nextUnitCache; }
    /// Forgets the HUD and the scratch list, between runs of the game in one process.
    static void ResetStatics();

    // ---- Scene references and settings, in the order of the scene's fields ----

    /// Picks a target under a screen point.
    Ref<gatewake::TargetInScreenSelector> TargetInScreenSelector;
    /// Collects the units around the player.
    Ref<HudScanner> Scanner;
    /// The periodic scan and its cache.
    Ref<HudAutoScanner> AutoScanner;
    /// Picks the target nearest the view direction.
    Ref<gatewake::TargetInViewSelector> TargetInViewSelector;
    /// The scanner list.
    Ref<HUDScannerDisplayList> ScannerDisplayList;
    /// A pointer selection that hits nothing clears the target.
    bool AllowDeselectTargetWithMouse = false;
    /// Steering input is accepted.
    bool AllowPlayerSteering = true;
    /// Pointer target selection and automatic target picking are allowed.
    bool AllowPlayerTargetting = true;
    /// Throttle input is accepted.
    bool AllowPlayerThrottle = true;
    Ref<Button> ClaimShipButton;
    Ref<Button> CommsButton;
    /// HUD element `CommsButton`.
    Ref<GameObject> CommsButtonRoot;
    /// World yaw, in degrees, that auto-turn steers to.
    float DesiredAngleY = 0;
    Ref<Button> DockButton;
    /// HUD element `DockButton`.
    Ref<GameObject> DockButtonRoot;
    Ref<Button> EnterShipButton;
    /// Warning sound when an AI pilot targets the player.
    Ref<AudioSource> HostileTargetsAudioSource;
    /// The in-game menus.
    Ref<InGameMenuControllerUI> InGameMenuController;
    /// Seconds that an open in-game menu panel stays open untouched.
    float InGameMenuTimeout = 5;
    /// The follow camera turns toward the target; set at creation from the player's preference.
    bool LockCameraToTarget = false;
    Ref<Button> MatchTargetSpeedButton;
    /// HUD element `PlayerCapacitor`.
    Ref<GameObject> PlayerCapacitorRoot;
    /// The player's shield and hull display.
    Ref<UnitConditionControllerUI> PlayerConditionController;
    /// HUD element `PlayerHull`.
    Ref<GameObject> PlayerHullRoot;
    /// Objects shown only while the player has a ship.
    std::vector<Ref<GameObject>> PlayerInfoObjectUIs;
    /// HUD element `PlayerShields`.
    Ref<GameObject> PlayerShieldsRoot;
    /// Optional.
    Ref<Button> SectorMapButton;
    /// The ship's component controls; HUD element `PlayerComponents`.
    Ref<CanvasGroup> ShipComponentsRoot;
    /// Left and right auto-turn indicators.
    Ref<GameObject> ShipTurnSpriteL;
    Ref<GameObject> ShipTurnSpriteR;
    /// Speed readout, optional; HUD element `PlayerSpdLabel`.
    Ref<Label> SpdLabel;
    /// The pilot speech model of the HUD; the game reaches it through the HUD.
    Ref<gatewake::SpeechModel> SpeechModel;
    /// The target's shield and hull display, optional.
    Ref<UnitConditionControllerUI> TargetConditionController;
    Ref<Button> TargetInfoButton;
    /// The target's information panel, optional.
    Ref<UnitInfoUI> TargetInfoUI;
    /// Opens the target menu; interactable only with a current target.
    Ref<Button> TargetMenuButton;
    Ref<Button> TargetMissileLockButton;
    Ref<Button> TargetOrdersButton;
    /// HUD element `TargetPanel`.
    Ref<GameObject> TargetRoot;
    /// HUD element `ThrottleBar`.
    Ref<Slider> ThrottleBar;
    /// Throttle per second of the throttle keys and buttons.
    float ThrottleButtonSensitivity = 0.5f;
    /// Least seconds between two targetted warnings.
    float TimeBetweenHostileTargettedMsg = 10;
    /// HUD element `TractorLoot`.
    Ref<GameObject> TractorLootButtonRoot;
    /// Turn per second of the turn keys and buttons.
    float TurnButtonSensitivity = 1;
    /// HUD element `TurnButtons`.
    Ref<GameObject> TurnButtonsFlashRoot;
    /// The on-screen turn buttons, shown on touch devices without tilt.
    Ref<GameObject> TurnButtonsRoot;
    /// Offset of the turn indicator from the ship's position.
    Vec3 TurnSpritePositionOffset{0, -4, 0};
    /// Holder of the turn indicators.
    Ref<GameObject> TurnSpriteRoot;
    /// Scale of the turn indicator relative to the ship's shield ring radius.
    float TurnSpriteShieldRingMultiplier = 1;
    /// The turn indicator shows only above this bearing, in degrees.
    float TurnSpriteThreshold = 5;
    /// The weapon grid.
    Ref<TurretGridUI> TurretGrid;
    /// The compass ring, optional; HUD element `Compass`.
    Ref<gatewake::UnitCompass> UnitCompass;
    /// Turn per second at which an untouched turn command returns to zero.
    float UnitTurnRestoreSpd = 0.5f;
    /// Optional.
    Ref<Button> UniverseMapButton;

    void Describe(Fields& fields) override;

    // ---- The target ----

    Ref<Unit> GetCurrentTarget() const override { return currentTarget; }
    /// Nothing happens for the present target or without an engine; otherwise the camera, the player's turrets and
    /// the target widgets follow the new target and `CurrentTargetChanged` is raised.
    void SetCurrentTarget(Unit* target) override;
    float GetLastDistToTarget() const override { return lastDistToTarget; }
    /// The target is the unit at the end of the player's own waypoint path.
    bool CurrentTargetIsPlayerCustomPathTarget() const;
    /// The target is the unit at the end of the player's mission path.
    bool CurrentTargetIsPlayerMissionPathTarget() const;

    // ---- The player ----

    /// The engine's player unit, or none without an engine.
    Ref<Unit> GetPlayerUnit() const;
    /// The local player's faction, or none.
    Ref<Faction> GetPlayerFaction() const;
    Ref<TractorTurretComponent> GetPlayerTractorTurret() const { return playerTractorTurret; }
    void UpdateTractorTurretRef() override;
    void RefreshTurretGrid() override;
    Ref<Faction> GetLastTargettedByFaction() const { return lastTargettedByFaction; }
    float GetLastTargettedByTime() const { return lastTargettedByTime; }
    int GetControlPanelButtonSpacing() const { return controlPanelButtonSpacing; }
    void SetControlPanelButtonSpacing(int spacing) { controlPanelButtonSpacing = spacing; }

    bool GetAllowPlayerSteering() const override { return AllowPlayerSteering; }
    void SetAllowPlayerSteering(bool allow) override { AllowPlayerSteering = allow; }
    bool GetAllowPlayerTargetting() const override { return AllowPlayerTargetting; }
    void SetAllowPlayerTargetting(bool allow) override { AllowPlayerTargetting = allow; }
    bool GetAllowPlayerThrottle() const override { return AllowPlayerThrottle; }
    void SetAllowPlayerThrottle(bool allow) override { AllowPlayerThrottle = allow; }
    bool GetLockCameraToTarget() const override { return LockCameraToTarget; }
    void SetLockCameraToTarget(bool lock) override { LockCameraToTarget = lock; }
    Ref<gatewake::SpeechModel> GetSpeechModel() const override { return SpeechModel; }

    // ---- Steering ----

    /// Auto-turn steers on desktops; touch devices turn with buttons or tilt.
    bool AutoTurnEnabled() const;
    bool GetAutoTurnAngularArrived() const { return autoTurnAngularArrived; }
    void SetAutoTurnAngularArrived(bool arrived) { autoTurnAngularArrived = arrived; }
    /// `DesiredAngleY` less the ship's yaw, in [-180, 180).
    float GetDesiredBearing() const { return desiredBearing; }
    /// Unless arrived, makes the ship's present heading the goal and marks auto-turn arrived.
    void ClearAutoTurnDesiredBearing() override;
    void ClearDesiredTurn() override;
    /// Starts auto-turn toward a world point.
    void SetAutoTurnDesiredAngleY(const Vec3& worldPosition);
    /// Starts auto-turn toward a world yaw, unless it is within `AutoTurnArrivalAngle` of the present heading.
    void SetAutoTurnDesiredAngleY(float angleY);

    // ---- Pointer ----

    /// A left click on the flight view: on touch devices it selects, on desktops it turns toward the clicked point
    /// of the flight plane.
    void TargetSelectLeftButton();
    /// A right click on the flight view selects the unit under it.
    void TargetSelectRightButton();
    /// Selects the unit under a screen point; false when the target stays as it was.
    bool GetTargetAtMouse(const Vec3& touchPosition);
    /// Whether a viewport point lies on the screen and in front of the camera.
    static bool IsViewportPositionInScreen(const Vec3& screenPos);
    /// A ship of the player's of the normal kind.
    static bool CanShowOrdersForUnit(const Unit& unit);
    bool isMouseOverHUD() const { return false; }

    // ---- Scanning, for the game ----

    void UpdateInactive() override;
    void SetAutoCloseMenu(bool autoClose) override;
    bool IsUnitInScanCache(const Unit& unit) const override;
    void ClearScanTargetCache() override;

    // ---- Actions of the HUD's buttons ----

    void TryDockAtTarget();
    void ActivateCommsWithTarget();
    void EnterCurrentTarget();
    void ClaimCurrentTarget();
    void MatchTargetSpeed();
    void ShowTargetInfo();
    void ShowCurrentTargetOrders();
    void ShowSectorMap();
    void ShowUniverseMap();
    void TargetNearestMissileLock();

    /// The target has a hangar that takes the ship, is friendly, dockable and in range, and docking is allowed.
    bool CanRequestDockAtUnit(const Unit* playerUnit, const Unit* targetUnit) const;
    bool AllowDockAtTarget(const Unit* playerUnit, const Unit* targetUnit) const;
    /// The gap between the two shield rings is below the docking distance.
    bool IsInDockableRangeOf(const Unit& playerUnit, const Unit& dockUnit) const;
    /// `distance` is centre to centre from the player's ship.
    bool CanEnterUnit(const Unit* unit, float distance) const;
    /// Without a player ship nothing can be claimed.
    bool CanClaimUnit(const Unit* unit, float distance) const;
    /// The target has someone to talk to.
    bool ShouldShowCommsButton() const;

    /// Ignored for a cloaked or docked source or a docked player; otherwise the player is in combat and a warning
    /// sounds and shows at most once each `TimeBetweenHostileTargettedMsg`.
    void NotifyPlayerTargettedByAI(Unit& sourceUnit) override;

    Ref<GameObject> GetHudComponent(HudComponent component) const override;
    void SetHudComponentVisible(HudComponent component, bool visible) override;
    /// A script hid the element, and only a script shows it again.
    bool IsHudComponentHiddenByScript(HudComponent component) const {
        return hiddenByScript.at(static_cast<std::size_t>(component));
    }

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;
    /// Steps back through an open in-flight menu, or else opens the pause menu, and stays. The navigator asks the root
    /// screen too, though it has nothing to go back to.
    bool onNavigatingBack() override;
    void onMadeCurrentPanel(bool navigatedForward) override;

private:
    // HudScreenUI.cpp
    void bindButtons();
    void onPlayerUnitChanged(Ref<Unit> unit);
    void refreshPlayerUnit();
    void showPlayerInfo(bool shown);
    /// The object shows an element that a script hid.
    bool isHiddenByScript(const GameObject& object) const;
    void onTargetKilled(Unit& unit, const DestroyedUnitArgs& args);
    void updateFlight(Unit& playerUnit);
    void updateSpeedLabel(const Unit& playerUnit);
    void updateTargetDistance(const Unit& playerUnit);
    void renewShipReferences();

    // HudScreenUI_Input.cpp
    void updateShipControl(Unit& playerUnit);
    void updateKeys(Unit& playerUnit);
    void updateTilt(Unit& playerUnit);
    void relaxTurn(Unit& playerUnit);
    void updateAutoTurn(Unit& playerUnit);
    void arriveAutoTurn(Unit& playerUnit);
    void recomputeDesiredBearing(const Unit& playerUnit);
    void updateTurnIndicator(const Unit& playerUnit);

    // HudScreenUI_Buttons.cpp
    void updateDockButton();
    void updateCommsButton();
    void updateTurnButtons(const Unit& playerUnit);
    void updateTargetButtons();

    static inline Ref<HudScreenUI> instance;
    static inline std::vector<Ref<Unit>> nextUnitCache;

    int controlPanelButtonSpacing = 3;
    Ref<Unit> currentTarget;
    float desiredBearing = 0;
    bool autoTurnAngularArrived = true;
    float lastDistToTarget = 0;
    float lastPlayedHostileTargetsBeep = std::numeric_limits<float>::lowest();
    float lastRequestDockTime = 0;
    Ref<Unit> lastRequestedDock;
    Ref<Faction> lastTargettedByFaction;
    float lastTargettedByTime = 0;
    float newDesiredTurn = 0;
    float nextCanDockCheck = 0;
    Ref<TractorTurretComponent> playerTractorTurret;
    bool playerUnitHasChanged = false;
    bool commsButtonShown = false;
    /// Kept apart from what the HUD shows by itself, so that a hidden dock or comms button stays hidden when a target
    /// would show it.
    std::array<bool, HudComponentCount> hiddenByScript{};
    /// The picture of each turn arc, drawn to the part of the turn still to go.
    KeptFinds<Ref<Sprite>> turnPictures;
};

} // namespace gatewake
