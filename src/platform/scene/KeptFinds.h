#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace gatewake {

// What a per-frame or per-pair path looks up is kept with the object it came from, and looked for again only when
// that object has changed or gone: the kinds of keeper below are the only ones the game uses.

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

/// What a search reads of an object, and so what change makes a kept answer stale.
enum class Searched {
    /// The object's own components: a component added to it or removed from it. What comes, goes, shows or hides
    /// below it does not count.
    OwnComponents,
    /// The object and everything below it: a component or child added, removed, reordered, activated or deactivated
    /// at or below it.
    Subtree,
};

/// The version of the object that a search of that reach compares.
inline std::uint32_t VersionOf(const GameObject& object, Searched searched) {
    return searched == Searched::OwnComponents ? object.GetComponentsVersion() : object.GetStructureVersion();
}

/// What a search of an object found, for each object it is asked of, kept while the object's version for what the
/// search reads stands.
template <class Found, Searched searched = Searched::OwnComponents>
class KeptFinds {
public:
    /// `search` runs the first time and whenever what it reads has changed since the last time.
    template <class Search>
    const Found& Of(const GameObject& object, Search search) {
        Kept& kept = records.Of(object);
        const std::uint32_t version = VersionOf(object, searched);
        if (!kept.isFound || kept.version != version)
            kept = {true, version, search()};
        return kept.found;
    }

    void Clear() { records.Clear(); }

private:
    struct Kept {
        bool isFound = false;
        std::uint32_t version = 0;
        Found found;
    };

    RecordsByObject<Kept> records;
};

/// What one search up the tree from an object found, kept with the object where it ended (the one it was found on,
/// or the last one it looked at when it found nothing). Whatever comes, goes, moves or is switched on or off between
/// the start and that object raises that object's structure version, so the answer holds while the version stands.
template <class Found>
class KeptSearchUp {
public:
    /// `search` runs the first time, once the object where it ended has gone or changed, and after `Forget`; it
    /// returns what it found and the object where it ended.
    template <class Search>
    const Found& Of(Search search) {
        const GameObject* end = searchEnd.Get();
        if (!end || end->GetStructureVersion() != version) {
            auto [result, endObject] = search();
            found = std::move(result);
            searchEnd = endObject;
            version = endObject ? endObject->GetStructureVersion() : 0;
        }
        return found;
    }

    /// What the last search found, held or not.
    const Found& Last() const { return found; }
    /// For an answer that has gone stale in a way that the versions do not tell.
    void Forget() { searchEnd = {}; }

private:
    Ref<GameObject> searchEnd;
    std::uint32_t version = 0;
    Found found{};
};

/// A reference read as a more derived kind, cast once for each object it is given rather than on every read: an
/// object's kind does not change while it lives, and once it is gone the kept cast reads as none too.
template <class T>
class KeptCast {
public:
    template <class U>
    Ref<T> Of(const Ref<U>& reference) {
        if (reference.GetHandle() != from) {
            from = reference.GetHandle();
            cast = reference.template As<T>();
        }
        return cast;
    }

private:
    Handle from;
    Ref<T> cast;
};

/// `KeptCast` for each of many objects, such as the targets that every group asks after in every frame: each object
/// is cast once while it lives.
template <class T>
class KeptCasts {
public:
    template <class U>
    Ref<T> Of(const Ref<U>& reference) {
        const U* object = reference.Get();
        return object ? casts.Of(*object).Of(reference) : Ref<T>();
    }

    template <class U>
        requires std::derived_from<U, Object>
    Ref<T> Of(const U& object) {
        return casts.Of(object).Of(Ref<U>(const_cast<U&>(object)));
    }

    void Clear() { casts.Clear(); }

private:
    RecordsByObject<KeptCast<T>> casts;
};

} // namespace gatewake
