#include "platform/physics/ColliderGrid.h"

#include "platform/core/Scalar.h"
#include "platform/core/StaticReset.h"
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace gatewake {

std::vector<ColliderGrid::Entry> ColliderGrid::entries;
std::vector<int> ColliderGrid::freeSlots;
std::vector<int> ColliderGrid::movedSlots;
std::vector<int> ColliderGrid::oversized;
std::unordered_map<std::uint64_t, std::vector<int>> ColliderGrid::cells;
std::vector<int> ColliderGrid::found;
std::uint32_t ColliderGrid::searchStamp = 0;
Bounds ColliderGrid::extent;
bool ColliderGrid::hasExtent = false;
int ColliderGrid::count = 0;

namespace {

const StaticReset reset{[] { ColliderGrid::Clear(); }};

/// Cells are counted from -2^20 to 2^20 on each axis, a billion units either way.
constexpr std::int32_t CellBias = 1 << 20;
constexpr int CellBits = 21;

/// NaN falls in cell 0, which is harmless: no bounds overlap a region that is not a number.
std::int32_t CellOf(double coordinate, double size) {
    return Clamp(ToInt(std::floor(coordinate / size)), -CellBias, CellBias - 1);
}

std::uint64_t CellKey(std::int32_t x, std::int32_t y, std::int32_t z) {
    const auto biased = [](std::int32_t cell) { return static_cast<std::uint64_t>(std::int64_t{cell} + CellBias); };
    return biased(x) << (2 * CellBits) | biased(y) << CellBits | biased(z);
}

struct CellRange {
    std::int32_t min[3];
    std::int32_t max[3];

    /// In double: the widest range has 2^63 cells.
    double Count() const {
        double cells = 1;
        for (int axis = 0; axis < 3; ++axis)
            cells *= max[axis] - min[axis] + 1;
        return cells;
    }
};

CellRange CellsOf(const Bounds& bounds) {
    constexpr double Across = ColliderGrid::CellSize;
    constexpr double Up = ColliderGrid::CellHeight;
    return {{CellOf(bounds.min.x, Across), CellOf(bounds.min.y, Up), CellOf(bounds.min.z, Across)},
            {CellOf(bounds.max.x, Across), CellOf(bounds.max.y, Up), CellOf(bounds.max.z, Across)}};
}

template <class Visit>
void ForEachCell(const CellRange& range, Visit&& visit) {
    for (std::int32_t x = range.min[0]; x <= range.max[0]; ++x)
        for (std::int32_t y = range.min[1]; y <= range.max[1]; ++y)
            for (std::int32_t z = range.min[2]; z <= range.max[2]; ++z)
                visit(x, y, z);
}

} // namespace

void ColliderGrid::Add(Collider& collider) {
    if (collider.gridSlot >= 0)
        return;
    int slot = static_cast<int>(entries.size());
    if (freeSlots.empty()) {
        entries.emplace_back();
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
    collider.gridSlot = slot;
    entries[slot] = {.collider = &collider};
    ++count;
    measure(entries[slot]);
    place(slot);
}

void ColliderGrid::Remove(Collider& collider) {
    const int slot = collider.gridSlot;
    if (slot < 0)
        return;
    unfile(slot);
    std::erase(movedSlots, slot);
    entries[slot] = {};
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
    entry.isMoved = true;
    movedSlots.push_back(collider.gridSlot);
}

void ColliderGrid::Refresh() {
    // Filing may read a transform, which may note a further move of the same collider: take the list first.
    std::vector<int> moved;
    moved.swap(movedSlots);
    for (const int slot : moved) {
        Entry& entry = entries[slot];
        if (!entry.collider)
            continue;
        entry.isMoved = false;
        measure(entry);
        if (isFiledAlike(entry))
            continue;
        unfile(slot);
        place(slot);
    }
}

std::span<const int> ColliderGrid::FindNear(const Bounds& region) {
    found.clear();
    if (++searchStamp == 0)
        searchStamp = 1;
    const auto take = [](int slot) {
        Entry& entry = entries[slot];
        if (entry.searchStamp == searchStamp)
            return;
        entry.searchStamp = searchStamp;
        found.push_back(slot);
    };
    const CellRange range = CellsOf(region);
    // A region that spans more cells than are filled is cheaper read slot by slot, and one without end can only be.
    if (range.Count() > static_cast<double>(cells.size())) {
        for (int slot = 0; slot < SlotCount(); ++slot)
            if (entries[slot].collider && entries[slot].bounds.Overlaps(region))
                take(slot);
        return found;
    }
    for (const int slot : oversized)
        if (entries[slot].bounds.Overlaps(region))
            take(slot);
    ForEachCell(range, [&](std::int32_t x, std::int32_t y, std::int32_t z) {
        const auto cell = cells.find(CellKey(x, y, z));
        if (cell == cells.end())
            return;
        for (const int slot : cell->second)
            if (entries[slot].bounds.Overlaps(region))
                take(slot);
    });
    return found;
}

void ColliderGrid::Clear() {
    // Every collider has left by now, through its `OnDisable`.
    entries.clear();
    freeSlots.clear();
    movedSlots.clear();
    oversized.clear();
    cells.clear();
    found.clear();
    searchStamp = 0;
    extent = {};
    hasExtent = false;
    count = 0;
}

void ColliderGrid::measure(Entry& entry) {
    entry.shape = entry.collider->GetWorldShape();
    entry.bounds = entry.shape.GetBounds();
    entry.isTrigger = entry.collider->IsTrigger();
    entry.layer = entry.collider->GetLayer();
    extent = hasExtent ? extent.Including(entry.bounds) : entry.bounds;
    hasExtent = true;
}

bool ColliderGrid::isFiledAlike(const Entry& entry) {
    const CellRange range = CellsOf(entry.bounds);
    return !entry.isOversized && std::equal(std::begin(range.min), std::end(range.min), entry.cellMin) &&
           std::equal(std::begin(range.max), std::end(range.max), entry.cellMax);
}

void ColliderGrid::place(int slot) {
    Entry& entry = entries[slot];
    const CellRange range = CellsOf(entry.bounds);
    std::copy(std::begin(range.min), std::end(range.min), entry.cellMin);
    std::copy(std::begin(range.max), std::end(range.max), entry.cellMax);
    entry.isOversized = range.Count() > MaxCellsPerCollider;
    if (entry.isOversized) {
        oversized.push_back(slot);
        return;
    }
    ForEachCell(range, [&](std::int32_t x, std::int32_t y, std::int32_t z) { cellAt(x, y, z).push_back(slot); });
}

void ColliderGrid::unfile(int slot) {
    Entry& entry = entries[slot];
    if (entry.isOversized) {
        std::erase(oversized, slot);
        return;
    }
    const CellRange range{{entry.cellMin[0], entry.cellMin[1], entry.cellMin[2]},
                          {entry.cellMax[0], entry.cellMax[1], entry.cellMax[2]}};
    ForEachCell(range, [&](std::int32_t x, std::int32_t y, std::int32_t z) {
        const auto cell = cells.find(CellKey(x, y, z));
        if (cell == cells.end())
            return;
        std::erase(cell->second, slot);
        if (cell->second.empty())
            cells.erase(cell);
    });
}

std::vector<int>& ColliderGrid::cellAt(std::int32_t x, std::int32_t y, std::int32_t z) {
    return cells[CellKey(x, y, z)];
}

} // namespace gatewake
