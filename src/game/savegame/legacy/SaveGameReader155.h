#pragma once

#include "game/savegame/current/SaveGameReader160.h"

namespace gatewake {

class Faction;
class FactionAIBase;
class GamePlayer;
class Mission;
class MissionSpec;
class PlayerWaypointController;
class PlayerWaypointPath;
class UnitComponentHolder;
class WorldBase;

/// Reads a game saved by the versions from 1.5.5 up to the current one, which it leaves out. Its units carry their
/// components, cargo and state inline, its people carry their AI pilots, and a few of its records (factions, attitudes,
/// faction AIs, some kinds of objective, offers, missions and the player) are laid out otherwise than the current
/// format's; the records that the two formats share are read by the current reader's functions. The section and record
/// functions that bear a name of the current reader read the older layout in its place. As there, nothing in the file
/// is trusted: a count beyond the bytes left, a code outside its enumeration, a non-finite position or a record that
/// names an object the game needs and does not have is a read error that ends the load, and a reference to an object
/// that stands later in the file is resolved once the section that holds it has been read.
class SaveGameReader155 : public SaveGameReader160 {
public:
    void Read(BinaryReader& reader, EngineWQD& engine) override;

    // ---- Sectors, the HUD, the world and fleets ----
    void ReadAllScenes(BinaryReader& reader, EngineWQD& engine);
    void ReadScene(BinaryReader& reader, EngineWQD& engine);
    /// The world record, read into the engine's world.
    void ReadEngineWorld(BinaryReader& reader, EngineWQD& engine);
    /// Nothing is read for an engine without a world.
    void ReadWorld(BinaryReader& reader, EngineWQD& engine, WorldBase* world);

    // ---- Units, with their components and state inline, and passenger groups ----
    void ReadAllUnits(BinaryReader& reader, EngineWQD& engine);
    void ReadUnit(BinaryReader& reader, EngineWQD& engine);
    void ReadUnitComponents(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder);
    /// Installs the saved components; a bay that the file leaves without one gets the one its template designs.
    void ReadShipBays(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder);
    void ReadPassengerGroups(BinaryReader& reader, EngineWQD& engine);
    void ReadPassengerGroup(BinaryReader& reader, EngineWQD& engine, PassengerGroup& group) override;

    // ---- Factions ----
    void ReadAllFactions(BinaryReader& reader, EngineWQD& engine);
    void ReadFaction(BinaryReader& reader, EngineWQD& engine);
    void ReadFactionAttitudesAll(BinaryReader& reader, EngineWQD& engine);
    void ReadAllFactionAIs(BinaryReader& reader, EngineWQD& engine);
    void ReadFactionAI(BinaryReader& reader, EngineWQD& engine, FactionAIBase& ai);
    /// Each bounty goes on the board of the faction that placed it, which is made when that faction has none yet.
    void ReadFactionBountyBoard(BinaryReader& reader, EngineWQD& engine, Faction& faction);
    /// A list of a faction that the game does not have is a read error.
    void ReadAllFactionTransactions(BinaryReader& reader, EngineWQD& engine);

    // ---- Objectives, whose records of a few kinds differ, and pilots ----
    Ref<AIObjective> ReadAIObjective(BinaryReader& reader, EngineWQD& engine) override;
    void ReadAIActiveObjective(BinaryReader& reader, EngineWQD& engine, AIActiveObjective& objective) override;
    void ReadAllPilots(BinaryReader& reader, EngineWQD& engine);
    void ReadPilot(BinaryReader& reader, EngineWQD& engine);
    static void ReadAIUnitControllerProfile(BinaryReader& reader, AIUnitControllerProfile& profile);
    void ReadAIUnitController(BinaryReader& reader, EngineWQD& engine, AIUnitController& controller);

    // ---- Mission offers, missions and the player ----
    void ReadMissionSpec(BinaryReader& reader, EngineWQD& engine, MissionSpec& offer) override;
    void ReadMissions(BinaryReader& reader, EngineWQD& engine);
    void ReadMission(BinaryReader& reader, EngineWQD& engine, Mission& mission, bool dynamic);
    void ReadGamePlayer(BinaryReader& reader, EngineWQD& engine, GamePlayer& player) override;
    /// The mission path first, then the custom path; without a mission path the saved one is read and dropped.
    void ReadPlayerWaypointController(BinaryReader& reader, EngineWQD& engine, PlayerWaypointController& controller);
    /// A path without a saved waypoint keeps the one it has.
    static void ReadPlayerWaypointPath(BinaryReader& reader, EngineWQD& engine, PlayerWaypointPath& path);
};

} // namespace gatewake
