#pragma once

#include "platform/core/Object.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace gatewake {

/// A record for each object that a reader asks about every frame, such as what it found last among the object's
/// components and when; the reader tells whether the record still holds. The records of objects that have gone are
/// dropped each time the table has doubled since it was last swept, so a record stays where it is while its object
/// lives.
template <class Record>
class RecordsByObject {
public:
    /// Made empty the first time; good while the object lives.
    Record& Of(const Object& object) {
        if (records.size() >= nextSweepSize)
            sweep();
        const Handle handle = object.GetHandle();
        return records[(std::uint64_t{handle.generation} << 32) | handle.slot];
    }

    void Clear() {
        records.clear();
        nextSweepSize = FirstSweepSize;
    }

private:
    static constexpr std::size_t FirstSweepSize = 256;

    void sweep() {
        std::erase_if(records, [](const auto& entry) {
            return !Object::Resolve(
                {static_cast<std::uint32_t>(entry.first), static_cast<std::uint32_t>(entry.first >> 32)});
        });
        nextSweepSize = std::max(FirstSweepSize, records.size() * 2);
    }

    std::unordered_map<std::uint64_t, Record> records;
    std::size_t nextSweepSize = FirstSweepSize;
};

/// What a search among an object's components or children found, for each object it is asked of: kept while none of
/// the object's components, children or their components comes, goes or is switched on or off, which raises the
/// object's structure version.
template <class Found>
class KeptFinds {
public:
    /// `search` runs the first time and whenever the object's structure has changed since the last time.
    template <class Search>
    const Found& Of(const GameObject& object, Search search) {
        Kept& kept = records.Of(object);
        const std::uint32_t version = object.GetStructureVersion();
        if (!kept.isFound || kept.structureVersion != version)
            kept = {true, version, search()};
        return kept.found;
    }

    void Clear() { records.Clear(); }

private:
    struct Kept {
        bool isFound = false;
        std::uint32_t structureVersion = 0;
        Found found;
    };

    RecordsByObject<Kept> records;
};

} // namespace gatewake
