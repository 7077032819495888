#include "game/combat/active/ActiveSectorData.h"
#include "game/combat/active/ActiveUnit.h"
#include "game/combat/damage/DestructableUnit.h"
#include "game/combat/effects/UnitSpectator.h"
#include "game/combat/turrets/ActiveTractorTurret.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/core/WormholeAnimator.h"
#include "game/engine/interface/HudScreen.h"
#include "game/engine/interface/IntroCinematic.h"
#include "game/engine/interface/ScreenNavigator.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/settings/AutoSaveSettings.h"
#include "game/engine/world/WorldBase.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/TractorTurretComponent.h"
#include "game/universe/navigation/JumpGate.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/units/Unit.h"
#include "game/util/LogWrapper.h"
#include "game/util/text/Helper.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sky.h"
#include "platform/scene/Lifetime.h"

namespace gatewake {

namespace {

/// The scene that the sector loads when it becomes active; none when it names none.
Ref<ActiveSectorData> activeSceneOf(const Sector& sector) {
    if (sector.ActiveSceneResourceName.empty())
        return nullptr;
    return EngineWQD::LoadActiveScene(sector.ActiveSceneResourceName);
}

/// Has the sky of the sector behind the gate baked while the wormhole plays, so that the first frame there costs no
/// more than another.
void prepareSkyOf(const Sector& sector) {
    const Ref<ActiveSectorData> scene = activeSceneOf(sector);
    if (scene && scene->SkyMaterial)
        Renderer::Prepare(*scene->SkyMaterial);
}

/// Puts up the sky, with its sun, and the ambient light of the sector's scene in the frame that the ship comes out.
/// The scene itself arrives before the next frame and puts up the same; until then the first frame of the new
/// sector would show the ship unlit against black.
void showSkyOf(const Sector& sector) {
    const Ref<ActiveSectorData> scene = activeSceneOf(sector);
    if (!scene)
        return;
    Environment::SetAmbient(scene->AmbientLightColor);
    Environment::SetSky(scene->SkyMaterial);
}

} // namespace

bool EngineWQD::AllowPlayerEnterGate() const {
    return world && world->GetObjectiveState() == ScenarioState::Playing;
}

void EngineWQD::StartJumpgateSceneTransition(Unit& unit, JumpGate& gateRequestor, Sector& targetScene) {
    if (wormholeTransitionInfo) {
        Log::Error("Cannot start wormhole transition. Transition already in progress");
        return;
    }
    // A jump on autopilot while the opening cinematic shows skips the intro.
    const Ref<Component> cinematic = introCinematicPlayer.As<Component>();
    if (cinematic && cinematic->IsActiveAndEnabled() && world && world->GetObjectiveState() == ScenarioState::Intro)
        world->SetObjectiveState(ScenarioState::Playing);
    const Ref<DestructableUnit> destructable = unit.GetDestructable();
    invulnerableOnWormholeEntry = destructable && destructable->IsInvulnerable;
    // The towed object follows the ship, which comes out where the gate really leads.
    if (const Ref<Sector> gateTarget = gateRequestor.GetActualTargetSector())
        NotifyUnitEnteringGate(gateRequestor, *gateTarget, gateRequestor.GetTargetPosition(),
                               gateRequestor.GetTargetRotation());
    if (const Ref<UIController> ui = UIController::GetInstance())
        if (const Ref<ScreenNavigator> navigator = ui->GetScreenNavigator())
            navigator->NavigateToRootScreen(nullptr);
    timeScaleOnWormholeEntry = Time::GetScale();
    timeCompressionOnWormholeEntry = playerTimeCompression;
    Time::SetScale(0);
    TrySetCameraSpectatorEnabled(false);
    TrySetUnitSpectatorEnabled(false);
    if (WormholeAnimationPrefab) {
        wormholeAnimator = Instantiate(WormholeAnimationPrefab);
        wormholeAnimator->AnimationFinished.Subscribe(*this, &EngineWQD::onWormholeAnimationFinished);
        if (const Ref<GameObject> camera = getMainCameraObject()) {
            Transform& placement = wormholeAnimator->GetTransform();
            placement.SetPosition(camera->GetTransform().GetPosition());
            placement.SetRotation(camera->GetTransform().GetRotation());
            wormholeAnimator->GetGameObject().SetParent(camera, Keep::WorldPose);
        }
    }
    if (hud)
        hud->ClearAutoTurnDesiredBearing();
    prepareSkyOf(targetScene);
    SetActiveSector(nullptr);
    hideHud();
    wormholeTransitionInfo = JumpGateEntryData(gateRequestor, targetScene, unit);
    SetCameraParticleSystemsActive(false);
    // Without an animation nothing would ever end the jump.
    if (!wormholeAnimator)
        exitWormhole();
}

void EngineWQD::onWormholeAnimationFinished(WormholeAnimator&) {
    exitWormhole();
}

void EngineWQD::exitWormhole() {
    if (!wormholeTransitionInfo)
        return;
    const JumpGateEntryData transition = *wormholeTransitionInfo;
    const Ref<Unit> unit = transition.JumpGateUserUnit;
    if (unit && transition.Gate)
        unit->EnterJumpGate(*transition.Gate);
    SetActiveSector(transition.TargetScene);
    if (activeSector) {
        showSkyOf(*activeSector);
        activeSector->SeparateOverlappingUnits();
    }
    SetUIFromPlayerStatus();
    // The first seconds in the new sector show the gate the ship came through beside the sector ahead.
    if (unitSpectator)
        unitSpectator->StartArrivalView();
    if (unitSpectator && unitSpectator->IsActiveAndEnabled())
        SnapUnitSpectatorToTarget();
    if (unit && unit->GetActiveUnit())
        unit->GetActiveUnit()->PropelFromJumpGate();
    else if (LogWrapper::LogMsgs())
        Log::Warning("Expecting player unit to have active unit on jump gate exit");
    if (SceneTransitionFaderPrefab)
        Instantiate(SceneTransitionFaderPrefab);
    logVerbose(Format("{0}: Player has finished entering gate. Changing to scene: \"{1}\"", *this,
                      transition.TargetScene ? transition.TargetScene->Name : std::string()));
    if (wormholeAnimator) {
        wormholeAnimator->AnimationFinished.Unsubscribe(*this, &EngineWQD::onWormholeAnimationFinished);
        Destroy(Ref<GameObject>(wormholeAnimator->GetGameObject()));
        wormholeAnimator = nullptr;
    }
    wormholeTransitionInfo.reset();
    SetCameraParticleSystemsActive(true);
    RestoreTimeScale(timeScaleOnWormholeEntry, timeCompressionOnWormholeEntry);
    if (unit && unit->GetDestructable())
        unit->GetDestructable()->IsInvulnerable = invulnerableOnWormholeEntry;
    const Ref<GameController> controller = GameController::GetInstance();
    const Ref<AutoSaveSettings> autoSave = controller ? controller->GetAutoSaveSettings() : nullptr;
    if (autoSave && autoSave->AutoSaveOnWormholeExit)
        AutoSaveIfPossible();
}

void EngineWQD::NotifyUnitEnteringGate(JumpGate&, Sector& targetScene, const Vec3& targetPosition,
                                       const Quat& targetRotation) {
    const std::optional<RestoreTractorBeamArgs> tractored = findTractoredTargetForGate();
    if (!tractored)
        return;
    Unit& target = *tractored->TargetUnit;
    // The target keeps its place relative to the ship.
    const Transform& turret = tractored->TractorTurret->GetTransform();
    const Vec3 offset = turret.GetRotation().Inverse() * (target.GetTransform().GetPosition() - turret.GetPosition());
    target.SetSector(&targetScene);
    target.GetTransform().SetPosition(targetPosition + targetRotation * offset);
    target.RemoveForces();
    logVerbose("ActiveTractorTurret: NotifyUnitEnteringGate");
    RestoreTractorBeam =
        RestoreTractorBeamArgs{Time::Now() + TractorRestoreDelay, tractored->TargetUnit, tractored->TractorTurret};
}

std::optional<RestoreTractorBeamArgs> EngineWQD::findTractoredTargetForGate() const {
    const Ref<Unit> unit = GetPlayerUnit();
    if (!unit || !unit->GetComponents())
        return std::nullopt;
    for (const Ref<TurretComponent>& turret : unit->GetComponents()->Turrets) {
        const Ref<TractorTurretComponent> tractor = turret.As<TractorTurretComponent>();
        const Ref<ActiveTractorTurret> active = tractor ? tractor->activeTurret.As<ActiveTractorTurret>() : nullptr;
        if (!active || active->GetFireState() != TurretFireState::Firing ||
            active->GetLaserState() != ActiveLaserState::HitTarget)
            continue;
        // The held unit is the shot's target: a change of the current target would have let it go.
        const Ref<Unit> target = active->GetLastFireTarget();
        if (!target || !ActiveTractorTurret::CanTractorUnitThroughGate(*target))
            continue;
        return RestoreTractorBeamArgs{0, target, tractor};
    }
    return std::nullopt;
}

int EngineWQD::GetSceneJumpCount(const Sector& a, const Sector& b) {
    if (&a == &b)
        return 0;
    const auto key = static_cast<std::int64_t>(Helper::PairId(a.UniqueId, b.UniqueId));
    if (const int* cached = sectorConnectionCache.Find(key))
        return *cached;
    const int count = a.CalculateSceneJumpDistance(b);
    sectorConnectionCache.Add(key, count);
    return count;
}

} // namespace gatewake
