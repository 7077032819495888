/*
 * Moves a unit into and out of hangar bays and keeps its faction, sector, scene parent, collider
 * and drives in step. Docking and undocking both go through SetDockedInHangarBay, which stores the
 * bay first, because the steps after it find the carrier through `dockedInHangarBay`. It then runs
 * the docked or undocked reaction, frees the old bay and finishes with OnDockedInHangarChanged.
 * Carriers can be docked themselves, so the links form chains, which must never close into a ring.
 * FindParents derives the bay or sector from the scene tree, and UpdateParent does the reverse.
 */
#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitComponents.h"
#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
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

namespace {

/// The holder of the unit that owns the bay's hangar; none for a bay without one.
Ref<UnitComponentHolder> GetCarrierOf(const UnitHangarBay& bay) {
    const Ref<UnitHangar> hangar = bay.GetHangar();
    return hangar ? hangar->GetUnitComponents() : Ref<UnitComponentHolder>();
}

} // namespace

bool UnitComponentHolder::IsDocked() const {
    return static_cast<bool>(dockedInHangarBay);
}

bool UnitComponentHolder::CanUndock() const {
    return IsDocked();
}

void UnitComponentHolder::SetDockedInHangarBay(UnitHangarBay* value) {
    const Ref<UnitHangarBay> newBay = value;
    // Setting the current bay again has no effect, so clearing the bay of an undocked unit
    // triggers no reaction or notification.
    if (newBay == dockedInHangarBay)
        return;
    // A save file or a scene may name a bay of this very unit, or of one that it carries: docking there would make
    // a ring of carriers.
    if (value && wouldMakeDockingCycle(*value)) {
        Log::Warning("{0}: refusing to dock in a hangar bay of itself or of a unit it carries", ToString());
        return;
    }
    const Ref<UnitHangarBay> oldBay = dockedInHangarBay;
    dockedInHangarBay = newBay;
    if (value) {
        // A carrier without a faction takes the unit's, then a unit without one takes the
        // carrier's. If both have one, neither changes.
        SetDockUnitFactionToOursIfNull();
        SetFactionToDockUnitFactionIfNull();
        value->SetDockedUnit(this);
        OnDockedInHangar();
    } else {
        OnNotDockedInHangar();
    }
    // A bay that has already been handed another unit keeps it.
    if (oldBay && oldBay->GetDockedUnit().Get() == this)
        oldBay->SetDockedUnit(nullptr);
    OnDockedInHangarChanged(oldBay.Get());
}

bool UnitComponentHolder::wouldMakeDockingCycle(const UnitHangarBay& bay) const {
    // Docked units are children of their bays, so this catches a carried unit's bay too.
    if (bay.GetGameObject().IsWithin(GetGameObject()))
        return true;
    // Follows the carriers upwards: if A carries B and B carries C, a bay of C leads through C and
    // B to A, so A is refused. The walk ends only if the existing links hold no ring, which
    // SetDockedInHangarBay ensures by asking here first.
    for (Ref<UnitComponentHolder> carrier = GetCarrierOf(bay); carrier;) {
        if (carrier.Get() == this)
            return true;
        const Ref<UnitHangarBay> carrierBay = carrier->GetDockedInHangarBay();
        carrier = carrierBay ? GetCarrierOf(*carrierBay) : Ref<UnitComponentHolder>();
    }
    return false;
}

Ref<UnitHangar> UnitComponentHolder::GetDockedInHangar() const {
    return dockedInHangarBay ? dockedInHangarBay->GetHangar() : Ref<UnitHangar>();
}

Ref<Unit> UnitComponentHolder::GetDockUnit() const {
    // Gives the direct carrier, not the outermost one: for C docked in B docked in A, it is B.
    const Ref<UnitComponentHolder> carrier = dockedInHangarBay ? GetCarrierOf(*dockedInHangarBay) : nullptr;
    return carrier ? carrier->GetUnit() : Ref<Unit>();
}

// Tells whether others can dock at this unit, not whether it can dock somewhere itself.
bool UnitComponentHolder::IsDockable() const {
    return unit && unit->IsValidAndNotDestroyed() && !IsUnderConstruction && HangarComponent;
}

bool UnitComponentHolder::TryDockInHangar(UnitHangar* hangar) {
    if (!hangar)
        return false;
    // A unit already in this hangar keeps its bay and counts as docked.
    if (dockedInHangarBay && dockedInHangarBay->GetHangar() == Ref<UnitHangar>(hangar))
        return true;
    const Ref<UnitHangarBay> bay = hangar->GetBestUnoccupiedBay(*this);
    // The ring test is repeated here because SetDockedInHangarBay refuses without telling its
    // caller, and this method would then return true for a failed docking.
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
    if (unit) {
        // The exit pose is set while the unit is still docked. Clearing the bay then changes the
        // parent with the world pose kept, so the pose survives.
        const Ref<Unit> root = unit->GetRootUnit();
        if (root) {
            SetUndockPosition(*root);
            SetUndockRotation(*root);
        }
    }
    SetDockedInHangarBay(nullptr);
    return true;
}

void UnitComponentHolder::SetUndockPosition(Unit& rootUnit) {
    if (unit)
        GetTransform().SetPosition(UnitExtensions::GetUndockPosition(rootUnit, *unit, 1));
}

void UnitComponentHolder::SetUndockRotation(Unit& rootUnit) {
    if (!unit)
        return;
    // A root unit that isn't active in the engine gives no exit direction; the unit then gets the
    // identity rotation.
    const Quat rotation =
        rootUnit.IsActiveInEngine() ? UnitExtensions::GetUndockRotation(rootUnit, *unit) : Quat::Identity;
    GetTransform().SetRotation(rotation);
}

Ref<UnitHangarBay> UnitComponentHolder::FindDockHangarBay() const {
    // The search starts at the parent, so the unit's own bays are not found.
    const Ref<GameObject> parent = GetGameObject().GetParent();
    return parent ? parent->GetComponentInParent<UnitHangarBay>() : Ref<UnitHangarBay>();
}

void UnitComponentHolder::FindParents() {
    // A bay above the unit wins. Without one, the nearest hangar above may assign a free bay, and
    // only a unit that is still undocked takes its sector from the tree.
    const Ref<UnitHangarBay> bay = FindDockHangarBay();
    SetDockedInHangarBay(bay.Get());
    if (!bay) {
        // From the parent up: a hangar on the unit's own object is its own, and it never docks in itself.
        const Ref<GameObject> parent = GetGameObject().GetParent();
        if (const Ref<UnitHangar> hangar = VarnObjectHelper::FindInParentsOrSelf<UnitHangar>(parent.Get()))
            TryDockInHangar(hangar.Get());
    }
    if (!IsDocked() && unit)
        unit->SetSector(VarnObjectHelper::FindInParentsOrSelf<Sector>(&GetGameObject()).Get());
}

void UnitComponentHolder::UpdateParent() {
    // An object on its way out keeps its place: its children go with it.
    if (IsDoomed())
        return;
    if (IsDocked()) {
        SetParentToDockingBay();
        return;
    }
    // An undocked unit hangs under its sector's object, or under no parent when it has no sector.
    const Ref<Sector> sector = unit ? unit->GetSector() : Ref<Sector>();
    GetGameObject().SetParent(sector ? Ref<GameObject>(sector->GetGameObject()) : Ref<GameObject>(), Keep::WorldPose);
}

void UnitComponentHolder::SetParentToDockingBay() {
    if (!dockedInHangarBay)
        return;
    GetGameObject().SetParent(dockedInHangarBay->GetGameObject(), Keep::WorldPose);
    // Changing the parent keeps the world pose, so this line moves the unit to the bay's origin,
    // while its world rotation stays.
    GetTransform().SetLocalPosition(Vec3{});
}

void UnitComponentHolder::OnDockedInHangar() {
    if (activeUnitComponents) {
        activeUnitComponents->SetTurretsAutoFire(false);
        activeUnitComponents->SetTurretsTarget(nullptr);
    }
    if (unit) {
        const Ref<Unit> carrier = GetDockUnit();
        // The carrier is found through the bay already stored. Without a carrier the sector is
        // cleared.
        unit->SetSector(carrier ? carrier->GetSector().Get() : nullptr);
    }
    if (cloakComponent)
        cloakComponent->SetState(CloakState::Decloaked);
    if (hyperdrive &&
        (hyperdrive->GetState() == HyperDriveState::Charging || hyperdrive->GetState() == HyperDriveState::Activated)) {
        // A drive that is charging or activated is stopped and loses its charge; other states are
        // left alone.
        hyperdrive->SetState(HyperDriveState::Deactivated);
        hyperdrive->ChargeProgress = 0;
    }
}

void UnitComponentHolder::OnNotDockedInHangar() {
    if (unit)
        unit->RemoveForces();
}

// The engine is notified last, when activity, parent and collider already match the new bay.
void UnitComponentHolder::OnDockedInHangarChanged(UnitHangarBay* oldBay) {
    if (unit) {
        unit->SetActiveInEngine(unit->CalculateShouldBeActive());
        if (unit->GetActiveUnit())
            unit->GetActiveUnit()->UpdateFxVisibility();
    }
    UpdateParent();
    // The collider is off while docked and comes back on undocking.
    SetColliderEnabled(!IsDocked());
    if (engine && unit)
        engine->NotifyUnitHangarBayChanged(*unit, oldBay, dockedInHangarBay.Get());
}

void UnitComponentHolder::SetColliderEnabled(bool active) {
    if (const Ref<Collider> collider = GetComponent<Collider>())
        collider->SetEnabled(active);
}

void UnitComponentHolder::SetDockUnitFactionToOursIfNull() {
    const Ref<Unit> carrier = GetDockUnit();
    if (carrier && unit && !carrier->GetFaction())
        carrier->SetFaction(unit->GetFaction().Get());
}

void UnitComponentHolder::SetFactionToDockUnitFactionIfNull() {
    const Ref<Unit> carrier = GetDockUnit();
    if (carrier && unit && !unit->GetFaction() && carrier->GetFaction())
        unit->SetFaction(carrier->GetFaction().Get());
}

// Passes the change on to the units docked here, whichever sector it is.
void UnitComponentHolder::OnUnitChangedScene(Sector*) {
    if (HangarComponent)
        HangarComponent->UpdateDockedUnitsScene();
}

} // namespace gatewake
