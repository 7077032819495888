/*
 * Takes a world from its scene objects to a running game, along one of two paths with a shared
 * ending. A new game initialises the objects placed under NewGameRoot, applies setup and seeding,
 * chooses the player and sector, then moves those objects out of the root; a loaded game destroys
 * the root and hands over to OnLoadGame. finishStart does what both need: pilot seat, caches,
 * factions and visibility. The steps meet in the engine's lists and its local player, so their
 * order matters: later ones read what earlier ones put there.
 */
#include "game/engine/world/WorldBase.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSpawner.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/patrols/AIPatrolPath.h"
#include "game/economy/cargo/Cargo.h"
#include "game/economy/missions/Mission.h"
#include "game/economy/passengers/PassengerGroup.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/ScenarioInfo.h"
#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/UniverseBoundsSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/ai/FactionAIBase.h"
#include "game/factions/diplomacy/FactionNeutralitySyncer.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/StationBuildDistanceValidator.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/SectorPositioner.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/universe/units/UnitSpawnInfo.h"
#include "game/util/LogWrapper.h"
#include "platform/core/Log.h"
#include "platform/scene/Lifetime.h"

#include <algorithm>

namespace gatewake {

namespace {

/// A save of the first scenario that holds this sector was made by the later one.
constexpr int OldScenarioId = 4000;
constexpr int CorrectedScenarioId = 4050;
// Matched as a case-sensitive part of a sector's name, so a longer name that contains it counts as
// well.
constexpr std::string_view CorrectedScenarioSectorName = "Siris";

} // namespace

// ---- New game ----

void WorldBase::OnNewGameStarting() {
    // Faction::Init, called from here, registers the factions with the engine; the loop over
    // engine->Factions below sees only registered ones.
    InitNewGameObjects();
    ApplyFactionSetupOnNewGame();
    Log::Info("Populating economy: Found {0} traders", static_cast<int>(engine->Traders.size()));
    SeedWorldOnNewGame();
    setInitialScene();
    // Comes after seeding, so that a station given to a faction by then is powered too. An
    // ownerless station is not reached.
    for (const Ref<Faction>& faction : engine->Factions)
        if (faction)
            faction->PowerUpStations();
    nameUnnamedPersons();
    OnNewGame();
    // Only now does the game have its local player, and so a local faction, in every game mode.
    giveMissionsOwnerFaction();
    NewGame.Raise(*this);
    detachNewGameObjects();
#ifndef NDEBUG
    if (engine->stationBuildDistanceValidator)
        engine->stationBuildDistanceValidator->Validate();
#endif
}

// Works in passes over the whole tree: sectors, factions with their AI, missions, then each
// sector's contents, so a unit finds its sector placed and the factions registered. Inactive
// objects are included because those switched off in the scene need their set-up as well. Without
// a NewGameRoot nothing is initialised, and OnNewGameStarting still carries on.
void WorldBase::InitNewGameObjects() {
    Log::Info("World: InitObjects");
    if (!NewGameRoot) {
        if (LogWrapper::LogMsgs())
            LogWrapper::Log("Cannot init objects. NewGameRoot not found", &GetGameObject(), 1);
        Log::Info("World: InitObjects complete");
        return;
    }

    const std::vector<Ref<Sector>> sectors = NewGameRoot->GetComponentsInChildren<Sector>(Inactive::Include);
    for (const Ref<Sector>& sector : sectors)
        sector->Init();
    SectorPositioner::PositionSectors(sectors, *engine->GetGameSettings().universeBoundsSettings);

    for (const Ref<Faction>& faction : NewGameRoot->GetComponentsInChildren<Faction>(Inactive::Include)) {
        faction->Init();
        faction->CreateOrInitFactionAI();
    }

    // An ownerless mission gets its owner later, once the local player exists (giveMissionsOwnerFaction).
    for (const Ref<Mission>& mission : GetGameObject().GetComponentsInChildren<Mission>(Inactive::Include))
        mission->Init();

    // A separate pass, so that no sector's contents start before the last sector has been
    // initialised and placed.
    for (const Ref<Sector>& sector : sectors)
        initSectorObjects(*sector);

    // Net worth adds up the value of owned units, so the starting figures wait until the units
    // have their components and cargo.
    for (const Ref<Faction>& faction : engine->Factions)
        if (faction)
            faction->RecordStartingStats();
    Log::Info("World: InitObjects complete");
}

// Goes kind by kind so that later kinds can count on earlier ones: paths, spawners, groups and
// objectives come before units, and units have their components before passenger groups and
// persons start. A new kind has to be fitted into this order.
void WorldBase::initSectorObjects(Sector& sector) {
    GameObject& sectorObject = sector.GetGameObject();
    for (const Ref<AIPatrolPath>& path : sectorObject.GetComponentsInChildren<AIPatrolPath>(Inactive::Include))
        path->Init();
    for (const Ref<AIGroupSpawner>& spawner : sectorObject.GetComponentsInChildren<AIGroupSpawner>(Inactive::Include))
        spawner->Init();
    for (const Ref<AIGroup>& group : sectorObject.GetComponentsInChildren<AIGroup>(Inactive::Include))
        group->Init();
    for (const Ref<AIObjective>& objective : sectorObject.GetComponentsInChildren<AIObjective>(Inactive::Include))
        objective->Init();
    for (const Ref<Unit>& unit : sector.GetGameObject().GetComponentsInChildren<Unit>(Inactive::Include))
        initNewGameUnit(*unit);
    for (const Ref<PassengerGroup>& group : sectorObject.GetComponentsInChildren<PassengerGroup>(Inactive::Include))
        group->Init();
    for (const Ref<Person>& person : sector.GetGameObject().GetComponentsInChildren<Person>(Inactive::Include))
        person->Init();
}

// Defaults come first and authored values last. Components are installed before cargo is added and
// before health is set for construction progress; UnitSpawnInfo is applied after all that, so the
// defaults cannot overwrite it. A unit without a component holder skips the middle part but still
// gets its spawn info.
void WorldBase::initNewGameUnit(Unit& unit) {
    unit.Init();
    if (const Ref<UnitComponentHolder> holder = unit.GetComponents()) {
        holder->InstallDefaultComponents();
        holder->RefreshIsModded();
        holder->AddDefaultCargoLoadout();
        if (UnitExtensions::IsStation(unit) && UnitExtensions::StationShouldBeNumbered(unit))
            holder->UpdateStationUnitClassNumberFromCurrentSceneIfNotSet();
        if (holder->IsUnderConstruction)
            holder->SetHealthForConstructionProgress();
    }
    if (const Ref<UnitSpawnInfo> spawnInfo = unit.GetGameObject().GetComponent<UnitSpawnInfo>())
        spawnInfo->Apply();
    // Checked after the spawn info has been applied, so a cargo class set by it counts. A pod
    // without a class gets no expiry time here.
    if (const Ref<Cargo> pod = unit.CargoComponent; pod && pod->GetCargoClass())
        pod->SetExpiryTime();
}

// InitialPlayer wins over InitialScene: the active sector is then the one its person is in. If
// that person or sector is missing, the player is still set, but the active sector stays as it
// was, with no fall-back to InitialScene.
void WorldBase::setInitialScene() {
    if (InitialPlayer) {
        if (InitialScene)
            Log::Warning("World: Ignoring initial scene value because InitialPlayer is set: {0}", InitialScene);
        engine->SetLocalPlayer(InitialPlayer);
        const Ref<Person> person = InitialPlayer->GetPerson();
        const Ref<Sector> sector = person ? person->GetSector() : nullptr;
        if (!sector) {
            Log::Error("World has been supplied with player that has no scene");
            return;
        }
        engine->SetActiveSector(sector);
        return;
    }
    if (!InitialScene)
        return;
    Log::Info("World: Activating initial scene: {0}", InitialScene);
    engine->SetActiveSector(InitialScene);
}

// A name given by the scene, setup or seeding is kept, which is why this runs after them. Persons
// with a GamePlayer component are left out, so a player is never given a random name.
void WorldBase::nameUnnamedPersons() {
    for (const Ref<Person>& person : engine->GetPeople())
        if (person && !person->GetGameObject().GetComponent<GamePlayer>() && person->Name.empty())
            person->RandomizeGenderAndName();
}

void WorldBase::giveMissionsOwnerFaction() {
    if (!engine->GetLocalFaction())
        return;
    for (const Ref<Mission>& mission : GetGameObject().GetComponentsInChildren<Mission>(Inactive::Include))
        if (!mission->GetOwnerFaction())
            mission->SetOwnerFaction(engine->GetLocalFaction().Get());
}

// Makes the placed objects top-level. This has to follow InitNewGameObjects, which finds sectors
// and factions by searching below NewGameRoot.
void WorldBase::detachNewGameObjects() {
    if (!NewGameRoot) {
        Log::Error("World has no NewGame root object");
        return;
    }
    for (const Ref<GameObject>& child : NewGameRoot->GetChildren())
        child->SetParent(nullptr);
}

// ---- Loading a game ----

void WorldBase::loadGame() {
    // Destroyed at once, not deferred: the placed objects must be gone before OnLoadGame runs, or
    // they would stand beside the loaded ones.
    DestroyImmediate(NewGameRoot);
    OnLoadGame();
#ifndef NDEBUG
    if (engine->stationBuildDistanceValidator)
        engine->stationBuildDistanceValidator->Validate();
#endif
    correctOldScenarioReference();
}

// With id 4000 and a sector name containing Siris, the scenario becomes 4050; with id 4000 and no
// such sector, or with another id, nothing changes. It needs the loaded sectors, hence the call
// after OnLoadGame.
void WorldBase::correctOldScenarioReference() {
    if (!scenarioInfo || scenarioInfo->UniqueId != OldScenarioId)
        return;
    const bool holdsSector = std::ranges::any_of(engine->GetSectors(), [](const Ref<Sector>& sector) {
        return sector && sector->Name.find(CorrectedScenarioSectorName) != std::string::npos;
    });
    if (!holdsSector)
        return;
    const Ref<ScenarioInfo> corrected = GameController::GetInstance()->GetScenarioInfoById(CorrectedScenarioId);
    if (!corrected)
        return;
    scenarioInfo = corrected;
    // The save writer takes the scenario from the load data.
    lastLoadedData->scenarioInfo = corrected;
}

// ---- The steps common to a new and a loaded game ----

void WorldBase::addNeutralitySyncerToLocalFaction() {
    const Ref<Faction> localFaction = engine->GetLocalFaction();
    if (!localFaction || localFaction->GetComponent<FactionNeutralitySyncer>())
        return;
    localFaction->GetGameObject().AddComponent<FactionNeutralitySyncer>()->faction = localFaction;
}

// The trader caches are filled before initFactions hands control to the AIs through OnWorldInit,
// and Initialised is raised only once that is done. Visibility is refreshed last, so that it takes
// in the discoveries made just before.
void WorldBase::finishStart(bool isNewGame) {
    addNeutralitySyncerToLocalFaction();
    startAsPilotIfPossible();
    elapsedGameDays = GetGameWorldElapsedDays();
    CacheAllFactionValidTraders();
    CacheAllTraderBoughtCargoTypes();
    initFactions();
    OnInit();
    Initialised.Raise(*this);
    if (isNewGame)
        discoverUnitsInScanRange();
    if (const Ref<Sector> active = engine->GetActiveSector())
        active->UpdateAllUnitsVisibility();
}

// Any missing link ends this quietly: no player, person, unit or component holder, or a class that
// cannot be piloted. Another pilot in the seat is never replaced.
void WorldBase::startAsPilotIfPossible() {
    if (!StartAsPilotIfPossible)
        return;
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    const Ref<Person> person = player ? player->GetPerson() : nullptr;
    if (!person || person->IsPilot())
        return;
    const Ref<Unit> unit = person->GetCurrentUnit();
    if (!unit || !unit->GetUnitClass() || !unit->GetUnitClass()->IsPilottable)
        return;
    const Ref<UnitComponentHolder> holder = unit->GetComponents();
    if (!holder)
        return;
    // Flown by someone else: the player's autopilot is on.
    if (holder->GetPilot() && holder->GetPilot() != person)
        return;
    holder->SetPilot(person.Get());
}

void WorldBase::initFactions() {
    const Ref<GamePlayer> player = engine->GetLocalPlayer();
    // Calls of an earlier world name its sectors, groups and factions.
    FactionAIBase::ClearRecentDistressCalls();
    // Walks a copy, so the loop holds if starting an AI registers or removes a faction. One added
    // that way is not visited here.
    for (const Ref<Faction>& faction : std::vector(engine->Factions)) {
        if (!faction)
            continue;
        if (faction->IsPlayerFaction() && !faction->GetLeaderPerson() && player)
            faction->SetLeaderPerson(player->GetPerson().Get());
        // A faction that got its AI in InitNewGameObjects comes here a second time; the existing
        // AI is found and its Init runs again.
        faction->CreateOrInitFactionAI();
        NameFactionIfNeeded(*faction);
        if (const Ref<FactionAIBase> ai = faction->GetFactionAI())
            ai->OnWorldInit();
    }
}

void WorldBase::discoverUnitsInScanRange() {
    const Ref<Unit> localUnit = engine->GetLocalUnit();
    if (!engine->GetHud() || !localUnit || !engine->GetLocalFaction() || !localUnit->GetSector())
        return;
    const Ref<UnitComponentHolder> scanner = localUnit->GetComponents();
    if (!scanner)
        return;
    const Vec3 origin = localUnit->GetTransform().GetPosition();
    for (const UnitType type : {UnitType::Ship, UnitType::Station}) {
        const std::vector<Ref<Unit>>* units = localUnit->GetSector()->GetUnitsByType(type);
        if (!units)
            continue;
        for (const Ref<Unit>& unit : *units) {
            if (!unit || unit->IsOwnedByPlayer() || !unit->IsDiscoverable())
                continue;
            // The range is exclusive: with a ScanRange of 5000, a unit 4999 away is discovered and
            // one at exactly 5000 is not.
            if (Distance(unit->GetTransform().GetPosition(), origin) >= scanner->ScanRange)
                continue;
            if (const Ref<FactionDiscovery> discovery = engine->GetLocalFaction()->GetDiscovery())
                discovery->DiscoverUnit(unit.Get(), false);
        }
    }
}

} // namespace gatewake
