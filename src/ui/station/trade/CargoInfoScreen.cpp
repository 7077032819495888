/*
 * Presents one cargo class, with a generator for its figures and a link button that opens the page
 * from elsewhere. The opener sets cargoClass, and refresh fills the page from it and looks up the
 * two trade screens again. Stepping needs both of those: the market screen picks the neighbouring
 * class, the single-cargo screen receives it, and the page then refreshes itself. For a deployable
 * class, a further button leads on to the screen of the unit it builds.
 */
#include "ui/station/trade/CargoInfoScreen.h"

#include "game/combat/damage/ExplosionClass.h"
#include "game/combat/projectiles/Countermeasure.h"
#include "game/combat/projectiles/CountermeasureClass.h"
#include "game/combat/projectiles/Missile.h"
#include "game/combat/projectiles/Projectile.h"
#include "game/combat/projectiles/ProjectileClass.h"
#include "game/economy/cargo/DeployableUnitCargoClass.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/unitclasses/UnitClass.h"
#include "game/universe/units/Unit.h"
#include "game/util/scene/VarnObjectHelper.h"
#include "game/util/text/TextFormattingHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"
#include "ui/framework/widgets/ClickBinding.h"
#include "ui/framework/widgets/WidgetExtensions.h"
#include "ui/station/trade/CargoTradeItemScreen.h"
#include "ui/station/trade/CargoTradeScreen.h"

namespace gatewake {

GATEWAKE_COMPONENT(CargoInfoScreen);
GATEWAKE_COMPONENT(CargoStatGenerator);
GATEWAKE_COMPONENT(CargoClassLink);

void ScreenNavigatorExtensions::ShowCargoInfoScreen(UIScreenNavigator& uiController, CargoClass& cargoClass) {
    // The class is set through the callback, which keeps its own Ref instead of the caller's
    // reference.
    uiController.Open<CargoInfoScreen>(
        [shown = Ref<CargoClass>(cargoClass)](CargoInfoScreen& screen) { screen.cargoClass = shown; });
}

// ---- The screen ----

void CargoInfoScreen::Describe(Fields& fields) {
    EngineScreenUI::Describe(fields);
    fields("CargoItemPreviewImage", CargoItemPreviewImage, Optional);
    fields("ItemLabel", ItemLabel, Optional);
    fields("ItemDescriptionLabel", ItemDescriptionLabel, Optional);
    fields("StationInfoButton", StationInfoButton, Optional);
    fields("NextCargoButton", NextCargoButton, Optional);
    fields("PreviousCargoButton", PreviousCargoButton, Optional);
    fields("StatGenerator", StatGenerator, Optional);
}

std::string CargoInfoScreen::GetCargoClassDescription() const {
    if (!cargoClass)
        return {};
    // A written description wins. Otherwise a deployable class gets the standard sentence with the
    // built unit's class and series name in place of {0}. Any missing link, be it the prefab or
    // its class, gives an empty text, not a sentence with a gap.
    if (!cargoClass->Description.empty())
        return cargoClass->Description;
    const Ref<Unit> builds = cargoClass->IsDeployable ? DeployableUnitCargoClass::GetUnitPrefab(*cargoClass) : nullptr;
    const Ref<UnitClass> buildsClass = builds ? builds->GetUnitClass() : nullptr;
    if (!buildsClass)
        return {};
    return Format(std::string(DeployableDescription), buildsClass->GetClassAndSeriesName(false));
}

void CargoInfoScreen::NextCargo() {
    switchCargo(+1);
}

void CargoInfoScreen::PreviousCargo() {
    switchCargo(-1);
}

void CargoInfoScreen::switchCargo(int change) {
    // Both screens are those found by the last refresh, so stepping does nothing until a refresh
    // has seen them loaded.
    if (!tradeItemUI || !tradeMenuUI)
        return;
    // The market screen decides what comes next, starting from the class shown here, so this page
    // needs no list of its own. The trade screen is given the result before this page refreshes,
    // which keeps the two on the same class.
    const Ref<CargoClass> next = tradeMenuUI->SwitchCargo(cargoClass.Get(), change);
    tradeItemUI->SetCargoClass(next.Get());
    cargoClass = next;
    Refresh();
}

void CargoInfoScreen::StationInfoButtonClick() {
    // The prefab itself is passed to the unit screen, so that screen describes a template and not
    // a unit in play.
    const Ref<Unit> builds = cargoClass ? DeployableUnitCargoClass::GetUnitPrefab(*cargoClass) : nullptr;
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance(); navigator && builds)
        ScreenNavigatorExtensions::ShowUnitInfoScreen(*navigator, *builds);
}

void CargoInfoScreen::awake() {
    EngineScreenUI::awake();
    BindLeftClick(*this, NextCargoButton, &CargoInfoScreen::NextCargo);
    BindLeftClick(*this, PreviousCargoButton, &CargoInfoScreen::PreviousCargo);
    BindLeftClick(*this, StationInfoButton, &CargoInfoScreen::StationInfoButtonClick);
}

void CargoInfoScreen::refresh() {
    EngineScreenUI::refresh();
    // Enabled only if there is a prefab to open, the same object the click handler asks for. The
    // null test comes first because the other two operands dereference cargoClass.
    WidgetExtensions::SetInteractable(StationInfoButton, cargoClass && cargoClass->IsDeployable &&
                                                             DeployableUnitCargoClass::GetUnitPrefab(*cargoClass));
    if (StatGenerator) {
        StatGenerator->Item = cargoClass;
        StatGenerator->Refresh();
    }
    const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance();
    tradeItemUI = navigator ? navigator->GetLoadedScreen<CargoTradeItemScreen>() : nullptr;
    tradeMenuUI = navigator ? navigator->GetLoadedScreen<CargoTradeScreen>() : nullptr;
    // With one of the two screens missing, switchCargo would return at once, so the step buttons
    // are hidden instead of being left without effect.
    const bool canStep = tradeItemUI && tradeMenuUI;
    VarnObjectHelper::SetShown(NextCargoButton, canStep);
    VarnObjectHelper::SetShown(PreviousCargoButton, canStep);
    // The steps above also run without a class, which disables the info button and hands the
    // generator its empty Item; those below read the class.
    if (!cargoClass)
        return;
    const Ref<EngineWQD> engine = GetEng();
    const Ref<EngineResources> resources = engine ? engine->GetEngineResources() : nullptr;
    if (CargoItemPreviewImage && resources)
        CargoItemPreviewImage->texture = resources->GetCargoSpriteOrDefault(cargoClass.Get());
    WidgetExtensions::SetText(ItemLabel, cargoClass->ClassName);
    WidgetExtensions::SetText(ItemDescriptionLabel, GetCargoClassDescription());
}

// ---- The figures ----

void CargoStatGenerator::refresh() {
    // Rows are added in reading order, and each early return ends the list where no further
    // figures apply. Price and volume come first because every class has them.
    if (!Item)
        return;
    const CargoClass& shown = *Item;
    AddStat("Avg Price", TextFormattingHelper::FormatCredits(shown.BasePrice, true));
    AddStat("Volume", TextFormattingHelper::FormatCargoVolume(shown.Volume));
    const GameObject* related = shown.RelatedPrefab.Get();
    // A class with no related prefab, such as plain goods, stops after price and volume.
    if (!related)
        return;
    if (const Ref<Countermeasure> countermeasure = related->GetComponent<Countermeasure>()) {
        if (const Ref<CountermeasureClass> countermeasureClass = countermeasure->countermeasureClass) {
            AddStat("Effectiveness", countermeasureClass->Effectiveness, 2);
            AddStat("Range", countermeasureClass->MaxDisruptionRange);
        }
        // A countermeasure never falls through to the projectile figures, even if it has no class
        // and so added no rows.
        return;
    }
    const Ref<Projectile> projectile = related->GetComponent<Projectile>();
    const Ref<ProjectileClass> projectileClass = projectile ? projectile->projectileClass : nullptr;
    if (!projectileClass)
        return;
    // The Missile component, not the projectile class, decides this. It selects which speed is
    // shown and whether the guidance and turn rate rows appear at the end.
    const bool isMissile = related->GetComponent<Missile>() != nullptr;
    AddStat("Fuel Range", projectileClass->MaxMoveRange);
    AddStat("Speed", isMissile ? projectileClass->GetMissileMaxSpd() : projectileClass->MoveSpeed, 1);
    // The yield is listed only for an explosion that has damage enabled, so a purely visual one
    // adds no row.
    if (projectileClass->explosionClass && projectileClass->explosionClass->DamageEnabled)
        AddStat("Explosive yield", projectileClass->explosionClass->MaxDamage);
    // Where damage is set from the energy cost, the fixed Damage value is not the one that
    // applies, so it is left out.
    if (!projectileClass->SetDamageUsingEnergyCost)
        AddStat("Damage", projectileClass->Damage);
    if (isMissile) {
        AddStat("Guidance", "Standard");
        AddStat("Turn Rate", projectileClass->TurnRate, 1);
    }
}

// ---- The link ----

void CargoClassLink::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("CargoClass", cargoClass);
}

void CargoClassLink::Awake() {
    // The button is looked up on the link's own object, so the two components belong together.
    BindLeftClick(*this, GetComponent<Button>(), &CargoClassLink::OnClick);
}

void CargoClassLink::OnClick() {
    // Both are checked at the click, not at Awake, so the class may be assigned or changed after
    // the link has woken.
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance(); navigator && cargoClass)
        ScreenNavigatorExtensions::ShowCargoInfoScreen(*navigator, *cargoClass);
}

} // namespace gatewake
