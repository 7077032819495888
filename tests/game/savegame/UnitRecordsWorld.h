#pragma once

#include "game/worldgen/UniverseTestWorld.h"

#include "game/savegame/current/SaveGameReader160.h"
#include "game/savegame/current/SaveGameWriter160.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/units/Unit.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace gatewake {

/// The small open universe of the tests, started with the fleet commander's carrier, whose wing is docked in it, for
/// the records of its units. The records that a test writes by hand are built field by field from the format's layout,
/// never with the record writers, so that a writer and a reader that share a mistake are caught.
class UnitRecordsWorld : public UniverseTestWorld {
protected:
    static constexpr int HavenId = 1;
    static constexpr int DriftId = 2;
    static constexpr int HavenGateId = 10;
    static constexpr int StationId = 11;
    static constexpr int DriftGateId = 20;
    static constexpr int CarrierId = 100000;
    static constexpr int WingId = 100001;
    static constexpr int KestrelClassId = 1;
    /// A fighter with a missile rack and decoys, whose template loads it with their ammunition.
    static constexpr int MerlinClassId = 4;
    static constexpr int CargoPodClassId = 230;
    static constexpr int FoodId = 3;

    void SetUp() override {
        UniverseTestWorld::SetUp();
        const ExpectedError badMarker("The unit index 5 is invalid for this game type");
        ASSERT_NO_FATAL_FAILURE(startAndInitialise(startOf("Fleet")));
        carrier = engine->GetUnitByid(CarrierId);
        wing = engine->GetUnitByid(WingId);
        ASSERT_TRUE(carrier && wing);
    }

    /// Reads the bytes with a reader of the current format; every byte must be read.
    template <class Read>
    void read(const BinaryWriter& bytes, Read readSections) {
        BinaryReader reader(bytes.GetBytes());
        SaveGameReader160 gameReader;
        readSections(gameReader, reader);
        EXPECT_TRUE(reader.IsAtEnd()) << "left " << reader.GetRemaining() << " bytes";
    }

    /// What one section writer writes of the running world.
    template <class Write>
    std::vector<std::uint8_t> written(Write write) {
        BinaryWriter writer;
        write(writer, *engine);
        return writer.TakeBytes();
    }

    static bool contains(const std::vector<std::uint8_t>& bytes, const BinaryWriter& part) {
        const std::vector<std::uint8_t>& wanted = part.GetBytes();
        return std::search(bytes.begin(), bytes.end(), wanted.begin(), wanted.end()) != bytes.end();
    }

    static void writeVector(BinaryWriter& writer, const Vec3& vector) {
        writer.WriteFloat32(static_cast<float>(vector.x));
        writer.WriteFloat32(static_cast<float>(vector.y));
        writer.WriteFloat32(static_cast<float>(vector.z));
    }

    static void writeRotation(BinaryWriter& writer, const Quat& rotation) {
        writer.WriteFloat32(static_cast<float>(rotation.x));
        writer.WriteFloat32(static_cast<float>(rotation.y));
        writer.WriteFloat32(static_cast<float>(rotation.z));
        writer.WriteFloat32(static_cast<float>(rotation.w));
    }

    UnitComponentHolder& holderOf(const Unit& unit) const { return *unit.GetComponents(); }

    Ref<Unit> carrier;
    Ref<Unit> wing;
};

} // namespace gatewake
