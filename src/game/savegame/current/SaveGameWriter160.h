#pragma once

#include "game/savegame/ISaveGameWriter.h"

#include "platform/core/Ref.h"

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

/// Writes a whole game in the current format: the header, then the sections in the fixed order that is the format,
/// then the trailer that keeps what the sections have no room for. Every writer below has a reader twin in
/// `SaveGameReader160` that reads exactly its fields, in the same order; the two stand side by side in the source file
/// of their topic. Registries are written in their enumeration order, so that equal games give equal files. The scratch
/// lists that a save reuses live in the source file of the section that fills them.
class SaveGameWriter160 : public ISaveGameWriter {
public:
    void Write(BinaryWriter& writer, EngineWQD& engine, const SaveGameWriterParams& params) override;

    // ---- Sectors, patrol paths and moons (sections 1, 3, 40) ----
    static void WriteAllSectors(BinaryWriter& writer, EngineWQD& engine);
    static void WriteSector(BinaryWriter& writer, EngineWQD& engine, Sector& sector);
    static void WriteAllPatrolPaths(BinaryWriter& writer, EngineWQD& engine);
    static void WritePatrolPath(BinaryWriter& writer, EngineWQD& engine, AIPatrolPath& path);
    static void WriteMoons(BinaryWriter& writer, EngineWQD& engine);
    /// The 25-byte record of a target: position, sector, unit, group and flag.
    static void WriteSceneTarget(BinaryWriter& writer, const SceneTarget& target);

    // ---- Factions and transactions (sections 2, 36) ----
    static void WriteFactions(BinaryWriter& writer, EngineWQD& engine);
    static void WriteFaction(BinaryWriter& writer, EngineWQD& engine, Faction& faction);
    static void WriteAllFactionTransactions(BinaryWriter& writer, EngineWQD& engine);
    static std::vector<Faction*> GetFactionsToWriteTransactions(EngineWQD& engine);

    // ---- Faction attitudes, opinions, discoveries and leaders (sections 4, 5, 19, 27) ----
    static void WriteFactionAttitudesAll(BinaryWriter& writer, EngineWQD& engine);
    static void WriteFactionAttitudes(BinaryWriter& writer, EngineWQD& engine, Faction& faction);
    static void WriteFactionOpinions(BinaryWriter& writer, EngineWQD& engine);
    static void WriteAllFactionDiscoveries(BinaryWriter& writer, EngineWQD& engine);
    static void WriteFactionDiscovery(BinaryWriter& writer, EngineWQD& engine, Faction& faction);
    static void WriteFactionLeaders(BinaryWriter& writer, EngineWQD& engine);

    // ---- Faction AIs, bounty boards, excluded units, mercenaries, the faction spawner (sections 29 to 31) ----
    static void WriteAllFactionAIs(BinaryWriter& writer, EngineWQD& engine);
    static void WriteFactionAIExcludedUnits(BinaryWriter& writer, EngineWQD& engine);
    static void WriteFactionMercenaryData(BinaryWriter& writer, EngineWQD& engine);
    /// Part of the world record of a world that spawns factions.
    static void WriteFactionSpawner(BinaryWriter& writer, EngineWQD& engine, const FactionSpawner& spawner);

    // ---- Units (sections 6, 7) ----
    static void WriteUnits(BinaryWriter& writer, EngineWQD& engine);
    static void WriteNamedUnits(BinaryWriter& writer, EngineWQD& engine);
    /// The units that the units section writes, in the engine's order; the sections keyed by unit id choose among
    /// them, so that none names a unit that the file does not hold.
    static std::vector<Ref<Unit>> GetWritableUnits(const EngineWQD& engine);

    // ---- Unit components (sections 8, 9) ----
    static void WriteAllUnitComponents(BinaryWriter& writer, EngineWQD& engine);
    static void WriteModdedComponents(BinaryWriter& writer, EngineWQD& engine);

    // ---- Sparse unit state (sections 10 to 18) ----
    static void WriteUnitCapactorCharges(BinaryWriter& writer, EngineWQD& engine);
    static void WriteUnitCloakStates(BinaryWriter& writer, EngineWQD& engine);
    static void WritePoweredDownComponents(BinaryWriter& writer, EngineWQD& engine);
    static void WriteUnitEngineThrottles(BinaryWriter& writer, EngineWQD& engine);
    static void WriteUnitCargos(BinaryWriter& writer, EngineWQD& engine);
    static void WriteDamagedUnitShields(BinaryWriter& writer, EngineWQD& engine);
    static void WriteDamagedComponents(BinaryWriter& writer, EngineWQD& engine);
    static void WriteActiveUnits(BinaryWriter& writer, EngineWQD& engine);
    static void WriteDestructableUnits(BinaryWriter& writer, EngineWQD& engine);

    // ---- Jump gates, hangars and traders (sections 21 to 23) ----
    static void WriteJumpGates(BinaryWriter& writer, EngineWQD& engine);
    static void WriteHangars(BinaryWriter& writer, EngineWQD& engine);
    static void WriteTraders(BinaryWriter& writer, EngineWQD& engine);

    // ---- AI groups and group spawners (sections 24, 32) ----
    static void WriteAllAIGroups(BinaryWriter& writer, EngineWQD& engine);
    static void WriteAIGroup(BinaryWriter& writer, EngineWQD& engine, AIGroup& group);
    static void WriteAIGroupSettings(BinaryWriter& writer, EngineWQD& engine, AIGroupSettings& settings);
    static void WriteAIGroupObjectives(BinaryWriter& writer, EngineWQD& engine, AIGroup& group);
    static void WriteAllAIGroupSpawners(BinaryWriter& writer, EngineWQD& engine);
    static void WriteAIGroupSpawner(BinaryWriter& writer, EngineWQD& engine, AIGroupSpawner& spawner);
    static void WriteAIGroupSpawnParams(BinaryWriter& writer, EngineWQD& engine, AIGroupSpawnParams& parameters);
    static void WriteAIGroupSpawnShipParams(BinaryWriter& writer, EngineWQD& engine,
                                            AIGroupSpawnShipParams& shipParameters);

    // ---- AI objectives ----
    static void WriteAIObjective(BinaryWriter& writer, EngineWQD& engine, AIObjective& objective);
    /// All of an objective record but its kind.
    static void WriteObjective(BinaryWriter& writer, EngineWQD& engine, AIObjective& objective);
    static void WriteAIActiveObjective(BinaryWriter& writer, EngineWQD& engine, AIActiveObjective& objective);
    static void WriteTradeRoute(BinaryWriter& writer, EngineWQD& engine, AITradeRoute& route);

    // ---- People and AI pilots (sections 25, 26) ----
    static void WritePeople(BinaryWriter& writer, EngineWQD& engine);
    /// The people that both people sections write, in the registry's order.
    static std::vector<Ref<Person>> GetWriteablePeople(const EngineWQD& engine);
    static void WritePerson(BinaryWriter& writer, EngineWQD& engine, Person& person);
    static void WriteAIUnitControllers(BinaryWriter& writer, EngineWQD& engine);
    static void WriteAIUnitController(BinaryWriter& writer, EngineWQD& engine, AIUnitController& controller);
    static void WriteAIUnitControllerProfile(BinaryWriter& writer, EngineWQD& engine, AIUnitControllerProfile& profile);

    // ---- Passenger groups, mission offers and missions (sections 20, 28, 33) ----
    static void WritePassengerGroups(BinaryWriter& writer, EngineWQD& engine);
    static void WritePassengerGroup(BinaryWriter& writer, EngineWQD& engine, PassengerGroup& group);
    static void WriteMissionSpecs(BinaryWriter& writer, EngineWQD& engine);
    static void WriteMissionSpec(BinaryWriter& writer, EngineWQD& engine, MissionSpec& offer);
    static void WriteMissions(BinaryWriter& writer, EngineWQD& engine);
    static void WriteMission(BinaryWriter& writer, EngineWQD& engine, Mission& mission);
    static void WriteMissionObjective(BinaryWriter& writer, EngineWQD& engine, MissionObjective& objective);

    // ---- Player, HUD, world and fleets (sections 34, 35, 37 to 39) ----
    static void WriteGamePlayer(BinaryWriter& writer, EngineWQD& engine, GamePlayer& player);
    static void WritePlayerWaypointController(BinaryWriter& writer, EngineWQD& engine,
                                              PlayerWaypointController& controller);
    static void WritePlayerActiveMessage(BinaryWriter& writer, EngineWQD& engine, PlayerActiveMessage& message);
    static void WriteHudData(BinaryWriter& writer, EngineWQD& engine);
    static void WriteWorld(BinaryWriter& writer, EngineWQD& engine, WorldBase& world);
    /// The record of every registered trigger group of the world, in ascending id order and with no count.
    static void WriteWorldTriggerGroups(BinaryWriter& writer, EngineWQD& engine, WorldBase& world);
    /// The record of every dialog of the world, in ascending id order and with no count.
    static void WriteWorldDialogs(BinaryWriter& writer, EngineWQD& engine, WorldBase& world);
    static void WritePlayerFleetGroups(BinaryWriter& writer, EngineWQD& engine);
    static void WriteAutoPilotGenericGroups(BinaryWriter& writer, EngineWQD& engine);
};

} // namespace gatewake
