/*
 * Shows a unit's bays in a list, with a panel for the selected bay that can switch its component's
 * power, change a turret's ammunition and open the component's information. The selection lives in
 * ItemList alone: the panel and the actions look up the bay and its component from there each
 * time, so nothing is cached that could go stale. A selection change redraws the panel, and an
 * action that changes the component redraws the list rows as well. Power is also polled in update,
 * while the other details wait for the next panel refresh.
 */
#include "ui/station/UnitComponentsScreen.h"

#include "game/combat/projectiles/ProjectileClass.h"
#include "game/economy/cargo/CargoClass.h"
#include "game/universe/components/holder/ComponentBase.h"
#include "game/universe/components/holder/ComponentClass.h"
#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/components/holder/UnitComponentHolder.h"
#include "game/universe/components/turrets/ProjectileTurretComponent.h"
#include "game/universe/components/turrets/TurretComponent.h"
#include "game/universe/units/Unit.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/content/Resources.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/station/ShipComponentsItemList.h"

namespace gatewake {

GATEWAKE_COMPONENT(UnitComponentsScreen);

void UnitComponentsScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("ItemList", ItemList);
    fields("BayRoot", BayRoot);
    fields("InstalledComponentLabel", InstalledComponentLabel);
    fields("InstalledComponentRoot", InstalledComponentRoot);
    fields("SelectedItemLabel", SelectedItemLabel);
    fields("ConditionLabel", ConditionLabel);
    fields("PowerToggle", PowerToggle);
    fields("PowerLabel", PowerLabel);
    fields("InfoButton", InfoButton);
    fields("TurretRoot", TurretRoot);
    fields("TurretAmmoRoot", TurretAmmoRoot);
    fields("TurretAmmoLabel", TurretAmmoLabel);
    fields("TurretChangeAmmoButton", TurretChangeAmmoButton);
}

void UnitComponentsScreen::SetUnit(Unit* value) {
    unit = value;
}

// Also used by the bay list for its rows. With 40 of the ammunition "Slug" aboard the result is
// "40x Slug". The count comes from the unit's holder, not from the turret, and is 0 when the
// turret has no holder.
std::string UnitComponentsScreen::GetTurretAmmoLabel(const ProjectileTurretComponent& turret) {
    const ProjectileClass* projectile = turret.CurProjectileClass.Get();
    if (!projectile)
        return "[None]";
    // A projectile class that names no ammunition reads the same as no projectile at all.
    const CargoClass* ammunition = projectile->AmmoClass.Get();
    if (!ammunition)
        return "[None]";
    const Ref<UnitComponentHolder> holder = turret.GetUnitComponents();
    const int held = holder ? holder->GetCargoCountOf(*ammunition) : 0;
    return Format("{0}x {1}", TextFormattingHelper::FormatNumber(held), ammunition->ClassName);
}

// ---- Creation and refresh ----

void UnitComponentsScreen::awake() {
    EngineScreenUI::awake();
    // The arguments are ignored, because the panel reads the selection back from the list.
    if (ItemList)
        ItemList->SelectedItemChanged.Subscribe(*this, [this](ItemListUI<Ref<ComponentBay>>&, Ref<ComponentBay>,
                                                              Ref<ComponentBay>) { onSelectedBayChanged(); });
    if (PowerToggle)
        PowerToggle->ValueChanged.Subscribe(*this, [this](bool isOn) { onPowerToggled(isOn); });
    if (TurretChangeAmmoButton)
        TurretChangeAmmoButton->Clicked.Subscribe(*this, [this](MouseButton button) {
            // Clicked reports the mouse button, and others than the left one must not change the
            // ammunition.
            if (button == MouseButton::Left)
                ChangeTurretAmmo();
        });
    if (InfoButton)
        InfoButton->Clicked.Subscribe(*this, [this](MouseButton button) {
            if (button == MouseButton::Left)
                ShowInfo();
        });
}

void UnitComponentsScreen::refresh() {
    if (ItemList) {
        // Without a unit, or with a unit that has no holder, the list is emptied, so that bays of
        // an earlier unit do not remain.
        const Ref<UnitComponentHolder> holder = unit ? unit->GetComponents() : nullptr;
        if (holder)
            ItemList->SetItemsFromUnitComponents(*holder);
        else
            ItemList->ClearActiveItems();
    }
    // Comes after the list is filled, since the panel is drawn from the list's selection.
    RefreshSelectedPanel();
}

void UnitComponentsScreen::update() {
    // Polled so that the switch follows power changes made outside this screen, and a component
    // that is removed or replaced in the selected bay.
    RefreshPowerButton();
}

Ref<ComponentBase> UnitComponentsScreen::selectedComponent() const {
    // Null when there is no list, no selection or an empty bay, so callers need a single test for
    // all three.
    const Ref<ComponentBay> bay = ItemList ? ItemList->GetSelectedItem() : nullptr;
    return bay ? bay->GetInstalledComponent() : nullptr;
}

void UnitComponentsScreen::onSelectedBayChanged() {
    RefreshSelectedPanel();
}

void UnitComponentsScreen::RefreshSelectedPanel() {
    const Ref<ComponentBay> bay = ItemList ? ItemList->GetSelectedItem() : nullptr;
    if (BayRoot)
        BayRoot->SetActive(bay != nullptr);
    // The panel has just been hidden, so its contents need no update.
    if (!bay)
        return;
    const Ref<ComponentClass> componentClass = bay->GetInstalledComponentClass();
    const std::string className = componentClass ? componentClass->GetFriendlyName() : "[None]";
    if (InstalledComponentLabel)
        InstalledComponentLabel->Text = className;
    const Ref<ComponentBase> component = bay->GetInstalledComponent();
    if (InstalledComponentRoot)
        InstalledComponentRoot->SetActive(component != nullptr);
    // An empty bay still shows its panel with "[None]" as the installed component; the details
    // below need a component to read.
    if (!component)
        return;
    if (ConditionLabel)
        ConditionLabel->Text = Format("{0:P2}", component->GetCondition());
    // Called here so that the switch matches a new selection at once instead of at the next
    // update.
    RefreshPowerButton();

    const Ref<TurretComponent> turret = component.As<TurretComponent>();
    if (TurretRoot)
        TurretRoot->SetActive(turret != nullptr);
    if (turret) {
        const Ref<ProjectileTurretComponent> projectileTurret = turret.As<ProjectileTurretComponent>();
        // Stays false for a turret that fires no projectiles, so selecting one after an ammunition
        // turret hides the ammunition part again.
        const bool usesAmmo = projectileTurret && projectileTurret->UsesAmmo();
        if (TurretAmmoRoot)
            TurretAmmoRoot->SetActive(usesAmmo);
        if (usesAmmo) {
            if (TurretAmmoLabel)
                TurretAmmoLabel->Text = GetTurretAmmoLabel(*projectileTurret);
            // The button is hidden when the turret has no next projectile class to change to.
            if (TurretChangeAmmoButton)
                TurretChangeAmmoButton->GetGameObject().SetActive(projectileTurret->GetNextProjectileClass(false) !=
                                                                  nullptr);
        }
    }
    if (SelectedItemLabel)
        SelectedItemLabel->Text = className;
}

void UnitComponentsScreen::RefreshPowerButton() {
    const Ref<ComponentBase> component = selectedComponent();
    if (PowerToggle)
        PowerToggle->GetGameObject().SetActive(component != nullptr);
    if (!component)
        return;
    const Ref<ComponentClass> componentClass = component->GetComponentClass();
    // A component whose class or type is missing counts as one the player may not switch: its
    // state is shown, but the toggle takes no input.
    const bool canSetPower =
        componentClass && componentClass->componentType && componentClass->componentType->CanSetUserPower;
    const bool powered = component->GetUserPowered();
    if (PowerToggle) {
        PowerToggle->Interactable = canSetPower;
        // The silent setter keeps this update from being taken for the player's own press, which
        // would lead back through onPowerToggled to the component.
        if (PowerToggle->IsOn() != powered)
            PowerToggle->SetOnSilently(powered);
    }
    if (PowerLabel) {
        PowerLabel->Text = powered ? "Online" : "Offline";
        // The interface's own green and red, as the list's power marks have, over the plain ones.
        PowerLabel->color = powered ? Resources::FindColor("good").value_or(OnlineColor)
                                    : Resources::FindColor("bad").value_or(OfflineColor);
    }
}

// ---- The player's choices ----

void UnitComponentsScreen::onPowerToggled(bool isOn) {
    const Ref<ComponentBase> component = selectedComponent();
    if (!component)
        return;
    component->SetUserPowered(isOn);
    // The label and toggle are redrawn from the component, not from isOn, so they show the state
    // it really has after the call.
    RefreshPowerButton();
    // The rows carry their own power marks, which change only on a refresh.
    if (ItemList)
        ItemList->Refresh();
}

void UnitComponentsScreen::ChangeTurretAmmo() {
    const Ref<ProjectileTurretComponent> turret =
        selectedComponent() ? selectedComponent().As<ProjectileTurretComponent>() : nullptr;
    // When no other class could be selected the label is still right, so nothing is redrawn.
    if (!turret || !turret->TrySelectNextProjectileClass(true))
        return;
    // The panel and the selected bay's row both show the ammunition label, so both are redrawn.
    RefreshSelectedPanel();
    if (ItemList)
        ItemList->Refresh();
}

void UnitComponentsScreen::ShowInfo() {
    const Ref<ComponentBase> component = selectedComponent();
    const Ref<ComponentClass> componentClass = component ? component->GetComponentClass() : nullptr;
    // An empty bay or a component without a class opens nothing.
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance(); navigator && componentClass)
        ScreenNavigatorExtensions::ShowComponentInfoScreen(*navigator, *componentClass);
}

} // namespace gatewake
