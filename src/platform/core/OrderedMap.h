#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

namespace gatewake {

/// A hash map that is walked in insertion order. Entries keep their address, and a walk survives the insertion or
/// removal of any entry but the one it stands on.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) { addAll(initial); }
    OrderedMap(const OrderedMap& other) { addAll(other); }
    OrderedMap(OrderedMap&&) = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) = default;

    /// Keeps the present value, and answers false, when the key is taken.
    bool Add(const Key& key, Value value) {
        const auto [place, isNew] = index.try_emplace(key);
        if (isNew)
            place->second = entries.emplace(entries.end(), key, std::move(value));
        return isNew;
    }

    bool Remove(const Key& key) {
        const auto place = index.find(key);
        if (place == index.end())
            return false;
        const auto entry = place->second;
        index.erase(place);
        entries.erase(entry);
        return true;
    }

    /// `matches` is given the key and the value.
    template <class Predicate>
    void RemoveIf(Predicate matches) {
        for (auto next = entries.begin(); next != entries.end();)
            if (auto& [key, value] = *next++; matches(key, value))
                Remove(key);
    }

    void Clear() {
        index.clear();
        entries.clear();
    }

    /// Null when the key is absent.
    Value* Find(const Key& key) {
        const auto place = index.find(key);
        return place == index.end() ? nullptr : &place->second->second;
    }

    const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    Value GetOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    Value& operator[](const Key& key) {
        if (Value* value = Find(key))
            return *value;
        Add(key, Value());
        return entries.back().second;
    }

    bool Contains(const Key& key) const { return index.contains(key); }
    int Count() const { return static_cast<int>(entries.size()); }
    bool IsEmpty() const { return entries.empty(); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    template <class Range>
    void addAll(const Range& range) {
        for (const auto& [key, value] : range)
            Add(key, value);
    }

    std::list<value_type> entries;
    std::unordered_map<Key, typename std::list<value_type>::iterator> index;
};

} // namespace gatewake
