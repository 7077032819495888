#pragma once

#include "game/universe/components/turrets/TurretComponent.h"
#include "ui/framework/widgets/ItemListUI.h"

namespace gatewake {

class Button;
class GameObject;
class HudScreenUI;

/// The HUD's grid of every turret component on the player's ship, weapons, tractor beams and cloak alike, in weapon
/// group order, with one button that toggles every selected turret.
class TurretGridUI : public ItemListUI<Ref<TurretComponent>> {
public:
    /// Toggles every selected turret; hidden while the grid shows none.
    Ref<Button> FireSelectedTurretsButton;
    /// Lights the fire button while it can fire at a hostile target, so that it stays quiet at a neutral one.
    Ref<GameObject> HostileTargetLight;

    void Describe(Fields& fields) override;

    Ref<HudScreenUI> GetHud() const { return hud; }
    void SetHud(Ref<HudScreenUI> value) { hud = value; }

    /// Whether a firing turret may be stopped: not an ordinary weapon.
    static bool CanCancelWeaponFire(TurretComponent& turret);
    /// A firing turret that may be stopped, or a still one that is ready to fire at the HUD target.
    bool CanToggleTurretActivated(TurretComponent& turret) const;
    /// Stops a firing turret, or fires a ready one at the HUD target.
    void ToggleTurretActivated(TurretComponent& turret);
    /// `ToggleTurretActivated` on every selected turret, in the order they were selected.
    void FireSelectedTurrets();
    bool CanPressFireButton() const;
    void RefreshFireButton();

protected:
    void awake() override;
    /// Never: the HUD refreshes the grid when the player's ship or its fit may have changed.
    bool DetermineIsStale() override;
    void update() override;
    void OnRefreshing() override;

private:
    /// The HUD's target; none without a HUD.
    Ref<Unit> hudTarget() const;
    /// The HUD's target is hostile to the player's faction.
    bool isTargetHostile() const;

    Ref<HudScreenUI> hud;
    /// The rows' toggles are shown the selection again in the next frame.
    bool selectionToShow = false;
};

} // namespace gatewake
