/*
 * Shows one turret of the weapons grid and turns its controls into orders. `Refresh` loads a
 * projectile class where needed and sets the icon and firing arc, while `Update` brings the
 * activity mark, toggle, charge bar and ammunition count up to date every frame and the next
 * projectile on a slower timer. Switching the turret on or off goes through the parent grid;
 * changing ammunition goes straight to the turret, through `launcher`.
 */
#include "ui/hud/weapons/TurretGridItemUI.h"

#include "game/combat/projectiles/ProjectileClass.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/bays/ComponentBay.h"
#include "game/universe/components/turrets/ProjectileTurretComponent.h"
#include "game/universe/components/turrets/TurretClass.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Quat.h"
#include "platform/core/Time.h"
#include "platform/render/Texture.h"
#include "platform/render/pictures/IconPicture.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Widget.h"
#include "ui/framework/widgets/GraphicExtensions.h"
#include "ui/hud/weapons/TurretGridUI.h"

#include <cmath>

namespace gatewake {

GATEWAKE_COMPONENT(TurretGridItemUI);

void TurretGridItemUI::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("WeaponArc90Sprite", WeaponArc90Sprite, Optional);
    fields("WeaponArc180Sprite", WeaponArc180Sprite, Optional);
    fields("WeaponArc360Sprite", WeaponArc360Sprite, Optional);
    fields("ActivatedSprite", ActivatedSprite, Optional);
    fields("AmmoLabel", AmmoLabel, Optional);
    fields("ChargedColor", ChargedColor);
    fields("ChargingColor", ChargingColor);
    fields("FireToggle", FireToggle, Optional);
    fields("FiringArcSprite", FiringArcSprite, Optional);
    fields("NextProjectileSprite", NextProjectileSprite, Optional);
    fields("SwitchProjectileButton", SwitchProjectileButton, Optional);
    fields("TurretChargeSliderBg", TurretChargeSliderBg, Optional);
    fields("TurretChargeSliderFg", TurretChargeSliderFg, Optional);
    fields("TurretChargeSliderFgGraphic", TurretChargeSliderFgGraphic, Optional);
    fields("TurretIconSprite", TurretIconSprite, Optional);
}

Ref<TurretGridUI> TurretGridItemUI::GetTurretGrid() const {
    return gridCast.Of(ParentList);
}

// The item seen as a projectile turret. Callers take null to mean that there is no ammunition to
// choose and skip that step.
Ref<ProjectileTurretComponent> TurretGridItemUI::launcher() const {
    return launcherCast.Of(Item);
}

void TurretGridItemUI::Refresh() {
    ItemListItemU::Refresh();
    if (!Item)
        return;
    VarnObjectHelper::SetShown(AmmoLabel, Item->UsesAmmo());
    // Loading comes before the icon is set, because the icon can be that of the ammunition in the
    // bay.
    AutoLoadTurret();
    RefreshSprite();
    RefreshFiringArcSprite();
}

void TurretGridItemUI::ToggleTurretActivated() {
    const Ref<TurretGridUI> grid = GetTurretGrid();
    if (grid && Item)
        grid->ToggleTurretActivated(*Item);
}

// The toggle's new value is ignored: the grid flips the turret's own state, and only if it allows
// the change. The activity mark follows `IsFiring` in `RefreshVolatile`, not the toggle.
void TurretGridItemUI::TryToggleActivated(bool /*value*/) {
    const Ref<TurretGridUI> grid = GetTurretGrid();
    if (grid && Item && grid->CanToggleTurretActivated(*Item))
        grid->ToggleTurretActivated(*Item);
}

// A turret that is firing keeps its projectile class. The icon is set again right after the
// switch, since the per-frame update does not touch it.
void TurretGridItemUI::SwitchAmmo() {
    if (!Item || Item->IsFiring())
        return;
    const Ref<ProjectileTurretComponent> turret = launcher();
    if (!turret)
        return;
    turret->TrySelectNextProjectileClass(false);
    RefreshSprite();
}

Ref<ProjectileClass> TurretGridItemUI::GetNextProjectileClass() const {
    const Ref<ProjectileTurretComponent> turret = launcher();
    return turret ? turret->GetNextProjectileClass(false) : nullptr;
}

bool TurretGridItemUI::ShouldShowFiringArcSprite() const {
    return Item && Item->turretClass && !Item->turretClass->IgnoreFiringArc;
}

void TurretGridItemUI::AutoLoadTurret() {
    if (const Ref<ProjectileTurretComponent> turret = launcher())
        if (TryAutoLoadTurret(*turret))
            RefreshSprite();
}

// Acts when no class is selected, or when the selected one uses ammunition and the required amount
// is lacking. The first class is only the fallback for when no next one can be selected. The
// result tells whether the class really changed, so ending up with the same class causes no extra
// icon refresh.
bool TurretGridItemUI::TryAutoLoadTurret(ProjectileTurretComponent& launcher) {
    const Ref<ProjectileClass> before = launcher.CurProjectileClass;
    const bool needsLoading = !before || (launcher.UsesAmmo() && !launcher.HasRequiredAmmo());
    if (!needsLoading)
        return false;
    if (!launcher.TrySelectNextProjectileClass(false))
        launcher.SelectFirstProjectileClass();
    return launcher.CurProjectileClass != before;
}

void TurretGridItemUI::awake() {
    if (FireToggle)
        FireToggle->ValueChanged.Subscribe(*this, &TurretGridItemUI::TryToggleActivated);
    if (SwitchProjectileButton)
        SwitchProjectileButton->Clicked.Subscribe(*this, [this](MouseButton pressed) {
            if (pressed == MouseButton::Left)
                SwitchAmmo();
        });
}

// This check covers `RefreshVolatile` and the helpers it calls, which use `Item` without testing
// it.
void TurretGridItemUI::Update() {
    if (Item)
        RefreshVolatile();
}

void TurretGridItemUI::RefreshSprite() {
    if (!TurretIconSprite || !Item)
        return;
    const Ref<TurretGridUI> grid = GetTurretGrid();
    // The grid's engine is preferred; the global instance serves an item that has no grid yet or
    // whose grid has no engine.
    const Ref<EngineWQD> engine = grid && grid->GetEngine() ? grid->GetEngine() : EngineWQD::GetInstance();
    const Ref<EngineResources> resources = engine ? engine->GetEngineResources() : nullptr;
    if (resources)
        TurretIconSprite->texture = resources->GetBayComponentOrAmmoSprite(Item->GetBay().Get());
}

void TurretGridItemUI::RefreshFiringArcSprite() {
    if (!FiringArcSprite)
        return;
    const bool shown = ShouldShowFiringArcSprite();
    VarnObjectHelper::SetShown(FiringArcSprite, shown);
    const Ref<ComponentBay> bay = Item ? Item->GetBay() : nullptr;
    if (!shown || !bay)
        return;
    // The bay's turn about its vertical axis becomes a turn of the flat picture in its own plane,
    // with the sign reversed: a yaw of 90 is drawn as -90 about z.
    const double yaw = bay->GetTransform().GetLocalRotation().ToEuler().y;
    FiringArcSprite->GetTransform().SetLocalRotation(Quat::Euler(0, 0, -yaw));
    const auto arc = static_cast<float>(bay->WeaponArc.y);
    // Only arcs of exactly 360 and 180 degrees select their own pictures; every other value uses
    // the 90-degree one.
    const Ref<Texture> picture = arc == 360 ? WeaponArc360Sprite : arc == 180 ? WeaponArc180Sprite : WeaponArc90Sprite;
    // Drawn from its shapes the first time it is shown.
    if (picture)
        IconPicture::Prepare(*picture);
    FiringArcSprite->texture = picture;
}

void TurretGridItemUI::RefreshVolatile() {
    VarnObjectHelper::SetShown(ActivatedSprite, Item->IsFiring());
    const Ref<TurretGridUI> grid = GetTurretGrid();
    if (FireToggle)
        FireToggle->Interactable = grid && grid->CanToggleTurretActivated(*Item);
    refreshChargeBar();
    RefreshAmmoLabel();
    const double now = Time::Now();
    // The next deadline counts from the present time, not from the old deadline, so a long gap
    // between updates leads to one check and not to a series of them.
    if (now > nextCheckAmmoStuff) {
        nextCheckAmmoStuff = now + checkAmmoStuffInterval;
        refreshNextProjectile();
    }
}

void TurretGridItemUI::RefreshAmmoLabel() {
    if (!AmmoLabel)
        return;
    const bool usesAmmo = Item->UsesAmmo();
    VarnObjectHelper::SetShown(AmmoLabel, usesAmmo);
    if (!usesAmmo)
        return;
    // Reached only for turrets that use ammunition; an empty one shows a dash instead of 0.
    const int count = Item->GetAvailableAmmoCount();
    AmmoLabel->Text = count < 1 ? std::string("-") : Format("{0}", count);
}

void TurretGridItemUI::refreshChargeBar() {
    if (!TurretChargeSliderFg)
        return;
    const bool shown = Item->IsPoweredAndEnergySupplied() && Item->CanChargeTurret();
    VarnObjectHelper::SetShown(TurretChargeSliderFg, shown);
    if (!shown)
        return;
    if (TurretChargeSliderBg) {
        // The background's current width stands for a full charge, so the bar follows changes in
        // layout. At a width of 120 and a charge of 0.33 the product 39.6 is cut to 39, which
        // keeps the bar at whole units.
        const double full = TurretChargeSliderBg->GetRect().width;
        TurretChargeSliderFg->Size.x = std::trunc(full * Item->GetChargedEnergyNormalized());
    }
    // The colour depends on the minimum charge and not on the length of the bar, so it can change
    // before the bar is full.
    if (TurretChargeSliderFgGraphic)
        GraphicExtensions::SetColor(*TurretChargeSliderFgGraphic,
                                    Item->HasMinimumEnergyCharge() ? ChargedColor : ChargingColor);
}

void TurretGridItemUI::refreshNextProjectile() {
    const Ref<ProjectileClass> next = GetNextProjectileClass();
    if (next && next->AmmoClass && NextProjectileSprite) {
        const Ref<TurretGridUI> grid = GetTurretGrid();
        const Ref<EngineWQD> engine = grid && grid->GetEngine() ? grid->GetEngine() : EngineWQD::GetInstance();
        if (const Ref<EngineResources> resources = engine ? engine->GetEngineResources() : nullptr)
            NextProjectileSprite->texture = resources->GetCargoSpriteOrDefault(next->AmmoClass.Get());
    }
    // The switch button appears only while there is another class to change to. As this runs on
    // the timer, the button can trail the turret's real state by up to one interval.
    VarnObjectHelper::SetShown(SwitchProjectileButton, static_cast<bool>(next));
}

} // namespace gatewake
