#pragma once

#include "platform/core/Object.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace gatewake {

/// A record for each object that a reader asks about every frame, such as what it found last among the object's
/// components and when; the reader tells whether the record still holds. The records of objects that have gone are
/// dropped each time the table has doubled since it was last swept.
template <class Record>
class RecordsByObject {
public:
    /// Made empty the first time; good until the next call.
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

} // namespace gatewake
