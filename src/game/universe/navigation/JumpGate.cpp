/*
 * Links a sector to another through a paired gate or a manually set target, and works out where a
 * traveller comes out. Setting the target sector also keeps the neighbour list of the gate's own
 * sector in step, so target changes must go through the setters. The same data drives the gate's
 * placement, object name and displayed name. Each tick carries out a waiting jump and, for an
 * unstable gate, picks a new random destination once its time has come.
 */
#include "game/universe/navigation/JumpGate.h"

#include "game/combat/damage/DestructableUnit.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/settings/GameSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/navigation/PhysicsNonOverlappingPositionFinder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "game/util/collections/CollectionExtensions.h"
#include "game/util/maths/Geometry.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scalar.h"
#include "platform/scene/Fields.h"

#include <stdexcept>

namespace gatewake {

GATEWAKE_COMPONENT(JumpGate);

namespace {

constexpr double FullTurnDegrees = 360;

// Walks up the object hierarchy and so works before Init has filled the sector member; placement
// and naming rely on that.
Ref<Sector> sectorAbove(const Component& component) {
    return VarnObjectHelper::FindInParentsOrSelf<Sector>(&component.GetGameObject());
}

std::string nameOrNull(const Sector* sector) {
    return sector ? sector->Name : "NULL";
}

} // namespace

void JumpGate::Describe(Fields& fields) {
    fields("DistanceMultiplier", DistanceMultiplier);
    fields("IsUnstable", IsUnstable);
    fields("ManualTargetPosition", ManualTargetPosition);
    fields("ManualTargetRotation", ManualTargetRotation);
    fields("ManualTargetScene", manualTargetScene, Optional);
    fields("TargetGate", TargetGate, Optional);
}

void JumpGate::Init() {
    engine = EngineWQD::GetInstance();
    unit = GetComponent<Unit>();
    if (!unit) {
        Log::Error("JumpGate requires unit component ({0})", GetGameObject().GetPath());
    } else if (const Ref<DestructableUnit> destructable = unit->GetDestructable()) {
        // Gates hold the sector graph together: nothing may break them.
        destructable->IsInvulnerable = true;
        destructable->AllowDestruction = false;
    }
    FindScene();
    SetActualTargetSector(CalcTargetScene().Get());
    // The pair may not have looked up its own sector yet, in which case the call above found no
    // target. This makes the pair find it and computes the target again.
    if (TargetGate)
        OnTargetGateChanged();
}

void JumpGate::SetSector(Sector* value) {
    if (sector != value)
        sector = value;
}

void JumpGate::FindScene() {
    SetSector(sectorAbove(*this).Get());
}

// ---- Target ----

void JumpGate::SetActualTargetSector(Sector* value) {
    if (actualTargetSector == value)
        return;
    // Held so that the old link can still be removed after the member has changed.
    const Ref<Sector> oldTarget = actualTargetSector;
    actualTargetSector = value;
    if (value && !sector)
        FindScene();
    if (!sector)
        return;
    // The old link goes before any new one is made, and also when the new target is null.
    if (oldTarget)
        sector->RemoveNeighbor(*oldTarget, *this);
    // A gate without a pair never links.
    if (!value || !TargetGate)
        return;
    if (IsUnstable)
        throw std::runtime_error("Foo");
    sector->AddNeighbor(value, this);
}

void JumpGate::SetManualTargetScene(Sector* value) {
    if (manualTargetScene == value)
        return;
    manualTargetScene = value;
    SetActualTargetSector(CalcTargetScene().Get());
}

Ref<Sector> JumpGate::CalcTargetScene() const {
    // A manual sector wins over the pair, even when both are set.
    if (manualTargetScene)
        return manualTargetScene;
    if (TargetGate)
        return TargetGate->sector;
    return {};
}

void JumpGate::UpdateActualTargetScene() {
    SetActualTargetSector(CalcTargetScene().Get());
}

void JumpGate::OnTargetGateChanged() {
    if (TargetGate) {
        TargetGate->FindScene();
        ValidateTargetGate();
    }
    SetActualTargetSector(CalcTargetScene().Get());
}

void JumpGate::ValidateTargetGate() const {
    // Both checks only log and leave the pairing as it is. A gate paired with itself triggers just
    // this one, and a pair that points nowhere passes without a message.
    if (TargetGate == this)
        Log::Error("My Target gate is myself! ({0})", GetGameObject().GetPath());
    if (TargetGate && TargetGate->TargetGate && TargetGate->TargetGate != this)
        Log::Error("My Target gate does not point back to me ({0})", GetGameObject().GetPath());
}

void JumpGate::SetDelayedUnitJump(Unit* value) {
    delayedUnitJump = value;
}

// ---- Arrival ----

Vec3 JumpGate::GetTargetPosition() const {
    return TargetGate ? TargetGate->GetTransform().GetPosition() : ManualTargetPosition;
}

Quat JumpGate::GetTargetRotation() const {
    return TargetGate ? TargetGate->GetTransform().GetRotation() : Quat::Euler(ManualTargetRotation);
}

Vec3 JumpGate::GetSafeTargetPosition(float entererRadius) const {
    // A manual position is used as it stands, with neither exit distance nor radius added.
    if (!TargetGate)
        return ManualTargetPosition;
    // The radius is added so that a large unit clears the gate as well as a small one: a distance
    // of 50 and a radius of 20 put the centre 70 in front of the target gate.
    const float exitDistance = GameController::GetInstance()->gameSettings->JumpGateExitDistance + entererRadius;
    return GetTargetPosition() + GetTargetRotation() * Vec3::Forward * exitDistance;
}

Vec3 JumpGate::GetSafeTargetPosition(const Unit& gateEnterer) const {
    return GetSafeTargetPosition(gateEnterer.GetUnitClass()->GetShieldRingRadius());
}

Vec3 JumpGate::GetSafeTargetPosition() const {
    return GetSafeTargetPosition(0.0f);
}

// ---- Placement ----

void JumpGate::AutoTransformGate(bool position, bool rotate) {
    if (!sector)
        return;
    AutoTransformGate(sector->GetActualGateDistance() * DistanceMultiplier, position, rotate);
}

void JumpGate::AutoTransformGate(const Sector& scene, const WorldBase& world, bool position, bool rotate) {
    AutoTransformGate(scene.GetActualGateDistance(world) * DistanceMultiplier, position, rotate);
}

void JumpGate::AutoTransformGate(float gateDistance, bool position, bool rotate) {
    // An unstable gate has no lasting direction to point in, so it stays where it was placed.
    if (IsUnstable)
        return;
    const Ref<Sector> ownSector = sectorAbove(*this);
    const Ref<Sector> targetSector = TargetGate ? sectorAbove(*TargetGate) : Ref<Sector>();
    if (!ownSector || !targetSector)
        return;
    // The map's layout, not the world grid's, so that a gate points the way the map draws the link.
    Vec3 direction = Vec3::Forward;
    // Two sectors at the same map position give a zero offset that has no direction; the gate then
    // keeps the forward default.
    if (!(ownSector->MapPosition == targetSector->MapPosition))
        direction = (targetSector->MapPosition - ownSector->MapPosition).Normalized();
    // An offset of (3, 0, 4) on the map normalises to (0.6, 0, 0.8), so a distance of 1000 puts
    // the gate at (600, 0, 800) in its parent's space.
    if (position)
        GetTransform().SetLocalPosition(direction * gateDistance);
    // The gate faces back against the link direction. Arrivals are placed along the target gate's
    // forward, so they come out on its inner side.
    if (rotate)
        GetTransform().SetRotation(Quat::LookRotation(-direction));
}

void JumpGate::AutoNameGameObject() {
    const Ref<Sector> ownSector = sectorAbove(*this);
    const Ref<Sector> targetSector = TargetGate ? sectorAbove(*TargetGate) : Ref<Sector>();
    const std::string targetName = IsUnstable ? "Unstable" : nameOrNull(targetSector.Get());
    GetGameObject().SetName(Format("gate_{0}_to_{1}", nameOrNull(ownSector.Get()), targetName));
}

std::string JumpGate::GetFriendlyName(bool shortName) const {
    // Tested first, so the name never gives away the current destination of an unstable gate.
    if (IsUnstable)
        return "Unstable Wormhole";
    if (!actualTargetSector)
        return "Wormhole";
    if (shortName)
        return actualTargetSector->Name;
    return "Wormhole to " + actualTargetSector->Name;
}

// ---- Tick ----

void JumpGate::Tick() {
    if (!unit || !engine)
        return;
    // A request made while the gate's unit is inactive stays waiting until it becomes active.
    if (unit->IsActiveInEngine() && delayedUnitJump) {
        if (actualTargetSector) {
            engine->StartJumpgateSceneTransition(*delayedUnitJump, *this, *actualTargetSector);
        } else if (LogWrapper::LogMsgs()) {
            LogWrapper::Log(Format("{0}: Player has entered gate but target scene has not been assigned", *this),
                            &GetGameObject(), 1);
        }
        // Cleared whether or not the jump could start, so a request is tried once and the message
        // is not logged on every tick.
        delayedUnitJump = nullptr;
    }
    if (IsUnstable && NextUnstableChgTargetTime < engine->ScenarioElapsedTime) {
        RandomizeTarget();
        // The delay lies evenly between the two limits: with 60 and 120, a random value of 0.5
        // gives 90. It is set even if no sector could be picked, so the next try waits as well.
        NextUnstableChgTargetTime = engine->ScenarioElapsedTime +
                                    Lerp(UnstableMinRetargetDelay, UnstableMaxRetargetDelay, Random::Shared().Value());
    }
}

void JumpGate::RandomizeTarget() {
    std::vector<Ref<Sector>> candidates;
    for (const Ref<Sector>& candidate : unit->GetEngine()->GetSectors())
        if (candidate && candidate != sector)
            candidates.push_back(candidate);
    const Ref<Sector> picked = CollectionExtensions::GetRandom(candidates);
    // With no other sector to choose, the previous destination stays in force.
    if (!picked)
        return;
    // The random factor sets how far from the sector's centre the exit lies, from 0 up to the
    // spread's share of the gate distance.
    const float spread = Lerp(0.0f, UnstableTargetSpread * picked->GetActualGateDistance(), Random::Shared().Value());
    const Vec3 wanted = picked->GetTransform().GetPosition() + Geometry::RandomXZUnitVector() * spread;
    // The wanted point is only a starting point for the search, which takes the clearance and a
    // mask of units to keep away from.
    ManualTargetPosition = PhysicsNonOverlappingPositionFinder::Find(
        wanted, UnstableTargetClearance, GameController::GetInstance()->NonOVerlappingUnitsMask, FreePositionRings);
    // Must come before the sector is set: with a pair still present, SetActualTargetSector would
    // go on to the linking step and throw for an unstable gate. Clearing it also makes the arrival
    // methods use the manual position and rotation.
    TargetGate = nullptr;
    // Picking the same sector again changes nothing here, but the exit position and rotation are
    // still new.
    SetManualTargetScene(picked.Get());
    ManualTargetRotation = Vec3(0, Random::Shared().Value() * FullTurnDegrees, 0);
}

} // namespace gatewake
