/*
 * Keeps a hangar's bays in two lists, all of them and the free ones, and answers from these
 * whether ships fit and where they dock. Init has to run first: it links the hangar with its
 * holder, collects the bays and lets each bay find its hangar. Docking goes through the bay, which
 * calls OnDockedUnitsChanged here; that rebuilds the free list and then tells the listeners. The
 * group fit tests share static scratch lists, so two of them must not overlap.
 */
#include "game/universe/components/bays/UnitHangar.h"

#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/StaticReset.h"
#include "platform/scene/Fields.h"

#include <algorithm>
#include <string>

namespace gatewake {

GATEWAKE_COMPONENT(UnitHangar);

std::vector<ShipHullType> UnitHangar::hullTypeScratch;
std::vector<Ref<UnitHangarBay>> UnitHangar::freeBayScratch;

namespace {

constexpr int hullTypeScratchCapacity = 10;

void resetScratch() {
    UnitHangar::ResetScratch();
}

// After a fit test freeBayScratch may still hold references to bays, which the reset between games
// drops.
const StaticReset reset{resetScratch};

// A unit without a class counts as None, which is compared by number like the other hull types.
ShipHullType hullTypeOf(const UnitComponentHolder& unit) {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    return unitClass ? unitClass->HullType : ShipHullType::None;
}

// Relies on the enum's numbers rising with size: a bay whose maximum is number 3 takes hull
// numbers up to 3.
bool fits(ShipHullType hullType, const UnitHangarBay& bay) {
    return static_cast<int>(bay.MaxHullType) >= static_cast<int>(hullType);
}

} // namespace

void UnitHangar::ResetScratch() {
    hullTypeScratch = {};
    hullTypeScratch.reserve(hullTypeScratchCapacity);
    freeBayScratch = {};
}

// Initialisation.

void UnitHangar::Init() {
    const Ref<UnitComponentHolder> holder =
        VarnObjectHelper::FindInParentsOrSelf<UnitComponentHolder>(&GetGameObject());
    if (!holder) {
        Log::Warning("UnitHangar is missing UnitComponentHolder component");
        return;
    }
    unitComponents = holder;
    holder->HangarComponent = this;
    FindBays();
    // Like the return above, this one leaves largestDockableHullType at Battleship and the free
    // list unfilled.
    if (bays.empty()) {
        Log::Error("Unit has hangar without any bays");
        return;
    }
    InitBays();
    largestDockableHullType = CalculateLargestDockableHullType();
}

// The order of the children becomes the bay order, which settles ties between equal bays. The free
// list stays as it was until RefreshUnoccupiedBays runs.
void UnitHangar::FindBays() {
    bays.clear();
    for (const Ref<GameObject>& child : GetGameObject().GetChildren())
        if (const Ref<UnitHangarBay> bay = child->GetComponent<UnitHangarBay>())
            bays.push_back(bay);
}

void UnitHangar::InitBays() {
    for (const Ref<UnitHangarBay>& bay : bays)
        bay->Init();
    RefreshUnoccupiedBays();
}

// Rebuilt whole rather than patched, so that a bay freed again returns to its place in bay order.
void UnitHangar::RefreshUnoccupiedBays() {
    unoccupiedBays.clear();
    for (const Ref<UnitHangarBay>& bay : bays)
        if (bay && !bay->GetDockedUnit())
            unoccupiedBays.push_back(bay);
}

ShipHullType UnitHangar::CalculateLargestDockableHullType() const {
    ShipHullType largest = ShipHullType::Scout;
    for (const Ref<UnitHangarBay>& bay : bays)
        if (static_cast<int>(bay->MaxHullType) > static_cast<int>(largest))
            largest = bay->MaxHullType;
    return largest;
}

void UnitHangar::SetUnitComponents(UnitComponentHolder* value) {
    unitComponents = value;
}

// Docked units.

std::vector<Ref<UnitComponentHolder>> UnitHangar::GetDockedUnits() const {
    std::vector<Ref<UnitComponentHolder>> docked;
    for (const Ref<UnitHangarBay>& bay : bays)
        if (const Ref<UnitComponentHolder> unit = bay ? bay->GetDockedUnit() : nullptr)
            docked.push_back(unit);
    return docked;
}

int UnitHangar::GetDockedUnitCount() const {
    return static_cast<int>(
        std::ranges::count_if(bays, [](const Ref<UnitHangarBay>& bay) { return bay && bay->GetDockedUnit(); }));
}

// Fitting.

Ref<UnitHangarBay> UnitHangar::GetBestUnoccupiedBay(const UnitComponentHolder& unit) const {
    return GetBestUnoccupiedBay(hullTypeOf(unit), unoccupiedBays);
}

Ref<UnitHangarBay> UnitHangar::GetBestUnoccupiedBay(ShipHullType hullType) const {
    return GetBestUnoccupiedBay(hullType, unoccupiedBays);
}

Ref<UnitHangarBay> UnitHangar::GetBestUnoccupiedBay(const UnitComponentHolder& unit,
                                                    const std::vector<Ref<UnitHangarBay>>& bays) {
    return GetBestUnoccupiedBay(hullTypeOf(unit), bays);
}

// Tests only the size; the list passed in decides whether occupied bays count. For hull number 2
// and bays with maxima 4, 2 and 2, the first is taken, the second replaces it, and the third
// changes nothing because the comparison is strict.
Ref<UnitHangarBay> UnitHangar::GetBestUnoccupiedBay(ShipHullType hullType,
                                                    const std::vector<Ref<UnitHangarBay>>& bays) {
    Ref<UnitHangarBay> best;
    for (const Ref<UnitHangarBay>& bay : bays) {
        if (!bay || !fits(hullType, *bay))
            continue;
        if (!best || static_cast<int>(bay->MaxHullType) < static_cast<int>(best->MaxHullType))
            best = bay;
    }
    return best;
}

// The cached maximum is enough for a single unit, since one bay that large would take it.
bool UnitHangar::CanUnitFitInHangarIgnoreOccupancy(const UnitComponentHolder& unit) const {
    return static_cast<int>(hullTypeOf(unit)) <= static_cast<int>(largestDockableHullType);
}

bool UnitHangar::CanUnitsFitInHangar(const std::vector<Ref<UnitComponentHolder>>& units) const {
    // The static overload called next writes only freeBayScratch, so the hull types passed to it
    // by reference stay intact.
    fillHullTypes(units);
    return CanUnitsFitInHangar(hullTypeScratch, unoccupiedBays);
}

bool UnitHangar::CanUnitsFitInHangar(const std::vector<ShipHullType>& hullTypes) const {
    return CanUnitsFitInHangar(hullTypes, unoccupiedBays);
}

bool UnitHangar::CanUnitsFitInHangarIgnoreOccupancy(const std::vector<Ref<UnitComponentHolder>>& units) const {
    fillHullTypes(units);
    return CanUnitsFitInHangar(hullTypeScratch, bays);
}

bool UnitHangar::CanUnitsFitInHangarIgnoreOccupancy(const std::vector<ShipHullType>& hullTypes) const {
    return CanUnitsFitInHangar(hullTypes, bays);
}

bool UnitHangar::CanUnitsFitInHangar(const std::vector<ShipHullType>& hullTypes,
                                     const std::vector<Ref<UnitHangarBay>>& bays) {
    if (bays.size() < hullTypes.size())
        return false;
    freeBayScratch.assign(bays.begin(), bays.end());
    for (const ShipHullType hullType : hullTypes) {
        // Taking the smallest fitting bay keeps larger ones for larger ships, so the order of the
        // hull types doesn't affect the answer. With maxima 3 and 2 and hulls 2 and 3, hull 2
        // takes the second bay and hull 3 the first.
        const Ref<UnitHangarBay> bay = GetBestUnoccupiedBay(hullType, freeBayScratch);
        if (!bay)
            return false;
        // The bay came out of this very list, so the search always finds it.
        freeBayScratch.erase(std::ranges::find(freeBayScratch, bay));
    }
    return true;
}

void UnitHangar::fillHullTypes(const std::vector<Ref<UnitComponentHolder>>& units) {
    hullTypeScratch.clear();
    for (const Ref<UnitComponentHolder>& unit : units)
        hullTypeScratch.push_back(hullTypeOf(*unit));
}

// The first match in bay order wins, so a later bay with the same id can't be reached by it.
Ref<UnitHangarBay> UnitHangar::GetBayById(int bayId) const {
    for (const Ref<UnitHangarBay>& bay : bays)
        if (bay && bay->BayId == bayId)
            return bay;
    return nullptr;
}

// Changes.

bool UnitHangar::AddUnit(UnitComponentHolder& unit) {
    const Ref<UnitHangarBay> bay = GetBestUnoccupiedBay(unit);
    if (!bay) {
        Log::Error("Cannot find bay for unit");
        return false;
    }
    // The bay reports back through OnDockedUnitsChanged, which rebuilds the free list; hence
    // nothing is removed from it here.
    bay->SetDockedUnit(&unit);
    return true;
}

void UnitHangar::RemoveUnit(UnitComponentHolder& unit) {
    // Walks a copy, since a release raises DockedUnitsChanged and a listener that altered the bay
    // list would otherwise invalidate the loop.
    for (const Ref<UnitHangarBay>& bay : std::vector(bays))
        if (bay && bay->GetDockedUnit() == &unit)
            bay->SetDockedUnit(nullptr);
}

void UnitHangar::NotifyBayUnitChanged(UnitHangarBay& bay, UnitComponentHolder* oldUnit, UnitComponentHolder* newUnit) {
    OnDockedUnitsChanged(bay, oldUnit, newUnit);
}

void UnitHangar::OnDockedUnitsChanged(UnitHangarBay& bay, UnitComponentHolder* oldUnit, UnitComponentHolder* newUnit) {
    // Comes before the event, so that listeners asking for a free bay see the new state.
    RefreshUnoccupiedBays();
    DockedUnitsChanged.Raise(*this, bay, oldUnit, newUnit);
}

void UnitHangar::UpdateDockedUnitsScene() {
    const Ref<Unit> carrier = unitComponents ? unitComponents->GetUnit() : Ref<Unit>();
    if (!carrier)
        return;
    for (const Ref<UnitComponentHolder>& docked : GetDockedUnits())
        if (const Ref<Unit> unit = docked->GetUnit())
            unit->SetSector(carrier->GetSector().Get());
}

// Ids 1, 2, 2, 3, 3 are logged as "2,3"; a repeated id is listed once however often it occurs.
void UnitHangar::OutputDuplicateBayIds() const {
    OrderedMap<int, int> counts;
    for (const Ref<UnitHangarBay>& bay : bays)
        if (bay)
            ++counts[bay->BayId];
    std::string duplicates;
    for (const auto& [bayId, count] : counts) {
        if (count < 2)
            continue;
        if (!duplicates.empty())
            duplicates += ",";
        duplicates += std::to_string(bayId);
    }
    if (!duplicates.empty())
        Log::Error("UnitHangar contains bay with non-unique Id: {0}", duplicates);
}

} // namespace gatewake
