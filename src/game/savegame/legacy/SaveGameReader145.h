#pragma once

#include "game/savegame/legacy/SaveGameReader146.h"

namespace gatewake {

/// Reads a game saved in the format 1.4.5: that of 1.4.6 with the bays of a unit stored by their order of names
/// rather than by id, hangars that list their docked units without their bays, and without the fields that 1.4.6 added
/// to the statistics, the group and its settings.
class SaveGameReader145 : public SaveGameReader146 {
public:
    /// Without the scratchcard fields.
    void ReadFactionStatistics(BinaryReader& reader, EngineWQD& engine, FactionStats& stats) override;
    /// One entry for each bay, in ascending order of the bays' names; a bay count that differs is a read error.
    void ReadShipBays(BinaryReader& reader, EngineWQD& engine, UnitComponentHolder& holder) override;
    /// Each docked unit is given the best free bay again.
    void ReadHangar(BinaryReader& reader, EngineWQD& engine, UnitHangar& hangar, int hangarId) override;
    /// Without `ExcludeFromFactionAI`.
    void ReadAIGroup(BinaryReader& reader, EngineWQD& engine, AIGroup& group) override;
    /// Without `PreferToDock` and `NotifyWhenOrderComplete`.
    void ReadAIGroupSettings(BinaryReader& reader, EngineWQD& engine, AIGroupSettings& settings) override;
};

/// Reads a game saved in the formats from 1.3.9 up to 1.4.5: that of 1.4.5 with AI settings that end before
/// `HostileWithAll` and no flight state in the record of a shot.
class SaveGameReader139 : public SaveGameReader145 {
public:
    void ReadFactionAISettings(BinaryReader& reader, EngineWQD& engine, FactionAISettings& settings) override;
    /// Nothing: the record ends with the total damage.
    void ReadUnitFlight(BinaryReader& reader, EngineWQD& engine, Unit& unit) override;
};

} // namespace gatewake
