#pragma once

#include "game/savegame/current/SaveGameReader160.h"

namespace gatewake {

class FactionAIBase;
class FactionStationRebuilder;

/// Reads a game saved in the formats from 1.4.6 up to 1.5.5, and brings it up to the current model once it is read.
/// The body has fewer, larger sections than the current one: a unit record carries all its unit's state, a pilot
/// record its AI pilot, an attitude its opinion and the player record the player's discoveries. Records that are those
/// of the current format are read by its functions; the older formats that derive from this one change a few records
/// through the virtual functions below.
class SaveGameReader146 : public SaveGameReader160 {
public:
    void Read(BinaryReader& reader, EngineWQD& engine) override;

    // ---- Factions, sectors, attitudes, station rebuilders and faction AIs (sections 1, 2, 4, 6, 14) ----
    void ReadAllFactions(BinaryReader& reader, EngineWQD& engine);
    void ReadFaction(BinaryReader& reader, EngineWQD& engine);
    /// The AI settings record of a faction record.
    virtual void ReadFactionAISettings(BinaryReader& reader, EngineWQD& engine, FactionAISettings& settings);
    virtual void ReadFactionStatistics(BinaryReader& reader, EngineWQD& engine, FactionStats& stats);
    void ReadAllScenes(BinaryReader& reader, EngineWQD& engine);
    void ReadScene(BinaryReader& reader, EngineWQD& engine);
    void ReadFactionAttitudesAll(BinaryReader& reader, EngineWQD& engine);
    void ReadAllFactionStationRebuilders(BinaryReader& reader, EngineWQD& engine);
    void ReadAllFactionAIs(BinaryReader& reader, EngineWQD& engine);
    void ReadFactionAI(BinaryReader& reader, EngineWQD& engine, FactionAIBase& ai);
    void ReadFactionBountyBoard(BinaryReader& reader, EngineWQD& engine, Faction& faction);

    // ---- Units (section 5) ----
    void ReadAllUnits(BinaryReader& reader, EngineWQD& engine);
    void ReadUnit(BinaryReader& reader, EngineWQD& engine);
    void ReadUnitComponents(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder);
    /// The bays and what is installed in them.
    virtual void ReadShipBays(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder);
    /// What follows the total damage in the record of a unit: a shot's flight, for a unit of a shot's class.
    virtual void ReadUnitFlight(BinaryReader& reader, EngineWQD& engine, Unit& unit);

    // ---- Objectives, pilots, passengers, offers, missions and the player (sections 7, 11 to 13, 15 to 17) ----
    /// Kinds 23 to 25 have no fields of their own, and a manual repair's differ.
    Ref<AIObjective> ReadAIObjective(BinaryReader& reader, EngineWQD& engine) override;
    void ReadAIActiveObjective(BinaryReader& reader, EngineWQD& engine, AIActiveObjective& objective) override;
    void ReadAllPilots(BinaryReader& reader, EngineWQD& engine);
    void ReadPilot(BinaryReader& reader, EngineWQD& engine);
    static void ReadAIUnitControllerProfile(BinaryReader& reader, EngineWQD& engine, AIUnitControllerProfile& profile);
    /// `AICheatAmmo`, then the AI pilot's record.
    void ReadAIUnitController(BinaryReader& reader, EngineWQD& engine, AIUnitController& controller);
    /// Without the cached fare.
    void ReadPassengerGroup(BinaryReader& reader, EngineWQD& engine, PassengerGroup& group) override;
    /// A breakdown offer has no fields of its kind.
    void ReadMissionSpec(BinaryReader& reader, EngineWQD& engine, MissionSpec& offer) override;
    void ReadMissions(BinaryReader& reader, EngineWQD& engine);
    void ReadMission(BinaryReader& reader, EngineWQD& engine);
    void ReadGamePlayer(BinaryReader& reader, EngineWQD& engine, GamePlayer& player) override;
    /// The waypoint of the first mission path, then the custom waypoint.
    void ReadPlayerWaypointController(BinaryReader& reader, EngineWQD& engine, PlayerWaypointController& controller);
};

} // namespace gatewake
