/*
 * Follows the local player: the unit it occupies, the screens and cameras that go with it, the
 * time scale and the combat state. A new player passes through SetLocalPlayer to
 * onLocalPlayerChanged, which reports the occupied unit first and the piloting state second.
 * SetUIFromPlayerStatus then picks dock screens, HUD or end screen from the world's state and the
 * player's unit. Most queries build on GetPlayerUnit, which gives null when player, person or unit
 * is missing. Two spectators share the camera work, and the code that starts one switches the
 * other off.
 */
#include "game/combat/effects/CameraSpectator.h"
#include "game/combat/effects/MainCamera.h"
#include "game/combat/effects/UnitSpectator.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/CurrentUnitChanger.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/DockUI.h"
#include "game/engine/interface/EndGameUI.h"
#include "game/engine/interface/HudScreen.h"
#include "game/engine/interface/ScreenNavigator.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/WorldPlayerPermissions.h"
#include "game/engine/sound/AudioHelper.h"
#include "game/engine/sound/DockAmbientSoundPlayer.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerConditionRenderer.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/DestroyedUnitArgs.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

#include <algorithm>

namespace gatewake {

namespace {

/// The level of the player's verbose lines.
constexpr int PlayerVerboseLevel = 1;

Ref<ScreenNavigator> getScreenNavigator() {
    const Ref<UIController> ui = UIController::GetInstance();
    return ui ? ui->GetScreenNavigator() : nullptr;
}

std::string unitTextOrNull(const Unit* unit) {
    return unit ? unit->ToString() : "NULL";
}

} // namespace

// The test comes after the caller has built its text, so the formatting is paid for even when
// logging is off.
void EngineWQD::logVerbose(std::string_view message) const {
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(message, &GetGameObject(), PlayerVerboseLevel);
}

// ---- Queries ----

Ref<Faction> EngineWQD::GetLocalFaction() const {
    // A player without a person counts as having no faction, so callers need to test only the
    // result.
    return localPlayer && localPlayer->GetPerson() ? localPlayer->GetFaction() : nullptr;
}

// A unit returned from here proves that localPlayer and its person exist. IsPlayerPilot,
// PlayerUnitAutoPilotEnabled, PilotCurrentUnit and others use both without a test of their own, so
// that guarantee must hold.
Ref<Unit> EngineWQD::GetPlayerUnit() const {
    if (!localPlayer || !localPlayer->GetPerson())
        return nullptr;
    return localPlayer->GetPerson()->GetCurrentUnit();
}

Ref<Unit> EngineWQD::GetPlayerRootUnit() const {
    const Ref<Unit> unit = GetPlayerUnit();
    return unit ? unit->GetRootUnit() : nullptr;
}

// A pilot in a docked unit doesn't count, which also keeps the HUD hidden and dialog back while
// docked.
bool EngineWQD::IsPlayerPilot() const {
    const Ref<Unit> unit = GetPlayerUnit();
    return unit && localPlayer->GetPerson()->IsPilot() && !unit->IsDocked();
}

bool EngineWQD::IsPlayerPilotAndHudCurrentPanel() const {
    return IsPlayerPilot() && hud && hud->IsCurrentScreen();
}

bool EngineWQD::PlayerUnitAutoPilotEnabled() const {
    const Ref<Unit> unit = GetPlayerUnit();
    if (!unit || !unit->GetComponents())
        return false;
    const Ref<Person> pilot = unit->GetComponents()->GetPilot();
    // Autopilot here means that someone other than the player's person sits in the pilot's seat.
    // An empty seat gives false.
    return pilot && pilot != localPlayer->GetPerson();
}

bool EngineWQD::IsPlayerUnitOwnedByPlayer() const {
    const Ref<Unit> unit = GetPlayerUnit();
    // The unit's faction is tested first, because a unit without a faction would otherwise equal a
    // missing local faction and pass as the player's own.
    return unit && unit->GetFaction() && unit->GetFaction() == GetLocalFaction();
}

bool EngineWQD::IsPlayerRootUnitOwnedByPlayer() const {
    const Ref<Unit> root = GetPlayerRootUnit();
    return root && root->GetFaction() && root->GetFaction() == GetLocalFaction();
}

bool EngineWQD::IsPlayerUnitDocked() const {
    const Ref<Unit> unit = GetPlayerUnit();
    return unit && unit->IsDocked();
}

bool EngineWQD::AllowUiMessagesNavigation() const {
    if (!localPlayer || !world)
        return false;
    const Ref<WorldPlayerPermissions> permissions = world->GetPermissions();
    return permissions && permissions->AllowDockUIMessages;
}

Ref<DockUI> EngineWQD::GetDockUI() const {
    // The shared instance is a fallback for when no dock UI has been set, and it is not stored.
    return dockUI ? dockUI : DockUI::GetInstance();
}

Ref<CameraSpectator> EngineWQD::GetCameraSpectator() const {
    const Ref<GameController> controller = GameController::GetInstance();
    if (!controller || !controller->GetMainCamera())
        return nullptr;
    return controller->GetMainCamera()->GetComponent<CameraSpectator>();
}

Ref<GameObject> EngineWQD::getMainCameraObject() const {
    // The engine's own camera has priority, and the controller's is used only when none is set.
    // GetCameraSpectator looks at the controller's camera alone.
    if (mainCamera)
        return mainCamera->GetGameObject();
    const Ref<GameController> controller = GameController::GetInstance();
    if (!controller || !controller->GetMainCamera())
        return nullptr;
    return controller->GetMainCamera()->GetGameObject();
}

// ---- Local player and the unit it occupies ----

void EngineWQD::SetLocalPlayer(Ref<GamePlayer> player) {
    // Setting the same player again changes nothing, so a killed flag already set stays set.
    if (player == localPlayer)
        return;
    const Ref<GamePlayer> oldPlayer = localPlayer;
    localPlayer = player;
    // The flag belongs to the previous player and must not carry over to the new one.
    localPlayerKilled = false;
    if (localPlayer)
        localPlayer->Bind(this);
    onLocalPlayerChanged(oldPlayer);
}

void EngineWQD::SetHud(Ref<HudScreen> newHud) {
    if (newHud == hud)
        return;
    hud = newHud;
    const Ref<GameController> controller = GameController::GetInstance();
    // The setting is copied once, when the HUD is set. A later change to the controller's value
    // has to be passed to the HUD separately.
    if (hud && controller)
        hud->SetAutoCloseMenu(controller->AutoCloseInGameMenu);
}

void EngineWQD::onLocalPlayerChanged(Ref<GamePlayer> oldPlayer) {
    logVerbose(Format("{0}: LocalPlayer changed from \"{1}\" to \"{2}\"", *this, oldPlayer, localPlayer));
    if (!localPlayer || !localPlayer->GetPerson())
        return;
    Person& person = *localPlayer->GetPerson();
    if (person.GetCurrentUnit())
        NotifyLocalPlayerChangedCurrentUnit(nullptr);
    const Ref<Unit> unit = person.GetCurrentUnit();
    const Ref<UnitComponentHolder> ship = person.IsPilot() && unit ? unit->GetComponents() : nullptr;
    NotifyLocalPlayerChangedPilotting(ship.Get(), person.IsPilot());
}

void EngineWQD::NotifyLocalPlayerChangedCurrentUnit(Ref<Unit> oldUnit) {
    // The person must already hold the new unit when this is called, since it is read from the
    // player and only the old one is passed in. Either may be null.
    const Ref<Unit> newUnit = GetPlayerUnit();
    logVerbose(Format("{0}: changing player CurrentUnit from: {1} to {2}", *this, unitTextOrNull(oldUnit.Get()),
                      unitTextOrNull(newUnit.Get())));
    if (unitSpectator)
        unitSpectator->SpectateTarget = newUnit;
    if (oldUnit) {
        oldUnit->Killed.Unsubscribe(*this, &EngineWQD::onPlayerUnitKilled);
        oldUnit->SectorChanged.Unsubscribe(*this, &EngineWQD::onPlayerUnitSectorChanged);
    }
    if (newUnit) {
        if (hud)
            hud->SetCurrentTarget(nullptr);
        if (unitSpectator)
            unitSpectator->RemoveTarget();
        newUnit->Killed.Subscribe(*this, &EngineWQD::onPlayerUnitKilled);
        newUnit->SectorChanged.Subscribe(*this, &EngineWQD::onPlayerUnitSectorChanged);
        // The unit may have entered its sector before the subscription above, and no event would
        // come for that. Calling the handler directly gets the sector discovered.
        if (newUnit->GetSector())
            onPlayerUnitSectorChanged(*newUnit, nullptr);
        const Ref<Faction> playerFaction = GetLocalFaction();
        const Ref<Faction> unitFaction = newUnit->GetFaction();
        // Entering another faction's unit makes sure that this faction holds an attitude towards
        // the player's.
        if (playerFaction && unitFaction && unitFaction != playerFaction)
            unitFaction->CreateAttitudeIfNone(*playerFaction);
        localPlayer->RegisterUnitVisited(newUnit.Get());
        // During loading this is skipped, so missions are not topped up in a world that is still
        // incomplete.
        if (LoadedAndReady)
            TryReplenishRootUnitMissions();
    }
    if (AmbientSoundPlayer)
        AmbientSoundPlayer->CurrentShip = newUnit;
    // Raised last, when handlers, sector and ambient sound already match the new unit. Only the
    // old unit is passed, so subscribers ask the engine for the new one.
    PlayerUnitChanged.Raise(*this, oldUnit);
}

void EngineWQD::onPlayerUnitSectorChanged(Unit&, Sector*) {
    // The arguments are ignored and the sector is read from the player's current unit, which is
    // why the direct call can pass null as the old sector.
    const Ref<Unit> unit = GetPlayerUnit();
    if (unit && unit->GetSector() && GetLocalFaction()) {
        if (const Ref<FactionDiscovery> discovery = GetLocalFaction()->GetDiscovery())
            discovery->DiscoverSector(*unit->GetSector());
    }
    if (hud)
        hud->SetCurrentTarget(nullptr);
}

void EngineWQD::onPlayerUnitKilled(Unit& unit, const DestroyedUnitArgs& args) {
    // Stored before the event, so a subscriber can already find the animation on the engine.
    playerDestructionAnimation = args.Animation;
    PlayerUnitDestroyed.Raise(*this, unit);
}

void EngineWQD::NotifyLocalPlayerChangedPilotting(UnitComponentHolder* ship, bool isPilotting) {
    if (!ship)
        return;
    // The renderer is shown only while the player pilots, and it is given its unit only then.
    if (ShieldNHullRenderer) {
        ShieldNHullRenderer->GetGameObject().SetActive(isPilotting);
        if (isPilotting)
            ShieldNHullRenderer->SetUnit(ship->GetUnit().Get());
    }
    // Taking the controls powers the components up. Giving them up does not power them down here.
    if (isPilotting)
        ship->SetComponentsPowered(true);
}

void EngineWQD::NotifyLocalPlayerKilled() {
    // The engine's own state is settled before the world is told, so anything the world reads back
    // is current. SetLocalPlayer clears the killed flag when a different player comes in.
    playerInCombat = false;
    localPlayerKilled = true;
    if (world)
        world->NotifyLocalPlayerKilled();
}

void EngineWQD::ChangePlayerUnit(Unit& unit) {
    if (!UnitChanger || !localPlayer || !localPlayer->GetPerson())
        return;
    UnitChanger->ChangeUnit(*localPlayer->GetPerson(), unit);
}

void EngineWQD::PilotCurrentUnit() {
    const Ref<Unit> unit = GetPlayerUnit();
    if (unit && unit->GetComponents())
        unit->GetComponents()->SetPilot(localPlayer->GetPerson().Get());
    // The HUD is shown even if there was no unit to take control of.
    ShowHud();
}

// ---- Screens ----

void EngineWQD::SetUIFromPlayerStatus() {
    if (!world)
        return;
    // Only Playing and Complete change screens. Intro and Completing leave whatever is showing.
    switch (world->GetObjectiveState()) {
    case ScenarioState::Playing: {
        // A world without a player, such as the victory scene, keeps the screens it shows.
        if (!localPlayer)
            return;
        const Ref<Unit> unit = GetPlayerUnit();
        if (!unit) {
            Log::Error("Cannot set UI state. No current player unit");
            return;
        }
        // A destroyed unit keeps the current screens, so neither dock UI nor HUD cuts in at that
        // point.
        if (unit->IsDestroyed())
            return;
        const Ref<UnitClass> unitClass = unit->GetUnitClass();
        const bool isPilotable = unitClass && unitClass->IsPilottable;
        const bool pilotsIt = localPlayer->GetPerson()->IsPilot();
        // The HUD needs an undocked, pilotable unit that the player either pilots or owns. Riding
        // in another faction's ship gives the dock UI, while riding in a ship of the player's
        // faction gives the HUD. A unit that can't be piloted gives the dock UI whoever owns it.
        if (unit->IsDocked() || !isPilotable || (!pilotsIt && !IsPlayerUnitOwnedByPlayer()))
            ShowDockUI();
        else
            ShowHud();
        return;
    }
    case ScenarioState::Complete: {
        const Ref<ScreenNavigator> navigator = getScreenNavigator();
        // Activates the end screen if the navigator has it loaded, and otherwise does nothing.
        if (const Ref<EndGameUI> endGame = navigator ? navigator->GetLoadedScreen<EndGameUI>() : nullptr)
            endGame->GetScreenObject().SetActive(true);
        return;
    }
    case ScenarioState::Intro:
    case ScenarioState::Completing:
        return;
    }
}

void EngineWQD::ShowHud() {
    // The sector is switched before the HUD opens, so the HUD starts on the scene the unit is in.
    SetActiveSceneToPlayerUnit();
    if (const Ref<ScreenNavigator> navigator = getScreenNavigator())
        navigator->NavigateToRootScreen(hud.Get());
    TrySetCameraSpectatorEnabled(false);
    TrySetUnitSpectatorEnabled(true);
    if (localPlayer && WaypointController)
        WaypointController->RefreshAllPaths();
}

void EngineWQD::ShowDockUI() {
    const Ref<DockUI> dock = GetDockUI();
    if (!dock) {
        Log::Error("Cannot show DockUI. NullReference");
        return;
    }
    CreateIntroFader();
    dock->NavigateToInitialScreen();
}

void EngineWQD::SetActiveSceneToPlayerUnit() {
    const Ref<Unit> unit = GetPlayerUnit();
    // Without the comparison, each opening of the HUD would log and set the same sector again.
    if (!unit || unit->GetSector() == activeSector)
        return;
    logVerbose(Format("Engine setting scene to player scene: {0}", unit->GetSector()));
    SetActiveSector(unit->GetSector());
}

void EngineWQD::hideHud() {
    if (hud)
        hud->GetScreenObject().SetActive(false);
}

void EngineWQD::SetHudVisibility() {
    // Switches only the screen object on or off. The navigator is not told and keeps its current
    // screen.
    if (hud)
        hud->GetScreenObject().SetActive(ShouldHudBeVisible());
}

bool EngineWQD::ShouldHudBeVisible() const {
    return localPlayer && IsPlayerPilot();
}

// ---- Cameras ----

void EngineWQD::InitialiseCamerasForHud() {
    TrySetCameraSpectatorEnabled(false);
    TrySetUnitSpectatorEnabled(true);
}

void EngineWQD::TrySetCameraSpectatorEnabled(bool enabled) {
    if (const Ref<CameraSpectator> spectator = GetCameraSpectator())
        spectator->SetEnabled(enabled);
}

void EngineWQD::TrySetUnitSpectatorEnabled(bool enabled) {
    // Leaving early when nothing changes means the camera snaps only when the spectator is really
    // switched on, not each time the HUD is shown.
    if (!unitSpectator || unitSpectator->IsEnabled() == enabled)
        return;
    unitSpectator->SetEnabled(enabled);
    if (enabled)
        SnapUnitSpectatorToTarget();
    else
        unitSpectator->RemoveTarget();
}

void EngineWQD::SnapUnitSpectatorToTarget() {
    if (!unitSpectator)
        return;
    // The desired pose has to be updated first, or the camera would jump to the one left from
    // earlier.
    unitSpectator->UpdateDesiredCameraOrientation();
    unitSpectator->MoveCameraToDesired(true);
}

// The three flags limit what ChooseState may pick, so they and the target are set before it is
// called. The sector is switched and the unit spectator turned off even if no camera spectator is
// then found.
void EngineWQD::CameraStartSpectateUnit(Unit* unit, bool allowFlyby, bool allowViewport, bool allowOrbit) {
    if (!unit) {
        Log::Error("CameraStartOrbitUnit: Null Unit");
        return;
    }
    SetActiveSector(unit->GetSector());
    TrySetUnitSpectatorEnabled(false);
    const Ref<CameraSpectator> spectator = GetCameraSpectator();
    if (!spectator) {
        Log::Error("Cannot find CameraSpectator");
        return;
    }
    spectator->SetEnabled(true);
    spectator->AllowFlyby = allowFlyby;
    spectator->AllowViewport = allowViewport;
    spectator->AllowOrbit = allowOrbit;
    spectator->SetTarget(&unit->GetGameObject());
    spectator->ChooseState();
}

void EngineWQD::CameraStartOrbitUnit(Unit* unit) {
    CameraStartSpectateUnit(unit, false, false, true);
}

void EngineWQD::CameraOrbitPlayerUnit() {
    // Without a player unit this passes null, which ends in a logged error and leaves the cameras
    // alone.
    CameraStartOrbitUnit(GetPlayerUnit().Get());
}

void EngineWQD::MoveCamera(const Vec3& position) {
    const Ref<GameController> controller = GameController::GetInstance();
    if (controller && controller->GetMainCamera())
        controller->GetMainCamera()->GetTransform().SetPosition(position);
    // Raised even when there was no camera to move, so subscribers can't take it as proof that one
    // exists.
    CameraMoved.Raise(*this);
}

void EngineWQD::OnCameraMoved() {
    CameraMoved.Raise(*this);
}

// ---- Time ----

bool EngineWQD::IsPaused() const {
    return Time::GetScale() == 0;
}

void EngineWQD::SetPaused(bool paused) {
    // Resuming sets the scale to 1, not to what it was before the pause: a scale of 4 comes back
    // as 1.
    Time::SetScale(paused ? 0 : 1);
}

void EngineWQD::Pause() {
    SetPaused(true);
}

void EngineWQD::Resume() {
    SetPaused(false);
}

// Raises the scale by one frame's step, so it has to be called on each frame in which compression
// should grow. At scale 2 with a rate of 3 and a frame time of 0.04, the scale becomes 2.12,
// capped at MaxTimeScale. While paused the frame time is 0, and the scale stays at 0.
void EngineWQD::AddPlayerTimeCompression() {
    playerTimeCompression = true;
    playerAddedTimeCompression = true;
    const GameSettings& settings = GetGameSettings();
    // By the scaled frame time, as the ease back is: both go faster at a higher scale.
    Time::SetScale(std::min(settings.MaxTimeScale, Time::GetScale() + settings.TimeScaleChangeRate * Time::Delta()));
}

// Can be asked before an engine exists, and the answer is then false.
bool EngineWQD::IsPlayerTimeCompressionInForce() {
    return instance && instance->playerTimeCompression;
}

void EngineWQD::RestoreTimeScale(float scale, bool timeCompression) {
    Time::SetScale(scale);
    // Compression is restored only with a scale of at least 1. A stored scale of 4 keeps the flag,
    // while 0.5 drops it.
    playerTimeCompression = timeCompression && scale >= 1;
}

void EngineWQD::RestoreTimeScaleOnEngine(float scale, bool timeCompression) {
    if (instance)
        instance->RestoreTimeScale(scale, timeCompression);
    else
        Time::SetScale(scale);
}

// ---- Combat state and sounds ----

void EngineWQD::NotifyPlayerInCombat() {
    // Combat counts only while the scenario is being played. Each report moves the timeout
    // forward, so continued fighting keeps the state alive.
    if (!world || world->GetObjectiveState() != ScenarioState::Playing)
        return;
    playerInCombat = true;
    SetPlayerCombatTimeout();
}

void EngineWQD::SetPlayerInCombat(bool inCombat) {
    // Repeating the same state does nothing, so unlike NotifyPlayerInCombat a second true does not
    // extend the timeout.
    if (inCombat == playerInCombat)
        return;
    playerInCombat = inCombat;
    if (inCombat)
        SetPlayerCombatTimeout();
}

void EngineWQD::SetPlayerCombatTimeout() {
    // Stored as a point in time, not a duration: at time 100 with a timeout of 20 it holds 120.
    playerCombatTimeout = Time::Now() + GetGameSettings().AudioCombatMusicTimeout;
}

void EngineWQD::PlayChangeShipAudio() {
    if (EnterShipAudioClip)
        AudioHelper::PlaySound(EnterShipAudioClip.Get(), 1, 1);
}

} // namespace gatewake
