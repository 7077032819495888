#pragma once

#include "platform/core/OrderedMap.h"

#include <ranges>
#include <variant>
#include <vector>

namespace gatewake {

/// A hash set that is walked in insertion order, with the guarantees of `OrderedMap`.
template <class Key>
class OrderedSet {
public:
    /// False when it was there already.
    bool Add(const Key& key) { return entries.Add(key, {}); }
    bool Remove(const Key& key) { return entries.Remove(key); }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        entries.RemoveIf([&](const Key& key, std::monostate) { return matches(key); });
    }

    void Clear() { entries.Clear(); }
    bool Contains(const Key& key) const { return entries.Contains(key); }
    int Count() const { return entries.Count(); }
    bool IsEmpty() const { return entries.IsEmpty(); }
    std::vector<Key> ToVector() const { return {begin(), end()}; }

    auto begin() const { return std::views::keys(entries).begin(); }
    auto end() const { return std::views::keys(entries).end(); }

private:
    OrderedMap<Key, std::monostate> entries;
};

} // namespace gatewake
