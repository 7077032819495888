#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace gatewake {

class ActiveProjectileTurret;
class ActiveTurret;
class Button;
class GameObject;
class HudScreenUI;
class Label;
class Slider;
class StaticReset;
class Toggle;
class Unit;
class UnitComponentHolder;

/// The weapon selector of the HUD: one selected weapon of the player's ship, in its in-sector form, with its name,
/// ammunition, charge and condition, and the controls to cycle, fire, put on auto-fire and switch ammunition. It also
/// keeps the ship's launchers loaded.
class TurretUI : public Component {
public:
    /// Seconds of game time between two automatic loadings of the launchers.
    static constexpr float timeBetweenAutoLoadTurret = 1.2f;
    /// Seconds of game time the bay name stays shown after cycling.
    static constexpr float BayNameDisplayDuration = 3.0f;

    /// The auto-fire toggle; its click, not its value change, is bound to `ToggleTurretAutoFire`.
    Ref<Toggle> AutoFireHudButton;
    /// The selected weapon's bay name, for a while after cycling.
    Ref<Label> BayNameLabel;
    /// The HUD that holds the selector.
    Ref<HudScreenUI> Hud;
    /// The selector's panel, shown only while a weapon is selected, so that an unarmed ship shows no empty one.
    Ref<GameObject> Panel;
    Ref<Button> SwitchAmmoButton;
    /// The selected weapon's charged energy, 0..1.
    Ref<Slider> TurretEnergySlider;
    /// The selected weapon's condition, 0..1; shown only while it is damaged.
    Ref<Slider> TurretHealthSlider;
    /// The selected weapon's name and ammunition.
    Ref<Label> TurretLabel;

    void Describe(Fields& fields) override;

    /// None when the selected weapon is gone or is no longer on the player's ship.
    Ref<ActiveTurret> GetCurrentTurret() const;
    void SetCurrentTurret(ActiveTurret* value);

    /// Selects the next weapon in cycling order and shows its bay name.
    void ToggleTurret();
    /// Fires the selected weapon at the HUD target, or releases a firing tractor beam; nothing while on auto-fire.
    void FireTurret();
    /// Aims the selected weapon at the HUD target and fires it.
    void TryFireSelectedTurret();
    void ToggleTurretAutoFire();
    /// The next usable projectile class of the selected launcher, while it is not firing.
    void SwitchAmmo();
    /// Redraws the label and both buttons.
    void Refresh();
    void RefreshButtonStates();

    /// Clears the target and the auto-fire flag of every in-sector turret of those components.
    static void ClearTurretTargetsAndAutoFire(UnitComponentHolder& unitComponents);
    /// Whether the turret may stay on auto-fire: its target rule and its ammunition hold.
    static bool ShouldTurretHaveAutoFire(ActiveTurret& turret);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The HUD's player unit; none without a HUD.
    Ref<Unit> playerUnit() const;
    void OnCurrentTurretChanged();
    void currentTurret_Fired(ActiveTurret& turret);
    void UpdateLabels();
    bool IsCurrentTurretActive() const;
    bool CanFireCurrentTurret() const;
    void RefreshAutoFireButton();
    void RefreshAmmoButton();
    void AutoLoadTurrets();
    void dropAutoFire(ActiveTurret& turret);
    void refreshCondition(ActiveTurret& turret);

    /// The scratch list of cycling, shared by all selectors; reset between games.
    static std::vector<Ref<ActiveTurret>> cache;
    static const StaticReset cacheReset;

    /// Game clock: when the bay name hides.
    double bayNameExpiryTime = 0;
    /// The selected weapon when it is a launcher, else none.
    Ref<ActiveProjectileTurret> currentProjectileTurret;
    Ref<ActiveTurret> currentActiveTurret;
    /// -1 forces the next display.
    float lastTurretConditionValue = -1;
    /// Game clock: when the next automatic loading runs.
    double nextAutoLoadTurret = 0;
};

} // namespace gatewake
