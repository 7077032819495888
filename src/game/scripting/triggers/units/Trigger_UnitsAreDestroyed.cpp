/*
 * Counts the listed units that are destroyed or no longer referenced and compares the count with a
 * wanted minimum. The list is saved as a length followed by one id per entry, and loading replaces
 * it whole.
 */
#include "game/scripting/triggers/units/Trigger_UnitsAreDestroyed.h"

#include "game/engine/core/EngineWQD.h"
#include "game/savegame/io/BinaryReaderExtensions.h"
#include "game/savegame/io/BinaryWriterExtensions.h"
#include "game/universe/units/Unit.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <cstdint>

namespace gatewake {

GATEWAKE_COMPONENT(Trigger_UnitsAreDestroyed);

void Trigger_UnitsAreDestroyed::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("Units", Units);
    fields("MinCount", MinCount);
}

void Trigger_UnitsAreDestroyed::WriteBinary(BinaryWriter& writer, EngineWQD&) {
    writer.WriteInt32(static_cast<int>(Units.size()));
    // Empty entries are written too, so that the ids match the length and the entry still counts
    // after loading.
    for (const Ref<Unit>& unit : Units)
        BinaryWriterExtensions::WriteUnitId(writer, unit.Get());
}

void Trigger_UnitsAreDestroyed::ReadBinary(BinaryReader& reader, EngineWQD& engine) {
    Units.clear();
    const int count = reader.ReadCount(sizeof(std::int32_t));
    for (int i = 0; i < count; ++i)
        Units.push_back(BinaryReaderExtensions::ReadUnitFromId(reader, engine));
}

bool Trigger_UnitsAreDestroyed::evaluate(EngineWQD&) {
    const int destroyed = static_cast<int>(
        std::ranges::count_if(Units, [](const Ref<Unit>& unit) { return !unit || unit->IsDestroyed(); }));
    // For three units, -1 asks for all 3 and 2 asks for any two. A `MinCount` of 0 holds at once,
    // and one above the list's size cannot be reached.
    const int wanted = MinCount < 0 ? static_cast<int>(Units.size()) : MinCount;
    return destroyed >= wanted;
}

} // namespace gatewake
