#pragma once

#include "OlderSave.h"

#include "platform/core/BinaryWriter.h"

#include <cstdint>
#include <vector>

namespace gatewake::oldsaves {

/// Writes an older save as the version of its format wrote it: the sections in that version's order, each record
/// field by field. The formats differ in a few records only, which each write function tells apart; a record may be
/// written alone, so that a test can hold its bytes to a layout worked out by hand.
class OldSaveWriter {
public:
    explicit OldSaveWriter(OldFormat format) : format(format) {}

    std::vector<std::uint8_t> Write(const OldSave& save) const;

    void WriteHeader(BinaryWriter& out, const OldHeader& header) const;
    void WriteFaction(BinaryWriter& out, const OldFaction& faction) const;
    void WriteSector(BinaryWriter& out, const OldSector& sector) const;
    void WriteAttitudes(BinaryWriter& out, const OldAttitudes& attitudes) const;
    void WriteUnit(BinaryWriter& out, const OldUnit& unit) const;
    void WriteRebuilder(BinaryWriter& out, const OldRebuilder& rebuilder) const;
    void WritePassengerGroup(BinaryWriter& out, const OldPassengerGroup& group) const;
    void WriteJumpGate(BinaryWriter& out, const OldJumpGate& gate) const;
    void WriteHangar(BinaryWriter& out, const OldHangar& hangar) const;
    void WriteGroup(BinaryWriter& out, const OldGroup& group) const;
    void WriteObjective(BinaryWriter& out, const OldObjective& objective) const;
    void WriteRunningObjective(BinaryWriter& out, const OldObjective& definition,
                               const OldRunningObjective& running) const;
    void WritePilot(BinaryWriter& out, const OldPilot& pilot) const;
    void WriteOffer(BinaryWriter& out, const OldOffer& offer) const;
    void WriteFactionAIs(BinaryWriter& out, const OldFactionAIs& block) const;
    void WriteSpawner(BinaryWriter& out, const OldSpawner& spawner) const;
    void WriteMission(BinaryWriter& out, const OldCourierMission& mission) const;
    void WritePlayer(BinaryWriter& out, const OldPlayer& player) const;
    void WriteTransactions(BinaryWriter& out, const OldTransactions& transactions) const;

private:
    bool isFrom146() const { return format >= OldFormat::V146; }
    bool isLatest() const { return format == OldFormat::V155; }

    void writeFactionAISettings(BinaryWriter& out, const OldFactionAISettings& settings) const;
    void writeFactionStats(BinaryWriter& out, const OldFactionStats& stats) const;
    void writeComponents(BinaryWriter& out, const OldComponents& components) const;
    void writeBays(BinaryWriter& out, const std::vector<OldBay>& bays) const;
    void writeGroupSettings(BinaryWriter& out, const OldGroupSettings& settings) const;
    void writeFactionAI(BinaryWriter& out, const OldFactionAI& ai) const;
    void writeBounty(BinaryWriter& out, const OldBounty& bounty) const;
    void writeWorld(BinaryWriter& out, const OldSave& save) const;

    OldFormat format;
};

} // namespace gatewake::oldsaves
