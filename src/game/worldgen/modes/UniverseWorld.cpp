/*
 * Starts an open universe from one UniverseScenarioData, which the new-game steps fetch again from
 * the last load data. SeedWorldOnNewGame fixes the random source and hands over the chosen seeding
 * settings; OnRespawnOnNewGame gives the player credits, a name and the start type's ships. Those
 * ships come from markers found in the engine's sectors, so the sectors must exist by then. OnInit
 * stands apart from this path and trims the cargo of traders outside the player's faction if the
 * economy settings ask for it.
 */
#include "game/worldgen/modes/UniverseWorld.h"

#include "game/economy/EngineEconomySettings.h"
#include "game/economy/trade/CargoTrader.h"
#include "game/economy/trade/TraderCargoTrimmer.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/UniverseGameTypeInfo.h"
#include "game/engine/scenarios/UniverseScenarioData.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/TractorTurretClass.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/worldgen/modes/UniverseWorldSpawnData.h"
#include "game/worldgen/seeding/WorldSeedSettings.h"
#include "game/worldgen/seeding/WorldSeeder.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SharedSeed.h"
#include "platform/scene/Fields.h"

#include <stdexcept>

namespace gatewake {

GATEWAKE_COMPONENT(UniverseWorld);

namespace {

std::string gameTypeName(const UniverseGameTypeInfo& info) {
    return info.GetGameObject().GetName();
}

/// The universe behind the menus flies its ships on the game's own source, every frame: drawn from where that source
/// stands, a new universe would depend on the time spent on the set-up screens. It is made from the run's seed
/// instead, so that one seed and the same choices give the same universe whatever came before.
void seedNewUniverse() {
    Random::Shared().Seed(SharedSeed());
}

} // namespace

void UniverseWorld::Describe(Fields& fields) {
    WorldAdvanced::Describe(fields);
    fields("DefaultLoadData", DefaultLoadData);
    fields("ScavengerModeTractorTurretClass", ScavengerModeTractorTurretClass, Optional);
}

std::shared_ptr<ScenarioLoadData> UniverseWorld::CreateDefaultLoadData() {
    // A copy, so that filling in the scenario below does not write to the configured default.
    auto data = DefaultLoadData ? std::make_shared<UniverseScenarioData>(*DefaultLoadData)
                                : std::make_shared<UniverseScenarioData>();
    if (!data->scenarioInfo)
        data->scenarioInfo = scenarioInfo;
    return data;
}

std::shared_ptr<UniverseScenarioData> UniverseWorld::GetUniverseScenarioData() const {
    // Having no load data at all gives null as well, so a caller has to check; the new-game steps
    // do so through requireNewGameData.
    return std::dynamic_pointer_cast<UniverseScenarioData>(GetLastLoadedData());
}

/// A new open universe cannot be made from the load data of another game mode, nor without a start type: the
/// world's start fails and tells the player so, rather than running on half made.
static UniverseScenarioData& requireNewGameData(const std::shared_ptr<UniverseScenarioData>& data) {
    // The caller gets a plain reference, which does not keep the data alive: the world's last load
    // data must stay in place while it is used.
    if (!data)
        throw std::runtime_error("Cannot start an open universe: the load data is not an open universe's");
    if (!data->GameTypeInfo)
        throw std::runtime_error("Cannot start an open universe: the load data names no start type");
    return *data;
}

void UniverseWorld::OnInit() {
    WorldAdvanced::OnInit();
    const Ref<EngineWQD> engine = GetEngine();
    // Without economy settings nothing is trimmed.
    if (engine->EconomySettings && engine->EconomySettings->TrimTraderCargo)
        TrimTraderCargos();
}

void UniverseWorld::TrimTraderCargos() {
    const Ref<EngineWQD> engine = GetEngine();
    const Ref<Faction> local = engine->GetLocalFaction();
    // A copy: trimming may change what the engine lists.
    const std::vector<Ref<CargoTrader>> traders = engine->Traders;
    for (const Ref<CargoTrader>& trader : traders) {
        if (!trader)
            continue;
        const Ref<Unit> unit = trader->GetUnit();
        // The player's own traders keep their cargo. When there is no local faction, no trader is
        // spared.
        if (unit && local && unit->GetFaction() == local)
            continue;
        TraderCargoTrimmer::Trim(*trader);
    }
}

void UniverseWorld::SeedWorldOnNewGame() {
    UniverseScenarioData& data = requireNewGameData(GetUniverseScenarioData());
    // Has to come before the base seeding, so that its draws start from the run's seed. A draw
    // from the shared source added between the two would shift all that follow and change the
    // universe a seed gives.
    seedNewUniverse();
    // Without chosen settings the seeder keeps the ones it already has.
    if (data.SeedSettings && Seeder)
        Seeder->SetSettings(data.SeedSettings.Get());
    WorldAdvanced::SeedWorldOnNewGame();
}

void UniverseWorld::OnRespawnOnNewGame() {
    UniverseScenarioData& data = requireNewGameData(GetUniverseScenarioData());
    Log::Info("Just loaded the {0} game type", gameTypeName(*data.GameTypeInfo));
    RespawnPlayerIfNull();
    const Ref<GamePlayer> player = GetEngine()->GetLocalPlayer();
    // Unlike bad load data, a missing player is only logged: the start goes on, but without
    // credits, name or starting ships.
    if (!player) {
        Log::Error("Cannot start the open universe: no player");
        return;
    }
    player->SetCredits(data.GameTypeInfo->StartingCredits);
    if (const Ref<Person> person = player->GetPerson()) {
        const Ref<GameController> controller = GameController::GetInstance();
        // The name chosen for the new game wins, then the controller's default, and with no
        // controller the person keeps the name it has.
        person->Name = !data.PilotName.empty() ? data.PilotName
                       : controller            ? controller->DefaultPilotName
                                               : person->Name;
    }
    SpawnStartingShipsFromGameType(data);
}

// Matches on the GameType value and not on the info object, so a marker that holds another info of
// the same type is found too. The result follows the engine's sector order, which is also the
// order in which the ships are spawned.
std::vector<Ref<UniverseWorldSpawnData>> UniverseWorld::FindSpawnLocations(UniverseGameType gameType) const {
    std::vector<Ref<UniverseWorldSpawnData>> found;
    for (const Ref<Sector>& sector : GetEngine()->GetSectors()) {
        if (!sector)
            continue;
        for (const Ref<UniverseWorldSpawnData>& marker : sector->GetComponentsInChildren<UniverseWorldSpawnData>())
            if (marker->IsActiveAndEnabled() && marker->GameTypeInfo && marker->GameTypeInfo->GameType == gameType)
                found.push_back(marker);
    }
    return found;
}

void UniverseWorld::SpawnStartingShipsFromGameType(UniverseScenarioData& loadData) {
    if (!loadData.GameTypeInfo)
        return;
    const UniverseGameType gameType = loadData.GameTypeInfo->GameType;
    const std::vector<Ref<UniverseWorldSpawnData>> markers = FindSpawnLocations(gameType);
    // Without a marker the start type's own set-up is skipped as well, since it works on ships
    // spawned here.
    if (markers.empty()) {
        Log::Error("No spawn location defined for game type {0}", gameTypeName(*loadData.GameTypeInfo));
        return;
    }
    for (const Ref<UniverseWorldSpawnData>& marker : markers) {
        // May be null without any error: a marker with a negative unit index only applies its
        // faction attitudes.
        const Ref<Unit> unit = marker->Spawn(*this, loadData);
        // Only the marker for the start type's PlayerSpawnUnit seats the player; ships from the
        // other markers are left where Spawn put them.
        if (unit && marker->IsPlayerSpawn())
            if (const Ref<UnitComponentHolder> holder = unit->GetComponents())
                RespawnAtUnit(holder.Get());
    }
    // Must follow the loop: the fleet set-up docks ships from all markers in the ship the player
    // has just been seated in.
    ApplySpecificGameTypeSetup(gameType);
}

void UniverseWorld::ApplySpecificGameTypeSetup(UniverseGameType gameType) {
    if (gameType == UniverseGameType::FleetCommander)
        SetupFleetCommanderGameType();
}

void UniverseWorld::SetupFleetCommanderGameType() {
    const Ref<Unit> carrier = GetEngine()->GetPlayerUnit();
    // The player's ship serves as the host for the others, so it must belong to the player and be
    // able to take ships in.
    if (!carrier || !carrier->IsOwnedByPlayer() || !carrier->IsDockable())
        return;
    const Ref<Faction> faction = carrier->GetFaction();
    if (!faction)
        return;
    const std::vector<Ref<Unit>>* listed = faction->GetUnitsByType(UnitType::Ship);
    if (!listed)
        return;
    // A copy: docking moves ships between lists.
    const std::vector<Ref<Unit>> ships = *listed;
    for (const Ref<Unit>& ship : ships) {
        // The carrier is itself in its faction's ship list and must not be docked in itself.
        if (!ship || ship == carrier || !ship->CanDock())
            continue;
        // The result is not looked at, so a ship that fails to dock does not keep the remaining
        // ones from trying.
        if (const Ref<UnitComponentHolder> holder = ship->GetComponents())
            holder->TryDockInUnit(carrier.Get());
    }
}

} // namespace gatewake
