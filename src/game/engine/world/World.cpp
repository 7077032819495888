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
#include "game/universe/components/holder/UnitComponentHolder.h"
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
#include <stdexcept>

namespace gatewake {

GATEWAKE_COMPONENT(World);

namespace {

/// How far a respawn target is from the search: targets that no route reaches come after all others.
struct RespawnRank {
    bool unreachable = true;
    double distance = std::numeric_limits<double>::infinity();

    bool operator<(const RespawnRank& other) const {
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
    if (RespawnOnNewGame) {
        OnRespawnOnNewGame();
        const Ref<GamePlayer> player = GetEngine()->GetLocalPlayer();
        if (player && !player->GetSector())
            Log::Warning("Spawned player but pilot does not have a scene");
    }
    discoverOnNewGame();
    AutoSaveGameIfRequired();
}

void World::discoverOnNewGame() {
    const Ref<WorldSeedSettings> seedSettings = Seeder ? Seeder->GetSettings() : nullptr;
    if (seedSettings && seedSettings->DiscoverySettings && seedSettings->DiscoverySettings->DiscoverAllNormalJumpGates)
        if (const Ref<Faction> localFaction = GetEngine()->GetLocalFaction())
            if (const Ref<FactionDiscovery> discovery = localFaction->GetDiscovery())
                discovery->DiscoverAllNormalJumpGates();
    const Ref<GamePlayer> player = GetEngine()->GetLocalPlayer();
    const Ref<Sector> playerSector = player ? player->GetSector() : nullptr;
    if (playerSector) {
        // TODO(factions): the local faction's discovery takes, in the player's sector: its units when
        // DiscoverStaticUnitsInInitialScene, its stations when DiscoverStationsInInitialScene, and its jump gates
        // that are not unstable when DiscoverNormalJumpGatesInInitialScene
    }
    // TODO(factions): every sector when RevealWorldMap, every jump gate when RevealJumpGates
}

void World::AutoSaveGameIfRequired() {
    const Ref<WorldPlayerPermissions> permissions = GetPermissions();
    const Ref<GameController> controller = GameController::GetInstance();
    if (!permissions || !permissions->AllowSaving || !controller || !controller->GameSaveEnabled)
        return;
    const Ref<Unit> localUnit = GetEngine()->GetLocalUnit();
    if (!localUnit)
        return;
    if (controller->gameSettings->SaveOnlyWhenDocked) {
        const Ref<Unit> carrier = localUnit->GetRootUnit();
        if (!carrier || !carrier->IsStatic())
            return;
    }
    GetEngine()->AutoSaveIfPossible();
}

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
    const Vec3 position = camera ? camera->GetTransform().GetPosition() : Vec3{};
    const Ref<Sector> activeSector = GetEngine()->GetActiveSector();
    RespawnAtUnit(GetRespawnUnit(activeSector.Get(), position).Get());
}

Ref<UnitComponentHolder> World::GetRespawnUnit(const Sector* searchScene, const Vec3& searchPosition) const {
    Ref<UnitComponentHolder> nearest;
    RespawnRank nearestRank;
    for (const Ref<UnitComponentHolder>& target : RespawnTargets) {
        const Unit* unit = target ? target->GetUnit().Get() : nullptr;
        if (!unit)
            continue;
        // TODO(factions): skip the target when there is a local player and its faction has not discovered the
        // unit's sector
        RespawnRank rank;
        const Sector* sector = unit->GetSector().Get();
        if (sector && sector == searchScene) {
            rank = {false, Distance(unit->GetTransform().GetPosition(), searchPosition)};
        } else if (sector && searchScene) {
            const int jumps = GetEngine()->GetSceneJumpCount(*searchScene, *sector);
            if (jumps >= 0)
                rank = {false, double(RespawnDistancePerJump) * jumps};
        }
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
    RespawnPlayerIfNull();
    const Ref<GamePlayer> player = GetEngine()->GetLocalPlayer();
    if (!player) {
        Log::Error("Cannot respawn player at unit. No player set");
        return;
    }
    const Ref<Unit> dockUnit = respawnDock->GetUnit();
    if (RespawnShipPrefab && dockUnit)
        giveShipAtDock(*player, *dockUnit);
    if (const Ref<Person> person = player->GetPerson())
        person->SetCurrentUnit(dockUnit.Get());
}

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
    ship->GetGameObject().SetParent(&sector->GetGameObject());
    ship->GetTransform().SetPosition(UnitExtensions::GetUndockPosition(dockUnit, *ship, 1));
    ship->GetTransform().SetRotation(UnitExtensions::GetUndockRotation(dockUnit, *ship));
    ship->SetSector(sector.Get());
}

// ---- Loading a game ----

void World::OnLoadGame() {
    // TODO(savegame): EngineIO::Load(GetLastLoadedData()->FullSaveGamePath, *GetEngine()); then, when the engine has a
    // local player, PlayerFaction = that player's faction, and CanLoadLastSave = true. The unit reader calls
    // UnitCargoLoadoutAuto::NotifyRestoredFromSave on every unit it restores, so that no cargo is added twice. Until
    // saves can be read, a saved game fails to start rather than starting an empty universe.
    throw std::runtime_error("Saved games cannot be loaded yet: " + GetLastLoadedData()->FullSaveGamePath);
}

} // namespace gatewake
