/*
 * Opens and fills a list of the projectiles that a turret class accepts. The opener hands the
 * class to the screen, whose setter triggers the refresh that copies, cleans and sorts the
 * projectiles and passes them to the list. Each row then draws itself from its own projectile, and
 * a click leads on to the cargo screen of its ammunition, if it has any.
 */
#include "ui/station/equipment/CompatibleProjectilesScreen.h"

#include "game/economy/cargo/CargoClass.h"
#include "game/engine/core/EngineResources.h"
#include "game/engine/core/EngineWQD.h"
#include "game/universe/components/turrets/ProjectileTurretClass.h"
#include "platform/core/Format.h"
#include "platform/scene/Fields.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/framework/ScreenNavigatorExtensions.h"
#include "ui/framework/UIScreenNavigator.h"

#include <algorithm>
#include <limits>

namespace gatewake {

GATEWAKE_COMPONENT(CompatibleProjectilesScreen);
GATEWAKE_COMPONENT(CompatibleProjectileItemList);
GATEWAKE_COMPONENT(CompatibleProjectileItem);

void ScreenNavigatorExtensions::ShowProjectilesScreen(UIScreenNavigator& uiController,
                                                      ProjectileTurretClass& turretClass) {
    // The lambda holds its own Ref, so it does not depend on the reference the caller passed in.
    uiController.Open<CompatibleProjectilesScreen>(
        [shown = Ref<ProjectileTurretClass>(turretClass)](CompatibleProjectilesScreen& screen) {
            screen.SetTurretClass(shown.Get());
        });
}

namespace {

/// A projectile without ammunition costs nothing to carry and goes first.
int ammoPriceOf(const Ref<ProjectileClass>& projectile) {
    // The lowest int sorts before any price: entries priced 40, without ammunition and 15 come out
    // as without ammunition, 15, 40.
    return projectile && projectile->AmmoClass ? projectile->AmmoClass->BasePrice : std::numeric_limits<int>::min();
}

} // namespace

void CompatibleProjectilesScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("AmmoTypesList", AmmoTypesList);
    fields("TitleText", TitleText, Optional);
}

void CompatibleProjectilesScreen::SetTurretClass(ProjectileTurretClass* value) {
    // Setting the class already shown does nothing, so it cannot be used to force a refresh.
    if (turretClass.Get() == value)
        return;
    turretClass = value;
    Refresh();
}

void CompatibleProjectilesScreen::refresh() {
    ScreenBase::refresh();
    if (!turretClass)
        return;
    if (AmmoTypesList) {
        // A copy, because the list belongs to the turret class: removing nulls and sorting must
        // not alter the class's own data.
        std::vector<Ref<ProjectileClass>> projectiles = turretClass->CompatibleProjectiles;
        std::erase(projectiles, nullptr);
        // Stable, so projectiles of equal price, including several without ammunition, keep the
        // order the class gives them.
        std::stable_sort(projectiles.begin(), projectiles.end(),
                         [](const Ref<ProjectileClass>& a, const Ref<ProjectileClass>& b) {
                             return ammoPriceOf(a) < ammoPriceOf(b);
                         });
        AmmoTypesList->SetItems(projectiles);
    }
    if (TitleText)
        TitleText->Text = Format("{0} - Ammo Types", turretClass->Name);
}

void CompatibleProjectileItem::Describe(Fields& fields) {
    ItemListItemU::Describe(fields);
    fields("NameLabel", NameLabel);
    fields("IconImage", IconImage, Optional);
}

void CompatibleProjectileItem::Refresh() {
    ItemListItemU::Refresh();
    if (!Item)
        return;
    if (NameLabel)
        NameLabel->Text = Item->GetObjectName();
    const Ref<EngineWQD> engine = EngineWQD::GetInstance();
    const Ref<EngineResources> resources = engine ? engine->GetEngineResources() : nullptr;
    if (IconImage && resources && Item->AmmoClass)
        IconImage->texture = resources->GetCargoSpriteOrDefault(Item->AmmoClass.Get());
}

void CompatibleProjectileItem::OnButtonClick() {
    ItemListItemU::OnButtonClick();
    const Ref<CargoClass> ammo = Item ? Item->AmmoClass : nullptr;
    // A projectile without ammunition has no cargo to describe, so its click does no more than the
    // base row's handling.
    if (const Ref<UIScreenNavigator> navigator = UIScreenNavigator::GetInstance(); navigator && ammo)
        ScreenNavigatorExtensions::ShowCargoInfoScreen(*navigator, *ammo);
}

} // namespace gatewake
