/*
 * Fills a list with the turret components of the player's ship and lets one button stop or fire
 * the selected ones. A refresh collects and sorts the turrets, hands them to the base list and
 * sets a flag; the next update uses that flag to show the selection again, then refreshes the
 * button. Button state and firing both go through the same HUD target and readiness test, so the
 * button is enabled when at least one selected turret could be toggled.
 */
#include "ui/hud/weapons/TurretGridUI.h"

#include "game/engine/core/EngineWQD.h"
#include "game/factions/Faction.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/TurretClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "ui/hud/HudScreenUI.h"

#include <algorithm>
#include <vector>

namespace gatewake {

GATEWAKE_COMPONENT(TurretGridUI);

namespace {

// A turret without a class sorts with the conventional weapons, so the sort in OnRefreshing never
// reads a missing class.
int groupOf(const TurretComponent& turret) {
    return static_cast<int>(turret.turretClass ? turret.turretClass->DefaultTurretGroup : TurretGroups::Conventional);
}

} // namespace

void TurretGridUI::Describe(Fields& fields) {
    ItemListUI::Describe(fields);
    fields("FireSelectedTurretsButton", FireSelectedTurretsButton, Optional);
    fields("HostileTargetLight", HostileTargetLight, Optional);
    fields("Hud", hud, Optional);
    fields.Operation("FireSelectedTurrets", [this] { FireSelectedTurrets(); });
}

bool TurretGridUI::CanCancelWeaponFire(TurretComponent& turret) {
    return turret.CanCancelFire();
}

// The two states have different tests: a firing turret depends on whether it can be cancelled, a
// still one on its readiness against the HUD target.
bool TurretGridUI::CanToggleTurretActivated(TurretComponent& turret) const {
    if (turret.IsFiring())
        return CanCancelWeaponFire(turret);
    return turret.IsReadyToFire(hudTarget().Get(), false);
}

void TurretGridUI::ToggleTurretActivated(TurretComponent& turret) {
    if (turret.IsFiring()) {
        turret.CancelFiring();
        return;
    }
    const Ref<Unit> target = hudTarget();
    if (turret.IsReadyToFire(target.Get(), false))
        turret.Fire(target.Get());
}

void TurretGridUI::FireSelectedTurrets() {
    // A copy: firing can change what the grid holds.
    const std::vector<Ref<TurretComponent>> selected = GetSelectedItems();
    // Each turret is toggled by its own state, not set to a common one: with one firing and one
    // ready, a single press stops the first and fires the second.
    for (const Ref<TurretComponent>& turret : selected)
        if (turret)
            ToggleTurretActivated(*turret);
}

bool TurretGridUI::CanPressFireButton() const {
    // One turret that can be toggled is enough; an empty selection gives false and disables the
    // button.
    return std::any_of(
        GetSelectedItems().begin(), GetSelectedItems().end(),
        [this](const Ref<TurretComponent>& turret) { return turret && CanToggleTurretActivated(*turret); });
}

void TurretGridUI::RefreshFireButton() {
    if (!FireSelectedTurretsButton)
        return;
    const bool shown = !GetActiveItems().empty();
    FireSelectedTurretsButton->GetGameObject().SetActive(shown);
    // The button's state and the light are left as they were while the button is hidden.
    if (!shown)
        return;
    FireSelectedTurretsButton->Interactable = CanPressFireButton();
    if (HostileTargetLight)
        HostileTargetLight->SetActive(FireSelectedTurretsButton->Interactable && isTargetHostile());
}

bool TurretGridUI::isTargetHostile() const {
    const Ref<Unit> target = hudTarget();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<Faction> playerFaction = engine ? engine->GetLocalFaction() : nullptr;
    // A missing target, engine or local faction counts as not hostile, so the light stays off.
    return target && playerFaction && target->IsHostileTo(playerFaction.Get());
}

void TurretGridUI::awake() {
    if (!hud)
        hud = VarnObjectHelper::FindInParentsOrSelf<HudScreenUI>(&GetGameObject());
    if (FireSelectedTurretsButton)
        FireSelectedTurretsButton->Clicked.Subscribe(*this, [this](MouseButton pressed) {
            if (pressed == MouseButton::Left)
                FireSelectedTurrets();
        });
}

bool TurretGridUI::DetermineIsStale() {
    return false;
}

void TurretGridUI::update() {
    // New rows wake only once shown, and their toggles then forget the selection they were given.
    if (selectionToShow) {
        selectionToShow = false;
        ActivateSelectedButtons();
    }
    RefreshFireButton();
}

void TurretGridUI::OnRefreshing() {
    ItemListUI::OnRefreshing();
    const Ref<EngineWQD> engine = GetEngine() ? GetEngine() : EngineWQD::GetInstance();
    const Ref<Unit> player = engine ? engine->GetPlayerUnit() : nullptr;
    if (!player)
        return;
    const Ref<UnitComponentHolder> components = player->GetComponents();
    std::vector<Ref<TurretComponent>> turrets;
    // A ship without a component holder still reaches SetItems, with an empty list.
    if (components)
        for (const Ref<TurretComponent>& turret : components->Turrets)
            if (turret)
                turrets.push_back(turret);
    // Stable, so turrets of one group keep the order they have in the ship's holder.
    std::stable_sort(turrets.begin(), turrets.end(), [](const Ref<TurretComponent>& a, const Ref<TurretComponent>& b) {
        return groupOf(*a) < groupOf(*b);
    });
    SetItems(turrets);
    selectionToShow = true;
}

Ref<Unit> TurretGridUI::hudTarget() const {
    // The fallback is looked up on each call and not stored, so a HUD set later takes over.
    const Ref<HudScreenUI> screen = hud ? hud : HudScreenUI::GetInstance();
    return screen ? screen->GetCurrentTarget() : nullptr;
}

} // namespace gatewake
