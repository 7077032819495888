#pragma once

#include "game/savegame/UnitRecordsWorld.h"

#include "game/factions/Faction.h"
#include "game/universe/sectors/Sector.h"

#include <string>

namespace gatewake {

/// The fleet commander's universe for unit records of the formats before 1.6.0, whose head and tail every one of them
/// lays out alike.
class OlderUnitRecordsWorld : public UnitRecordsWorld {
protected:
    static constexpr int NewId = 900001;
    static constexpr int UnknownCargoClassId = 9999;

    /// Fields 1 to 10 of a unit record in the wing's sector.
    void writeUnitHead(BinaryWriter& writer, int id, int classId, bool destroyed = false, float health = 55) {
        writer.WriteInt32(id);
        writer.WriteInt32(classId);
        writer.WriteInt32(wing->GetSector()->UniqueId);
        writeVector(writer, {10, 20, 30});
        writeRotation(writer, Quat());
        writer.WriteBool(destroyed);
        writer.WriteInt32(wing->GetFaction()->UniqueId);
        writer.WriteFloat32(health);
        writer.WriteInt32(7);
        writer.WriteString("Lost Gull");
    }

    /// The fields after the components for a unit that is none of the special kinds, is not in motion and lies
    /// outside the active sector.
    static void writeUnitTail(BinaryWriter& writer) {
        for (int part = 0; part < 5; ++part)
            writer.WriteBool(false);
        writer.WriteFloat32(8);
    }
};

} // namespace gatewake
