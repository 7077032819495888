#pragma once

#include "game/savegame/UnitRecordsWorld.h"

#include "game/combat/damage/DestructableUnit.h"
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

    /// What a unit keeps of the head and tail above, written with a health of 55.
    void expectHeadAndTailAsWritten(Unit& unit) const {
        EXPECT_EQ(unit.GetTransform().GetPosition(), Vec3(10, 20, 30));
        EXPECT_EQ(unit.GetFaction(), wing->GetFaction());
        EXPECT_EQ(unit.GetDestructable()->GetCurrentHealth(), 55);
        EXPECT_EQ(unit.GetDestructable()->GetTotalDamageReceived(), 8);
        EXPECT_EQ(unit.RpProvision, 7);
        EXPECT_EQ(unit.UnitName, "Lost Gull");
    }
};

} // namespace gatewake
