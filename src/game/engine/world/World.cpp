/*
 * Starts a universe's game, either new or from a save. A new game places the player at a dock,
 * reveals the first part of the map to the local faction and then tries to autosave. Placing goes
 * through `RespawnAtUnit` whichever way the dock was found: set in the scene, drawn at random, or
 * the nearest eligible respawn target. The engine holds the local player, unit and faction that
 * these steps read and change, so placing has to come before discovery.
 */
#include "game/engine/world/World.h"

#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/settings/WorldDiscoverySettings.h"
#include "game/engine/settings/WorldPlayerPermissions.h"
#include "game/factions/Faction.h"
#include "game/factions/FactionDiscovery.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/savegame/EngineIO.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/collections/CollectionExtensions.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "game/worldgen/seeding/WorldSeeder.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

#include <limits>

namespace gatewake {

GATEWAKE_COMPONENT(World);

namespace {

/// How far a respawn target is from the search: targets that no route reaches come after all others.
struct RespawnRank {
    // The defaults are the worst rank there is, so a target whose distance cannot be measured
    // keeps them and sorts last.
    bool unreachable = true;
    double distance = std::numeric_limits<double>::infinity();

    bool operator<(const RespawnRank& other) const {
        // Reachability decides before distance. Two unreachable targets are both infinitely far,
        // so neither is less than the other and the earlier one keeps its place.
        if (unreachable != other.unreachable)
            return !unreachable;
        return distance < other.distance;
    }
};

} // namespace

void World::Describe(Fields& fields) {
    WorldBase::Describe(fields);
    fields("RespawnOnNewGame", RespawnOnNewGame);
    fields("NewGameSpawnLocation", NewGameSpawnLocation, Optional);
    fields("NewGameSpawnLocations", NewGameSpawnLocations);
    fields("RespawnTargets", RespawnTargets);
    fields("RespawnShipPrefab", RespawnShipPrefab, Optional);
    fields("DiscoverStaticUnitsInInitialScene", DiscoverStaticUnitsInInitialScene);
    fields("DiscoverStationsInInitialScene", DiscoverStationsInInitialScene);
    fields("DiscoverNormalJumpGatesInInitialScene", DiscoverNormalJumpGatesInInitialScene);
    fields("RevealWorldMap", RevealWorldMap);
    fields("RevealJumpGates", RevealJumpGates);
}

void World::OnInit() {
    WorldBase::OnInit();
    GetEngine()->PlayerUnitDestroyed.Subscribe(*this, &World::onPlayerUnitDestroyed);
}

void World::onPlayerUnitDestroyed(EngineWQD& engine, Unit&) {
    if (const Ref<GamePlayer> player = engine.GetLocalPlayer())
        player->GetGameObject().SetParent(nullptr, Keep::WorldPose);
}

// ---- New game ----

void World::OnNewGame() {
    // Placing comes first because discovery looks at the sector the player is in, and the autosave
    // comes last so that it holds both the placed player and what was discovered.
    if (RespawnOnNewGame) {
        OnRespawnOnNewGame();
        const Ref<GamePlayer> player = GetEngine()->GetLocalPlayer();
        if (player && !player->GetSector())
            Log::Warning("Spawned player but pilot does not have a scene");
    }
    discoverOnNewGame();
    AutoSaveGameIfRequired();
}

namespace {

/// The gates of the sector that are not unstable.
void discoverNormalJumpGatesIn(FactionDiscovery& discovery, const Sector& sector) {
    const std::vector<Ref<Unit>>* gates = sector.GetUnitsByType(UnitType::JumpGate);
    if (!gates)
        return;
    // The loop runs over a copy, so a change to the sector's own list during discovery cannot
    // disturb it.
    for (const Ref<Unit>& gate : std::vector<Ref<Unit>>(*gates)) {
        const Ref<JumpGate> component = gate ? gate->GetJumpGateComponent() : nullptr;
        // A gate unit without a jump gate component counts as normal; only a component that says
        // it is unstable keeps the gate hidden.
        if (gate && gate->IsValidAndNotDestroyed() && !(component && component->IsUnstable))
            discovery.DiscoverUnit(gate.Get(), false);
    }
}

/// Without a local player every respawn target may be used; with one, only those in sectors it has found.
bool isRespawnSectorKnown(const EngineWQD* engine, const Unit& unit) {
    const Ref<Faction> localFaction = engine && engine->GetLocalPlayer() ? engine->GetLocalFaction() : nullptr;
    if (!localFaction)
        return true;
    const Ref<Sector> sector = unit.GetSector();
    const Ref<FactionDiscovery> discovery = localFaction->GetDiscovery();
    // A unit without a sector, or a faction without discovery data, counts as known, so missing
    // data does not rule a target out.
    return !sector || !discovery || discovery->IsSectorDiscovered(*sector);
}

} // namespace

// Applies two sources of starting knowledge: the seeder's discovery settings, then this world's
// own flags. The flags for the initial scene need a player in a sector, while the two reveal flags
// work without one.
void World::discoverOnNewGame() {
    const Ref<WorldSeedSettings> seedSettings = Seeder ? Seeder->GetSettings() : nullptr;
    if (seedSettings && seedSettings->DiscoverySettings && seedSettings->DiscoverySettings->DiscoverAllNormalJumpGates)
        if (const Ref<Faction> localFaction = GetEngine()->GetLocalFaction())
            if (const Ref<FactionDiscovery> discovery = localFaction->GetDiscovery())
                discovery->DiscoverAllNormalJumpGates();
    const Ref<GamePlayer> player = GetEngine()->GetLocalPlayer();
    const Ref<Sector> playerSector = player ? player->GetSector() : nullptr;
    const Ref<Faction> localFaction = GetEngine()->GetLocalFaction();
    const Ref<FactionDiscovery> discovery = localFaction ? localFaction->GetDiscovery() : nullptr;
    if (!discovery)
        return;
    if (playerSector) {
        if (DiscoverStaticUnitsInInitialScene)
            discovery->DiscoverUnitsInSector(*playerSector);
        if (DiscoverStationsInInitialScene)
            discovery->DiscoverStationsInSector(*playerSector);
        if (DiscoverNormalJumpGatesInInitialScene)
            discoverNormalJumpGatesIn(*discovery, *playerSector);
    }
    if (RevealWorldMap)
        discovery->DiscoverAllSectors();
    if (RevealJumpGates)
        discovery->DiscoverAllJumpGates();
}

void World::AutoSaveGameIfRequired() {
    const Ref<WorldPlayerPermissions> permissions = GetPermissions();
    const Ref<GameController> controller = GameController::GetInstance();
    if (!permissions || !permissions->AllowSaving || !controller || !controller->GameSaveEnabled)
        return;
    const Ref<Unit> localUnit = GetEngine()->GetLocalUnit();
    if (!localUnit)
        return;
    // Being docked is judged by the root unit: only a static one lets the save go ahead, so a root
    // that can move does not count.
    if (controller->gameSettings->SaveOnlyWhenDocked) {
        const Ref<Unit> carrier = localUnit->GetRootUnit();
        if (!carrier || !carrier->IsStatic())
            return;
    }
    GetEngine()->AutoSaveIfPossible();
}

// The fixed dock wins over the list, and the list over the search among `RespawnTargets`, which
// runs only when neither gives a dock.
void World::OnRespawnOnNewGame() {
    Ref<UnitComponentHolder> dock = NewGameSpawnLocation;
    if (!dock && !NewGameSpawnLocations.empty())
        dock = CollectionExtensions::GetRandom(NewGameSpawnLocations);
    if (dock) {
        RespawnAtUnit(dock.Get());
        return;
    }
    Respawn();
}

// ---- Placing the player ----

void World::Respawn() {
    const Ref<Camera> camera = GameController::GetInstance()->GetMainCamera();
    // The camera's position matters only for targets in the active sector; without a camera they
    // are measured from the origin.
    const Vec3 position = camera ? camera->GetTransform().GetPosition() : Vec3{};
    const Ref<Sector> activeSector = GetEngine()->GetActiveSector();
    RespawnAtUnit(GetRespawnUnit(activeSector.Get(), position).Get());
}

// Keeps the best rank seen so far in one pass over the targets. A target 4,500 away in the search
// sector has the distance 4,500 and beats one two jumps away, which counts as 200,000. Without a
// search sector no target can be measured, so the first eligible one is returned.
Ref<UnitComponentHolder> World::GetRespawnUnit(const Sector* searchScene, const Vec3& searchPosition) const {
    Ref<UnitComponentHolder> nearest;
    RespawnRank nearestRank;
    for (const Ref<UnitComponentHolder>& target : RespawnTargets) {
        const Unit* unit = target ? target->GetUnit().Get() : nullptr;
        if (!unit)
            continue;
        if (!isRespawnSectorKnown(GetEngine().Get(), *unit))
            continue;
        RespawnRank rank;
        const Sector* sector = unit->GetSector().Get();
        if (sector && sector == searchScene) {
            rank = {false, Distance(unit->GetTransform().GetPosition(), searchPosition)};
        } else if (sector && searchScene) {
            const int jumps = GetEngine()->GetSceneJumpCount(*searchScene, *sector);
            // A negative jump count means that there is no route, so the target keeps its
            // unreachable rank.
            if (jumps >= 0)
                rank = {false, double(RespawnDistancePerJump) * jumps};
        }
        // The first eligible target is taken whatever its rank, since an unreachable one would not
        // compare as less than the initial rank.
        if (!nearest || rank < nearestRank) {
            nearest = target;
            nearestRank = rank;
        }
    }
    return nearest;
}

void World::RespawnPlayerIfNull() {
    if (!GetEngine()->GetLocalPlayer())
        GetEngine()->SetLocalPlayer(RespawnPlayer());
}

void World::RespawnAtUnit(UnitComponentHolder* respawnDock) {
    Log::Info("World is spawning player at: {0}", respawnDock ? respawnDock->GetGameObject().GetName() : "null");
    if (!respawnDock)
        return;
    // A player is made only when there is none, so an existing one keeps its credits and faction.
    // Making one can fail, hence the check that follows.
    RespawnPlayerIfNull();
    const Ref<GamePlayer> player = GetEngine()->GetLocalPlayer();
    if (!player) {
        Log::Error("Cannot respawn player at unit. No player set");
        return;
    }
    const Ref<Unit> dockUnit = respawnDock->GetUnit();
    if (RespawnShipPrefab && dockUnit)
        giveShipAtDock(*player, *dockUnit);
    // The person boards the dock's unit even when a ship was given, and this also happens when no
    // ship could be made.
    if (const Ref<Person> person = player->GetPerson())
        person->SetCurrentUnit(dockUnit.Get());
}

// The ship gets its faction before it tries to dock, so it already belongs to the player's side by
// then. If docking fails and the dock is in no sector, the ship stays where it was spawned.
void World::giveShipAtDock(GamePlayer& player, Unit& dockUnit) {
    const Ref<Unit> ship = WorldHelper::SpawnUnitAndInstallComponents(*RespawnShipPrefab, true, false);
    if (!ship)
        return;
    ship->SetFaction(player.GetFaction().Get());
    const Ref<UnitComponentHolder> holder = ship->GetComponents();
    if (holder && holder->TryDockInUnit(&dockUnit))
        return;
    const Ref<Sector> sector = dockUnit.GetSector();
    if (!sector)
        return;
    // The parent is set before the position and rotation, so that the pose written afterwards is
    // the one that stands.
    ship->GetGameObject().SetParent(&sector->GetGameObject());
    ship->GetTransform().SetPosition(UnitExtensions::GetUndockPosition(dockUnit, *ship, 1));
    ship->GetTransform().SetRotation(UnitExtensions::GetUndockRotation(dockUnit, *ship));
    ship->SetSector(sector.Get());
}

// ---- Loading a game ----

void World::OnLoadGame() {
    EngineIO::Load(GetLastLoadedData()->FullSaveGamePath, *GetEngine());
    // The saved player's faction replaces the one set in the scene, so that a player made later by
    // `respawnPlayer` joins the same side.
    if (const Ref<GamePlayer> player = GetEngine()->GetLocalPlayer())
        PlayerFaction = player->GetFaction();
    // Reached only when the load did not throw. From here on `requestRespawn` may reload the
    // newest save.
    CanLoadLastSave = true;
}

} // namespace gatewake
