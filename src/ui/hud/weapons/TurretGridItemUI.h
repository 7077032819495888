#pragma once

#include "game/universe/components/turrets/TurretComponent.h"
#include "platform/core/Color.h"
#include "platform/scene/KeptFinds.h"
#include "ui/framework/widgets/ItemListItemU.h"

namespace gatewake {

class Button;
class Graphic;
class Image;
class Label;
class ProjectileClass;
class ProjectileTurretComponent;
class Texture;
class TurretGridUI;
class Widget;

/// One turret of the HUD's grid: its icon, firing arc, charge, ammunition and whether it fires, with a toggle that
/// fires or stops it and an ammunition switch.
class TurretGridItemUI : public ItemListItemU<Ref<TurretComponent>> {
public:
    /// Seconds of game time between two looks at the ammunition the switch would load.
    static constexpr float checkAmmoStuffInterval = 0.05f;

    /// Firing-arc pictures; any arc that is not 180 or 360 degrees shows the 90-degree one.
    Ref<Texture> WeaponArc90Sprite;
    Ref<Texture> WeaponArc180Sprite;
    Ref<Texture> WeaponArc360Sprite;
    /// Shown while the turret fires.
    Ref<Image> ActivatedSprite;
    Ref<Label> AmmoLabel;
    /// The charge bar once the minimum charge is reached.
    Color ChargedColor{0, 1, 0, 1};
    /// The charge bar below the minimum charge.
    Color ChargingColor{1, 0.9216f, 0.0157f, 1};
    /// Fires or stops the turret; not the row's selection toggle.
    Ref<Toggle> FireToggle;
    Ref<Image> FiringArcSprite;
    /// The ammunition the switch would load.
    Ref<Image> NextProjectileSprite;
    Ref<Button> SwitchProjectileButton;
    Ref<Widget> TurretChargeSliderBg;
    Ref<Widget> TurretChargeSliderFg;
    /// The coloured part of the charge bar.
    Ref<Graphic> TurretChargeSliderFgGraphic;
    Ref<Image> TurretIconSprite;

    void Describe(Fields& fields) override;

    /// The list that holds the row, or none.
    Ref<TurretGridUI> GetTurretGrid() const;

    void Refresh() override;
    /// Hands the turret to the grid without a check.
    void ToggleTurretActivated();
    /// The activation toggle's handler; the value is ignored.
    void TryToggleActivated(bool value);
    void SwitchAmmo();
    /// The class the ammunition switch would load; none for a turret that is not a launcher.
    Ref<ProjectileClass> GetNextProjectileClass() const;
    bool ShouldShowFiringArcSprite() const;
    /// Loads the item's turret when it is a launcher.
    void AutoLoadTurret();
    /// Loads a launcher that has no class or lacks the ammunition of its class; true when its class changed.
    static bool TryAutoLoadTurret(ProjectileTurretComponent& launcher);

protected:
    void awake() override;

private:
    void Update() override;

    void RefreshSprite();
    void RefreshFiringArcSprite();
    void RefreshVolatile();
    void RefreshAmmoLabel();
    void refreshChargeBar();
    void refreshNextProjectile();

    /// The item as a launcher; none for a turret of another kind.
    Ref<ProjectileTurretComponent> launcher() const;

    /// Game clock: when the next ammunition check runs.
    double nextCheckAmmoStuff = 0;
    /// The row asks for its list and its turret's kind every frame: each is cast once for each list or turret given.
    mutable KeptCast<TurretGridUI> gridCast;
    mutable KeptCast<ProjectileTurretComponent> launcherCast;
};

} // namespace gatewake
