#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <iterator>
#include <span>
#include <stdexcept>
#include <vector>

namespace gatewake {

/// A value queued with its priority. Items are copied in and out of the queue.
template <class TValue, class TPriority>
struct PriorityQueueItem {
    TValue Value{};
    TPriority Priority{};
};

/// A priority queue kept as a binary heap: the item whose priority the comparison ranks highest comes out first,
/// with the default comparison the greatest. Items of equal priority come out in no promised order.
template <class TValue, class TPriority>
class PriorityQueue {
public:
    using Item = PriorityQueueItem<TValue, TPriority>;
    /// Negative, zero or positive, like a three-way compare.
    using Comparison = std::function<int(const TPriority&, const TPriority&)>;
    using ValueEquality = std::function<bool(const TValue&, const TValue&)>;

    /// Also the smallest capacity the queue ever has.
    static constexpr int DefaultCapacity = 16;

    PriorityQueue() : PriorityQueue(DefaultCapacity, defaultComparison()) {}
    explicit PriorityQueue(int initialCapacity) : PriorityQueue(initialCapacity, defaultComparison()) {}
    explicit PriorityQueue(Comparison comparison) : PriorityQueue(DefaultCapacity, std::move(comparison)) {}

    PriorityQueue(int initialCapacity, Comparison comparison) : compareFunc(std::move(comparison)) {
        SetCapacity(initialCapacity);
    }

    void Enqueue(const TValue& value, const TPriority& priority) { Enqueue(Item{value, priority}); }

    void Enqueue(const Item& newItem) {
        if (numItems == capacity)
            SetCapacity(static_cast<int>(items.size()) * 3 / 2);
        int i = numItems++;
        while (i > 0 && compareFunc(items[(i - 1) / 2].Priority, newItem.Priority) < 0) {
            items[i] = items[(i - 1) / 2];
            i = (i - 1) / 2;
        }
        items[i] = newItem;
    }

    /// Throws `std::logic_error` on an empty queue.
    Item Dequeue() {
        throwIfEmpty();
        return RemoveAt(0);
    }

    /// Throws `std::logic_error` on an empty queue.
    const Item& Peek() const {
        throwIfEmpty();
        return items[0];
    }

    int GetCount() const { return numItems; }
    int GetCapacity() const { return static_cast<int>(items.size()); }
    void SetCapacity(int newCapacity) {
        if (newCapacity < DefaultCapacity)
            newCapacity = DefaultCapacity;
        if (newCapacity < numItems)
            throw std::out_of_range("newCapacity: New capacity is less than Count");
        capacity = newCapacity;
        items.resize(newCapacity);
    }

    /// Leaves no reference to the old values; keeps the capacity.
    void Clear() {
        for (int i = 0; i < numItems; ++i)
            items[i] = Item{};
        numItems = 0;
    }

    void TrimExcess() {
        if (static_cast<float>(numItems) < 0.9f * static_cast<float>(capacity))
            SetCapacity(numItems);
    }

    /// The first match in heap order only.
    void Remove(const TValue& item, const ValueEquality& equals) {
        for (int i = 0; i < numItems; ++i) {
            if (equals(items[i].Value, item)) {
                RemoveAt(i);
                return;
            }
        }
    }

    void Remove(const TValue& item) {
        Remove(item, [](const TValue& a, const TValue& b) { return a == b; });
    }

    bool Contains(const TValue& o) const {
        for (int i = 0; i < numItems; ++i)
            if (items[i].Value == o)
                return true;
        return false;
    }

    /// In heap order. Throws `std::out_of_range` for a negative index or one at or past the end of a non-empty
    /// queue's target, and `std::invalid_argument` when the queued items do not fit.
    void CopyTo(std::span<Item> array, int arrayIndex) const {
        if (arrayIndex < 0)
            throw std::out_of_range("arrayIndex: arrayIndex is less than 0.");
        if (numItems == 0)
            return;
        if (arrayIndex >= static_cast<int>(array.size()))
            throw std::invalid_argument("arrayIndex is equal to or greater than the length of the array.");
        if (static_cast<int>(array.size()) - arrayIndex < numItems)
            throw std::invalid_argument("The number of elements in the source ICollection is greater than the "
                                        "available space from arrayIndex to the end of the destination array.");
        for (int i = 0; i < numItems; ++i)
            array[arrayIndex + i] = items[i];
    }

    /// Walks the queued items in heap order. It reads the count afresh at every step, so it stops early when items
    /// are taken out meanwhile; what it yields is valid until the queue next changes.
    class Iterator {
    public:
        using value_type = Item;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const PriorityQueue& queue, int index) : queue(&queue), index(index) {}

        const Item& operator*() const { return queue->items[index]; }
        const Item* operator->() const { return &queue->items[index]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index;
            return before;
        }
        bool operator==(std::default_sentinel_t) const { return index >= queue->numItems; }

    private:
        const PriorityQueue* queue = nullptr;
        int index = 0;
    };

    Iterator begin() const { return Iterator(*this, 0); }
    std::default_sentinel_t end() const { return {}; }

    /// A queue is used on one thread only.
    static constexpr bool IsSynchronized() { return false; }

    /// Any slot below the capacity, queued or not.
    const Item& GetItem(int index) const { return items.at(index); }

    /// Whether the heap order holds over the queued items.
    bool VerifyQueue() const {
        for (int i = 0; i < numItems; ++i) {
            const int left = 2 * i + 1;
            const int right = 2 * i + 2;
            if (left < numItems && compareFunc(items[i].Priority, items[left].Priority) < 0)
                return false;
            if (right < numItems && compareFunc(items[i].Priority, items[right].Priority) < 0)
                return false;
        }
        return true;
    }

    /// Fills the hole with the last item and sifts it into place.
    Item RemoveAt(int index) {
        Item removed = items[index];
        --numItems;
        Item mover = items[numItems];
        items[numItems] = Item{};
        if (numItems > 0 && index != numItems) {
            int i = index;
            while (i > 0 && compareFunc(mover.Priority, items[(i - 1) / 2].Priority) > 0) {
                items[i] = items[(i - 1) / 2];
                i = (i - 1) / 2;
            }
            if (i == index) {
                while (i < numItems / 2) {
                    int j = 2 * i + 1;
                    if (j < numItems - 1 && compareFunc(items[j].Priority, items[j + 1].Priority) < 0)
                        ++j;
                    if (compareFunc(items[j].Priority, mover.Priority) <= 0)
                        break;
                    items[i] = items[j];
                    i = j;
                }
            }
            items[i] = mover;
        }
        return removed;
    }

private:
    static Comparison defaultComparison() {
        return [](const TPriority& a, const TPriority& b) {
            const auto order = a <=> b;
            return order < 0 ? -1 : order > 0 ? 1 : 0;
        };
    }

    void throwIfEmpty() const {
        if (numItems == 0)
            throw std::logic_error("The queue is empty");
    }

    std::vector<Item> items;
    int numItems = 0;
    int capacity = 0;
    Comparison compareFunc;
};

} // namespace gatewake
