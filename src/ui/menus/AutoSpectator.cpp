#include "ui/menus/AutoSpectator.h"

#include "game/combat/effects/CameraSpectator.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/unitclasses/UnitType.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AutoSpectator);

void AutoSpectator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("maxSwitchTime", maxSwitchTime);
    fields("MinStateTimeUntilChange", MinStateTimeUntilChange);
    fields("TargetSideAngle", TargetSideAngle);
    fields("MinOrbitDistance", MinOrbitDistance);
    fields("OrbitRadiusMultiplier", OrbitRadiusMultiplier);
}

void AutoSpectator::Awake() {
    world = VarnObjectHelper::FindComponent<WorldBase>();
    if (!world)
        return;
    if (world->HasInitialised()) {
        worldInitialised(*world);
        return;
    }
    world->Initialised.Subscribe(*this, [this](WorldBase& sender) { worldInitialised(sender); });
}

void AutoSpectator::OnDestroy() {
    if (world)
        world->Initialised.UnsubscribeAll(*this);
    // The camera outlives the menu and films the player's own ship later on, centred and at its own distance.
    if (cameraSpectator) {
        cameraSpectator->TargetSideAngle = cameraSideAngle;
        cameraSpectator->SetMinOrbitDistance(cameraMinOrbitDistance);
        cameraSpectator->SetOrbitRadiusMultiplier(cameraOrbitRadiusMultiplier);
    }
}

void AutoSpectator::worldInitialised(WorldBase& sender) {
    sender.Initialised.UnsubscribeAll(*this);
    if (const Ref<EngineWQD> engine = sender.GetEngine())
        cameraSpectator = engine->GetCameraSpectator();
    if (cameraSpectator) {
        cameraSideAngle = cameraSpectator->TargetSideAngle;
        cameraSpectator->TargetSideAngle = TargetSideAngle;
        cameraMinOrbitDistance = cameraSpectator->GetMinOrbitDistance();
        if (MinOrbitDistance > 0)
            cameraSpectator->SetMinOrbitDistance(MinOrbitDistance);
        cameraOrbitRadiusMultiplier = cameraSpectator->GetOrbitRadiusMultiplier();
        if (OrbitRadiusMultiplier > 0)
            cameraSpectator->SetOrbitRadiusMultiplier(OrbitRadiusMultiplier);
    }
    FindAndSpectateShip();
}

void AutoSpectator::Update() {
    if (!EngineWQD::LoadedAndReady)
        return;
    // The world's spawners bring their ships a moment after it initialised: until one is watched the camera looks for
    // one every frame, so that the menu never fades in over an empty sky for the whole first interval.
    if (spectatingUnit && !IsSwitchDue())
        return;
    const Ref<Unit> watched = spectatingUnit;
    FindAndSpectateShip();
    if (spectatingUnit != watched)
        lastSwitchTime = Time::Now();
}

bool AutoSpectator::IsSwitchDue() const {
    if (Time::Now() <= lastSwitchTime + maxSwitchTime)
        return false;
    const double sinceViewChange = cameraSpectator ? Time::Now() - cameraSpectator->GetLastStateChangeTime() : 0;
    return sinceViewChange > MinStateTimeUntilChange;
}

Ref<Unit> AutoSpectator::FindSpecateTarget() const {
    const Ref<EngineWQD> engine = world ? world->GetEngine() : EngineWQD::GetInstance();
    if (!engine)
        return nullptr;
    // A ship docked in a carrier shares the carrier's root, so watching the carrier skips it.
    const Ref<Unit> watchedRoot = spectatingUnit ? spectatingUnit->GetRootUnit() : nullptr;
    for (const Ref<Unit>& unit : engine->GetUnits()) {
        if (!unit || !unit->IsValidAndNotDestroyed() || unit->GetUnitType() != UnitType::Ship)
            continue;
        if (spectatingUnit && unit->GetRootUnit() == watchedRoot)
            continue;
        return unit;
    }
    return nullptr;
}

void AutoSpectator::FindAndSpectateShip() {
    const Ref<Unit> target = FindSpecateTarget();
    spectatingUnit = target;
    // Without a target the camera keeps filming what it had.
    if (!target)
        return;
    const Ref<EngineWQD> engine = world ? world->GetEngine() : EngineWQD::GetInstance();
    if (!engine)
        return;
    engine->SetActiveSector(target->GetSector());
    engine->CameraStartSpectateUnit(target.Get(), true, false, true);
}

} // namespace gatewake
