// The unit in and out of the active sector: its in-sector form, sector changes and gates, contacts, being killed and
// being destroyed.

#include "game/combat/active/ActiveUnit.h"
#include "game/combat/active/ActiveUnitClass.h"
#include "game/combat/active/ActiveUnitComponents.h"
#include "game/combat/active/ActiveUnitShip.h"
#include "game/combat/damage/AnimatedUnitExplosion.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/pools/LoadedActiveUnitPrefabCache.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/factions/diplomacy/FactionAttitude.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/persons/DialogEvent.h"
#include "game/universe/persons/DialogEventSettings.h"
#include "game/universe/persons/EngineDialogEvents.h"
#include "game/universe/persons/Person.h"
#include "game/universe/player/GamePlayer.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/ColliderUnit.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitController.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

namespace {

/// Locks of an in-sector body: it never tilts, and with `freezeY` it never leaves its plane either.
BodyLocks flightLocks(bool freezeY) {
    return freezeY ? BodyLocks::Rotation | BodyLocks::PositionY : BodyLocks::Rotation;
}

} // namespace

// The explicit sector test matters: without it, a unit in no sector would equal an engine with no
// active sector and count as active.
bool Unit::CalculateShouldBeActive() const {
    return engine && GetSector() && !IsDocked() && GetSector() == engine->GetActiveSector();
}

void Unit::UpdateIsActive() {
    SetActiveInEngine(CalculateShouldBeActive());
}

// Calls that do not change the state return early, so repeated updates neither rebuild the form
// nor notify the controller again.
void Unit::SetActiveInEngine(bool value) {
    if (isActiveInEngine == value)
        return;
    // Set before the handlers run, so code they call already sees the new state, and a nested call
    // with the same value returns at once.
    isActiveInEngine = value;
    if (value)
        OnUnitActive();
    else
        OnUnitInactive();
}

void Unit::OnEnable() {
    UpdateIsInActiveSector();
    SetActiveInEngine(CalculateShouldBeActive());
}

// Builds the in-sector form, then tells the components and finally the controller, so both are
// notified once the form is in place. An earlier form is destroyed first, which is what lets
// ReloadActiveUnit run this on a unit that is already active.
void Unit::OnUnitActive() {
    DestroyActiveUnit();
    // An empty name means that the unit has no form; it still becomes active for its components
    // and controller.
    if (const std::string name = GetActiveUnitResourceName(); !name.empty())
        createActiveUnit(name);
    // Pilottable units are put on the plane of height 0: (10, 3, 20) becomes (10, 0, 20).
    if (unitClass && unitClass->IsPilottable) {
        Vec3 position = GetTransform().GetPosition();
        position.y = 0;
        GetTransform().SetPosition(position);
    }
    if (components)
        components->OnUnitActive();
    if (const Ref<UnitController> controller = GetController())
        controller->NotifyUnitActiveChanged(true);
}

// Expects a name from GetActiveUnitResourceName: a name that is not empty implies a class, which
// the error messages dereference. When loading fails, the unit stays active without a form.
void Unit::createActiveUnit(const std::string& name) {
    const Ref<GameController> controller = GameController::GetInstance();
    const Ref<LoadedActiveUnitPrefabCache> cache = controller ? controller->ActiveUnitPrefabCache : nullptr;
    const Ref<GameObject> prefab = cache && engine ? cache->GetActiveUnit(*engine, name) : nullptr;
    if (!prefab) {
        Log::Error("Cannot load active unit \"{0}\"", unitClass->GetActiveUnitClassName());
        return;
    }
    const Ref<GameObject> copy = Instantiate(prefab, &GetGameObject());
    // Clearing the local offset and rotation makes the copy coincide with the unit, whatever pose
    // the template holds.
    copy->GetTransform().SetLocalPosition(Vec3{});
    copy->GetTransform().SetLocalRotation(Quat::Identity);
    const Ref<ActiveUnit> form = copy->GetComponent<ActiveUnit>();
    if (!form) {
        Log::Error("Active unit \"{0}\" does not have an ActiveUnit component", unitClass->GetActiveUnitClassName());
    } else {
        // The form gets its unit before Init runs, so Init can rely on it.
        form->SetUnit(this);
        form->Init();
        if (form->activeUnitClass && form->activeUnitClass->RigidBodyCreate)
            setUpBody(*form->activeUnitClass);
    }
    // Looked up on the copy itself, so this link is made even when the copy has no ActiveUnit.
    if (const Ref<ActiveUnitComponents> activeComponents = copy->GetComponent<ActiveUnitComponents>())
        activeComponents->SetUnitComponents(components.Get());
}

// Mass and drag come from the unit's class, angular drag and locks from the form's class. When
// constraints are not to be applied, the body keeps the locks it has.
void Unit::setUpBody(const ActiveUnitClass& formClass) {
    CreateRigidbodyIfNull();
    rBody->Mass = unitClass->Mass;
    rBody->Drag = unitClass->Drag;
    rBody->AngularDrag = formClass.RigidBodyAngularDrag;
    // Bodies are never pulled by gravity here, so there is nothing to switch off.
    if (formClass.RigidBodyApplyConstraints)
        rBody->Locks = flightLocks(formClass.RigidBodyFreezeY);
}

void Unit::OnUnitInactive() {
    // Read before anything is torn down, because the form's class tells whether the body came with
    // the form, and the form is destroyed further down.
    const Ref<ActiveUnitClass> formClass = activeUnit ? activeUnit->activeUnitClass : nullptr;
    // A body that the template did not ask for stays.
    if (rBody && formClass && formClass->RigidBodyCreate) {
        // Removed immediately, because a sector change can activate the unit again within the same
        // call, and CreateRigidbodyIfNull would then look for a body on the object.
        DestroyImmediate(Ref<Component>(rBody));
        rBody = nullptr;
    }
    if (components)
        components->OnUnitInactive();
    DestroyActiveUnit();
    if (const Ref<UnitController> controller = GetController())
        controller->NotifyUnitActiveChanged(false);
}

// Repeats the whole activation, including the notices to components and controller. It neither
// tests nor changes isActiveInEngine, so the caller must know that the unit should have a form.
void Unit::ReloadActiveUnit() {
    OnUnitActive();
}

// Empty without a class or display data. A unit under construction uses its construction form if
// the class names one, else the finished form.
std::string Unit::GetActiveUnitResourceName() const {
    if (!unitClass || !unitClass->DisplayData)
        return {};
    std::string constructionName = unitClass->GetUnderConstructionActiveUnitClassName();
    if (IsUnderConstruction() && !constructionName.empty())
        return constructionName;
    return unitClass->GetActiveUnitClassName();
}

void Unit::DestroyActiveUnit() {
    if (activeUnit)
        Destroy(Ref<GameObject>(&activeUnit->GetGameObject()));
    // Cleared right away, so the rest of the call sees no form even if the object itself goes
    // later.
    activeUnit = nullptr;
}

// A body already on the object is adopted before a new one is added, so the object does not end up
// with two.
void Unit::CreateRigidbodyIfNull() {
    if (rBody)
        return;
    rBody = GetComponent<Rigidbody>();
    if (!rBody)
        rBody = GetGameObject().AddComponent<Rigidbody>();
}

void Unit::UpdateRBody() {
    rBody = GetComponent<Rigidbody>();
}

// Projectiles are left out and keep the mass they have.
void Unit::ResetMass() {
    if (GetUnitType() == UnitType::Projectile || !rBody || !unitClass)
        return;
    rBody->Mass = unitClass->Mass;
}

// With a component holder the search is left to it. Otherwise the enclosing sector is taken, and
// finding none sets the unit's sector to null.
void Unit::FindParents() {
    if (components) {
        components->FindParents();
        return;
    }
    SetSector(GetComponentInParent<Sector>().Get());
}

void Unit::OnUpdateParent() {
    // An object that is ending goes with its parent and may not move.
    if (IsDoomed())
        return;
    if (components) {
        components->UpdateParent();
        return;
    }
    SceneObject::OnUpdateParent();
}

// The order is fixed: the old form goes, the components are told, the sector lists are updated,
// and activity is worked out anew. SectorChanged is raised last, so listeners find the unit in its
// final state. Either sector may be null.
void Unit::OnSectorChanged(Sector* oldSector) {
    SceneObject::OnSectorChanged(oldSector);
    // The unit goes inactive even if the new sector is the active one. SetActiveInEngine below
    // then sees a change from false to true and builds a new form.
    if (isActiveInEngine) {
        isActiveInEngine = false;
        OnUnitInactive();
    }
    const Ref<Sector> newSector = GetSector();
    logVerbose(Format("{0}: Changed scene from \"{1}\" to \"{2}\"", *this, oldSector, newSector.Get()), 3);
    if (components)
        components->OnUnitChangedScene(oldSector);
    if (oldSector)
        oldSector->RemoveUnit(*this);
    if (newSector)
        newSector->AddUnit(*this);
    SetActiveInEngine(CalculateShouldBeActive());
    SectorChanged.Raise(*this, oldSector);
}

void Unit::EnterJumpGate(JumpGate& gate) {
    const Ref<Sector> target = gate.GetActualTargetSector();
    if (!target) {
        Log::Warning("{0} attempted to enter gate with null target scene", *this);
        return;
    }
    // Both are read before the move, so nothing that the sector change sets off can affect them.
    const Vec3 position = gate.GetTargetPosition();
    const Quat rotation = gate.GetTargetRotation();
    // Tested before the move, while the unit still has the form it had in the old sector.
    if (engine && isNearCameraForGateSound())
        playGateSound(engine->JumpGateEnterAudioSourcePrefab.Get());
    SetSector(target.Get());
    // The pose is written after the sector change, so it overrides whatever that change did to the
    // transform.
    GetTransform().SetPosition(position);
    GetTransform().SetRotation(rotation);
    // Speed from before the gate would otherwise carry on in the old direction, although the unit
    // now faces another way.
    RemoveForces();
    // Tested afresh, since activity can differ on the two sides: a unit that leaves the active
    // sector can be heard entering, one that arrives in it can be heard coming out.
    if (engine && isNearCameraForGateSound())
        playGateSound(engine->JumpGateExitAudioSourcePrefab.Get());
}

bool Unit::isNearCameraForGateSound() const {
    return !IsPlayerCurrentUnit() && isActiveInEngine && activeUnit &&
           activeUnit->GetLastDistanceFromCamera() < GateSoundMaxCameraDistance;
}

// The engine must be set; the callers test it first.
void Unit::playGateSound(AudioSource* prefab) {
    if (prefab)
        engine->PlayPooledAudioSource(*prefab, GetTransform().GetPosition());
}

// Stops the unit at each source of motion: the throttle, the forces kept by the ship form, and the
// body's velocities. With the throttle left open, the unit could speed up again at once.
void Unit::RemoveForces() {
    if (components)
        components->SetEngineThrottle(0);
    if (const Ref<ActiveUnitShip> ship = activeUnit ? activeUnit->GetActiveUnitShip() : nullptr)
        ship->RemoveForces();
    // Looked up on the object and not through rBody, so a body that was never cached is stopped
    // too.
    if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) {
        body->SetVelocity(Vec3{});
        body->SetAngularVelocity(Vec3{});
    }
}

// Call this while the unit still sits in its bay. Outside one, the position falls back to the
// front of the dock and the rotation to the identity.
void Unit::TransformForUndockFrom(const Unit& dock) {
    GetTransform().SetPosition(UnitExtensions::GetUndockPosition(dock, *this, 1));
    GetTransform().SetRotation(UnitExtensions::GetUndockRotation(dock, *this));
}

// The form's own sound comes first, then the engine's default; null when there is no engine.
Ref<AudioSource> Unit::GetHullHitAudio() const {
    const Ref<ActiveUnitClass> formClass = activeUnit ? activeUnit->activeUnitClass : nullptr;
    if (formClass && formClass->HullHitAudioSource)
        return formClass->HullHitAudioSource;
    return engine ? engine->DefaultHullHitAudioSource : nullptr;
}

// ---- Contacts ----

void Unit::OnContact(const Contact& contact) {
    if (!activeUnit || !rBody)
        return;
    // A dying unit that hits something explodes.
    if (const Ref<AnimatedUnitExplosion> animation = activeUnit->GetDestructionAnimation();
        animation && animation->IsPlaying()) {
        // The contact ends here: a dying unit raises no chatter and gets no collision notice.
        animation->CreateFinalExplosion();
        return;
    }
    TryRaiseNpcCrashDialogEvent(contact);
    if (engine && engine->GetGameSettings().CollisionDamageEnabled)
        ApplyCollisionDamage(contact);
}

// Lets a pilot other than the local player react to being hit. Both ships need a pilot with a
// faction, and the pilot's faction must not be hostile to the other ship.
void Unit::TryRaiseNpcCrashDialogEvent(const Contact& contact) {
    const Ref<Person> pilot = components ? components->GetPilot() : nullptr;
    if (!pilot || pilot->IsLocalPlayer() || !pilot->GetFaction())
        return;
    const Ref<Unit> other = contact.otherObject ? UnitOn(*contact.otherObject) : nullptr;
    if (!other || pilot->GetFaction()->IsHostileTo(*other))
        return;
    const Ref<Person> otherPilot = other->components ? other->components->GetPilot() : nullptr;
    if (!otherPilot || !otherPilot->GetFaction())
        return;
    if (!engine || !engine->DialogEvents || !engine->DialogEvents->CrashedIntoNpcShip)
        return;
    const DialogEventSettings& settings = *engine->GetGameSettings().dialogEventSettings;
    // The direction to the other ship in this unit's own space. Its dot product with forward is 1
    // dead ahead, 0 to the side and -1 behind, so a limit of 0.5 rules out ships within 60 degrees
    // of the nose.
    const Vec3 toOther = GetTransform().InverseTransformPoint(other->GetTransform().GetPosition()).Normalized();
    // A pilot does not blame a ship that it ran into ahead of it.
    if (contact.impulse.Length() <= settings.CollisionEventMinImpulseMagnitude ||
        Dot(Vec3::Forward, toOther) >= settings.CollisionEventMaxDotVector)
        return;
    pilot->RaiseDialogEvent(*engine->DialogEvents->CrashedIntoNpcShip,
                            Random::Cosmetic().Range(CrashChatterMinDelay, CrashChatterMaxDelay));
}

void Unit::ApplyCollisionDamage(const Contact& contact) {
    // The force is the relative speed alone; neither mass nor the contact's impulse enters into
    // it.
    const auto forceOfImpact = static_cast<float>(contact.relativeVelocity.Length());
    logVerbose(Format("{0}: Collision force of impact {1}", *this, forceOfImpact), 2);
    const Ref<Unit> other = contact.otherObject ? UnitOn(*contact.otherObject) : nullptr;
    if (IsCollisionDamageApplied(other.Get(), forceOfImpact))
        ApplyCollisionDamage(forceOfImpact, other.Get(), other ? other->faction.Get() : nullptr);
    // Told of the contact whatever the test above decided, so impacts below the threshold arrive
    // here too.
    if (components)
        components->NotifyCollisionDamage(forceOfImpact);
}

// An impact equal to the threshold does not count. Above it, hitting something without a faction
// counts, and so does a player faction on either side; between two other factions the AI setting
// decides. The engine must be set.
bool Unit::IsCollisionDamageApplied(const Unit* otherUnit, float forceOfImpact) const {
    const GameSettings& settings = engine->GetGameSettings();
    if (forceOfImpact <= settings.UnitCollisionDamageForceThreshold)
        return false;
    const Faction* otherFaction = otherUnit ? otherUnit->faction.Get() : nullptr;
    return !otherFaction || (faction && faction->IsPlayerFaction()) || otherFaction->IsPlayerFaction() ||
           settings.AICollisionDamageEnabled;
}

void Unit::ApplyCollisionDamage(float, Unit*, Faction*) {
    // Contacts only stun and decloak (NotifyCollisionDamage); they take neither hull nor shields.
}

// ---- Killed and destroyed ----

void Unit::UpdateRigidBodyOnDeath() {
    const Ref<Rigidbody> body = GetComponent<Rigidbody>();
    if (!body || !engine)
        return;
    const GameSettings& settings = engine->GetGameSettings();
    // Replaces the flight locks: rotation is released so that the wreck can spin, while its height
    // stays fixed.
    body->Locks = BodyLocks::PositionY;
    body->AngularDrag = settings.UnitDefaultAngularDrag;
    const float spin = Random::Shared().Range(settings.UnitDesctructionMinTorqueMultiplier, 1.0f);
    // The impulse about the vertical axis grows with mass: a spin of 0.5, a mass of 200 and a
    // multiplier of 3 give 300.
    body->AddTorqueImpulse(Vec3{0, spin * body->Mass * settings.UnitDesctructionTorqueMultiplier, 0});
}

void Unit::AwardPlayerWithKilledUnitXp(const Faction* attackerFaction) {
    if (!engine || !unitClass || !engine->GetGameSettings().PlayerXpEnabled)
        return;
    // A class with an RpCost of 1 or less yields no experience, nor does a kill by another
    // faction.
    if (unitClass->RpCost <= 1 || !attackerFaction || !attackerFaction->IsPlayerFaction())
        return;
    // Hostility is asked of the victim's faction towards the attacker's, so a victim without a
    // faction yields nothing.
    if (!faction || !faction->IsHostileTo(attackerFaction))
        return;
    if (const Ref<GamePlayer> player = engine->GetLocalPlayer())
        player->AddXp(unitClass->GetXpValue());
}

void Unit::RaiseKilled(const DestroyedUnitArgs& args) {
    Killed.Raise(*this, args);
}

// Does nothing while the destruction animation plays, so it has to be called again after the
// animation ends for the unit to go.
void Unit::CleanupWhenDestroyed() {
    if (!IsDestroyed())
        return;
    const Ref<AnimatedUnitExplosion> animation = activeUnit ? activeUnit->GetDestructionAnimation() : nullptr;
    if (animation && animation->IsPlaying())
        return;
    // The engine hears of it while the unit still has its sector and faction, which
    // DestroyGameObject then clears.
    if (engine)
        engine->NotifyUnitDestroyed(*this);
    DestroyGameObject();
}

void Unit::DestroyGameObject() {
    logVerbose(Format("{0}: DestroyGameObject", *this), 2);
    // The links to hangar, sector, faction and engine are cut before the object is destroyed, so
    // none of them is left holding a unit that is gone.
    CleanupUnit();
    Destroy(Ref<GameObject>(&GetGameObject()));
}

void Unit::CleanupUnit() {
    logVerbose(Format("{0}: Unit Cleanup", *this), 2);
    if (components) {
        components->SetDockedInHangarBay(nullptr);
        components->RemoveShipNameIndex();
    }
    SetSector(nullptr);
    SetFaction(nullptr);
    // The engine is let go last, so the steps above still run with it set.
    SetEngine(nullptr);
}

} // namespace gatewake
