#pragma once

// What the record files of the current format share: checked enumeration codes and the choice of the objects that
// a save writes.

#include "game/factions/ai/FactionAIType.h"
#include "platform/core/BinaryReader.h"
#include "platform/core/Enum.h"
#include "platform/core/Format.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

#include <concepts>
#include <string_view>
#include <vector>

namespace gatewake {

class EngineWQD;
class Faction;

/// Whether a code names a value of an enumeration; for flags, whether every bit of it belongs to a value.
template <class E>
bool IsEnumCode(int code) {
    if constexpr (FlagsEnum<E>) {
        int known = 0;
        for (const EnumEntry& entry : EnumEntries<E>())
            known |= entry.value;
        return code >= 0 && (code & ~known) == 0;
    } else {
        for (const EnumEntry& entry : EnumEntries<E>())
            if (entry.value == code)
                return true;
        return false;
    }
}

/// Reads the int32 code of an enumeration. A code that names none of its values is a read error; for flags, a code
/// with a bit that no value has.
template <class E>
E ReadEnumCode(BinaryReader& reader, std::string_view what) {
    const int code = reader.ReadInt32();
    if (!IsEnumCode<E>(code))
        reader.Fail(Format("a {0} of code {1}", what, code));
    return static_cast<E>(code);
}

/// The kind of a faction AI record. A kind that no AI has ends the load: the length of the record that follows
/// depends on the kind.
inline FactionAIType ReadFactionAIType(BinaryReader& reader) {
    const int code = reader.ReadInt32();
    if (!IsEnumCode<FactionAIType>(code))
        reader.Fail(Format("Unknown faction ai type loaded: {0}", code));
    return static_cast<FactionAIType>(code);
}

/// An object that a save writes: present, and not on its way out at the end of the frame. A count and the records
/// after it must agree on this.
inline bool IsSaved(const Component* component) {
    return component && component->Exists() && !component->IsDoomed();
}

/// The object when a save writes it, else none: a reference to one on its way out is written as none, so that a file
/// names nothing that it does not hold.
template <std::derived_from<Component> T>
const T* SavedOrNone(const Ref<T>& object) {
    return IsSaved(object.Get()) ? object.Get() : nullptr;
}

/// The objects of a registry that a save writes, in its order.
template <std::derived_from<Component> T>
std::vector<Ref<T>> SavedOf(const std::vector<Ref<T>>& objects) {
    std::vector<Ref<T>> saved;
    saved.reserve(objects.size());
    for (const Ref<T>& object : objects)
        if (IsSaved(object.Get()))
            saved.push_back(object);
    return saved;
}

/// The factions that the faction sections write, in the engine's order; the empty entries are dropped from the
/// engine's list itself.
std::vector<Ref<Faction>> SavedFactions(EngineWQD& engine);

/// Logs a faction id that a record names and the game does not have.
void LogMissingFaction(int id);

} // namespace gatewake
