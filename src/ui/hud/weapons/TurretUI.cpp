/*
 * Drives the HUD's single-weapon selector: it picks a weapon from the player's active turrets,
 * shows its state and passes the player's commands to it. ToggleTurret chooses the weapon and
 * SetCurrentTurret moves the Fired subscription and redraws, while Update repeats the button,
 * charge and condition display every frame. Most methods reach the weapon through
 * GetCurrentTurret, which answers none once it has left the player's ship; Update then selects
 * again. Two targets are in play: the HUD's, which decides what can be fired at now, and the
 * weapon's own, which auto-fire depends on.
 */
#include "ui/hud/weapons/TurretUI.h"

#include "game/combat/active/ActiveUnitComponents.h"
#include "game/combat/projectiles/ProjectileClass.h"
#include "game/combat/turrets/ActiveProjectileTurret.h"
#include "game/combat/turrets/ActiveTractorTurret.h"
#include "game/combat/turrets/ActiveTurret.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "game/universe/components/turrets/ProjectileTurretComponent.h"
#include "game/universe/components/turrets/TurretClass.h"
#include "game/universe/components/turrets/TurretComponent.h"
#include "game/universe/units/Unit.h"
#include "game/universe/units/UnitExtensions.h"
#include "game/util/LogWrapper.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Format.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "ui/hud/HudScreenUI.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(TurretUI);

std::vector<Ref<ActiveTurret>> TurretUI::cache;
// The list is static and holds references, so it would otherwise keep its last contents from one
// game to the next.
const StaticReset TurretUI::cacheReset{[] { cache.clear(); }};

namespace {

// A turret without a class counts as conventional, which also makes it eligible for auto-fire in
// ToggleTurretAutoFire.
TurretGroups groupOf(const ActiveTurret& turret) {
    const Ref<TurretClass> turretClass = turret.GetTurretClass();
    return turretClass ? turretClass->DefaultTurretGroup : TurretGroups::Conventional;
}

bool requiresTarget(const ActiveTurret& turret) {
    const Ref<TurretClass> turretClass = turret.GetTurretClass();
    return turretClass && turretClass->RequiresTarget;
}

std::string friendlyNameOf(const ActiveTurret& turret) {
    const Ref<TurretClass> turretClass = turret.GetTurretClass();
    return turretClass ? turretClass->GetFriendlyName() : std::string();
}

/// A weapon that uses ammunition has a round's worth of it.
bool hasAmmoIfNeeded(const ActiveTurret& turret) {
    // A turret without a component, or one that uses no ammunition, passes; only an ammunition
    // user can fail.
    const Ref<TurretComponent> component = turret.turretComponent;
    return !component || !component->UsesAmmo() || component->HasRequiredAmmo();
}

/// A weapon that needs a target has one in its own sector.
bool meetsTargetRule(const ActiveTurret& turret) {
    // This looks at the weapon's own target, not the HUD's; CanFireCurrentTurret covers the HUD's.
    // A missing target or sector fails the rule.
    if (!requiresTarget(turret))
        return true;
    const Ref<Unit> target = turret.GetCurrentTarget();
    const Ref<Sector> sector = turret.GetSector();
    return target && sector && target->GetSector() == sector;
}

} // namespace

void TurretUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("AutoFireHudButton", AutoFireHudButton, Optional);
    fields("BayNameLabel", BayNameLabel, Optional);
    fields("Hud", Hud, Optional);
    fields("Panel", Panel, Optional);
    fields("SwitchAmmoButton", SwitchAmmoButton, Optional);
    fields("TurretEnergySlider", TurretEnergySlider, Optional);
    fields("TurretHealthSlider", TurretHealthSlider, Optional);
    fields("TurretLabel", TurretLabel, Optional);
    fields.Operation("ToggleTurret", [this] { ToggleTurret(); });
    fields.Operation("FireTurret", [this] { FireTurret(); });
    fields.Operation("TryFireSelectedTurret", [this] { TryFireSelectedTurret(); });
    fields.Operation("ToggleTurretAutoFire", [this] { ToggleTurretAutoFire(); });
    fields.Operation("SwitchAmmo", [this] { SwitchAmmo(); });
}

Ref<ActiveTurret> TurretUI::GetCurrentTurret() const {
    if (!currentActiveTurret)
        return nullptr;
    // After a change of ship the old one may still fly in the sector: its weapons are not the player's to fire.
    const Ref<Unit> player = playerUnit();
    if (!player || currentActiveTurret->GetUnit() != player)
        return nullptr;
    return currentActiveTurret;
}

void TurretUI::SetCurrentTurret(ActiveTurret* value) {
    // By handle: a weapon destroyed since reads as none, yet the selector still shows it and must redraw.
    if (currentActiveTurret.GetHandle() == Ref<ActiveTurret>(value).GetHandle())
        return;
    if (LogWrapper::LogMsgs())
        LogWrapper::Log(Format("{0}: Changed turret to: {1}", ToString(), value ? value->ToString() : "None"),
                        &GetGameObject(), 2);
    // The old weapon must be released before the field is overwritten, or its shots would go on
    // redrawing this selector.
    if (currentActiveTurret)
        currentActiveTurret->Fired.Unsubscribe(*this, &TurretUI::currentTurret_Fired);
    currentActiveTurret = value;
    if (currentActiveTurret)
        currentActiveTurret->Fired.Subscribe(*this, &TurretUI::currentTurret_Fired);
    OnCurrentTurretChanged();
}

void TurretUI::ToggleTurret() {
    const Ref<Unit> player = playerUnit();
    const Ref<UnitComponentHolder> components = player ? player->GetComponents() : nullptr;
    const Ref<ActiveUnitComponents> active = components ? components->activeUnitComponents : nullptr;
    // With nothing to select, the selection is cleared, which also hides the panel through
    // UpdateLabels.
    if (!active || active->GetActiveTurrets().empty()) {
        SetCurrentTurret(nullptr);
        return;
    }

    cache.clear();
    for (const Ref<ActiveTurret>& turret : active->GetActiveTurrets())
        if (turret)
            cache.push_back(turret);
    // Orders by weapon group first and by friendly name within a group; weapons equal in both keep
    // the ship's order, so repeated cycling visits them in a steady sequence.
    std::stable_sort(cache.begin(), cache.end(), [](const Ref<ActiveTurret>& a, const Ref<ActiveTurret>& b) {
        const int groupA = static_cast<int>(groupOf(*a));
        const int groupB = static_cast<int>(groupOf(*b));
        if (groupA != groupB)
            return groupA < groupB;
        return CompareNames(friendlyNameOf(*a), friendlyNameOf(*b)) < 0;
    });
    // The ship's list can be non-empty and still hold only empty references, which the loop above
    // skips.
    if (cache.empty()) {
        SetCurrentTurret(nullptr);
        return;
    }

    const Ref<ActiveTurret> current = GetCurrentTurret();
    const auto found = current ? std::find(cache.begin(), cache.end(), current) : cache.end();
    // One past the current weapon, wrapping at the end: of three weapons, index 2 gives 3, which
    // becomes 0. A current weapon that is none or not in the list starts the cycle at 0.
    std::size_t next = found == cache.end() ? 0 : static_cast<std::size_t>(found - cache.begin()) + 1;
    if (next >= cache.size())
        next = 0;
    const Ref<ActiveTurret> chosen = cache[next];
    // On a ship with one weapon this chooses the same weapon again and SetCurrentTurret returns
    // early, but the bay name below is still shown anew.
    SetCurrentTurret(chosen.Get());

    if (!BayNameLabel)
        return;
    const Ref<TurretComponent> component = chosen->turretComponent;
    const Ref<ComponentBay> bay = component ? component->GetBay() : nullptr;
    BayNameLabel->Text = bay ? bay->GetObjectName() : std::string();
    BayNameLabel->GetGameObject().SetActive(true);
    // Update hides the label once the clock passes this time: cycling at 10.0 keeps it up until
    // just after 13.0.
    bayNameExpiryTime = Time::Now() + BayNameDisplayDuration;
}

void TurretUI::FireTurret() {
    if (LogWrapper::LogMsgs())
        LogWrapper::Log("Player firing selected weapon", &GetGameObject(), 3);
    const Ref<ActiveTurret> turret = GetCurrentTurret();
    if (turret && !turret->GetAutoFire()) {
        // A tractor beam is the one kind that a second press releases; for others a press while
        // firing falls through to the readiness test.
        if (dynamic_cast<ActiveTractorTurret*>(turret.Get()) && turret->IsFiring()) {
            turret->CancelFiring();
            UpdateLabels();
            return;
        }
        const Ref<TurretComponent> component = turret->turretComponent;
        const Ref<Unit> target = Hud ? Hud->GetCurrentTarget() : nullptr;
        if (component && component->IsReadyToFire(target.Get(), false)) {
            if (LogWrapper::LogMsgs())
                LogWrapper::Log(Format("Player firing turret: {0}", component->ToString()), &GetGameObject(), 3);
            component->Fire(target.Get());
        }
    }
    // Reached also when nothing was fired, so the label is brought up to date after each press.
    UpdateLabels();
}

void TurretUI::TryFireSelectedTurret() {
    const Ref<ActiveTurret> turret = GetCurrentTurret();
    if (!turret)
        return;
    const Ref<Unit> target = Hud ? Hud->GetCurrentTarget() : nullptr;
    // A weapon that needs no target skips this test and may go on with none.
    if (requiresTarget(*turret) && (!target || !turret->CanFireAt(*target, false)))
        return;
    // The weapon's own target is set before firing, because the target rule for auto-fire reads
    // that one, while FireTurret passes the HUD's target to the component.
    turret->SetCurrentTarget(target.Get());
    FireTurret();
}

void TurretUI::ToggleTurretAutoFire() {
    const Ref<ActiveTurret> turret = GetCurrentTurret();
    if (!turret)
        return;
    // The toggle has already flipped itself when its click arrives; what it showed is the weapon's state.
    const bool isOn = IsCurrentTurretActive();
    const TurretGroups group = groupOf(*turret);
    if (isOn) {
        turret->SetCurrentTarget(nullptr);
        // The target goes together with the flag, so a weapon taken off auto-fire keeps no aim of
        // its own.
        turret->SetAutoFire(false);
    } else if (group == TurretGroups::Conventional || group == TurretGroups::Missiles) {
        // The target comes first, so that the weapon already has something to aim at when
        // auto-fire starts.
        turret->SetCurrentTarget(Hud ? Hud->GetCurrentTarget().Get() : nullptr);
        turret->SetAutoFire(true);
    } else {
        // Groups other than conventional weapons and missiles are never put on auto-fire here; for
        // them the click is a single attempt to fire.
        TryFireSelectedTurret();
    }
    RefreshButtonStates();
}

void TurretUI::SwitchAmmo() {
    const Ref<ActiveTurret> turret = GetCurrentTurret();
    // Changing the projectile class is refused while the weapon fires; RefreshAmmoButton disables
    // the button under the same condition.
    if (!turret || !currentProjectileTurret || turret->IsFiring())
        return;
    if (const Ref<ProjectileTurretComponent> component = currentProjectileTurret->ProjectileTurret)
        component->TrySelectNextProjectileClass(false);
    UpdateLabels();
}

void TurretUI::Refresh() {
    UpdateLabels();
    RefreshButtonStates();
}

void TurretUI::RefreshButtonStates() {
    RefreshAutoFireButton();
    RefreshAmmoButton();
}

// Works on whatever holder it is given and touches no selector, so it can be called for a ship
// that is not the player's current one. A holder without active components is left alone.
void TurretUI::ClearTurretTargetsAndAutoFire(UnitComponentHolder& unitComponents) {
    const Ref<ActiveUnitComponents> active = unitComponents.activeUnitComponents;
    if (!active)
        return;
    for (const Ref<ActiveTurret>& turret : active->GetActiveTurrets()) {
        if (!turret)
            continue;
        turret->SetCurrentTarget(nullptr);
        turret->SetAutoFire(false);
    }
}

bool TurretUI::ShouldTurretHaveAutoFire(ActiveTurret& turret) {
    return meetsTargetRule(turret) && hasAmmoIfNeeded(turret);
}

void TurretUI::Awake() {
    if (!Hud)
        Hud = VarnObjectHelper::FindInParentsOrSelf<HudScreenUI>(&GetGameObject());
}

void TurretUI::Start() {
    if (!Hud)
        Hud = HudScreenUI::GetInstance();
    // The empty state first, so that a ship without weapons shows nothing stale.
    OnCurrentTurretChanged();
    ToggleTurret();
}

void TurretUI::Update() {
    if (!Hud)
        Hud = HudScreenUI::GetInstance();
    const Ref<ActiveTurret> turret = GetCurrentTurret();
    // No usable weapon: the selection is new, was destroyed or belongs to a former ship.
    // ToggleTurret is tried every frame until one turns up, and the rest of the update waits for
    // the next frame.
    if (!turret) {
        ToggleTurret();
        return;
    }
    const double now = Time::Now();
    if (BayNameLabel && BayNameLabel->GetGameObject().IsActiveSelf() && now > bayNameExpiryTime)
        BayNameLabel->GetGameObject().SetActive(false);
    if (currentProjectileTurret && now > nextAutoLoadTurret) {
        // Counted from the current time, not from the missed deadline, so a long frame causes one
        // loading and not several: a loading at 10.0 allows the next after 11.2.
        nextAutoLoadTurret = now + timeBetweenAutoLoadTurret;
        AutoLoadTurrets();
    }
    // Must precede dropAutoFire, which reads the toggle that this call sets from the weapon's
    // state.
    RefreshButtonStates();
    dropAutoFire(*turret);
    refreshCondition(*turret);
    if (TurretEnergySlider)
        TurretEnergySlider->SetValueSilently(turret->GetChargedEnergyNormalized());
}

void TurretUI::OnDestroy() {
    // The weapon can outlive the selector, so its event must not keep a handler on a destroyed
    // one.
    if (currentActiveTurret)
        currentActiveTurret->Fired.Unsubscribe(*this, &TurretUI::currentTurret_Fired);
}

Ref<Unit> TurretUI::playerUnit() const {
    return Hud ? Hud->GetPlayerUnit() : nullptr;
}

void TurretUI::OnCurrentTurretChanged() {
    // Set before the redraws, since RefreshAmmoButton reads it. The cast gives none for no weapon
    // or one that is not a launcher, so a former launcher is not kept.
    currentProjectileTurret = dynamic_cast<ActiveProjectileTurret*>(currentActiveTurret.Get());
    UpdateLabels();
    RefreshButtonStates();
    // Condition runs from 0 to 1, so -1 differs from every real value and the new weapon's
    // condition is drawn even if it equals the old one's.
    lastTurretConditionValue = -1;
}

// A shot can use up ammunition, and the label shows the count.
void TurretUI::currentTurret_Fired(ActiveTurret& /*turret*/) {
    UpdateLabels();
}

void TurretUI::UpdateLabels() {
    const Ref<ActiveTurret> turret = GetCurrentTurret();
    // Visibility is settled before the early return, so that losing the weapon hides the panel,
    // label and charge bar.
    if (Panel)
        Panel->SetActive(static_cast<bool>(turret));
    if (TurretLabel)
        TurretLabel->GetGameObject().SetActive(static_cast<bool>(turret));
    if (TurretEnergySlider)
        TurretEnergySlider->GetGameObject().SetActive(static_cast<bool>(turret));
    if (!turret || !TurretLabel)
        return;

    const std::string name = friendlyNameOf(*turret);
    const auto* launcher = dynamic_cast<ActiveProjectileTurret*>(turret.Get());
    if (!launcher) {
        TurretLabel->Text = name;
        return;
    }
    const Ref<ProjectileClass> projectileClass = launcher->GetCurProjectileClass();
    if (!projectileClass) {
        // The launcher's own name appears only here, when nothing is loaded; otherwise the label
        // names the projectile.
        TurretLabel->Text = Format("{0} - Empty", name);
        return;
    }
    // A projectile without an ammunition class has nothing to count in the cargo, so its name
    // stands alone.
    if (!projectileClass->AmmoClass) {
        TurretLabel->Text = projectileClass->GetObjectName();
        return;
    }
    const Ref<Unit> unit = turret->GetUnit();
    // The count is the ship's cargo of that ammunition, not what the launcher holds: 12 in cargo
    // reads as "12x" and the projectile's name. A weapon without a unit shows 0.
    const int count = unit ? UnitExtensions::GetCargoCountOf(*unit, *projectileClass->AmmoClass) : 0;
    TurretLabel->Text = Format("{0}x {1}", count, projectileClass->GetObjectName());
}

bool TurretUI::IsCurrentTurretActive() const {
    const Ref<ActiveTurret> turret = GetCurrentTurret();
    // Auto-fire that is switched on still reads as inactive without ammunition or a valid target,
    // which turns the toggle off and lets dropAutoFire clear the flag.
    if (!turret || !hasAmmoIfNeeded(*turret) || !meetsTargetRule(*turret))
        return false;
    // ToggleTurretAutoFire fires a tractor beam instead of setting its flag, so the beam itself is
    // the state to show.
    if (groupOf(*turret) == TurretGroups::TractorBeam)
        return turret->IsFiring();
    return turret->GetAutoFire();
}

bool TurretUI::CanFireCurrentTurret() const {
    const Ref<ActiveTurret> turret = GetCurrentTurret();
    if (!turret)
        return false;
    if (!requiresTarget(*turret))
        return true;
    // Tests the HUD's target, so the answer can change as the player picks another one, even while
    // the weapon keeps its own.
    const Ref<Unit> target = Hud ? Hud->GetCurrentTarget() : nullptr;
    return target && turret->CanFireAt(*target, false);
}

void TurretUI::RefreshAutoFireButton() {
    if (!AutoFireHudButton)
        return;
    const bool selected = static_cast<bool>(GetCurrentTurret());
    const bool on = selected && IsCurrentTurretActive();
    // Silently: the toggle's click is what acts, and its value only shows the weapon's state.
    AutoFireHudButton->SetOnSilently(on);
    // A toggle that is on stays clickable even when the HUD's target cannot be fired at; otherwise
    // the player could not switch auto-fire off.
    AutoFireHudButton->Interactable = on || (selected && CanFireCurrentTurret());
}

void TurretUI::RefreshAmmoButton() {
    if (!SwitchAmmoButton)
        return;
    const Ref<ActiveTurret> turret = GetCurrentTurret();
    const Ref<ProjectileTurretClass> launcherClass =
        currentProjectileTurret && turret ? currentProjectileTurret->GetProjectileTurretClass() : nullptr;
    // A switch needs a choice: one compatible projectile hides the button, two show it.
    const bool shown = launcherClass && launcherClass->CompatibleProjectiles.size() > 1;
    SwitchAmmoButton->GetGameObject().SetActive(shown);
    // When the button is shown the turret exists, because the launcher class above is read only
    // with one.
    if (shown)
        SwitchAmmoButton->Interactable = !turret->IsFiring();
}

void TurretUI::AutoLoadTurrets() {
    const Ref<Unit> player = playerUnit();
    const Ref<UnitComponentHolder> components = player ? player->GetComponents() : nullptr;
    if (!components)
        return;
    const Ref<ActiveTurret> current = GetCurrentTurret();
    // A copy, so the loop does not depend on the holder's list staying unchanged while launchers
    // load.
    const std::vector<Ref<TurretComponent>> turrets = components->Turrets;
    for (const Ref<TurretComponent>& turret : turrets) {
        auto* launcher = dynamic_cast<ProjectileTurretComponent*>(turret.Get());
        // Only launchers with no projectile class are filled; one that has a class keeps it, even
        // if its ammunition has run out.
        if (!launcher || launcher->CurProjectileClass || !launcher->projectileTurretClass ||
            launcher->projectileTurretClass->CompatibleProjectiles.empty())
            continue;
        // The label shows the selected weapon alone, so loading another launcher needs no redraw.
        if (launcher->TrySelectNextProjectileClass(false) && current && current->turretComponent == turret)
            UpdateLabels();
    }
}

void TurretUI::dropAutoFire(ActiveTurret& turret) {
    // A toggle that is on means RefreshAutoFireButton has just found the weapon active with its
    // rules met. Without a toggle the tests below decide alone.
    if (AutoFireHudButton && AutoFireHudButton->IsOn())
        return;
    const TurretGroups group = groupOf(turret);
    if (group != TurretGroups::Conventional && group != TurretGroups::Missiles)
        return;
    // Both targets must hold: the HUD's must be one the weapon can fire at, and the weapon's own
    // must be in its sector, with ammunition at hand. If either fails, target and flag are
    // cleared.
    if (CanFireCurrentTurret() && ShouldTurretHaveAutoFire(turret))
        return;
    turret.SetCurrentTarget(nullptr);
    turret.SetAutoFire(false);
}

void TurretUI::refreshCondition(ActiveTurret& turret) {
    const Ref<TurretComponent> component = turret.turretComponent;
    if (!component)
        return;
    const float condition = component->GetCondition();
    // The slider is touched only when the value changes, though this runs every frame.
    if (condition == lastTurretConditionValue)
        return;
    lastTurretConditionValue = condition;
    if (!TurretHealthSlider)
        return;
    TurretHealthSlider->SetValueSilently(condition);
    // At 0.75 the slider is shown; at exactly 1 it is hidden, so a repaired weapon loses its bar.
    TurretHealthSlider->GetGameObject().SetActive(condition < 1);
}

} // namespace gatewake
