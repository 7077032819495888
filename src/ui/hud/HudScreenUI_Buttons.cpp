// The HUD's action buttons and their states, the targetted warning and the elements that scenarios show and hide.

#include "ui/hud/HudScreenUI.h"

#include "game/ai/OrdersHelper.h"
#include "game/combat/projectiles/Missile.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/core/EngineWQD.h"
#include "game/engine/interface/HudQuickMsg.h"
#include "game/engine/interface/UIController.h"
#include "game/engine/settings/DebugSettings.h"
#include "game/engine/settings/GameSettings.h"
#include "game/factions/Faction.h"
#include "game/scripting/comms/CommsHelper.h"
#include "game/scripting/comms/ICommsHandler.h"
#include "game/universe/components/bays/UnitHangar.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/sectors/Sector.h"
#include "game/universe/sectors/WorldHelper.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "ui/comms/DialogControllerUI.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/hud/compass/UnitCompass.h"

namespace gatewake {

namespace {

// Decides when the HUD's action buttons can be used and carries out what they do for the player's
// ship and `currentTarget`. The update methods turn yes-or-no tests into button states, and the
// docking, entering, claiming and orders actions run their test again, because a button may show
// an older answer. Entering and claiming measure with `lastDistToTarget`, which has to belong to
// the current target by the time they run. Script-set flags overrule the dock and comms buttons,
// and the element lookup at the end links those flags to scene objects. The range tests use this
// ring radius, which is 0 for a unit without a class.
float shieldRingRadius(const Unit& unit) {
    const Ref<UnitClass> unitClass = unit.GetUnitClass();
    return unitClass ? unitClass->GetShieldRingRadius() : 0.0f;
}

} // namespace

// ---- Docking ----

void HudScreenUI::updateDockButton() {
    const float now = static_cast<float>(Time::Now());
    // The button keeps its last state between checks. A check at 10.0 s sets the next limit to
    // 11.0, and the comparison includes the limit, so the first later check comes just after 11.0.
    if (now <= nextCanDockCheck)
        return;
    const Ref<Unit> playerUnit = GetPlayerUnit();
    // A missing player ship or target counts as not shown, so the button is switched off rather
    // than left as it was.
    const bool shown = playerUnit && currentTarget && CanRequestDockAtUnit(playerUnit.Get(), currentTarget.Get());
    if (DockButton)
        DockButton->GetGameObject().SetActive(shown && !IsHudComponentHiddenByScript(HudComponent::DockButton));
    nextCanDockCheck = now + timeBetweenCanDockCheck;
}

bool HudScreenUI::CanRequestDockAtUnit(const Unit* playerUnit, const Unit* targetUnit) const {
    if (!playerUnit || !targetUnit)
        return false;
    const Ref<UnitHangar> hangar = UnitExtensions::GetHangar(targetUnit);
    const Ref<UnitComponentHolder> holder = playerUnit->GetComponents();
    // Occupancy is ignored on purpose: a full hangar of the right kind still offers docking, and
    // the lack of a free bay only comes out in `TryDockAtTarget`.
    if (!hangar || !holder || !hangar->CanUnitFitInHangarIgnoreOccupancy(*holder))
        return false;
    return AllowDockAtTarget(playerUnit, targetUnit) && IsInDockableRangeOf(*playerUnit, *targetUnit);
}

// Tests permission only, without hangar fit or distance, which `CanRequestDockAtUnit` adds.
bool HudScreenUI::AllowDockAtTarget(const Unit* playerUnit, const Unit* targetUnit) const {
    const Ref<EngineWQD> engine = GetEng();
    if (!playerUnit || !targetUnit || !engine)
        return false;
    const Ref<Faction> faction = targetUnit->GetFaction();
    // A target without a faction can't be docked at, and neither can one hostile to this ship. The
    // autopilot also rules docking out. The settings and the engine each have their own switch,
    // and either one turned off is enough to refuse.
    return faction && !faction->IsHostileTo(*playerUnit) && !OrdersHelper::IsAutoPilotEnabled(playerUnit) &&
           engine->GetGameSettings().AllowPlayerDock && engine->AllowPlayerDock && targetUnit->IsDockable();
}

bool HudScreenUI::IsInDockableRangeOf(const Unit& playerUnit, const Unit& dockUnit) const {
    const Ref<EngineWQD> engine = GetEng();
    if (!engine)
        return false;
    // The debug setting skips the distance test alone; fit and permission still apply.
    if (engine->GetDebugSettings().IgnoreDockingDistance)
        return true;
    const double distance = (playerUnit.GetTransform().GetPosition() - dockUnit.GetTransform().GetPosition()).Length();
    // Subtracting both rings measures from edge to edge, so large ships needn't bring their
    // centres close. With centres 500 apart and rings of 40 and 60 the gap is 400, and that is
    // compared with the docking distance. Overlapping rings give a negative gap.
    return distance - shieldRingRadius(playerUnit) - shieldRingRadius(dockUnit) <
           engine->GetGameSettings().DockableDistance;
}

void HudScreenUI::TryDockAtTarget() {
    const Ref<Unit> playerUnit = GetPlayerUnit();
    const Ref<Unit> target = currentTarget;
    if (!target || !playerUnit || !CanRequestDockAtUnit(playerUnit.Get(), target.Get()))
        return;
    const float now = static_cast<float>(Time::Now());
    // Only a repeat at the same unit is dropped; another target can be asked at once. After a
    // request at 20.0 s the same unit is ignored up to and including 23.0 s.
    if (target == lastRequestedDock && now <= lastRequestDockTime + DockRequestRepeatTime)
        return;
    // Noted before the answer is known, so a denied request holds back repeats as well and the
    // message doesn't pile up under quick clicks.
    lastRequestedDock = target;
    lastRequestDockTime = now;
    const Ref<Faction> faction = target->GetFaction();
    // The player's own faction is never asked: the short circuit grants the request without
    // calling `RequestDock`.
    const bool granted = faction && (faction->IsPlayerFaction() || faction->RequestDock(*target, playerUnit.Get()));
    if (!granted) {
        UIController::AddQuickMessage("Dock Denied");
        return;
    }
    const Ref<UnitComponentHolder> holder = playerUnit->GetComponents();
    if (!holder || !holder->TryDockInUnit(target.Get()))
        UIController::AddQuickMessage("No available bays in hangar");
}

// ---- Comms ----

bool HudScreenUI::ShouldShowCommsButton() const {
    // Asking points a faction's one comms handler at the target's pilot: while a stage shows, the button stays.
    if (DialogControllerUI::IsStageShowing(GetEng().Get()))
        return commsButtonShown;
    Ref<ICommsHandler> handler;
    // The handler itself isn't used here; only whether one was found matters. Without a target the
    // lookup is not made.
    return currentTarget && CommsHelper::TryGetCommsHandlerFromUnit(currentTarget.Get(), handler);
}

// `commsButtonShown` is the state last applied, with the script flag already counted in.
// `ShouldShowCommsButton` hands it back while a stage shows, so a button that a script had hidden
// stays hidden through the conversation.
void HudScreenUI::updateCommsButton() {
    const bool shown = ShouldShowCommsButton() && !IsHudComponentHiddenByScript(HudComponent::CommsButton);
    // The object is touched only when the state changes, though the test itself runs on every
    // call.
    if (shown == commsButtonShown)
        return;
    commsButtonShown = shown;
    if (CommsButton)
        CommsButton->GetGameObject().SetActive(shown);
}

void HudScreenUI::ActivateCommsWithTarget() {
    Ref<ICommsHandler> handler;
    // The stage test must stand before the lookup, since the lookup would point the handler of a
    // running conversation at another pilot.
    if (currentTarget && !DialogControllerUI::IsStageShowing(GetEng().Get()) &&
        CommsHelper::TryGetCommsHandlerFromUnit(currentTarget.Get(), handler))
        DialogControllerUI::StartConversation(GetEng().Get(), *handler);
}

// ---- Entering and claiming ----

bool HudScreenUI::CanEnterUnit(const Unit* unit, float distance) const {
    const Ref<Unit> playerUnit = GetPlayerUnit();
    return unit && playerUnit && WorldHelper::CanEnterUnit(playerUnit.Get(), unit, distance);
}

void HudScreenUI::EnterCurrentTarget() {
    const Ref<EngineWQD> engine = GetEng();
    if (engine && currentTarget && CanEnterUnit(currentTarget.Get(), lastDistToTarget))
        engine->ChangePlayerUnit(*currentTarget);
}

bool HudScreenUI::CanClaimUnit(const Unit* unit, float distance) const {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<Unit> playerUnit = GetPlayerUnit();
    // Without a ship there is no distance to claim across.
    if (!unit || !engine || !playerUnit)
        return false;
    const Ref<Unit> root = playerUnit->GetRootUnit();
    // The gap runs from ring to ring, and the ring of the player's root unit is used when there is
    // one. A distance of 300 with rings of 50 and 30 leaves 220.
    const float gap = distance - shieldRingRadius(*unit) - shieldRingRadius(root ? *root : *playerUnit);
    // Only a unit that belongs to no faction and has a component holder can be claimed. The gap
    // must be strictly below the limit.
    return engine->GetGameSettings().ClaimShipDistance > gap && !unit->GetFaction() && unit->GetComponents();
}

void HudScreenUI::ClaimCurrentTarget() {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<Faction> faction = engine ? engine->GetLocalFaction() : nullptr;
    if (faction && currentTarget && CanClaimUnit(currentTarget.Get(), lastDistToTarget))
        faction->ClaimUnit(*currentTarget);
}

// ---- Speed, screens and missiles ----

void HudScreenUI::MatchTargetSpeed() {
    const Ref<Unit> playerUnit = GetPlayerUnit();
    const Ref<UnitComponentHolder> holder = playerUnit ? playerUnit->GetComponents() : nullptr;
    if (!currentTarget || !holder)
        return;
    const float maxSpeed = holder->GetCurrentMaxSpeed();
    // Throttle is a share of the ship's own present top speed: a target at 60 and a maximum of 120
    // give 0.5. A top speed of zero gives throttle 0 instead of a division by zero.
    holder->SetEngineThrottle(maxSpeed > 0 ? currentTarget->GetCurrentSpeed() / maxSpeed : 0.0f);
}

void HudScreenUI::ShowTargetInfo() {
    if (!currentTarget || !UIRoot::GetNavigator())
        return;
    ScreenNavigatorExtensions::ShowUnitInfoScreen(*UIRoot::GetNavigator(), *currentTarget);
}

void HudScreenUI::ShowCurrentTargetOrders() {
    const Ref<UIScreenNavigator> navigator = UIRoot::GetNavigator();
    if (currentTarget && navigator && CanShowOrdersForUnit(*currentTarget))
        ScreenNavigatorExtensions::ShowOrdersScreen(*navigator, *currentTarget);
}

void HudScreenUI::ShowSectorMap() {
    const Ref<Unit> playerUnit = GetPlayerUnit();
    // The sector map needs a sector to show, so a ship without one is logged and nothing opens.
    // The universe map has no such need.
    if (!playerUnit || !playerUnit->GetSector()) {
        Log::Error("Cannot show sector map. Player does not have a scene");
        return;
    }
    if (const Ref<UIScreenNavigator> navigator = UIRoot::GetNavigator())
        ScreenNavigatorExtensions::ShowSectorMapScreen(*navigator, *playerUnit->GetSector());
}

void HudScreenUI::ShowUniverseMap() {
    if (const Ref<UIScreenNavigator> navigator = UIRoot::GetNavigator())
        ScreenNavigatorExtensions::ShowUniverseMapScreen(*navigator);
}

void HudScreenUI::TargetNearestMissileLock() {
    const Ref<Unit> playerUnit = GetPlayerUnit();
    if (!playerUnit)
        return;
    float distance = 0;
    // The call requires `distance` as an argument, but its value isn't used afterwards.
    const Ref<Missile> missile = playerUnit->GetNearestMissileLock(distance);
    const Ref<Projectile> projectile = missile ? missile->GetProjectile() : nullptr;
    // The target becomes the unit of the missile's projectile. If any link from missile to unit is
    // missing, the present target stays.
    if (projectile && projectile->GetUnit())
        SetCurrentTarget(projectile->GetUnit().Get());
}

// ---- The targetted warning ----

void HudScreenUI::NotifyPlayerTargettedByAI(Unit& sourceUnit) {
    const Ref<EngineWQD> engine = GetEng();
    const Ref<Unit> playerUnit = GetPlayerUnit();
    if (!engine || sourceUnit.IsCloaked() || sourceUnit.IsDocked() || (playerUnit && playerUnit->IsDocked()))
        return;
    engine->NotifyPlayerInCombat();
    const float now = static_cast<float>(Time::Now());
    // Time and faction are recorded for every accepted notice, even when the warning below is held
    // back, so they describe the latest one and not the last one announced.
    lastTargettedByTime = now;
    lastTargettedByFaction = sourceUnit.GetFaction();
    // With the default of 10, a warning at 100 s silences others up to and including 110 s. The
    // stored time starts at the lowest float, so the first warning always passes.
    if (now - lastPlayedHostileTargetsBeep <= TimeBetweenHostileTargettedMsg)
        return;
    if (HostileTargetsAudioSource)
        HostileTargetsAudioSource->Play();
    lastPlayedHostileTargetsBeep = now;
    const std::string name = UnitExtensions::GetFriendlyName(sourceUnit, false);
    if (const Ref<Faction> faction = sourceUnit.GetFaction())
        UIController::AddQuickMessage(Format("Targetted by {0} ({1})", name, faction->ShortName));
    else
        UIController::AddQuickMessage(Format("Targetted by {0}", name));
}

// ---- Per-frame states ----

void HudScreenUI::updateTurnButtons(const Unit& playerUnit) {
    if (!TurnButtonsRoot)
        return;
    const Ref<GameController> controller = GameController::GetInstance();
    // Without a game controller tilt counts as off, so a touch device still gets its buttons.
    const bool tilt = controller && controller->TiltControlEnabled;
    TurnButtonsRoot->SetActive(UI::IsMobileDevice() && !tilt && !OrdersHelper::IsAutoPilotEnabled(&playerUnit));
}

void HudScreenUI::updateTargetButtons() {
    const Unit* target = currentTarget.Get();
    // The info button is only greyed out when it can't be used, while the four below also
    // disappear.
    WidgetExtensions::SetInteractable(TargetInfoButton, target && UnitExtensions::CanShowUnitInfo(*target));
    // The target's actions beside the panel show only while they can act, so that the view keeps clear of them.
    const auto showWhenUsable = [](const Ref<Button>& button, bool usable) {
        WidgetExtensions::SetInteractable(button, usable);
        if (button)
            button->GetGameObject().SetActive(usable);
    };
    showWhenUsable(MatchTargetSpeedButton, target != nullptr);
    showWhenUsable(EnterShipButton, target && CanEnterUnit(target, lastDistToTarget));
    showWhenUsable(ClaimShipButton, target && CanClaimUnit(target, lastDistToTarget));
    showWhenUsable(TargetOrdersButton, target && CanShowOrdersForUnit(*target));
}

// ---- Elements ----

Ref<GameObject> HudScreenUI::GetHudComponent(HudComponent component) const {
    // Generic because the widgets have different types; a widget that isn't set yields no object
    // instead of being dereferenced.
    const auto objectOf = [](const auto& widget) -> Ref<GameObject> {
        return widget ? Ref<GameObject>(&widget->GetGameObject()) : nullptr;
    };
    switch (component) {
    case HudComponent::TargetPanel:
        return TargetRoot;
    case HudComponent::CommsButton:
        return CommsButtonRoot;
    case HudComponent::ThrottleBar:
        return objectOf(ThrottleBar);
    case HudComponent::PlayerShields:
        return PlayerShieldsRoot;
    case HudComponent::PlayerHull:
        return PlayerHullRoot;
    case HudComponent::PlayerCapacitor:
        return PlayerCapacitorRoot;
    case HudComponent::PlayerComponents:
        return objectOf(ShipComponentsRoot);
    case HudComponent::Compass:
        return objectOf(UnitCompass);
    case HudComponent::PlayerSpdLabel:
        return objectOf(SpdLabel);
    case HudComponent::DockButton:
        return DockButtonRoot;
    case HudComponent::TractorLoot:
        return TractorLootButtonRoot;
    case HudComponent::TurnButtons:
        return TurnButtonsFlashRoot;
    // These two elements have no object here and end in the null return.
    case HudComponent::TargetSprites:
    case HudComponent::ControlsBg:
        break;
    }
    return nullptr;
}

void HudScreenUI::SetHudComponentVisible(HudComponent component, bool visible) {
    const Ref<GameObject> object = GetHudComponent(component);
    // Leaving before the flag is written means an element without an object is never marked as
    // hidden.
    if (!object)
        return;
    // The flag lasts beyond this call. `updateDockButton` and `updateCommsButton` read it each
    // time they work out their state, whereas `SetActive` alone would be overridden by their next
    // change.
    hiddenByScript.at(static_cast<std::size_t>(component)) = !visible;
    object->SetActive(visible);
}

} // namespace gatewake
