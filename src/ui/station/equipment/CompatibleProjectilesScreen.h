#pragma once

#include "game/combat/projectiles/ProjectileClass.h"
#include "ui/framework/ScreenBase.h"
#include "ui/framework/widgets/ItemListItemU.h"
#include "ui/framework/widgets/ItemListUI.h"

namespace gatewake {

class CompatibleProjectileItemList;
class Image;
class Label;
class ProjectileTurretClass;

/// The kinds of ammunition one projectile turret class can fire, cheapest first; each opens its cargo's information.
class CompatibleProjectilesScreen : public ScreenBase {
public:
    Ref<CompatibleProjectileItemList> AmmoTypesList;
    Ref<Label> TitleText;

    void Describe(Fields& fields) override;

    Ref<ProjectileTurretClass> GetTurretClass() const { return turretClass; }
    /// A different class is stored and shown at once.
    void SetTurretClass(ProjectileTurretClass* value);

protected:
    void refresh() override;

private:
    Ref<ProjectileTurretClass> turretClass;
};

/// The projectiles of the ammunition screen.
class CompatibleProjectileItemList : public ItemListUI<Ref<ProjectileClass>> {};

/// One projectile: its name and its ammunition's icon; a click opens the ammunition's information.
class CompatibleProjectileItem : public ItemListItemU<Ref<ProjectileClass>> {
public:
    Ref<Label> NameLabel;
    Ref<Image> IconImage;

    void Describe(Fields& fields) override;
    void Refresh() override;
    void OnButtonClick() override;
};

} // namespace gatewake
