#pragma once

#include "platform/physics/WorldShape.h"
#include "platform/scene/Layer.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace gatewake {

class Collider;

/// Every switched-on collider of every sector, filed under the cells of a coarse grid that its bounds touch. A move is
/// noted when it happens and filed before the next search, so that a search never sees a stale place.
class ColliderGrid {
public:
    /// World units across a cell. Queries reach 1,500 and most colliders are far smaller, so that a search of that
    /// radius looks at three or four cells across.
    static constexpr double CellSize = 1500;
    /// World units from a cell's floor to its ceiling. Ships keep to a plane, so cells are tall and a search looks at
    /// one or two layers of them.
    static constexpr double CellHeight = 6000;
    /// A collider that would touch more cells is kept on a list that every search reads.
    static constexpr int MaxCellsPerCollider = 64;

    struct Entry {
        Collider* collider = nullptr;
        WorldShape shape;
        Bounds bounds;
        Layer layer = Layer::Default;
        bool isTrigger = false;
        bool isMoved = false;
        /// The last search that met it, so that one that spans cells is reported once.
        std::uint32_t searchStamp = 0;
        bool isOversized = false;
        std::int32_t cellMin[3] = {};
        std::int32_t cellMax[3] = {};
    };

    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void NoteMoved(Collider& collider);
    /// Measures and files again every collider whose move was noted since the last time.
    static void Refresh();

    /// The slots of the colliders whose bounds may touch the region, each once, after a `Refresh`. The list lasts until
    /// the next search.
    static std::span<const int> FindNear(const Bounds& region);
    /// An entry with no collider is a free slot.
    static const Entry& Get(int slot) { return entries[slot]; }
    static int SlotCount() { return static_cast<int>(entries.size()); }
    /// All colliders lie inside; it only grows.
    static const Bounds& GetExtent() { return extent; }
    static int Count() { return count; }

    static void Clear();

private:
    static void measure(Entry& entry);
    /// Its measured bounds touch the cells that it is filed under.
    static bool isFiledAlike(const Entry& entry);
    static void place(int slot);
    static void unfile(int slot);
    static std::vector<int>& cellAt(std::int32_t x, std::int32_t y, std::int32_t z);

    static std::vector<Entry> entries;
    static std::vector<int> freeSlots;
    static std::vector<int> movedSlots;
    static std::vector<int> oversized;
    static std::unordered_map<std::uint64_t, std::vector<int>> cells;
    static std::vector<int> found;
    static std::uint32_t searchStamp;
    static Bounds extent;
    static bool hasExtent;
    static int count;
};

} // namespace gatewake
