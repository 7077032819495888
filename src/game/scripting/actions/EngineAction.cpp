/*
 * Carries references to game objects across a load, which destroys those objects and builds new
 * ones with the same ids. A subclass notes the ids through keepIds, registers them with keep in
 * its Describe, and asks current for the live object when it executes or is saved. While a
 * reference still names an object, current refreshes the kept id from it; once it is empty,
 * current looks the id up in the engine and refills the reference. Lists go into a record through
 * writeIds and come back through readIds.
 */
#include "game/scripting/actions/EngineAction.h"

#include "game/ai/groups/AIGroup.h"
#include "game/ai/objectives/AIObjective.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/persons/Person.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/BinaryWriter.h"
#include "platform/scene/Fields.h"

namespace gatewake {

/// Content names no such field: it is only cloned, and cloning it makes the template note its ids before the
/// action's own id fields are copied from it.
template <>
struct FieldCodec<EngineAction::IdKeeper> {
    static void Read(EngineAction::IdKeeper&, const DataNode&, FieldReader&) {}
    static void Copy(EngineAction::IdKeeper&, const EngineAction::IdKeeper& from, const CloneMap&) {
        // Only the source is used: the clone's keeper goes on naming the clone itself, as its
        // constructor set it.
        if (from.owner)
            from.owner->keepIds();
    }
};

namespace {

/// The live object of a reference, found again by the kept id once the reference reads as none.
template <class T, class Find>
Ref<T> currentOf(Ref<T>& reference, int& keptId, EngineWQD* engine, Find find) {
    // A reference that names an object wins over the kept id, so a retargeted action is followed
    // from here on.
    if (reference) {
        keptId = reference->UniqueId;
        return reference;
    }
    // The initial -1 means nothing was ever noted, so no lookup is made.
    if (keptId < 0 || !engine)
        return nullptr;
    // A failed lookup leaves the kept id as it was, so a later call tries again.
    reference = find(*engine, keptId);
    return reference;
}

} // namespace

/// The ids' fields have no name, which no content file can write.
constexpr std::string_view UnnamedField = "";

// The keeper has to be the first field, because copying it fills the template's ids that the
// subclass registers after it.
void EngineAction::Describe(Fields& fields) {
    fields(UnnamedField, idKeeper);
}

void EngineAction::keep(Fields& fields, int& keptId) {
    fields(UnnamedField, keptId);
}

void EngineAction::keep(Fields& fields, std::vector<int>& keptIds) {
    fields(UnnamedField, keptIds);
}

void EngineAction::Execute() {}

void EngineAction::WriteBinary(BinaryWriter&, EngineWQD&) {}

void EngineAction::ReadBinary(BinaryReader&, EngineWQD&) {}

// The ids 12 and -1 become the three int32 values 2, 12, -1.
void EngineAction::writeIds(BinaryWriter& writer, const std::vector<int>& ids) {
    writer.WriteInt32(static_cast<int>(ids.size()));
    for (int id : ids)
        writer.WriteInt32(id);
}

std::vector<int> EngineAction::readIds(BinaryReader& reader) {
    constexpr std::size_t IdBytes = 4;
    std::vector<int> ids(reader.ReadCount(IdBytes));
    for (int& id : ids)
        id = reader.ReadInt32();
    return ids;
}

Ref<EngineWQD> EngineAction::engine() {
    // While there is no engine nothing is cached, so the next call asks again.
    if (!eng)
        eng = EngineWQD::GetInstance();
    return eng;
}

// References that are already empty keep the ids copied from the template.
void EngineAction::Awake() {
    keepIds();
}

Ref<Unit> EngineAction::current(Ref<Unit>& reference, int& keptId) {
    return currentOf(reference, keptId, engine().Get(), [](EngineWQD& e, int id) { return e.GetUnitByid(id); });
}

Ref<Sector> EngineAction::current(Ref<Sector>& reference, int& keptId) {
    return currentOf(reference, keptId, engine().Get(), [](EngineWQD& e, int id) { return e.GetSectorById(id); });
}

Ref<Faction> EngineAction::current(Ref<Faction>& reference, int& keptId) {
    return currentOf(reference, keptId, engine().Get(), [](EngineWQD& e, int id) { return e.GetFactionByid(id); });
}

Ref<Person> EngineAction::current(Ref<Person>& reference, int& keptId) {
    return currentOf(reference, keptId, engine().Get(), [](EngineWQD& e, int id) { return e.GetPersonById(id); });
}

Ref<AIGroup> EngineAction::current(Ref<AIGroup>& reference, int& keptId) {
    return currentOf(reference, keptId, engine().Get(), [](EngineWQD& e, int id) { return e.GetAIGroupByid(id); });
}

Ref<AIObjective> EngineAction::current(Ref<AIObjective>& reference, int& keptId) {
    return currentOf(reference, keptId, engine().Get(), [](EngineWQD& e, int id) { return e.GetAIObjectiveById(id); });
}

} // namespace gatewake
