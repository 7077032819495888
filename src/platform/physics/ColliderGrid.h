#pragma once

#include "platform/physics/WorldShape.h"
#include "platform/scene/Layer.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gatewake {

class Collider;

/// Where a trigger stood after a trigger pass, which the next pass sweeps it from.
struct TriggerTrace {
    WorldShape shape;
    /// The pass that left it; 0 for none.
    std::uint64_t pass = 0;
};

/// Every switched-on collider of every sector, filed under the cells of a coarse grid that its bounds touch, and again
/// under the cells of a fine one, which small searches read so that they meet only what is near even where a battle
/// crowds hundreds of colliders into one cell. A move is noted when it happens and filed before the next search, so
/// that a search never sees a stale place.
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
    /// World units across a fine cell, a sixth of a cell, about the size of a ship's room to manoeuvre.
    static constexpr double FineCellSize = CellSize / 6;
    /// World units from a fine cell's floor to its ceiling.
    static constexpr double FineCellHeight = 1000;
    /// A search of cells that hold more colliders than this reads the fine cells instead, unless it would read more
    /// of them than `MaxFineCellsPerSearch`.
    static constexpr std::size_t CrowdedColliders = 64;
    static constexpr int MaxFineCellsPerSearch = 32;
    /// A collider that would touch more fine cells is wide: it is kept on its cells' lists of wide colliders, which
    /// a search of the fine cells reads as well.
    static constexpr int MaxFineCellsPerCollider = 32;

    /// How a collider is filed among the fine cells.
    enum class FineFiling : std::uint8_t { None, Fine, Wide };

    /// The cells from `min` to `max` on each axis, at either size.
    struct CellRange {
        std::int32_t min[3];
        std::int32_t max[3];

        /// In double: the widest range has 2^63 cells.
        double Count() const;
        bool operator==(const CellRange&) const = default;
    };

    /// What a pass over the colliders near another reads of each comes first, so that the collider, whether it is a
    /// trigger and a ball's middle and radius lie in one cache line.
    struct alignas(64) Entry {
        Collider* collider = nullptr;
        Layer layer = Layer::Default;
        bool isTrigger = false;
        bool isMoved = false;
        bool isOversized = false;
        /// Oversized colliders are not filed among the fine cells.
        FineFiling fineFiling = FineFiling::None;
        WorldShape shape;
        std::int32_t cellMin[3] = {};
        std::int32_t cellMax[3] = {};
        /// When it was last filed under its cells, which list it in that order.
        std::uint64_t filedAt = 0;
        /// The fine cells that it is filed under or, when it is wide, the cells whose lists of wide colliders hold it.
        std::int32_t fineMin[3] = {};
        std::int32_t fineMax[3] = {};
    };

    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void NoteMoved(Collider& collider);
    /// Measures and files again every collider whose move was noted since the last time.
    static void Refresh();

    /// The slots of the colliders whose bounds may touch the region, each once, after a `Refresh`: first the oversized
    /// ones, then the others by the first of the region's cells that each is filed under and, within a cell, in the
    /// order they were filed, or by slot for a region of more cells than are filled. The list lasts until the next
    /// search.
    static std::span<const int> FindNear(const Bounds& region);
    /// An entry with no collider is a free slot.
    static const Entry& Get(int slot) { return entries[slot]; }
    /// The slots of the triggers, in slot order, as they were last measured.
    static std::span<const int> GetTriggerSlots() { return triggerSlots; }
    /// Where the trigger pass last saw the collider in that slot: none once the slot is taken or freed. Kept by slot,
    /// beside the entries, which a pass over the triggers reads in the same order.
    static TriggerTrace& TraceOf(int slot) { return traces[slot]; }
    /// The collider's shape as it was last measured, while no move of it has been noted since; else null. After a
    /// `Refresh` it is what the collider would give, read from the grid's own memory.
    static const WorldShape* FindFreshShape(const Collider& collider);
    /// Where the collider is filed; -1 when it is not.
    static int SlotOf(const Collider& collider);
    static int SlotCount() { return static_cast<int>(entries.size()); }
    /// All colliders lie inside; it only grows.
    static const Bounds& GetExtent() { return extent; }
    static int Count() { return count; }

    static void Clear();

private:
    /// What a search reads of every collider in the cells it reads, apart from the entries, so that a crowded cell
    /// is read from little memory: a cache line each, so that no read of one spans two.
    struct alignas(64) Reach {
        Bounds bounds;
        /// The entry's, so that a search that lists what it met in the order filed need not read the entries.
        std::uint64_t filedAt = 0;
        /// The last search that met it, so that one that spans cells is reported once.
        std::uint32_t searchStamp = 0;
    };

    static void measure(int slot);
    static void noteTrigger(int slot, bool isTrigger);
    /// Its measured bounds touch the cells that it is filed under.
    static bool isFiledAlike(int slot);
    static void place(int slot);
    static void unfile(int slot);
    static bool isFinelyFiledAlike(int slot);
    static void placeFinely(int slot);
    static void unfileFinely(int slot);
    /// Reads the fine cells and the lists of wide colliders of a region, given the cells and the fine cells it spans.
    static void findFinely(const Bounds& region, const CellRange& range, const CellRange& fine);
    /// Lists a slot that the search under way meets, unless it met it already.
    static void take(int slot);

    static std::vector<Entry> entries;
    /// By slot, beside `entries`.
    static std::vector<Reach> reaches;
    static std::vector<TriggerTrace> traces;
    static std::vector<int> freeSlots;
    static std::vector<int> movedSlots;
    static std::vector<int> oversized;
    /// Sorted, so that a pass over the triggers meets them in the order of a pass over every slot.
    static std::vector<int> triggerSlots;
    static std::unordered_map<std::uint64_t, std::vector<int>> cells;
    static std::unordered_map<std::uint64_t, std::vector<int>> fineCells;
    /// By cell, the wide colliders filed under it.
    static std::unordered_map<std::uint64_t, std::vector<int>> wideCells;
    static std::uint64_t filings;
    static std::vector<int> found;
    /// Room to sort what a search of the fine cells meets, by where and when each was filed.
    static std::vector<std::pair<std::uint64_t, int>> listing;
    /// Bits of a listing for when a collider was filed; the cell it was met in takes the rest.
    static constexpr int FilingBits = 56;
    /// The filled cells that the search under way reads.
    static std::vector<const std::vector<int>*> nearCells;
    static std::uint32_t searchStamp;
    static Bounds extent;
    static bool hasExtent;
    static int count;
};

} // namespace gatewake
