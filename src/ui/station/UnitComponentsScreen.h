#pragma once

#include "game/universe/components/bays/ComponentBay.h"
#include "platform/core/Color.h"
#include "platform/widgets/Theme.h"
#include "ui/framework/EngineScreenUI.h"

#include <string>

namespace gatewake {

class Button;
class GameObject;
class Label;
class ProjectileTurretComponent;
class ShipComponentsItemList;
class Toggle;
class Unit;

/// The component bays of one unit, normally the player's ship: what each bay holds, its condition and power, and
/// for the selected bay the power switch, the ammunition change and the component's information.
class UnitComponentsScreen : public EngineScreenUI<> {
public:
    static constexpr Color OnlineColor = Theme::Good;
    static constexpr Color OfflineColor = Theme::Bad;

    Ref<ShipComponentsItemList> ItemList;
    /// The selected bay's panel; shown only while a bay is selected.
    Ref<GameObject> BayRoot;
    Ref<Label> InstalledComponentLabel;
    /// Shown only while the selected bay has a component.
    Ref<GameObject> InstalledComponentRoot;
    Ref<Label> SelectedItemLabel;
    Ref<Label> ConditionLabel;
    Ref<Toggle> PowerToggle;
    Ref<Label> PowerLabel;
    Ref<Button> InfoButton;
    /// Shown only for a turret.
    Ref<GameObject> TurretRoot;
    /// Shown only for a projectile turret that uses ammunition.
    Ref<GameObject> TurretAmmoRoot;
    Ref<Label> TurretAmmoLabel;
    Ref<Button> TurretChangeAmmoButton;

    void Describe(Fields& fields) override;

    Ref<Unit> GetUnit() const { return unit; }
    /// Does not refresh; the opener refreshes after setting it.
    void SetUnit(Unit* value);

    /// "[None]" without a current projectile, else the held quantity and the ammunition's name.
    static std::string GetTurretAmmoLabel(const ProjectileTurretComponent& turret);

    void RefreshSelectedPanel();
    void RefreshPowerButton();
    /// The change button: the next compatible projectile class, whatever the hold holds.
    void ChangeTurretAmmo();
    /// The info button: the component information of the selected bay's class.
    void ShowInfo();

protected:
    void awake() override;
    void refresh() override;
    void update() override;

private:
    Ref<ComponentBase> selectedComponent() const;
    void onSelectedBayChanged();
    void onPowerToggled(bool isOn);

    Ref<Unit> unit;
};

} // namespace gatewake
