/*
 * Describes one component class in words and in figures. The opener stores the class on the
 * screen; the screen's refresh writes the name and description, then hands the same class to the
 * generator, which adds a price row and the rows for the first kind that matches. For projectile
 * turrets a button leads on to the ammunition screen, and it is enabled only when there is some
 * ammunition to list.
 */
#include "ui/station/equipment/ComponentInfoUI.h"

#include "game/combat/projectiles/ProjectileClass.h"
#include "game/engine/controller/GameController.h"
#include "game/engine/settings/GameSettings.h"
#include "game/universe/components/cargo/PassengerModuleClass.h"
#include "game/universe/components/drives/CloakComponentClass.h"
#include "game/universe/components/drives/UnitEngineClass.h"
#include "game/universe/components/holder/ComponentType.h"
#include "game/universe/components/power/CapacitorClass.h"
#include "game/universe/components/power/PwrGeneratorClass.h"
#include "game/universe/components/power/ShieldClass.h"
#include "game/universe/components/turrets/LaserTurretClass.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "game/universe/components/turrets/TractorTurretClass.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/framework/widgets/WidgetExtensions.h"

#include <algorithm>

namespace gatewake {

GATEWAKE_COMPONENT(ComponentInfoUI);
GATEWAKE_COMPONENT(ComponentInfoGenerator);

void ScreenNavigatorExtensions::ShowComponentInfoScreen(UIScreenNavigator& uiController, ComponentClass& component) {
    // This only assigns a field and triggers nothing by itself; the class appears when the
    // screen's refresh next reads it.
    uiController.Open<ComponentInfoUI>(
        [shown = Ref<ComponentClass>(component)](ComponentInfoUI& screen) { screen.CurrentComponentClass = shown; });
}

// ---- The screen ----

void ComponentInfoUI::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("ComponentNameLabel", ComponentNameLabel, Optional);
    fields("DescriptionLabel", DescriptionLabel, Optional);
    fields("ComponentInfoGenerator", componentInfoGenerator, Optional);
    fields("CompatibleProjectilesButton", CompatibleProjectilesButton, Optional);
}

// An empty text counts as missing at both levels, and a class without a type goes straight to the
// final note, so the result is never empty.
std::string ComponentInfoUI::GetComponentDescription(const ComponentClass& componentClass) {
    if (!componentClass.Description.empty())
        return componentClass.Description;
    if (componentClass.componentType && !componentClass.componentType->Description.empty())
        return componentClass.componentType->Description;
    return std::string(NoDescriptionText);
}

// Null entries and projectiles without ammunition are not counted: a list of one null, one
// projectile without ammunition and one with it gives 1.
int ComponentInfoUI::ProjectilesWithAmmoCount(const std::vector<Ref<ProjectileClass>>& projectileTypes) {
    return static_cast<int>(std::count_if(projectileTypes.begin(), projectileTypes.end(),
                                          [](const Ref<ProjectileClass>& type) { return type && type->AmmoClass; }));
}

// The cast gives null for a component that is not a projectile turret, so other kinds answer false
// here. A turret whose projectiles all do without ammunition answers false as well.
bool ComponentInfoUI::CanShowCompatibleProjectiles() const {
    const Ref<ProjectileTurretClass> turret =
        CurrentComponentClass ? CurrentComponentClass.As<ProjectileTurretClass>() : nullptr;
    return turret && ProjectilesWithAmmoCount(turret->CompatibleProjectiles) > 0;
}

// Checks the kind of component again but not the ammunition count; that rule is applied by the
// button's enabled state, set in refresh.
void ComponentInfoUI::ShowCompatibleProjectiles() {
    const Ref<ProjectileTurretClass> turret =
        CurrentComponentClass ? CurrentComponentClass.As<ProjectileTurretClass>() : nullptr;
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance(); navigator && turret)
        ScreenNavigatorExtensions::ShowProjectilesScreen(*navigator, *turret);
}

void ComponentInfoUI::awake() {
    ScreenBase::awake();
    // Bound once here and not in refresh, which can run many times. The handler reads the current
    // class when clicked, so it needs no rebinding when the class changes.
    BindLeftClick(*this, CompatibleProjectilesButton, &ComponentInfoUI::ShowCompatibleProjectiles);
}

void ComponentInfoUI::refresh() {
    ScreenBase::refresh();
    // Without a class the labels and figures keep what they last showed; only the button below
    // still changes, to disabled.
    if (CurrentComponentClass) {
        WidgetExtensions::SetText(DescriptionLabel, GetComponentDescription(*CurrentComponentClass));
        WidgetExtensions::SetText(ComponentNameLabel, CurrentComponentClass->GetFriendlyName());
        if (componentInfoGenerator) {
            // The item goes in before the refresh, because the generator reads it there and adds
            // no rows while it is null.
            componentInfoGenerator->Item = CurrentComponentClass;
            componentInfoGenerator->Refresh();
        }
    }
    // Outside the block above, so the button is also set when there is no class.
    WidgetExtensions::SetInteractable(CompatibleProjectilesButton,
                                      CurrentComponentClass && CanShowCompatibleProjectiles());
}

// ---- The figures ----

std::string ComponentInfoGenerator::GetChargeTimeText(const TurretClass& turretClass) {
    return Format("{0:n2}s", turretClass.GetFireInterval());
}

void ComponentInfoGenerator::refresh() {
    // Every row below is read from the item, so without one not even the price is added.
    if (!Item)
        return;
    const ComponentClass& shown = *Item;
    // Added ahead of the tests for kind, so a component that matches none of them still shows its
    // price.
    AddStat("Avg. Price", TextFormattingHelper::FormatCredits(shown.GetActualCost(), true));
    // Tested from the most derived kind down: a tractor beam is a laser too, and shows its own rows only.
    if (const auto* generator = dynamic_cast<const PwrGeneratorClass*>(&shown)) {
        AddStat("Gen. Rate", generator->PowerGenRate, 1);
    } else if (const auto* tractor = dynamic_cast<const TractorTurretClass*>(&shown)) {
        AddStat("Energy Cost", tractor->EnergyCost, 1);
        AddStat("Charge Time", GetChargeTimeText(*tractor));
        AddStat("Range", tractor->MaxFiringRange, 0);
    } else if (const auto* laser = dynamic_cast<const LaserTurretClass*>(&shown)) {
        AddStat("Energy Cost", laser->EnergyCost, 1);
        AddStat("Efficiency", laser->EnergyToDamageConversion, 2);
        AddStat("Charge Time", GetChargeTimeText(*laser));
        AddStat("Range", laser->MaxFiringRange, 0);
        AddStat("Mining Pwr", laser->MiningDamageMultiplier, 1);
    } else if (const auto* projectileTurret = dynamic_cast<const ProjectileTurretClass*>(&shown)) {
        AddStat("Energy Cost", projectileTurret->EnergyCost, 1);
        // Bound by reference, since the list is only inspected here and need not be copied.
        const std::vector<Ref<ProjectileClass>>& projectiles = projectileTurret->CompatibleProjectiles;
        // The figures of the one shot that needs no ammunition; a turret of several shots shows none of theirs.
        if (projectiles.size() == 1 && projectiles.front() && !projectiles.front()->AmmoClass) {
            const ProjectileClass& projectile = *projectiles.front();
            // One row or the other, never both: the flag selects the turret's conversion figure,
            // otherwise the projectile's own damage is shown.
            if (projectile.SetDamageUsingEnergyCost)
                AddStat("Efficiency", projectileTurret->EnergyToDamageConversion, 2);
            else
                AddStat("Damage", projectile.Damage, 0);
            AddStat("Speed", projectile.MoveSpeed, 0);
        }
        // Back outside the single-projectile case: a turret with several projectiles, or with one
        // that needs ammunition, still shows energy cost, charge time and range.
        AddStat("Charge Time", GetChargeTimeText(*projectileTurret));
        AddStat("Range", projectileTurret->MaxFiringRange, 0);
    } else if (const auto* passengers = dynamic_cast<const PassengerModuleClass*>(&shown)) {
        AddStat("Capacity", static_cast<float>(passengers->PassengerCapacity), 0);
    } else if (const auto* capacitor = dynamic_cast<const CapacitorClass*>(&shown)) {
        AddStat("Capacity", capacitor->Capacity, 0);
    } else if (const auto* cloak = dynamic_cast<const CloakComponentClass*>(&shown)) {
        AddStat("Energy Cost", cloak->EnergyCost, 1);
        AddStat("Cloak Time", cloak->CloakTime, 1);
        AddStat("Decloak Time", cloak->DecloakTime, 1);
    } else if (const auto* shield = dynamic_cast<const ShieldClass*>(&shown)) {
        // The first entry alone stands for the class, both as the capacity shown and as the base
        // of the regeneration figure.
        const float capacity = shield->Capacities[0];
        AddStat("Shield Capacity", capacity, 0);
        // The settings hold a rate relative to capacity, so it is scaled up to an absolute figure:
        // a rate of 0.02, a capacity of 500 and a multiplier of 1.5 give 15. Without settings this
        // row is left out and the capacity row stays.
        if (const Ref<GameSettings> settings = GameController::FindGameSettings())
            AddStat("Regen Rate", settings->ShieldRelativeRegenRate * capacity * shield->RegenRateMultiplier, 2);
    } else if (const auto* engine = dynamic_cast<const UnitEngineClass*>(&shown)) {
        // The last kind tested; anything else ends with the price row alone.
        AddStat("Engine Power", engine->EnginePower, 1);
    }
}

} // namespace gatewake
