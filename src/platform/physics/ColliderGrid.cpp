/*
 * Files measured colliders in two hash grids, coarse and fine, and answers a region search with a
 * list of slots. A slot indexes `entries`, `reaches` and `traces` alike and is used again once
 * freed. Moves only queue a slot; `Refresh` measures the queued ones and files anew those whose
 * cells changed, so it has to run before a search. `FindNear` then reads all slots, the coarse
 * cells or the fine ones, whichever suits the region. All state is static, and each search
 * overwrites the list that the last one returned.
 */
#include "platform/physics/ColliderGrid.h"

#include "platform/core/StaticReset.h"
#include "platform/physics/Collider.h"

#include <algorithm>
#include <ranges>

namespace gatewake {

std::vector<ColliderGrid::Entry> ColliderGrid::entries;
std::vector<ColliderGrid::Reach> ColliderGrid::reaches;
std::vector<TriggerTrace> ColliderGrid::traces;
std::vector<int> ColliderGrid::freeSlots;
std::vector<int> ColliderGrid::movedSlots;
std::vector<int> ColliderGrid::oversized;
std::vector<int> ColliderGrid::triggerSlots;
std::unordered_map<std::uint64_t, std::vector<int>> ColliderGrid::cells;
std::unordered_map<std::uint64_t, std::vector<int>> ColliderGrid::fineCells;
std::unordered_map<std::uint64_t, std::vector<int>> ColliderGrid::wideCells;
std::uint64_t ColliderGrid::filings = 0;
std::vector<int> ColliderGrid::found;
std::vector<std::pair<std::uint64_t, int>> ColliderGrid::listing;
std::vector<const std::vector<int>*> ColliderGrid::nearCells;
std::uint32_t ColliderGrid::searchStamp = 0;
Bounds ColliderGrid::extent;
bool ColliderGrid::hasExtent = false;
int ColliderGrid::count = 0;

namespace {

const StaticReset reset{[] { ColliderGrid::Clear(); }};

/// Cells are counted from -2^20 to 2^20 on each axis, a billion units either way.
constexpr std::int32_t CellBias = 1 << 20;
// Cells run from -2^20 to 2^20 - 1, so with the bias added each fits in 21 bits, and three of them
// take 63 bits of a key.
constexpr int CellBits = 21;

/// NaN falls in cell 0, which is harmless: no bounds overlap a region that is not a number. Floored by hand, which
/// gives what `std::floor` would within the cells' reach and spares a call for each side of every move and search.
std::int32_t CellOf(double coordinate, double size) {
    const double cells = coordinate / size;
    // Negated so that NaN, which fails every comparison, is caught here too. Both limits must come
    // before the cast, which is undefined for a double that the integer cannot hold.
    if (!(cells > -CellBias))
        return cells != cells ? 0 : -CellBias;
    if (cells >= CellBias - 1)
        return CellBias - 1;
    const auto truncated = static_cast<std::int32_t>(cells);
    // The cast cuts towards zero: 2.7 gives 2, but -0.5 gives 0, which is above it, and so becomes
    // -1.
    return truncated > cells ? truncated - 1 : truncated;
}

// The bias makes each number non-negative, so that no sign bits spill into the neighbouring axis:
// cell -1 is stored as 1048575.
std::uint64_t CellKey(std::int32_t x, std::int32_t y, std::int32_t z) {
    const auto biased = [](std::int32_t cell) { return static_cast<std::uint64_t>(std::int64_t{cell} + CellBias); };
    return biased(x) << (2 * CellBits) | biased(y) << CellBits | biased(z);
}

using CellRange = ColliderGrid::CellRange;

// Both ends are included: x from -10 to 10 spans cells -1 and 0, and a box that ends exactly at
// 1500 is in cell 1 as well.
CellRange CellsOf(const Bounds& bounds) {
    constexpr double Across = ColliderGrid::CellSize;
    constexpr double Up = ColliderGrid::CellHeight;
    return {{CellOf(bounds.min.x, Across), CellOf(bounds.min.y, Up), CellOf(bounds.min.z, Across)},
            {CellOf(bounds.max.x, Across), CellOf(bounds.max.y, Up), CellOf(bounds.max.z, Across)}};
}

/// Fine cells are laid with their middles on the plane y = 0, which ships keep to, so that a search about a ship
/// reads one layer of them.
CellRange FineCellsOf(const Bounds& bounds) {
    constexpr double Across = ColliderGrid::FineCellSize;
    constexpr double Up = ColliderGrid::FineCellHeight;
    // Bounds from y = -300 to 300 are lifted to 200 and 800, which both fall in layer 0; without
    // the lift they would span two layers.
    constexpr double Lift = Up / 2;
    return {{CellOf(bounds.min.x, Across), CellOf(bounds.min.y + Lift, Up), CellOf(bounds.min.z, Across)},
            {CellOf(bounds.max.x, Across), CellOf(bounds.max.y + Lift, Up), CellOf(bounds.max.z, Across)}};
}

CellRange RangeOf(const std::int32_t (&min)[3], const std::int32_t (&max)[3]) {
    return {{min[0], min[1], min[2]}, {max[0], max[1], max[2]}};
}

// Visits x outermost and z innermost. `findFinely` numbers cells in this same order, so the two
// must change together.
template <class Visit>
void ForEachCell(const CellRange& range, Visit&& visit) {
    for (std::int32_t x = range.min[0]; x <= range.max[0]; ++x)
        for (std::int32_t y = range.min[1]; y <= range.max[1]; ++y)
            for (std::int32_t z = range.min[2]; z <= range.max[2]; ++z)
                visit(x, y, z);
}

using CellMap = std::unordered_map<std::uint64_t, std::vector<int>>;

void FileUnder(CellMap& map, const CellRange& range, int slot) {
    ForEachCell(range, [&](std::int32_t x, std::int32_t y, std::int32_t z) { map[CellKey(x, y, z)].push_back(slot); });
}

// The range must be the one the slot was filed with. Emptied cells are erased, since `FindNear`
// takes the size of the map for the number of filled cells.
void UnfileFrom(CellMap& map, const CellRange& range, int slot) {
    ForEachCell(range, [&](std::int32_t x, std::int32_t y, std::int32_t z) {
        const auto cell = map.find(CellKey(x, y, z));
        if (cell == map.end())
            return;
        std::erase(cell->second, slot);
        if (cell->second.empty())
            map.erase(cell);
    });
}

/// Where the fine level files a collider.
struct FinePlace {
    ColliderGrid::FineFiling filing = ColliderGrid::FineFiling::None;
    CellRange range{};
};

/// Nowhere when it is oversized, which every search reads anyway; under its fine cells while they are few; and on
/// the lists of wide colliders of its cells when they are not.
FinePlace FinePlaceOf(const ColliderGrid::Entry& entry, const Bounds& bounds) {
    // Reads the oversized flag and the cell range that `place` writes, so `place` has to run first
    // whenever both change.
    if (entry.isOversized)
        return {};
    const CellRange fine = FineCellsOf(bounds);
    if (fine.Count() > ColliderGrid::MaxFineCellsPerCollider)
        return {ColliderGrid::FineFiling::Wide, RangeOf(entry.cellMin, entry.cellMax)};
    return {ColliderGrid::FineFiling::Fine, fine};
}

} // namespace

double ColliderGrid::CellRange::Count() const {
    double cells = 1;
    // Both ends count: 0 to 2, 0 to 0 and -1 to 0 make 3 * 1 * 2 = 6 cells.
    for (int axis = 0; axis < 3; ++axis)
        cells *= max[axis] - min[axis] + 1;
    return cells;
}

void ColliderGrid::Add(Collider& collider) {
    if (collider.gridSlot >= 0)
        return;
    int slot = static_cast<int>(entries.size());
    if (freeSlots.empty()) {
        entries.emplace_back();
        reaches.emplace_back();
        traces.emplace_back();
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    collider.gridSlot = slot;
    // The whole record is replaced, so that a slot used again keeps no flag, search stamp or trace
    // of its last collider.
    entries[slot] = {.collider = &collider};
    reaches[slot] = {};
    traces[slot] = {};
    ++count;
    // The order matters: `measure` gives the bounds that `place` files by, and `placeFinely` needs
    // what `place` stored.
    measure(slot);
    place(slot);
    placeFinely(slot);
}

void ColliderGrid::Remove(Collider& collider) {
    const int slot = collider.gridSlot;
    if (slot < 0)
        return;
    // Unfiling and `noteTrigger` read the ranges and flags in the entry, so they come before it is
    // emptied.
    unfile(slot);
    unfileFinely(slot);
    // The slot may soon belong to another collider, which must not inherit a queued move.
    std::erase(movedSlots, slot);
    noteTrigger(slot, false);
    entries[slot] = {};
    traces[slot] = {};
    freeSlots.push_back(slot);
    collider.gridSlot = -1;
    --count;
}

void ColliderGrid::NoteMoved(Collider& collider) {
    if (collider.gridSlot < 0)
        return;
    Entry& entry = entries[collider.gridSlot];
    if (entry.isMoved)
        return;
    // The flag keeps a slot from being queued twice, however often its collider moves between two
    // refreshes.
    entry.isMoved = true;
    movedSlots.push_back(collider.gridSlot);
}

// The pointer leads into `entries`, so it does not outlast an `Add` that makes the vector grow.
const WorldShape* ColliderGrid::FindFreshShape(const Collider& collider) {
    if (collider.gridSlot < 0)
        return nullptr;
    const Entry& entry = entries[collider.gridSlot];
    return entry.isMoved ? nullptr : &entry.shape;
}

int ColliderGrid::SlotOf(const Collider& collider) {
    return collider.gridSlot;
}

void ColliderGrid::Refresh() {
    // Filing may read a transform, which may note a further move of the same collider: take the list first.
    std::vector<int> moved;
    moved.swap(movedSlots);
    for (const int slot : moved) {
        Entry& entry = entries[slot];
        // The collider may have been removed after the list was taken, which `Remove` cannot see.
        if (!entry.collider)
            continue;
        // Cleared before measuring, so that a move noted meanwhile is queued for the next
        // `Refresh` and not lost.
        entry.isMoved = false;
        measure(slot);
        // A collider that stays within its cells is left where it is, which also keeps its place
        // in the order of filing.
        if (!isFiledAlike(slot)) {
            unfile(slot);
            place(slot);
        }
        // Comes after the coarse filing, since a wide collider's fine place is its range of coarse
        // cells.
        if (!isFinelyFiledAlike(slot)) {
            unfileFinely(slot);
            placeFinely(slot);
        }
    }
}

inline void ColliderGrid::take(int slot) {
    Reach& reach = reaches[slot];
    if (reach.searchStamp == searchStamp)
        return;
    reach.searchStamp = searchStamp;
    found.push_back(slot);
}

std::span<const int> ColliderGrid::FindNear(const Bounds& region) {
    found.clear();
    // When the counter wraps round it skips 0, the stamp of a slot that no search has met.
    if (++searchStamp == 0)
        searchStamp = 1;
    const CellRange range = CellsOf(region);
    // A region that spans more cells than are filled is cheaper read slot by slot, and one without end can only be.
    if (range.Count() > static_cast<double>(cells.size())) {
        // Reads oversized colliders too, as they have slots like the others. With no cell filled,
        // any region comes this way.
        for (int slot = 0; slot < SlotCount(); ++slot)
            if (entries[slot].collider && reaches[slot].bounds.Overlaps(region))
                take(slot);
        return found;
    }
    nearCells.clear();
    std::size_t filed = 0;
    // Collects the lists before reading them, to learn how crowded they are. A collider filed
    // under several of these cells counts once for each.
    ForEachCell(range, [&](std::int32_t x, std::int32_t y, std::int32_t z) {
        const auto cell = cells.find(CellKey(x, y, z));
        if (cell == cells.end())
            return;
        nearCells.push_back(&cell->second);
        filed += cell->second.size();
    });
    // Where the cells are crowded, a small region is cheaper read through the fine cells, which list what they meet
    // as the cells would.
    if (filed > CrowdedColliders) {
        // A region of 300 either way about the origin spans 4 * 1 * 4 = 16 fine cells and is read
        // finely; one of 600 spans 6 * 3 * 6 = 108 and stays with the coarse cells.
        const CellRange fine = FineCellsOf(region);
        if (fine.Count() <= MaxFineCellsPerSearch) {
            findFinely(region, range, fine);
            return found;
        }
    }
    for (const int slot : oversized)
        if (reaches[slot].bounds.Overlaps(region))
            take(slot);
    for (const std::vector<int>* cell : nearCells)
        for (const int slot : *cell)
            if (reaches[slot].bounds.Overlaps(region))
                take(slot);
    return found;
}

void ColliderGrid::findFinely(const Bounds& region, const CellRange& range, const CellRange& fine) {
    for (const int slot : oversized)
        if (reaches[slot].bounds.Overlaps(region))
            take(slot);
    // Oversized colliders stay in front in their own order; only what is found after this point is
    // sorted.
    const auto firstFiled = static_cast<std::ptrdiff_t>(found.size());
    const auto takeFrom = [&](const CellMap& map) {
        return [&](std::int32_t x, std::int32_t y, std::int32_t z) {
            const auto cell = map.find(CellKey(x, y, z));
            if (cell == map.end())
                return;
            for (const int slot : cell->second)
                if (reaches[slot].bounds.Overlaps(region))
                    take(slot);
        };
    };
    // A collider is filed either under fine cells or as wide under coarse ones, so both maps must
    // be read to miss none.
    ForEachCell(fine, takeFrom(fineCells));
    if (!wideCells.empty())
        ForEachCell(range, takeFrom(wideCells));
    // As the cells would list them: by the first of the region's cells that each is filed under, then in the order
    // filed. The region spans few cells, so that one number holds both; within one cell, as most searches are, the
    // order filed alone does, which the reaches hold.
    static_assert(2 * MaxFineCellsPerSearch < 1 << (64 - FilingBits));
    listing.clear();
    // A region in one fine layer about y = 0 can cross two coarse layers, which meet there; hence
    // the factor of two in the check above.
    const bool isOneCell = range.Count() == 1;
    for (auto index = static_cast<std::size_t>(firstFiled); index < found.size(); ++index) {
        const int slot = found[index];
        std::uint64_t cell = 0;
        if (!isOneCell) {
            const Entry& entry = entries[slot];
            // Numbers the cell as digits with z fastest: in a range of 2 by 1 by 2, the last cell
            // is (1 * 1 + 0) * 2 + 1 = 3. A collider that begins before the region counts from the
            // region's edge.
            for (int axis = 0; axis < 3; ++axis)
                cell = cell * static_cast<std::uint64_t>(range.max[axis] - range.min[axis] + 1) +
                       static_cast<std::uint64_t>(std::max(range.min[axis], entry.cellMin[axis]) - range.min[axis]);
        }
        // The cell fills the high bits and so decides first. No two filings share a number, so the
        // slot never has to break a tie.
        listing.emplace_back(cell << FilingBits | reaches[slot].filedAt, slot);
    }
    std::ranges::sort(listing);
    std::ranges::copy(listing | std::views::values, found.begin() + firstFiled);
}

void ColliderGrid::Clear() {
    // Every collider has left by now, through its `OnDisable`.
    entries.clear();
    // Lists kept by slot are emptied together, or a slot would mean different colliders in each.
    reaches.clear();
    traces.clear();
    freeSlots.clear();
    movedSlots.clear();
    oversized.clear();
    triggerSlots.clear();
    cells.clear();
    fineCells.clear();
    wideCells.clear();
    filings = 0;
    found.clear();
    listing.clear();
    nearCells.clear();
    searchStamp = 0;
    extent = {};
    hasExtent = false;
    count = 0;
}

void ColliderGrid::measure(int slot) {
    Entry& entry = entries[slot];
    Bounds& bounds = reaches[slot].bounds;
    entry.shape = entry.collider->GetWorldShape();
    bounds = entry.shape.GetBounds();
    noteTrigger(slot, entry.collider->IsTrigger());
    entry.layer = entry.collider->GetLayer();
    // The first bounds start the extent by themselves, so that its default value is never joined
    // in.
    extent = hasExtent ? extent.Including(bounds) : bounds;
    hasExtent = true;
}

void ColliderGrid::noteTrigger(int slot, bool isTrigger) {
    Entry& entry = entries[slot];
    if (entry.isTrigger == isTrigger)
        return;
    // The flag says whether the slot is in the sorted list. As only a change gets here, the search
    // below finds the exact slot to erase, or the gap to insert it in.
    entry.isTrigger = isTrigger;
    const auto place = std::ranges::lower_bound(triggerSlots, slot);
    if (isTrigger)
        triggerSlots.insert(place, slot);
    else
        triggerSlots.erase(place);
}

// An oversized collider never counts as filed alike, so each noted move puts it at the end of the
// oversized list.
bool ColliderGrid::isFiledAlike(int slot) {
    const Entry& entry = entries[slot];
    const CellRange range = CellsOf(reaches[slot].bounds);
    return !entry.isOversized && std::equal(std::begin(range.min), std::end(range.min), entry.cellMin) &&
           std::equal(std::begin(range.max), std::end(range.max), entry.cellMax);
}

// Stores the range because `unfile` needs the old cells after the bounds have been measured anew.
// A range of 4 * 4 * 4 = 64 cells is still filed; one more cell makes it oversized.
void ColliderGrid::place(int slot) {
    Entry& entry = entries[slot];
    const CellRange range = CellsOf(reaches[slot].bounds);
    std::copy(std::begin(range.min), std::end(range.min), entry.cellMin);
    std::copy(std::begin(range.max), std::end(range.max), entry.cellMax);
    entry.filedAt = ++filings;
    reaches[slot].filedAt = entry.filedAt;
    entry.isOversized = range.Count() > MaxCellsPerCollider;
    if (entry.isOversized) {
        oversized.push_back(slot);
        return;
    }
    FileUnder(cells, range, slot);
}

void ColliderGrid::unfile(int slot) {
    Entry& entry = entries[slot];
    if (entry.isOversized) {
        std::erase(oversized, slot);
        return;
    }
    UnfileFrom(cells, RangeOf(entry.cellMin, entry.cellMax), slot);
}

// Compares the kind of filing as well as the range, since the same numbers mean other places in
// fine cells than in coarse ones.
bool ColliderGrid::isFinelyFiledAlike(int slot) {
    const Entry& entry = entries[slot];
    const FinePlace place = FinePlaceOf(entry, reaches[slot].bounds);
    return place.filing == entry.fineFiling && place.range == RangeOf(entry.fineMin, entry.fineMax);
}

void ColliderGrid::placeFinely(int slot) {
    Entry& entry = entries[slot];
    const FinePlace place = FinePlaceOf(entry, reaches[slot].bounds);
    entry.fineFiling = place.filing;
    std::ranges::copy(place.range.min, entry.fineMin);
    std::ranges::copy(place.range.max, entry.fineMax);
    if (place.filing == FineFiling::Fine)
        FileUnder(fineCells, place.range, slot);
    else if (place.filing == FineFiling::Wide)
        FileUnder(wideCells, place.range, slot);
}

// Goes by the stored range, as the bounds may already be the new ones. Setting `None` at the end
// makes a second call harmless.
void ColliderGrid::unfileFinely(int slot) {
    Entry& entry = entries[slot];
    const CellRange range = RangeOf(entry.fineMin, entry.fineMax);
    if (entry.fineFiling == FineFiling::Fine)
        UnfileFrom(fineCells, range, slot);
    else if (entry.fineFiling == FineFiling::Wide)
        UnfileFrom(wideCells, range, slot);
    entry.fineFiling = FineFiling::None;
}

} // namespace gatewake
