/*
 * Ties a person to the component holder of the unit it steers, and undoes the tie when either side
 * changes. Init finds the person and then the holder; SetPilottedUnitComponents carries out each
 * change of holder by announcing it, releasing the old one, binding the new one and reporting the
 * result. SetPilottedUnit takes the other way round and only changes the pilot on the holder. Tick
 * first checks whether the controller may go on existing, then passes control to update or
 * tickInactive, depending on the unit's scene.
 */
#include "game/universe/units/UnitController.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/persons/Person.h"
#include "game/universe/units/Unit.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitController);

void UnitController::Describe(Fields& fields) {
    fields("DestroyWhenNotPilotting", DestroyWhenNotPilotting);
    fields("DestroyWhenNoUnit", DestroyWhenNoUnit);
}

void UnitController::Init() {
    if (hasInit)
        return;
    // Set before the work below, because FindUnit can reach bindHolder, which calls Init again;
    // with the flag still false that would recurse.
    hasInit = true;
    if (!person)
        SetPerson(GetComponent<Person>().Get());
    engine = EngineWQD::GetInstance();
    if (!engine)
        Log::Error("{0}: Could not find engine", *this);
    id = GetGameObject().GetInstanceId();
    // Comes after the person is settled, since binding a holder may seat this person and gives it
    // its current unit.
    FindUnit();
    onInit();
}

void UnitController::Start() {
    onStart();
}

void UnitController::Tick(float elapsedTime) {
    if (!EngineWQD::LoadedAndReady)
        return;
    // May destroy this controller; the rest of the tick still runs, as destruction waits for the frame's end.
    CheckNoControlledUnit();
    const Ref<Unit> unit = GetPilottedUnit();
    if (!unit || !unit->IsValidAndNotDestroyed() || unit->IsUnderConstruction())
        return;
    if (unit->IsInActiveScene())
        update();
    else
        tickInactive(elapsedTime);
}

void UnitController::SetPilottedUnitComponents(UnitComponentHolder* value) {
    if (pilottedUnitComponents == value)
        return;
    // Runs while the old holder is still stored, so GetPilottedUnit does not yet answer the new
    // unit inside this hook.
    OnUnitChanging(value ? value->GetUnit().Get() : nullptr);
    const Ref<UnitComponentHolder> oldHolder = pilottedUnitComponents;
    // Stored before the release and the binding, so a nested call with the same holder ends at the
    // comparison above instead of binding twice.
    pilottedUnitComponents = value;
    if (oldHolder)
        releaseHolder(*oldHolder);
    if (value)
        bindHolder(*value);
    OnUnitComponentsChanged(oldHolder.Get(), value);
}

void UnitController::releaseHolder(UnitComponentHolder& holder) {
    if (const Ref<Unit> unit = holder.GetUnit())
        unit->SectorChanged.Unsubscribe(*this, &UnitController::onUnitSectorChanged);
    holder.SetController(nullptr);
}

void UnitController::bindHolder(UnitComponentHolder& holder) {
    // A holder can be handed over before this controller was initialised, and the person must be
    // known before it is used below.
    Init();
    holder.Init();
    const Ref<Unit> unit = holder.GetUnit();
    if (unit)
        unit->SectorChanged.Subscribe(*this, &UnitController::onUnitSectorChanged);
    if (person)
        person->SetCurrentUnit(unit.Get());
    // A seat that another person holds stays theirs.
    if (!holder.GetPilot())
        holder.SetPilot(person.Get());
    GetTransform().SetLocalPosition(Vec3{});
    if (unit && unit->IsActiveInEngine())
        OnUnitActive();
}

Ref<Unit> UnitController::GetPilottedUnit() const {
    return pilottedUnitComponents ? pilottedUnitComponents->GetUnit() : nullptr;
}

// Leaves the stored holder alone and works through the pilot's seat. A unit without a holder
// changes nothing, and null gives up the seat only when this controller's own person sits in it.
void UnitController::SetPilottedUnit(Unit* value) {
    if (GetPilottedUnit() == value)
        return;
    if (value) {
        // The holder's pilot change binds this controller to it.
        if (const Ref<UnitComponentHolder> holder = value->GetComponents())
            holder->SetPilot(person.Get());
        return;
    }
    if (pilottedUnitComponents && person && pilottedUnitComponents->GetPilot() == person)
        pilottedUnitComponents->SetPilot(nullptr);
}

// The faction subscription moves along with the person, so a replaced person's changes no longer
// arrive here. Clearing the person calls no faction hook.
void UnitController::SetPerson(Person* value) {
    if (person == value)
        return;
    if (person)
        person->FactionChanged.Unsubscribe(*this, &UnitController::onPersonFactionChanged);
    person = value;
    if (!person)
        return;
    person->FindControllerIfNull();
    person->FactionChanged.Subscribe(*this, &UnitController::onPersonFactionChanged);
    if (const Ref<Faction> faction = person->GetFaction())
        OnPilotFactionChanged(nullptr, faction.Get());
}

// Goes by the person's current unit, not by the stored holder, so without a person the answer is
// null even when a holder is set.
Ref<Sector> UnitController::GetSector() const {
    const Ref<Unit> unit = person ? person->GetCurrentUnit() : nullptr;
    return unit ? unit->GetSector() : nullptr;
}

void UnitController::FindUnit() {
    SetPilottedUnitComponents(GetComponentInParent<UnitComponentHolder>().Get());
}

// DestroyWhenNoUnit rules the whole check: while it is false, DestroyWhenNotPilotting has no
// effect. With both true, a controller whose unit still exists also goes once that unit has no
// holder or a different pilot.
void UnitController::CheckNoControlledUnit() {
    if (!DestroyWhenNoUnit || IsDoomed())
        return;
    const Ref<Unit> unit = GetPilottedUnit();
    bool lostSeat = false;
    if (unit && DestroyWhenNotPilotting) {
        const Ref<UnitComponentHolder> holder = unit->GetComponents();
        lostSeat = !holder || holder->GetPilot() != person;
    }
    if (unit && !lostSeat)
        return;
    Log::Warning("{0}: Destroying because no controlled unit", *this);
    Destroy(Ref<Component>(this));
}

void UnitController::OnDestroy() {
    if (const Ref<UnitComponentHolder> holder = pilottedUnitComponents) {
        if (const Ref<Unit> unit = holder->GetUnit())
            unit->SectorChanged.Unsubscribe(*this, &UnitController::onUnitSectorChanged);
        holder->SetController(nullptr);
        // Needs the stored holder, so that must not be cleared earlier. A seat held by another
        // person is left as it is.
        SetPilottedUnit(nullptr);
    }
    onDestroy();
}

void UnitController::onPersonFactionChanged(Person&, Faction* oldFaction, Faction* newFaction) {
    OnPilotFactionChanged(oldFaction, newFaction);
}

void UnitController::onUnitSectorChanged(Unit&, Sector* oldSector) {
    OnUnitSceneChanged(oldSector);
}

// ---- Forwarders ----

void UnitController::NotifyUnitActiveChanged(bool active) {
    if (active)
        OnUnitActive();
    else
        OnUnitInactive();
}

void UnitController::NotifyTurretAdded(ActiveTurret& turret) {
    notifyTurretAdded(turret);
}

void UnitController::NotifyTurretRemoved(ActiveTurret& turret) {
    notifyTurretRemoved(turret);
}

void UnitController::NotifyMissileLock(Missile& missile, int missileLockCount) {
    notifyMissileLocked(missile, missileLockCount);
}

void UnitController::NotifyComponentAdded(ComponentBase& component) {
    notifyComponentAdded(component);
}

void UnitController::NotifyComponentRemoved(ComponentBase& component) {
    notifyComponentRemoved(component);
}

// ---- Hooks of the base brain ----

bool UnitController::IsInCombat() const {
    return false;
}

void UnitController::RequestAvoidUnit(Unit&, float, float) {}
void UnitController::OnUnitSceneChanged(Sector*) {}
void UnitController::OnPilotFactionChanged(Faction*, Faction*) {}
void UnitController::onInit() {}
void UnitController::onStart() {}
void UnitController::update() {}
void UnitController::tickInactive(float) {}
void UnitController::onDestroy() {}
void UnitController::OnUnitChanging(Unit*) {}
void UnitController::OnUnitComponentsChanged(UnitComponentHolder*, UnitComponentHolder*) {}
void UnitController::OnUnitActive() {}
void UnitController::OnUnitInactive() {}
void UnitController::notifyMissileLocked(Missile&, int) {}
void UnitController::notifyTurretAdded(ActiveTurret&) {}
void UnitController::notifyTurretRemoved(ActiveTurret&) {}

// Unlike the other notify hooks it has a body, so an override that still wants new components
// powered must call it.
void UnitController::notifyComponentAdded(ComponentBase& component) {
    component.SetUserPowered(true);
}

void UnitController::notifyComponentRemoved(ComponentBase&) {}

} // namespace gatewake
