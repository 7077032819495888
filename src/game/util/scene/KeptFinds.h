#pragma once

#include "game/util/scene/RecordsByObject.h"
#include "platform/scene/GameObject.h"

#include <cstdint>

namespace gatewake {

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
