#pragma once

#include "game/util/collections/IWeighted.h"
#include "game/util/maths/Maths.h"
#include "platform/core/Random.h"

#include <concepts>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <span>
#include <vector>

namespace gatewake {

/// An item of a weighted pick: an `IWeighted` itself, or a reference or pointer to one.
template <class T>
concept WeightedItem = std::derived_from<T, IWeighted> || requires(const T& item) {
    { *item } -> std::convertible_to<const IWeighted&>;
};

/// Helpers over lists, sequences and maps, above all the game's random picks. Every draw comes from the shared
/// random source, so one seed repeats every pick. "Default" is the element type's empty value: none for references.
class CollectionExtensions {
public:
    /// An element at a uniform position; default for an empty sequence. Counts a sequence that does not know its size.
    template <std::ranges::forward_range R>
    static std::ranges::range_value_t<R> GetRandom(R&& sequence) {
        if (std::ranges::empty(sequence))
            return {};
        return *std::ranges::next(std::ranges::begin(sequence), Random::Shared().Range(0, count(sequence)));
    }

    /// Among the first `max` elements, which the caller guarantees to exist; default for an empty list.
    template <std::ranges::random_access_range L>
    static std::ranges::range_value_t<L> GetRandom(const L& list, int max) {
        if (std::ranges::empty(list))
            return {};
        return std::ranges::begin(list)[Random::Shared().Range(0, max)];
    }

    /// The same pick as `GetRandom`, for sequences computed on the fly.
    template <std::ranges::forward_range R>
    static std::ranges::range_value_t<R> GetIEnumerableRandom(R&& sequence) {
        return GetRandom(sequence);
    }

    template <std::ranges::random_access_range L>
        requires WeightedItem<std::ranges::range_value_t<L>>
    static std::ranges::range_value_t<L> GetRandomWeighted(const L& list, int count) {
        return GetRandomWeightedIndex(list, count);
    }

    /// Despite its name, the picked item. Only the first `count` items take part; a negative count means all.
    template <std::ranges::random_access_range L>
        requires WeightedItem<std::ranges::range_value_t<L>>
    static std::ranges::range_value_t<L> GetRandomWeightedIndex(const L& list, int count) {
        const auto first = std::ranges::begin(list);
        const int index = pickWeighted(count < 0 ? static_cast<int>(std::ranges::size(list)) : count,
                                       [&](int i) { return weightOf(first[i]); });
        return index < 0 ? std::ranges::range_value_t<L>{} : first[index];
    }

    /// The picked index over bare weights; -1 for none.
    static int GetRandomWeightedIndex(std::span<const float> weights) {
        return pickWeighted(static_cast<int>(weights.size()), [&](int i) { return weights[i]; });
    }

    /// Every order equally likely.
    template <class T>
    static void Randomize(std::vector<T>& list) {
        std::vector<T> remaining = list;
        for (T& slot : list) {
            const auto drawn = remaining.begin() + Random::Shared().Range(0, static_cast<int>(remaining.size()));
            slot = std::move(*drawn);
            remaining.erase(drawn);
        }
    }

    /// `step` places after `currentItem`, wrapping round in both directions. An item not in the list counts as
    /// standing at -1; an absent one gives the first element.
    template <class T>
    static T GetNextItem(const std::vector<T>& list, int step, const T& currentItem) {
        if (list.empty())
            return {};
        if (isAbsent(currentItem) || list.size() == 1)
            return list.front();
        const int count = static_cast<int>(list.size());
        int index = IndexOf(list, currentItem) + step;
        if (index < 0 || index >= count)
            index = Maths::WrapValue(index, 0, count);
        return list[index];
    }

    /// -1 when there is none.
    template <class T>
    static int IndexOf(const std::vector<T>& list, const T& item) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == item)
                return static_cast<int>(i);
        return -1;
    }

    /// Removes the empty references, keeping the order of the rest. A reference reads as empty once its object is
    /// destroyed.
    template <class T>
    static void TrimNulls(std::vector<T>& list) {
        std::erase_if(list, [](const T& item) { return isAbsent(item); });
    }

    template <class T>
    static T ItemOrDefault(const std::vector<T>& list, int index) {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : T{};
    }

    /// Works for the platform's ordered maps and the standard ones.
    template <class Map, class Key>
    static auto GetItemOrDefault(const Map& map, const Key& key) {
        if constexpr (requires { map.GetOr(key); }) {
            return map.GetOr(key);
        } else {
            const auto found = map.find(key);
            return found == map.end() ? typename Map::mapped_type{} : found->second;
        }
    }

private:
    template <class T>
    static bool isAbsent(const T& item) {
        if constexpr (requires { item == nullptr; })
            return item == nullptr;
        else
            return false;
    }

    template <WeightedItem T>
    static float weightOf(const T& item) {
        if constexpr (std::derived_from<T, IWeighted>)
            return item.GetWeight();
        else
            return static_cast<const IWeighted&>(*item).GetWeight();
    }

    template <class R>
    static int count(R& sequence) {
        if constexpr (std::ranges::sized_range<R>)
            return static_cast<int>(std::ranges::size(sequence));
        else
            return static_cast<int>(std::ranges::distance(sequence));
    }

    /// The first index at which the running total of weights reaches a uniform share of their sum; the last of
    /// `count` when rounding keeps it below. -1 for no items, 0 for one without drawing.
    template <class WeightAt>
    static int pickWeighted(int count, WeightAt weightAt) {
        if (count <= 0)
            return -1;
        if (count == 1)
            return 0;
        float sum = 0;
        for (int i = 0; i < count; ++i)
            sum += weightAt(i);
        const float threshold = sum * Random::Shared().Value();
        float total = 0;
        int j = 0;
        while (j < count - 1 && total + weightAt(j) < threshold) {
            total += weightAt(j);
            ++j;
        }
        return j;
    }
};

} // namespace gatewake
