/*
 * Docks one ship in a bay and keeps the bay's link and the ship holder's link in step.
 * SetDockedUnit is the one place that changes the docked unit: it refuses loops, unlinks the old
 * unit, links the new one and reports to the hangar last. Reports reach the hangar only once Init
 * or SetHangar has set it.
 */
#include "game/universe/components/bays/UnitHangarBay.h"

#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Enum.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitHangarBay);

void UnitHangarBay::Describe(Fields& fields) {
    fields("BayId", BayId);
    fields("MaxHullType", MaxHullType);
    fields.Operation("AutoNameGameObject", [this] { AutoNameGameObject(); });
}

void UnitHangarBay::AutoNameGameObject() {
    GetGameObject().SetName(Format("Bay_{0}_{1}", BayId, EnumName(MaxHullType)));
}

void UnitHangarBay::Init() {
    const Ref<UnitHangar> found = FindHangar();
    if (!found) {
        Log::Error("Hangar bay does not have a parent hangar");
        return;
    }
    SetHangar(found.Get());
}

Ref<UnitHangar> UnitHangarBay::FindHangar() const {
    return GetComponentInParent<UnitHangar>();
}

void UnitHangarBay::SetDockedUnit(UnitComponentHolder* value) {
    if (dockedUnit == value)
        return;
    if (value && WouldMakeDockingCycle(*value)) {
        Log::Error("{0}: refused {1}, which would carry itself", *this, *value);
        return;
    }
    const Ref<UnitComponentHolder> oldUnit = dockedUnit;
    // Set before the holders are told, so a holder that calls back with the same unit ends at the
    // equality test above.
    dockedUnit = value;
    // An old unit that already points to another bay keeps that link.
    if (oldUnit && oldUnit->GetDockedInHangarBay() == this)
        oldUnit->SetDockedInHangarBay(nullptr);
    if (value) {
        value->SetDockedInHangarBay(this);
        // The holder may refuse the bay; then the bay stays empty rather than claim a unit that sits elsewhere.
        if (value->GetDockedInHangarBay().Get() != this) {
            dockedUnit = nullptr;
            value = nullptr;
        } else if (!CanUnitFit(*value)) {
            Log::Error("UnitHangarBay received unit that is too large");
        }
    }
    // A unit refused by its holder arrives here as null, so the hangar hears of it only if an old
    // unit left.
    if (hangar && (oldUnit || value))
        hangar->OnDockedUnitsChanged(*this, oldUnit.Get(), value);
}

void UnitHangarBay::SetHangar(UnitHangar* value) {
    if (hangar != value)
        hangar = value;
}

bool UnitHangarBay::CanUnitFit(const UnitComponentHolder& unit) const {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    const ShipHullType hullType = unitClass ? unitClass->HullType : ShipHullType::None;
    return static_cast<int>(hullType) <= static_cast<int>(MaxHullType);
}

Ref<UnitComponentHolder> UnitHangarBay::GetCarrier() const {
    const Ref<UnitHangar> owner = hangar ? hangar : FindHangar();
    if (!owner)
        return nullptr;
    if (const Ref<UnitComponentHolder> holder = owner->GetUnitComponents())
        return holder;
    // A hangar that has not initialised yet still belongs to the holder above it.
    return VarnObjectHelper::FindInParentsOrSelf<UnitComponentHolder>(&owner->GetGameObject());
}

// Climbs from carrier to carrier until one is docked nowhere, so it relies on the existing chain
// having no loop. If a shuttle sits in a freighter and the freighter asks for the shuttle's bay,
// the walk meets the shuttle, then the freighter, and returns true.
bool UnitHangarBay::WouldMakeDockingCycle(const UnitComponentHolder& unit) const {
    for (Ref<UnitComponentHolder> carrier = GetCarrier(); carrier;) {
        if (carrier == &unit)
            return true;
        const Ref<UnitHangarBay> carrierBay = carrier->GetDockedInHangarBay();
        carrier = carrierBay ? carrierBay->GetCarrier() : Ref<UnitComponentHolder>();
    }
    return false;
}

} // namespace gatewake
