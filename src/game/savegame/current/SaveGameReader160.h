#pragma once

#include "game/savegame/ISaveGameWriter.h"

#include "platform/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gatewake {

class AIGroup;
class AIGroupSettings;
class AIGroupSpawner;
class AIObjective;
class AIActiveObjective;
class AIPatrolPath;
class AIUnitController;
class AIUnitControllerProfile;
class Faction;
class FactionSpawner;
class GamePlayer;
class Mission;
class MissionObjective;
class MissionSpec;
class PassengerGroup;
class Person;
class PlayerActiveMessage;
class PlayerWaypointController;
class Sector;
class Unit;
class WorldBase;
struct AIGroupSpawnParams;
struct AIGroupSpawnShipParams;
struct AITradeRoute;
class SceneTarget;

/// Reads a game of the current format into the running engine, the twin of `SaveGameWriter160`. Nothing in the file
/// is trusted: a count beyond the bytes left, a code outside its enumeration or a non-finite position is a read
/// error that ends the load. A reference to an object that stands later in the file is resolved once the section that
/// holds it has been read (`Defer`).
class SaveGameReader160 : public ISaveGameReader {
public:
    /// The points of the read after which deferred references are resolved.
    enum class ReadPoint { Units, AIGroups, People, Body };

    void Read(BinaryReader& reader, EngineWQD& engine) override { readFile(reader, engine); }

    /// Runs `resolve` once the read has passed `point`, in the order the calls were made; at once when it already has.
    void Defer(ReadPoint point, std::function<void()> resolve);
    static std::string MissingUnitMessage(int id);

    // ---- Sectors, patrol paths and moons (sections 1, 3, 40) ----
    void ReadAllSectors(BinaryReader& reader, EngineWQD& engine);
    void ReadSector(BinaryReader& reader, EngineWQD& engine);
    void ReadAllPatrolPaths(BinaryReader& reader, EngineWQD& engine);
    void ReadPatrolPath(BinaryReader& reader, EngineWQD& engine);
    void ReadMoons(BinaryReader& reader, EngineWQD& engine);
    static SceneTarget ReadSceneTarget(BinaryReader& reader, EngineWQD& engine);

    // ---- Factions and transactions (sections 2, 36) ----
    void ReadAllFactions(BinaryReader& reader, EngineWQD& engine);
    void ReadFaction(BinaryReader& reader, EngineWQD& engine);
    void ReadAllFactionTransactions(BinaryReader& reader, EngineWQD& engine);

    // ---- Faction attitudes, opinions, discoveries and leaders (sections 4, 5, 19, 27) ----
    void ReadFactionAttitudesAll(BinaryReader& reader, EngineWQD& engine);
    void ReadFactionAttitudes(BinaryReader& reader, EngineWQD& engine, Faction* faction);
    void ReadFactionOpinions(BinaryReader& reader, EngineWQD& engine);
    void ReadAllFactionDiscoveries(BinaryReader& reader, EngineWQD& engine);
    void ReadFactionLeaders(BinaryReader& reader, EngineWQD& engine);

    // ---- Faction AIs, bounty boards, excluded units, mercenaries, the faction spawner (sections 29 to 31) ----
    void ReadAllFactionAIs(BinaryReader& reader, EngineWQD& engine);
    void ReadFactionBountyBoard(BinaryReader& reader, EngineWQD& engine, Faction* faction);
    void ReadFactionAIExcludedUnits(BinaryReader& reader, EngineWQD& engine);
    void ReadFactionMercenaryData(BinaryReader& reader, EngineWQD& engine);
    /// Part of the world record; a world without a spawner reads the record past.
    void ReadFactionSpawner(BinaryReader& reader, EngineWQD& engine, FactionSpawner* spawner);

    // ---- Units (sections 6, 7) ----
    void ReadUnits(BinaryReader& reader, EngineWQD& engine);
    void ReadNamedUnits(BinaryReader& reader, EngineWQD& engine);

    // ---- Unit components (sections 8, 9, and their installation) ----
    void ReadAllUnitComponents(BinaryReader& reader, EngineWQD& engine);
    void ReadModdedComponents(BinaryReader& reader, EngineWQD& engine);
    /// Installs what sections 8 and 9 read and recharges every installed component.
    void InstallUnitComponents(EngineWQD& engine);

    // ---- Sparse unit state (sections 10 to 18) ----
    void ReadUnitCapacitorCharges(BinaryReader& reader, EngineWQD& engine);
    void ReadUnitCloakStates(BinaryReader& reader, EngineWQD& engine);
    void ReadPoweredDownComponents(BinaryReader& reader, EngineWQD& engine);
    void ReadUnitEngineThrottles(BinaryReader& reader, EngineWQD& engine);
    void ReadUnitCargos(BinaryReader& reader, EngineWQD& engine);
    void ReadDamagedUnitShields(BinaryReader& reader, EngineWQD& engine);
    void ReadDamagedComponents(BinaryReader& reader, EngineWQD& engine);
    void ReadActiveUnits(BinaryReader& reader, EngineWQD& engine);
    void ReadDestructableUnits(BinaryReader& reader, EngineWQD& engine);

    // ---- Jump gates, hangars and traders (sections 21 to 23) ----
    void ReadJumpGates(BinaryReader& reader, EngineWQD& engine);
    void ReadHangars(BinaryReader& reader, EngineWQD& engine);
    void ReadTraders(BinaryReader& reader, EngineWQD& engine);

    // ---- AI groups and group spawners (sections 24, 32) ----
    void ReadAllAIGroups(BinaryReader& reader, EngineWQD& engine);
    void ReadAIGroup(BinaryReader& reader, EngineWQD& engine, AIGroup& group);
    void ReadAIGroupSettings(BinaryReader& reader, EngineWQD& engine, AIGroupSettings& settings);
    void ReadAIGroupObjectives(BinaryReader& reader, EngineWQD& engine, AIGroup& group);
    void ReadAllAIGroupSpawners(BinaryReader& reader, EngineWQD& engine);
    void ReadAIGroupSpawner(BinaryReader& reader, EngineWQD& engine, AIGroupSpawner& spawner);
    void ReadAIGroupSpawnParams(BinaryReader& reader, EngineWQD& engine, AIGroupSpawnParams& parameters);
    void ReadAIGroupSpawnShipParams(BinaryReader& reader, EngineWQD& engine, AIGroupSpawnShipParams& shipParameters);

    // ---- AI objectives ----
    /// An objective definition of the saved kind; an unknown kind is a read error.
    Ref<AIObjective> ReadAIObjective(BinaryReader& reader, EngineWQD& engine);
    void ReadAIActiveObjective(BinaryReader& reader, EngineWQD& engine, AIActiveObjective& objective);
    static std::shared_ptr<AITradeRoute> ReadAITradeRoute(BinaryReader& reader, EngineWQD& engine);

    // ---- People and AI pilots (sections 25, 26) ----
    void ReadPeople(BinaryReader& reader, EngineWQD& engine);
    void ReadPerson(BinaryReader& reader, EngineWQD& engine);
    static void ReadAIUnitControllerProfile(BinaryReader& reader, EngineWQD& engine, AIUnitControllerProfile& profile);
    void ReadAIUnitControllers(BinaryReader& reader, EngineWQD& engine);
    void ReadAIUnitController(BinaryReader& reader, EngineWQD& engine, AIUnitController* controller);

    // ---- Passenger groups, mission offers and missions (sections 20, 28, 33) ----
    void ReadPassengerGroups(BinaryReader& reader, EngineWQD& engine);
    void ReadPassengerGroup(BinaryReader& reader, EngineWQD& engine, PassengerGroup& group);
    void ReadMissionSpecs(BinaryReader& reader, EngineWQD& engine);
    void ReadMissionSpec(BinaryReader& reader, EngineWQD& engine, MissionSpec& offer);
    void ReadMissions(BinaryReader& reader, EngineWQD& engine);
    void ReadMission(BinaryReader& reader, EngineWQD& engine);
    void ReadMissionObjective(BinaryReader& reader, EngineWQD& engine, MissionObjective& objective);

    // ---- Player, HUD, world and fleets (sections 34, 35, 37 to 39) ----
    void ReadGamePlayer(BinaryReader& reader, EngineWQD& engine, GamePlayer& player);
    void ReadPlayerWaypointController(BinaryReader& reader, EngineWQD& engine, PlayerWaypointController& controller);
    void ReadPlayerActiveMessage(BinaryReader& reader, EngineWQD& engine, PlayerActiveMessage& message);
    /// Names every faction of one ship after its leader.
    void SetFreelancerFactionNames(EngineWQD& engine);
    void ReadHudData(BinaryReader& reader, EngineWQD& engine);
    void ReadWorld(BinaryReader& reader, EngineWQD& engine, WorldBase& world);
    void ReadPlayerFleetGroups(BinaryReader& reader, EngineWQD& engine);
    void ReadAutoPilotGenericGroups(BinaryReader& reader, EngineWQD& engine);

private:
    /// The body of `Read`, which stays inline so that the class has no key function: its type information, which
    /// checked builds need at every call of a reader, then comes with each source file of records and not only with
    /// the driver's.
    void readFile(BinaryReader& reader, EngineWQD& engine);
    /// Marks `point` as passed and runs what waited for it.
    void resolve(ReadPoint point);

    /// The bays of section 9 whose component differs from the one the bay starts with, for the installation.
    struct ModdedComponent {
        int UnitId = -1;
        int BayId = -1;
        /// Below 1 for an empty bay.
        int ComponentClassId = -1;
    };
    std::vector<ModdedComponent> moddedComponents;

    std::vector<std::pair<ReadPoint, std::function<void()>>> deferred;
    /// The last point passed; none before the first.
    std::optional<ReadPoint> passed;
};

} // namespace gatewake
