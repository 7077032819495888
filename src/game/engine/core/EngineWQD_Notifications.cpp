/*
 * Turns what happens to units, pilots and the local player into engine events, faction reactions,
 * messages and screen changes. Most notifications do the engine's own work and raise the matching
 * event, and the order of the two differs from method to method. A change of hangar bay on the
 * player's own unit leads into the docking sequence, which settles the world and the screens
 * before it tries an autosave. Speech is requested here too: RequestSpeech reads the times that
 * NotifyDialogEventMsgShown writes, so a dialog event is held back once it has been shown, not
 * once it has been requested.
 */
#include "game/ai/pilots/TurretControllerSpawner.h"
#include "game/combat/effects/UnitSpectator.h"
#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionManager.h"
#include "game/economy/missions/MissionSpec.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudScreen.h"
#include "game/engine/interface/IntroCinematic.h"
#include "game/engine/interface/ScreenNavigator.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/settings/AutoSaveSettings.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/DialogEvent.h"
#include "game/universe/persons/DialogProfile.h"
#include "game/universe/persons/Person.h"
#include "game/universe/persons/SpeechModel.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerActiveMessage.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <memory>

namespace gatewake {

namespace {

// Accepts null, so a kill without an attacking unit can be passed straight in. Null comes back for
// a missing unit, a unit without components and an empty pilot's seat alike.
Ref<Person> pilotOf(const Unit* unit) {
    if (!unit || !unit->GetComponents())
        return nullptr;
    return unit->GetComponents()->GetPilot();
}

} // namespace

void EngineWQD::NotifyUnitKilled(Unit& unit, Unit* attackingUnit, Faction* attackerFaction) {
    // Raised before the pilot's count goes up, so the kill is not yet in Kills at this point.
    UnitKilled.Raise(*this, unit, attackingUnit, attackerFaction);
    const Ref<Person> killedPilot = pilotOf(&unit);
    const Ref<Person> attackingPilot = pilotOf(attackingUnit);
    // Both units need a pilot for the kill to count. The victim is compared with attackerFaction,
    // not with the attacking pilot's own faction. With a null attackerFaction, a victim who has a
    // faction still counts and one without does not.
    if (killedPilot && attackingPilot && killedPilot->GetFaction() != attackerFaction)
        ++attackingPilot->Kills;
    // Every faction AI hears of the kill; on a copy, since a reaction may change the list.
    const std::vector<Ref<Faction>> listeners = Factions;
    // Empty entries and factions without an AI are passed over.
    for (const Ref<Faction>& faction : listeners)
        if (const Ref<FactionAIBase> ai = faction ? faction->GetFactionAI() : nullptr)
            ai->HandleWorldUnitKilled(unit, attackingUnit, attackerFaction);
}

void EngineWQD::OnUnitInitialised(Unit& unit) {
    UnitInitialised.Raise(*this, unit);
}

void EngineWQD::NotifyUnitDestroyed(Unit& unit) {
    UnitDestroyed.Raise(*this, unit);
}

void EngineWQD::NotifyPilotKilled(Person& pilot, Faction* attackerFaction) {
    ProcessBounties(pilot, attackerFaction);
}

void EngineWQD::NotifyUnitConstructed(Unit& unit) {
    // A turret gets its group and controller before UnitConstructed is raised, so subscribers meet
    // a unit that is already set up.
    if (unit.GetComponents() && unit.GetUnitClass() && unit.GetUnitClass()->IsTurret()) {
        TurretControllerSpawner::CreateTurretGroupAndController(unit);
    }
    UnitConstructed.Raise(*this, unit);
    // The fixed conditions come first because the second test may draw a random number. Swapping
    // them would use up draws from the shared generator for units that can't be announced at all.
    if (!CanSendPlayNotificationForNewStation(unit) || !ShouldSendPlayerNotificationForNewStation(unit))
        return;
    // The message tells the player that the coordinates are in the database, so the discovery is
    // made before it is sent.
    if (const Ref<Faction> localFaction = GetLocalFaction())
        if (const Ref<FactionDiscovery> discovery = localFaction->GetDiscovery())
            discovery->DiscoverUnit(&unit, true);
    SendPlayerNotificationForNewStation(unit);
}

// Holds the conditions that involve no chance: a station, not a defence one, that belongs to a
// faction other than the player's. A unit without a faction or class fails, as does a game without
// a local faction.
bool EngineWQD::CanSendPlayNotificationForNewStation(const Unit& unit) const {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    const Ref<Faction> playerFaction = GetLocalFaction();
    return unit.GetUnitType() == UnitType::Station && unitClass &&
           unitClass->stationPurpose != StationPurpose::Defence && unit.GetFaction() && playerFaction &&
           unit.GetFaction() != playerFaction;
}

bool EngineWQD::ShouldSendPlayerNotificationForNewStation(const Unit& unit) const {
    const Ref<Faction> unitFaction = unit.GetFaction();
    const Ref<Faction> playerFaction = GetLocalFaction();
    if (!unitFaction || !playerFaction)
        return false;
    const Ref<FactionAttitude> attitude = unitFaction->GetAttitude(*playerFaction);
    const GameSettings& settings = GetGameSettings();
    // The random draw stands last, so it is made only when attitude, time and opinion have passed.
    // An opinion of exactly 0 passes, while the elapsed time must be above the minimum, not equal
    // to it. With a probability of 0.25, a draw of 0.1 sends the message and a draw of 0.25 does
    // not.
    return attitude && ScenarioElapsedTime > settings.NewStationPlayerNotificationMinTimeBeforeShow &&
           attitude->GetOpinion() >= 0 && Random::Shared().Double() < settings.NewStationPlayerNotificationProbability;
}

void EngineWQD::SendPlayerNotificationForNewStation(Unit& unit) {
    if (!localPlayer || !unit.GetFaction())
        return;
    const std::string className = unit.GetClassAndSeriesName(false);
    auto message = std::make_shared<PlayerActiveMessage>();
    message->ToText = PlayerActiveMessage::PlayerEnvVar;
    message->FromText = unit.GetFaction()->GetLongNameElseShort();
    message->SubjectText = Format("New {0} opened", className);
    // A unit without a sector gets an empty sector name instead of a null dereference.
    message->MessageText = Format("We have completed construction of a new {0} in the {1} sector. The coordinates of "
                                  "the station have been added to your database.",
                                  className, unit.GetSector() ? unit.GetSector()->Name : std::string());
    message->SubjectUnit = unit;
    message->AllowDelete = true;
    localPlayer->AddMessage(message, true);
}

void EngineWQD::NotifyUnitHangarBayChanged(Unit& unit, UnitHangarBay* oldBay, UnitHangarBay* newBay) {
    // The new bay alone decides: any bay counts as docking, even on a move straight from another
    // bay, and null counts as leaving. A destroyed unit that leaves its bay does not bring up the
    // HUD.
    if (GetPlayerUnit() == &unit) {
        if (newBay)
            OnPlayerUnitDocked(unit);
        else if (!unit.IsDestroyed())
            ShowHud();
    }
    // Raised for every unit, and for the player's only after the docking or HUD work above.
    UnitHangarChanged.Raise(*this, unit, oldBay, newBay);
}

void EngineWQD::OnPlayerUnitDocked(Unit& unit) {
    if (unit.GetComponents())
        unit.GetComponents()->ClearTurretTargetsAndAutoFire();
    if (unitSpectator)
        unitSpectator->RemoveTarget();
    if (const Ref<Unit> root = unit.GetRootUnit())
        UnloadPassengers(unit, *root);
    if (hud) {
        hud->ClearScanTargetCache();
        hud->ClearAutoTurnDesiredBearing();
    }
    CreateIntroFader();
    SetUIFromPlayerStatus();
    // Passengers have been unloaded and missions are topped up before the autosave below, so a
    // save made on docking holds the results of both.
    TryReplenishRootUnitMissions();
    const Ref<GameController> controller = GameController::GetInstance();
    const Ref<AutoSaveSettings> autoSave = controller ? controller->GetAutoSaveSettings() : nullptr;
    if (autoSave && autoSave->AutoSaveOnDocking)
        AutoSaveIfPossible();
    // The target is cleared only after the screens have been set and the save has been tried.
    if (hud)
        hud->SetCurrentTarget(nullptr);
}

void EngineWQD::TryReplenishRootUnitMissions() {
    const Ref<Unit> root = GetPlayerRootUnit();
    // Missions are topped up only where the faction of the player's root unit has CreateMissions
    // set. This is reached on docking and on a change of unit once the engine is loaded.
    if (!root || !root->GetFaction() || !root->GetFaction()->CreateMissions || !GetMissionManager())
        return;
    GetMissionManager()->ReplenishUnitMissions(*root);
}

Ref<MissionManager> EngineWQD::GetMissionManager() const {
    // Searched for on each call and not kept, so a replaced world is picked up at once. Inactive
    // objects are searched as well.
    return world ? world->GetComponentInChildren<MissionManager>(Inactive::Include) : nullptr;
}

void EngineWQD::AbortInvalidMissions() {
    for (const Ref<Mission>& mission : GetMissions())
        if (mission)
            mission->AbortIfInvalid();
}

void EngineWQD::DestroyInvalidMissionSpecsAtUnit(Unit& unit) {
    // A null list is treated as a unit with no offers.
    const std::vector<Ref<MissionSpec>>* offers = GetMissionSpecsAtUnit(&unit);
    if (!offers)
        return;
    // On a copy: destroying an offer takes it off the station's list.
    for (const Ref<MissionSpec>& spec : std::vector<Ref<MissionSpec>>(*offers))
        if (spec && !spec->IsValid())
            spec->SafeDestroy();
}

void EngineWQD::HandleUnitAttacked(Unit* unit, Faction* sourceFaction, Unit* sourceUnit) {
    if (!unit || !unit->IsValidAndNotDestroyed())
        return;
    // The faction is told even when the source is unknown, but the event needs a source faction.
    // The two calls take source unit and source faction in opposite order.
    if (const Ref<Faction> faction = unit->GetFaction())
        faction->HandleUnitAttacked(*unit, sourceFaction, sourceUnit);
    if (sourceFaction)
        UnitAttacked.Raise(*this, *unit, sourceUnit, sourceFaction);
}

void EngineWQD::NotifyLocalPlayerFactionReceivedDamage(Faction* sourceFaction, Unit* sourceUnit, float baseDamage) {
    // The damaged faction is looked up here, so subscribers receive null for it when there is no
    // local player with a person.
    LocalPlayerFactionReceivedDamage.Raise(*this, GetLocalFaction(), sourceFaction, sourceUnit, baseDamage);
}

// Returns null whenever a check refuses the request, and nothing reaches the speech model until
// all of them have passed. A pilot can have one request at a time, whereas the repeat limit goes
// by the event's UniqueId, whichever pilot speaks.
Ref<SpeechRequest> EngineWQD::RequestSpeech(Person& pilot, DialogEvent& dialogEvent, DialogEventHandler& eventHandler,
                                            float additionalDelay) {
    if (!hud || !hud->GetSpeechModel())
        return nullptr;
    SpeechModel& speech = *hud->GetSpeechModel();
    if (speech.GetRequestFromPilot(pilot))
        return nullptr;
    // An event never shown has no entry and passes. With a minimum of 30 and a last showing at
    // 100, a request at 130 is still refused and one at 130.5 goes through.
    if (const double* lastShown = lastDialogEventTimes.Find(dialogEvent.UniqueId);
        lastShown && Time::Now() - *lastShown <= GetGameSettings().SpeechModelMinTimeBeforeRepeat)
        return nullptr;
    if (eventHandler.Messages.empty())
        return nullptr;
    // The empty check above guarantees a message to pick. The size is passed as the upper bound,
    // so three messages give indexes 0 to 2 only as long as Range leaves that bound out.
    const std::string& message = eventHandler.Messages[static_cast<std::size_t>(
        Random::Cosmetic().Range(0, static_cast<int>(eventHandler.Messages.size())))];
    const float delay = speech.GetRandomDelay() + additionalDelay;
    const Ref<Unit> unit = pilot.GetCurrentUnit();
    if (!unit || !unit->GetComponents())
        return nullptr;
    const Ref<SpeechRequest> request =
        speech.AddRequest(&pilot, UnitExtensions::GetFriendlyName(*unit, false), message, delay);
    // The speech model already has the request when these fields are filled in, so they can't be
    // relied on inside AddRequest.
    request->SourceFaction = pilot.GetFaction();
    request->dialogEvent = &dialogEvent;
    request->PlayWhenSourceNull = dialogEvent.PlayWhenSourceNull;
    return request;
}

void EngineWQD::NotifyDialogEventMsgShown(const DialogEvent& dialogEvent) {
    // To be called when the message appears. Until then, other pilots can still get requests for
    // the same event.
    lastDialogEventTimes[dialogEvent.UniqueId] = Time::Now();
}

bool EngineWQD::CanShowDialog() const {
    if (introCinematicPlayer && introCinematicPlayer->IsPlaying())
        return false;
    if (!IsPlayerPilot())
        return false;
    const Ref<UIController> ui = UIController::GetInstance();
    const Ref<ScreenNavigator> navigator = ui ? ui->GetScreenNavigator() : nullptr;
    // Real time is used, so time compression does not shorten the wait after a screen change.
    // Without a navigator no dialog is shown.
    return navigator && navigator->GetRealTimeSinceLastScreenChange() > MinRealTimeSinceScreenChangeForDialog;
}

} // namespace gatewake
