// Games written in each older format from a plain description of what the file holds, loaded as the load screen
// loads them, and compared object by object with that description; then saved in the current format and played on.

#include "game/engine/WorldLifecycle.h"
#include "game/savegame/legacy/writers/OlderSaveGames.h"
#include "game/savegame/legacy/writers/OlderSaveWriter.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/groups/AIGroupSpawner.h"
#include "game/ai/objectives/AIActiveAutonomousBountyHunterObjective.h"
#include "game/ai/objectives/AIActiveObjective.h"
#include "game/ai/objectives/AIActiveRoamLocationsObjective.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/ai/objectives/definitions/combat/PatrolObjective.h"
#include "game/ai/objectives/definitions/movement/MoveToObjective.h"
#include "game/ai/objectives/economy/AIActiveScavengeObjective.h"
#include "game/ai/pilots/AIUnitController.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/economy/cargo/CargoBayItem.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/economy/missions/Mission.h"
#include "game/economy/missions/MissionData.h"
#include "game/economy/missions/MissionSpec.h"
#include "game/economy/passengers/PassengerGroup.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/scenarios/ScenarioLoadData.h"
#include "game/factions/Faction.h"
#include "game/factions/bounties/FactionBountyBoard.h"
#include "game/factions/bounties/FactionBountyItem.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/factions/spawning/FactionStationRebuilder.h"
#include "game/savegame/EngineIO.h"
#include "game/savegame/EngineSaveGameHeader.h"
#include "game/savegame/SaveGameUtilities.h"
#include "game/savegame/WorldDump.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/cargo/CargoBayComponent.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/player/PlayerWaypointController.h"
#include "game/universe/player/PlayerWaypointPath.h"
#include "game/universe/sectors/SceneTarget.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "platform/host/FileLayer.h"
#include "platform/host/Host.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>

namespace gatewake::oldsaves {
namespace {

/// Where a position that the file gives relative to its sector stands once the sectors have their places.
Vec3 inWorld(const EngineWQD& engine, int sectorId, const Vec3& position) {
    const Ref<Sector> sector = engine.GetSectorById(sectorId);
    return sector ? sector->GetTransform().GetPosition() + position : position;
}

/// The faction type that a file of the format gives back: before 1.5.5 a file keeps an older kind of faction, in
/// which the bandits had none.
int expectedFactionType(OldFormat format, int factionType) {
    if (format == OldFormat::V155)
        return factionType;
    return factionType == 64 ? 0 : factionType;
}

/// A bay that the file lists without a component is left as the unit's creation made it: empty before 1.5.5, and
/// with its template's component from 1.5.5 on.
void expectComponents(const OldComponents& written, OldFormat format, const UnitComponentHolder& holder,
                      const std::string& what) {
    for (const OldBay& bay : written.bays) {
        const auto found = std::ranges::find_if(
            holder.GetBays(), [&](const Ref<ComponentBay>& each) { return each && each->Id == bay.id; });
        ASSERT_NE(found, holder.GetBays().end()) << what << " bay " << bay.id;
        const Ref<ComponentBase> component = (*found)->GetInstalledComponent();
        if (!bay.installed) {
            EXPECT_EQ(static_cast<bool>(component), format == OldFormat::V155) << what << " bay " << bay.id;
            continue;
        }
        ASSERT_TRUE(component) << what << " bay " << bay.id;
        EXPECT_EQ((*found)->GetInstalledComponentClass()->UniqueId, bay.installed->componentClassId)
            << what << " bay " << bay.id;
        EXPECT_FLOAT_EQ(component->GetHealthPoints(), bay.installed->healthPoints) << what << " bay " << bay.id;
    }
}

void expectCargo(const OldComponents& written, const Unit& unit, const std::string& what) {
    if (!written.cargo)
        return;
    const Ref<CargoBayComponent> hold = unit.GetCargoBayComponent();
    ASSERT_TRUE(hold) << what;
    for (const OldCargoItem& item : *written.cargo) {
        int quantity = 0;
        for (const CargoBayItem& held : hold->GetCargoItems())
            if (held.cargoClass && held.cargoClass->UniqueId == item.cargoClassId)
                quantity += held.Quantity;
        EXPECT_EQ(quantity, item.quantity) << what << " cargo " << item.cargoClassId;
    }
}

/// Where each docked unit of the file is carried: the stored bay from 1.4.6 on; before, the first free bay of the
/// carrier, as every bay of the content's hangars takes every ship.
std::map<int, OldDocked> dockedUnits(const OldSave& save, OldFormat format) {
    std::map<int, OldDocked> docked;
    for (const OldHangar& hangar : save.hangars)
        for (std::size_t i = 0; i < hangar.docked.size(); ++i)
            docked[hangar.docked[i].unitId] = {
                format >= OldFormat::V146 ? hangar.docked[i].bayId : static_cast<int>(i) + 1, hangar.unitId};
    return docked;
}

void expectUnits(const OldSave& save, OldFormat format, const EngineWQD& engine) {
    const std::map<int, OldDocked> docked = dockedUnits(save, format);
    for (const OldUnit& written : save.units) {
        const std::string what = "unit " + std::to_string(written.id);
        if (written.isAsteroid) {
            // Loose asteroids are gathered into a cluster of their sector.
            EXPECT_FALSE(engine.GetUnitByid(written.id)) << what;
            const std::vector<Ref<Unit>>* clusters =
                engine.GetSectorById(written.sectorId)->GetUnitsByType(UnitType::AsteroidCluster);
            EXPECT_TRUE(clusters && !clusters->empty()) << what;
            continue;
        }
        const Ref<Unit> unit = engine.GetUnitByid(written.id);
        ASSERT_TRUE(unit) << what;
        const int classId = written.classId == content::AdvShipyard ? content::Shipyard : written.classId;
        EXPECT_EQ(unit->GetUnitClass()->UniqueID, classId) << what;
        EXPECT_EQ(unit->GetSector() ? unit->GetSector()->UniqueId : -1, written.sectorId) << what;
        EXPECT_EQ(unit->GetFaction() ? unit->GetFaction()->UniqueId : -1, written.factionId) << what;
        if (written.isProjectile)
            continue;
        EXPECT_EQ(unit->UnitName, written.unitName) << what;
        if (const Ref<DestructableUnit> hull = unit->GetDestructable())
            EXPECT_FLOAT_EQ(hull->GetCurrentHealth(), written.health) << what;
        const Ref<UnitComponentHolder> holder = unit->GetComponents();
        if (const auto carried = docked.find(written.id); carried != docked.end()) {
            const Ref<UnitHangarBay> bay = holder ? holder->GetDockedInHangarBay() : nullptr;
            ASSERT_TRUE(bay) << what << " is docked";
            EXPECT_EQ(bay->BayId, carried->second.bayId) << what;
            EXPECT_EQ(unit->GetRootUnit()->UniqueId, carried->second.unitId) << what;
        } else {
            EXPECT_THAT(unit->GetTransform().GetPosition(),
                        IsNear(inWorld(engine, written.sectorId, written.position), 0.01))
                << what;
        }
        if (written.components) {
            ASSERT_TRUE(holder) << what;
            expectComponents(*written.components, format, *holder, what);
            expectCargo(*written.components, *unit, what);
        }
    }
}

void expectFactions(const OldSave& save, OldFormat format, const EngineWQD& engine) {
    for (const OldFaction& written : save.factions) {
        const std::string what = "faction " + std::to_string(written.id);
        const Ref<Faction> faction = engine.GetFactionByid(written.id);
        ASSERT_TRUE(faction) << what;
        EXPECT_EQ(faction->Name, written.name) << what;
        EXPECT_EQ(faction->GetCredits(), std::max(written.credits, 0)) << what;
        EXPECT_EQ(static_cast<int>(faction->factionType), expectedFactionType(format, written.factionType)) << what;
    }
    for (const OldAttitudes& list : save.attitudes) {
        const Ref<Faction> owner = engine.GetFactionByid(list.ownerId);
        for (const OldAttitude& written : list.attitudes) {
            const std::string what = Format("attitude of {0} to {1}", list.ownerId, written.targetId);
            const Ref<FactionAttitude> attitude = owner->GetAttitude(*engine.GetFactionByid(written.targetId));
            ASSERT_TRUE(attitude) << what;
            EXPECT_EQ(static_cast<int>(attitude->neutrality), static_cast<int>(written.neutrality)) << what;
            EXPECT_FLOAT_EQ(attitude->GetOpinion(), written.opinion) << what;
        }
    }
}

void expectSectors(const OldSave& save, const EngineWQD& engine) {
    std::vector<Vec3> places;
    for (const OldSector& written : save.sectors) {
        const Ref<Sector> sector = engine.GetSectorById(written.id);
        ASSERT_TRUE(sector) << written.name;
        EXPECT_EQ(sector->Name, written.name);
        EXPECT_EQ(sector->Description, written.description);
        EXPECT_THAT(sector->MapPosition, IsNear(written.mapPosition, 0.001));
        places.push_back(sector->GetTransform().GetPosition());
    }
    // Each sector a place of its own on the universe's grid.
    for (std::size_t i = 0; i < places.size(); ++i)
        for (std::size_t j = i + 1; j < places.size(); ++j)
            EXPECT_GT(Distance(places[i], places[j]), 15999) << save.sectors[i].name << " " << save.sectors[j].name;
}

void expectGroupsAndPilots(const OldSave& save, const EngineWQD& engine) {
    for (const OldGroup& written : save.groups) {
        const std::string what = "group " + std::to_string(written.id);
        const Ref<AIGroup> group = engine.GetAIGroupByid(written.id);
        ASSERT_TRUE(group) << what;
        EXPECT_EQ(group->GetFaction() ? group->GetFaction()->UniqueId : -1, written.factionId) << what;
        std::vector<int> queued;
        queued.reserve(group->ObjectiveQueue.size());
        for (const Ref<AIObjective>& objective : group->ObjectiveQueue)
            queued.push_back(objective ? objective->UniqueId : -1);
        std::vector<int> expected;
        expected.reserve(written.queue.size());
        for (const int index : written.queue)
            expected.push_back(written.objectives[static_cast<std::size_t>(index)].id);
        EXPECT_EQ(queued, expected) << what;
        const Ref<AIActiveObjective> running = group->GetActiveObjective();
        ASSERT_EQ(static_cast<bool>(running), written.running.has_value()) << what;
        if (running) {
            const OldObjective& definition = written.objectives[static_cast<std::size_t>(written.running->definition)];
            EXPECT_EQ(running->GetObjectiveData()->UniqueId, definition.id) << what;
            EXPECT_EQ(static_cast<int>(running->GetObjectiveData()->GetObjectiveType()), definition.kind) << what;
        }
    }
    for (const OldPilot& written : save.pilots) {
        const std::string what = "pilot " + std::to_string(written.id);
        const Ref<Person> person = engine.GetPersonById(written.id);
        ASSERT_TRUE(person) << what;
        EXPECT_EQ(person->Name, written.name) << what;
        EXPECT_EQ(person->GetFaction() ? person->GetFaction()->UniqueId : -1, written.factionId) << what;
        EXPECT_EQ(person->GetCurrentUnit() ? person->GetCurrentUnit()->UniqueId : -1, written.unitId) << what;
        EXPECT_EQ(person->IsPilot(), written.isPilot) << what;
        if (written.controller && written.controller->groupId >= 0) {
            const Ref<AIUnitController> controller = person->GetGameObject().GetComponent<AIUnitController>();
            ASSERT_TRUE(controller) << what;
            EXPECT_EQ(controller->GetAIGroup() ? controller->GetAIGroup()->UniqueId : -1, written.controller->groupId)
                << what;
        }
    }
}

void expectPlayerAndTrade(const OldSave& save, const EngineWQD& engine) {
    const Ref<GamePlayer> player = engine.GetLocalPlayer();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->GetPerson()->UniqueId, ids::PlayerPilot);
    EXPECT_EQ(player->GetCredits(), save.factions.front().credits);
    ASSERT_TRUE(engine.GetPlayerUnit());
    EXPECT_EQ(engine.GetPlayerUnit()->UniqueId, ids::PlayerShip);

    for (const OldPassengerGroup& written : save.passengers) {
        const Ref<PassengerGroup> group = engine.GetPassengerGroupByid(written.id);
        ASSERT_TRUE(group) << written.id;
        EXPECT_EQ(group->GetPassengerCount(), written.count);
        EXPECT_EQ(group->GetCurrentUnit()->UniqueId, written.currentUnitId);
        EXPECT_EQ(group->GetDestination()->UniqueId, written.destinationId);
    }
    for (const OldOffer& written : save.offers) {
        const Ref<MissionSpec> offer = engine.GetMissionSpecByid(written.id);
        ASSERT_TRUE(offer) << written.id;
    }
    // Every mission becomes the player's faction's.
    const std::vector<Ref<Mission>> missions = engine.GetMissions();
    ASSERT_EQ(missions.size(), save.missions.size());
    for (const Ref<Mission>& mission : missions) {
        EXPECT_EQ(mission->missionData ? mission->missionData->UniqueId : -1, content::CourierData);
        EXPECT_EQ(mission->GetOwnerFaction(), engine.GetLocalFaction());
    }
    for (const OldFactionAIs& block : save.factionAIs) {
        if (!block.bountyBoard)
            continue;
        // A bounty is placed again by the faction that placed it, on that faction's own board.
        for (const OldBounty& written : *block.bountyBoard) {
            const Ref<FactionBountyBoard> board = engine.GetFactionByid(written.sourceFactionId)->GetBountyBoard();
            ASSERT_TRUE(board) << written.sourceFactionId;
            const bool isOnBoard = std::ranges::any_of(board->GetBountyItems(), [&](const auto& item) {
                return item && item->person && item->person->UniqueId == written.personId &&
                       item->Bounty == written.bounty;
            });
            EXPECT_TRUE(isOnBoard) << "bounty on " << written.personId;
        }
    }
}

/// The text with every number that has a fraction to six significant digits: the current format keeps a
/// component's health as a share of its class's, which comes back from a file that kept the points a float's last
/// bit apart.
std::string withFloatsRounded(const std::string& text) {
    static const std::regex fraction(R"(-?[0-9]+\.[0-9]+(e[-+]?[0-9]+)?)");
    std::string result;
    auto last = text.cbegin();
    for (std::sregex_iterator match(text.begin(), text.end(), fraction), end; match != end; ++match) {
        result.append(last, text.cbegin() + match->position());
        char rounded[32];
        std::snprintf(rounded, sizeof rounded, "%.6g", std::stod(match->str()));
        result += rounded;
        last = text.cbegin() + match->position() + match->length();
    }
    result.append(last, text.cend());
    return result;
}

/// The places that the file gives relative to a sector, each moved with its own sector once the sectors have their
/// places: the targets of the objectives queued and running, the player's waypoint and a bounty's last sighting.
void expectPlacesMovedWithTheirSectors(const OldSave& save, OldFormat format, const EngineWQD& engine) {
    for (const OldGroup& written : save.groups) {
        const std::string what = "group " + std::to_string(written.id);
        const Ref<AIGroup> group = engine.GetAIGroupByid(written.id);
        ASSERT_TRUE(group) << what;
        const OldObjective& definition = written.objectives.front();
        const Ref<AIActiveObjective> running = group->GetActiveObjective();
        if (definition.kind == 13 && definition.target) {
            const Ref<MoveToObjective> moveTo = engine.GetAIObjectiveById(definition.id).As<MoveToObjective>();
            ASSERT_TRUE(moveTo && moveTo->Target) << what;
            EXPECT_THAT(moveTo->Target->Position,
                        IsNear(inWorld(engine, definition.target->sectorId, definition.target->position), 0.01))
                << what;
        } else if (definition.kind == 3) {
            const Ref<PatrolObjective> patrol = engine.GetAIObjectiveById(definition.id).As<PatrolObjective>();
            ASSERT_TRUE(patrol && patrol->Nodes.size() == definition.nodes.size()) << what;
            for (std::size_t i = 0; i < definition.nodes.size(); ++i)
                EXPECT_THAT(patrol->Nodes[i].GetPosition(),
                            IsNear(inWorld(engine, definition.nodes[i].sectorId, definition.nodes[i].position), 0.01))
                    << what << " node " << i;
        } else if (definition.kind == 6) {
            const Ref<AIActiveScavengeObjective> scavenge = running.As<AIActiveScavengeObjective>();
            ASSERT_TRUE(scavenge) << what;
            EXPECT_THAT(scavenge->GetLastKnownCargoPosition(),
                        IsNear(inWorld(engine, written.sectorId, written.running->place), 0.01))
                << what;
        } else if (definition.kind == 20) {
            const Ref<AIActiveRoamLocationsObjective> roam = running.As<AIActiveRoamLocationsObjective>();
            ASSERT_TRUE(roam) << what;
            EXPECT_THAT(roam->GetCurrentTargetPosition(),
                        IsNear(inWorld(engine, written.running->reference, written.running->place), 0.01))
                << what;
        } else if (definition.kind == 21) {
            // The person that the hunter hunts is read after the groups.
            const Ref<AIActiveAutonomousBountyHunterObjective> hunter =
                running.As<AIActiveAutonomousBountyHunterObjective>();
            ASSERT_TRUE(hunter) << what;
            EXPECT_EQ(hunter->GetTargetPilot() ? hunter->GetTargetPilot()->UniqueId : -1, written.running->reference)
                << what;
        }
    }
    // 1.5.5 keeps no stations waiting to be rebuilt.
    for (const OldRebuilder& written : format == OldFormat::V155 ? std::vector<OldRebuilder>{} : save.rebuilders) {
        const Ref<FactionStationRebuilder> rebuilder =
            engine.GetFactionByid(written.factionId)->GetGameObject().GetComponent<FactionStationRebuilder>();
        ASSERT_TRUE(rebuilder) << "rebuilder of " << written.factionId;
        ASSERT_EQ(rebuilder->StationsToRebuild().size(), written.stations.size());
        for (std::size_t i = 0; i < written.stations.size(); ++i) {
            const FactionStationRebuilderStationInfo& station = rebuilder->StationsToRebuild()[i];
            EXPECT_EQ(station.UnitName, written.stations[i].unitName);
            EXPECT_DOUBLE_EQ(station.RebuildTime, written.stations[i].rebuildTime);
            EXPECT_THAT(station.Position,
                        IsNear(inWorld(engine, written.stations[i].sectorId, written.stations[i].position), 0.01))
                << written.stations[i].unitName;
        }
    }
    // A spawner is due when the file said, on the scenario's clock.
    ASSERT_EQ(engine.GroupSpawners.size(), save.spawners.size());
    for (std::size_t i = 0; i < save.spawners.size(); ++i) {
        EXPECT_DOUBLE_EQ(engine.GroupSpawners[i]->NextSpawnTime, save.spawners[i].nextSpawnTime)
            << save.spawners[i].name;
        EXPECT_EQ(static_cast<bool>(engine.GroupSpawners[i]->GroupPrefab), !save.spawners[i].groupTemplate.empty())
            << save.spawners[i].name;
    }
    const OldWaypoint& custom = *save.player->customWaypoint;
    const std::optional<PlayerWaypoint>& waypoint =
        engine.GetLocalPlayer()->GetWaypointController()->CustomPath->GetWaypoint();
    ASSERT_TRUE(waypoint);
    EXPECT_THAT(waypoint->Position, IsNear(inWorld(engine, custom.sectorId, custom.position), 0.01));
    if (format != OldFormat::V155)
        return;
    for (const OldFactionAIs& block : save.factionAIs)
        for (const OldBounty& written : block.bountyBoard.value_or(std::vector<OldBounty>{})) {
            const Ref<FactionBountyBoard> board = engine.GetFactionByid(written.sourceFactionId)->GetBountyBoard();
            for (const auto& item : board->GetBountyItems())
                if (item && item->person && item->person->UniqueId == written.personId) {
                    ASSERT_TRUE(item->LastKnownPosition) << "bounty on " << written.personId;
                    EXPECT_THAT(*item->LastKnownPosition,
                                IsNear(inWorld(engine, written.sectorId, *written.lastKnownPosition), 0.01))
                        << "bounty on " << written.personId;
                }
        }
}

/// Everything the file said, as the world holds it once the game has started.
void expectWorldAsWritten(const OldSave& save, OldFormat format, const EngineWQD& engine) {
    expectSectors(save, engine);
    expectFactions(save, format, engine);
    expectUnits(save, format, engine);
    expectGroupsAndPilots(save, engine);
    expectPlayerAndTrade(save, engine);
    expectPlacesMovedWithTheirSectors(save, format, engine);
}

/// The open universe on the game's content, into which a test loads files as the load screen does.
class OlderSavesWritten : public WorldLifecycle, public testing::WithParamInterface<OldFormat> {
protected:
    void SetUp() override {
        WorldLifecycle::SetUp();
        Host::SetDataFolder(MakeTempFolder());
    }

    std::filesystem::path writeFile(const OldSave& save, const std::string& name) {
        const std::filesystem::path path = SaveGameUtilities::GetSavePath(name);
        std::filesystem::create_directories(path.parent_path());
        EXPECT_FALSE(AtomicFile::Replace(path, OldSaveWriter(GetParam()).Write(save)));
        return path;
    }

    /// Starts the file's scenario with the file, as the load screen does with its header, and runs `check` on the
    /// world as it has started, before it lives a frame. False when the world failed to start.
    bool load(const std::filesystem::path& path, const std::function<void(EngineWQD&)>& check) {
        const std::optional<EngineSaveGameHeader> header = SaveGameUtilities::LoadHeader(path);
        EXPECT_TRUE(header && header->CanBeLoaded());
        if (!header)
            return false;
        auto data = std::make_shared<ScenarioLoadData>();
        data->scenarioInfo = controller->GetScenarioInfoById(header->ScenarioInfoId);
        data->FullSaveGamePath = path.string();
        data->SaveVersion = header->SaveVersion;
        WorldBase::LoadData = data;
        const Ref<WorldBase> previous = Scenes::FindComponent<WorldBase>();
        Scenes::Load(data->scenarioInfo->TargetSceneName);
        bool isWatched = false;
        bool hasChecked = false;
        const bool hasSettled = RunUntil(
            [&] {
                const Ref<WorldBase> world = Scenes::FindComponent<WorldBase>();
                if (world && world != previous && !isWatched) {
                    isWatched = true;
                    world->Initialised.Subscribe(*world, [&](WorldBase&) {
                        hasChecked = true;
                        check(*EngineWQD::GetInstance());
                    });
                }
                return world && world != previous && (world->HasInitialised() || world->HasFailedToStart());
            },
            StartTimeout);
        EXPECT_TRUE(hasSettled);
        world = Scenes::FindComponent<WorldBase>();
        return world && world->HasInitialised() && hasChecked;
    }

    /// Lets the loaded game live that many minutes of scenario time, or until its world ends.
    void live(double minutes) {
        EngineWQD& lived = *EngineWQD::GetInstance();
        const double until = lived.ScenarioElapsedTime + minutes * 60;
        while (lived.ScenarioElapsedTime < until && world->HasInitialised())
            FrameLoop::RunFrame(TestFrameSeconds);
        EXPECT_GE(lived.ScenarioElapsedTime, until);
    }

    Ref<WorldBase> world;
};

TEST_P(OlderSavesWritten, ASmallGameLoadsAsItWasWritten) {
    const OldSave save = SmallGame(GetParam());
    const std::filesystem::path path = writeFile(save, "small");
    EXPECT_TRUE(load(path, [&](EngineWQD& engine) { expectWorldAsWritten(save, GetParam(), engine); }));
}

/// The game that a player brings along loads docked, and lives on without an error: the miners whom the game spawns
/// to fill its two sectors find a home by the asteroids.
TEST_P(OlderSavesWritten, APlayersGameLoadsDockedAtItsStationAndLivesOn) {
    const OldSave save = PlayersGame(GetParam());
    const std::filesystem::path path = writeFile(save, "docked");
    ASSERT_TRUE(load(path, [&](EngineWQD& engine) {
        expectWorldAsWritten(save, GetParam(), engine);
        EXPECT_EQ(engine.GetPlayerUnit()->GetRootUnit()->UniqueId, ids::FirstStation);
    }));
    live(5);
}

/// A file whose body this reader would read, but stamped with a version just outside those that the game reads,
/// is listed as one that cannot be loaded, and starting it fails before any reader looks at it.
TEST_P(OlderSavesWritten, AGameStampedOutsideTheVersionsReadIsListedAsNotLoadableAndNeverRead) {
    for (const OldVersion version : {OldVersion{1, 3, 8}, OldVersion{1, 6, 1}}) {
        OldSave save = SmallGame(GetParam());
        save.header.version = version;
        const std::filesystem::path path = writeFile(save, "outside");
        const std::vector<EngineSaveGameHeader> listed = SaveGameUtilities::FindSavedGameHeaders(true);
        ASSERT_EQ(listed.size(), 1U);
        EXPECT_FALSE(listed.front().CanBeLoaded()) << listed.front().SaveVersion.ToString();
        EXPECT_TRUE(SaveGameUtilities::FindSavedGameHeaders(false).empty());

        auto data = std::make_shared<ScenarioLoadData>();
        data->scenarioInfo = controller->GetScenarioInfoById(content::OpenUniverse);
        data->FullSaveGamePath = path.string();
        data->SaveVersion = listed.front().SaveVersion;
        WorldBase::LoadData = data;
        const Ref<WorldBase> previous = Scenes::FindComponent<WorldBase>();
        ExpectedError refused("No compatible reader found");
        Scenes::Load("UniverseWorld");
        EXPECT_TRUE(RunUntil(
            [&] {
                const Ref<WorldBase> started = Scenes::FindComponent<WorldBase>();
                return started && started != previous && started->HasFailedToStart();
            },
            StartTimeout));
        std::filesystem::remove(path);
    }
}

/// The nine sectors with a group running every kind of objective: loaded and compared, saved in the current
/// format, loaded again into the same world, and lived in for half an hour (a minute outside the long runs).
TEST_P(OlderSavesWritten, ALargeGameLoadsAsItWasWrittenAndLivesOnFromTheCurrentFormat) {
    const OldSave save = LargeGame(GetParam());
    const std::filesystem::path path = writeFile(save, "large");
    {
        ExpectedError noFields("Does it have any data");
        ASSERT_TRUE(load(path, [&](EngineWQD& engine) { expectWorldAsWritten(save, GetParam(), engine); }));
    }
    EngineWQD& engine = *EngineWQD::GetInstance();
    const std::string described = withFloatsRounded(WorldDump::ToJson(engine));
    EngineIO::Save(engine, "resaved", 1, false);
    std::string reloaded;
    ASSERT_TRUE(load(SaveGameUtilities::GetSavePath("resaved"),
                     [&](EngineWQD& loaded) { reloaded = withFloatsRounded(WorldDump::ToJson(loaded)); }));
    EXPECT_EQ(reloaded, described);

    live(std::getenv("GATEWAKE_LONG_TESTS") ? 30 : 1);
}

/// A file that the game of its version never wrote, but that a damaged or edited one may be: what it holds, and
/// how the game's start from it ends in each format, in the order 1.3.9, 1.4.5, 1.4.6, 1.5.5.
struct Variant {
    const char* what;
    std::function<void(OldSave&)> change;
    std::array<bool, 4> loads;
    /// A message that the load logs as an error, on its own or as the reason of its failure, or none.
    std::array<const char*, 4> error{};
    /// What of the game as written is left to compare once the change is undone by the load, or none.
    std::function<void(OldSave&)> expected = [](OldSave&) {};
    /// What else holds once the game has loaded in that format.
    std::function<void(const EngineWQD&, OldFormat)> also = [](const EngineWQD&, OldFormat) {};
};

OldUnit& unitOf(OldSave& save, int id) {
    return *std::ranges::find(save.units, id, &OldUnit::id);
}

constexpr std::array<bool, 4> Always{true, true, true, true};
constexpr std::array<bool, 4> Never{};

const Variant Variants[] = {
    {"a station docked in its own hangar",
     [](OldSave& save) { save.hangars.front().docked = {{1, ids::FirstStation}}; }, Never},
    {"a unit of a class that the game does not have",
     [](OldSave& save) { unitOf(save, ids::FleetShip).classId = 9999; }, Never},
    {"a faction mind of a kind outside those known",
     [](OldSave& save) { save.factionAIs.front().ais.front().type = 9; },
     Never,
     {"Unknown faction ai type loaded: 9", "Unknown faction ai type loaded: 9", "Unknown faction ai type loaded: 9",
      "Unknown faction ai type loaded: 9"}},
    {"a running objective that names no definition of its group",
     [](OldSave& save) { save.groups.back().running->definition = 5; }, Never},
    {"factory items for a ship, which has no factory",
     [](OldSave& save) {
         unitOf(save, ids::FleetShip).components->factoryItems = std::vector<OldFactoryItem>{{1, 2}, {0, 0}};
     },
     Always,
     {"have been changed from prefab", "have been changed from prefab", "have been changed from prefab",
      "have been changed from prefab"}},
    {"cargo of a class that the game does not have",
     [](OldSave& save) { unitOf(save, ids::FleetShip).components->cargo->push_back({9999, 5}); },
     Always,
     {"Cannot find cargo class ID: 9999", "Cannot find cargo class ID: 9999", "Cannot find cargo class ID: 9999",
      "Cannot find cargo class ID: 9999"}},
    {"a ship's bay list that misses a bay of its class",
     [](OldSave& save) {
         OldComponents& components = *unitOf(save, ids::FleetShip).components;
         std::erase_if(components.bays, [](const OldBay& bay) { return bay.id == 5; });
         components.throttle.reset();
     },
     {false, false, true, true},
     {"Change in ship BayCount is not supported", "Change in ship BayCount is not supported", "Bay count on unit",
      "Bay count on unit"},
     [](OldSave& save) {
         std::erase_if(unitOf(save, ids::FleetShip).components->bays, [](const OldBay& bay) { return bay.id == 5; });
     }},
    {"a ship name beyond the game's list of names",
     [](OldSave& save) { unitOf(save, ids::FleetShip).components->shipNameIndex = 100000; },
     {false, false, false, true}},
    {"a move without a place to move to",
     [](OldSave& save) { save.groups.back().objectives.front().target.reset(); },
     Always,
     {},
     [](OldSave& save) { save.groups.back().objectives.front().target.reset(); }},
    {"a guard without a place to guard",
     [](OldSave& save) {
         save.groups.back().objectives.front().kind = 18;
         save.groups.back().objectives.front().target.reset();
     },
     Always,
     {},
     [](OldSave& save) {
         save.groups.back().objectives.front().kind = 18;
         save.groups.back().objectives.front().target.reset();
     }},
    {"a spawner whose templates are named by paths that leave their folders",
     [](OldSave& save) {
         OldSpawner spawner;
         spawner.name = "Outside";
         spawner.sectorId = ids::FirstSector;
         spawner.pilotTemplates = {"../People/Pilot"};
         spawner.groupTemplate = "../AIGroups/Raiders";
         save.spawners.push_back(spawner);
     },
     Always,
     {},
     [](OldSave& save) {
         save.spawners.push_back({});
         save.spawners.back().name = "Outside";
     },
     [](const EngineWQD& engine, OldFormat) {
         ASSERT_EQ(engine.GroupSpawners.size(), 1U);
         EXPECT_FALSE(engine.GroupSpawners.front()->GroupPrefab);
         EXPECT_TRUE(std::ranges::none_of(engine.GroupSpawners.front()->PilotPrefabs,
                                          [](const Ref<Person>& pilot) { return static_cast<bool>(pilot); }));
     }},
    {"a shot before the ship that fired it and the station that it flies at",
     [](OldSave& save) {
         OldUnit shot;
         shot.id = ids::Shot;
         shot.classId = content::Shell;
         shot.sectorId = ids::FirstSector;
         shot.position = {10, 0, -800};
         shot.health = 1;
         shot.isProjectile = true;
         shot.projectile = OldProjectile{ids::FleetShip, ids::FirstStation, 4999, 400, 12, 0, 0};
         save.units.insert(save.units.begin(), shot);
     },
     Always,
     {},
     [](OldSave&) {},
     [](const EngineWQD& engine, OldFormat format) {
         // 1.5.5 finds them once every unit is read; before, the record is read as its units are met.
         const Ref<Unit> shot = engine.GetUnitByid(ids::Shot);
         const Ref<Projectile> projectile = shot ? shot->GetGameObject().GetComponent<Projectile>() : nullptr;
         ASSERT_TRUE(projectile);
         if (format != OldFormat::V155)
             return;
         EXPECT_EQ(projectile->GetSourceUnit() ? projectile->GetSourceUnit()->UniqueId : -1, ids::FleetShip);
         EXPECT_EQ(projectile->GetTarget() ? projectile->GetTarget()->UniqueId : -1, ids::FirstStation);
     }},
};

/// Each variant of the small game ends as the game's start from it should: a game as written but for what the
/// variant changed, which lives on for two seconds, or a load error that ends in "Failed to start game", never a crash
/// or a hang.
TEST_P(OlderSavesWritten, AFileThatNoGameWroteLoadsInStepOrFailsToStart) {
    const auto index = static_cast<std::size_t>(GetParam());
    for (const Variant& variant : Variants) {
        SCOPED_TRACE(variant.what);
        const bool loads = variant.loads[index];
        const char* error = variant.error[index];
        OldSave save = SmallGame(GetParam());
        variant.change(save);
        const std::filesystem::path path = writeFile(save, "variant");
        // A refusal ends in "Failed to start game", whose reason 1.5.5 gives as the error itself. What the half-read
        // universe logs besides in the frame in which its world fails (a world whose gates were never read finds no
        // paths) is not what is tested here.
        std::optional<ExpectedError> failed;
        if (!loads && !(error && GetParam() == OldFormat::V155))
            failed.emplace("");
        std::optional<ExpectedError> logged;
        if (error)
            logged.emplace(error);
        OldSave expected = SmallGame(GetParam());
        variant.expected(expected);
        EXPECT_EQ(load(path,
                       [&](EngineWQD& engine) {
                           expectWorldAsWritten(expected, GetParam(), engine);
                           variant.also(engine, GetParam());
                       }),
                  loads);
        // And what loads lives on.
        if (loads)
            RunFrames(120);
    }
}

/// Every objective of the nine-sector game with its dock, target, group, trader, route, place and person gone, as
/// after they were destroyed in a game of that version: the game starts and lives on without them.
TEST_P(OlderSavesWritten, ObjectivesWhoseTargetsAreGoneLoadAndLiveOn) {
    OldSave save = LargeGame(GetParam());
    for (OldGroup& group : save.groups) {
        for (OldObjective& objective : group.objectives) {
            objective.reference = -1;
            objective.target.reset();
            objective.route.reset();
            objective.nodes.clear();
            objective.cargoClassIds = {9999};
        }
        if (group.running) {
            group.running->reference = -1;
            group.running->reference2 = -1;
            group.running->route.reset();
        }
    }
    const std::filesystem::path path = writeFile(save, "gone");
    ExpectedError noFields("Does it have any data");
    ASSERT_TRUE(load(path, [](EngineWQD&) {}));
    RunFrames(600);
}

INSTANTIATE_TEST_SUITE_P(Formats, OlderSavesWritten,
                         testing::Values(OldFormat::V139, OldFormat::V145, OldFormat::V146, OldFormat::V155),
                         [](const testing::TestParamInfo<OldFormat>& info) {
                             std::string name = NameOf(info.param);
                             std::erase(name, '.');
                             return "V" + name;
                         });

} // namespace
} // namespace gatewake::oldsaves
