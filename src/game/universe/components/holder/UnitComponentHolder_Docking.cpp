#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitComponents.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/bays/UnitHangarBay.h"
#include "game/universe/components/drives/CloakComponent.h"
#include "game/universe/components/drives/HyperdriveComponent.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace gatewake {

// Docking: the holder's side of the link with a hangar bay. The bay keeps the other side.

namespace {

/// The first hangar on the holder's object or above it that belongs to another unit: the unit's own hangar is passed
/// over, since a unit never docks in itself.
Ref<UnitHangar> findCarrierHangarAbove(const UnitComponentHolder& holder) {
    for (const GameObject* object = &holder.GetGameObject(); object; object = object->GetParent().Get()) {
        const Ref<UnitHangar> hangar = object->GetComponent<UnitHangar>();
        if (!hangar)
            continue;
        const Ref<UnitComponentHolder> carrier =
            hangar->GetUnitComponents()
                ? hangar->GetUnitComponents()
                : VarnObjectHelper::FindInParentsOrSelf<UnitComponentHolder>(&hangar->GetGameObject());
        if (carrier != &holder)
            return hangar;
    }
    return nullptr;
}

} // namespace

bool UnitComponentHolder::IsDocked() const {
    return static_cast<bool>(dockedInHangarBay);
}

bool UnitComponentHolder::CanUndock() const {
    return IsDocked();
}

void UnitComponentHolder::SetDockedInHangarBay(UnitHangarBay* value) {
    if (dockedInHangarBay == value)
        return;
    if (value && wouldMakeDockingCycle(*value)) {
        Log::Error("{0}: cannot dock in a hangar bay of its own or of a unit it carries", *this);
        return;
    }
    const Ref<UnitHangarBay> oldBay = dockedInHangarBay;
    dockedInHangarBay = value;
    if (value) {
        SetDockUnitFactionToOursIfNull();
        SetFactionToDockUnitFactionIfNull();
        value->SetDockedUnit(this);
        OnDockedInHangar();
    } else {
        OnNotDockedInHangar();
    }
    // The old bay may already hold another unit, when that unit took this one's place.
    if (oldBay && oldBay->GetDockedUnit() == this)
        oldBay->SetDockedUnit(nullptr);
    OnDockedInHangarChanged(oldBay.Get());
}

Ref<UnitHangar> UnitComponentHolder::GetDockedInHangar() const {
    return dockedInHangarBay ? dockedInHangarBay->GetHangar() : Ref<UnitHangar>();
}

Ref<Unit> UnitComponentHolder::GetDockUnit() const {
    const Ref<UnitHangar> hangar = GetDockedInHangar();
    const Ref<UnitComponentHolder> carrier = hangar ? hangar->GetUnitComponents() : Ref<UnitComponentHolder>();
    return carrier ? carrier->GetUnit() : Ref<Unit>();
}

bool UnitComponentHolder::IsDockable() const {
    return unit && unit->IsValidAndNotDestroyed() && !IsUnderConstruction && HangarComponent;
}

bool UnitComponentHolder::TryDockInHangar(UnitHangar* hangar) {
    if (!hangar)
        return false;
    if (dockedInHangarBay && dockedInHangarBay->GetHangar() == hangar)
        return true;
    const Ref<UnitHangarBay> bay = hangar->GetBestUnoccupiedBay(*this);
    if (!bay || wouldMakeDockingCycle(*bay))
        return false;
    SetDockedInHangarBay(bay.Get());
    return true;
}

bool UnitComponentHolder::TryDockInUnit(Unit* target) {
    const Ref<UnitHangar> hangar = target ? UnitExtensions::GetHangar(target) : Ref<UnitHangar>();
    if (!hangar) {
        Log::Error("Attemping to dock at null target");
        return false;
    }
    return TryDockInHangar(hangar.Get());
}

bool UnitComponentHolder::UndockIfDocked() {
    if (!IsDocked())
        return false;
    const Ref<Unit> root = unit->GetRootUnit();
    SetUndockPosition(*root);
    SetUndockRotation(*root);
    SetDockedInHangarBay(nullptr);
    return true;
}

void UnitComponentHolder::SetUndockPosition(Unit& rootUnit) {
    unit->GetTransform().SetPosition(UnitExtensions::GetUndockPosition(rootUnit, *unit, 1));
}

void UnitComponentHolder::SetUndockRotation(Unit& rootUnit) {
    const Quat rotation =
        rootUnit.IsActiveInEngine() ? UnitExtensions::GetUndockRotation(rootUnit, *unit) : Quat::Identity;
    unit->GetTransform().SetRotation(rotation);
}

Ref<UnitHangarBay> UnitComponentHolder::FindDockHangarBay() const {
    const Ref<GameObject> parent = GetGameObject().GetParent();
    return parent ? parent->GetComponentInParent<UnitHangarBay>() : Ref<UnitHangarBay>();
}

void UnitComponentHolder::FindParents() {
    const Ref<UnitHangarBay> bay = FindDockHangarBay();
    SetDockedInHangarBay(bay.Get());
    if (!bay)
        if (const Ref<UnitHangar> hangar = findCarrierHangarAbove(*this))
            TryDockInHangar(hangar.Get());
    if (!IsDocked() && unit)
        unit->SetSector(VarnObjectHelper::FindInParentsOrSelf<Sector>(&GetGameObject()).Get());
}

void UnitComponentHolder::UpdateParent() {
    if (IsDocked()) {
        SetParentToDockingBay();
        return;
    }
    const Ref<Sector> sector = unit ? unit->GetSector() : Ref<Sector>();
    unit->GetGameObject().SetParent(sector ? Ref<GameObject>(&sector->GetGameObject()) : Ref<GameObject>(),
                                    Keep::WorldPose);
}

void UnitComponentHolder::SetParentToDockingBay() {
    GameObject& object = unit->GetGameObject();
    object.SetParent(&dockedInHangarBay->GetGameObject(), Keep::WorldPose);
    object.GetTransform().SetLocalPosition(Vec3());
}

void UnitComponentHolder::OnDockedInHangar() {
    if (activeUnitComponents) {
        activeUnitComponents->SetTurretsAutoFire(false);
        activeUnitComponents->SetTurretsTarget(nullptr);
    }
    const Ref<Unit> carrier = GetDockUnit();
    if (unit && carrier)
        unit->SetSector(carrier->GetSector().Get());
    if (cloakComponent)
        cloakComponent->SetState(CloakState::Decloaked);
    if (hyperdrive && hyperdrive->GetState() != HyperDriveState::Deactivated) {
        hyperdrive->SetState(HyperDriveState::Deactivated);
        hyperdrive->ChargeProgress = 0;
    }
}

void UnitComponentHolder::OnNotDockedInHangar() {
    if (unit)
        unit->RemoveForces();
}

void UnitComponentHolder::OnDockedInHangarChanged(UnitHangarBay* oldBay) {
    if (!unit)
        return;
    unit->SetActiveInEngine(unit->CalculateShouldBeActive());
    if (const Ref<ActiveUnit> activeUnit = unit->GetActiveUnit())
        activeUnit->UpdateFxVisibility();
    UpdateParent();
    SetColliderEnabled(!IsDocked());
    if (engine)
        engine->NotifyUnitHangarBayChanged(*unit, oldBay, dockedInHangarBay.Get());
}

void UnitComponentHolder::SetColliderEnabled(bool active) {
    if (!unit)
        return;
    if (const Ref<Collider> collider = unit->GetComponent<Collider>())
        collider->SetEnabled(active);
}

void UnitComponentHolder::SetDockUnitFactionToOursIfNull() {
    const Ref<Unit> carrier = GetDockUnit();
    if (unit && carrier && !carrier->GetFaction())
        carrier->SetFaction(unit->GetFaction().Get());
}

void UnitComponentHolder::SetFactionToDockUnitFactionIfNull() {
    const Ref<Unit> carrier = GetDockUnit();
    if (unit && carrier && !unit->GetFaction() && carrier->GetFaction())
        unit->SetFaction(carrier->GetFaction().Get());
}

void UnitComponentHolder::OnUnitChangedScene(Sector*) {
    if (HangarComponent)
        HangarComponent->UpdateDockedUnitsScene();
}

bool UnitComponentHolder::wouldMakeDockingCycle(const UnitHangarBay& bay) const {
    return bay.WouldMakeDockingCycle(*this);
}

} // namespace gatewake
